#pragma once

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <functional>
#include <memory>

class QWidget;
class SteppedWork;

// Runs stepped work under a window-modal progress dialog, a step an event-loop turn, so that the
// window stays responsive and Cancel ends the work between two steps. The work is the
// runner's: it goes (and with it what it made and has not put in place) when the run ends.
class StepRunner : public QObject {
public:
    // What the end of a run hands back: the finished work, once the progress dialog is gone and
    // before the work goes; or why it stopped.
    using Finished = std::function<void(SteppedWork& work)>;
    using Failed = std::function<void(const QString& why)>;

    StepRunner(QWidget* window, Finished finished, Failed failed);
    ~StepRunner() override;

    // Starts `work` under a progress dialog saying `label`, with a "Cancel" button.
    void start(std::unique_ptr<SteppedWork> work, const QString& label, const QString& cancel);
    bool running() const { return mWork != nullptr; }
    // The progress dialog while the work runs; null otherwise.
    QProgressDialog* progress() const { return mProgress; }
    // Ends the work without finishing it; a step under way finishes first.
    void cancel();

private:
    void runNextStep();
    void hideProgress();

    QWidget* mWindow;
    Finished mFinished;
    Failed mFailed;
    std::unique_ptr<SteppedWork> mWork;
    QPointer<QProgressDialog> mProgress;
    bool mInStep = false;
    bool mCancelAsked = false;
};
