#include "windows/common/StepRunner.h"

#include "base/Failure.h"
#include "base/SteppedWork.h"

#include <QTimer>
#include <QWidget>

StepRunner::StepRunner(QWidget* window, Finished finished, Failed failed)
    : QObject(window), mWindow(window), mFinished(std::move(finished)), mFailed(std::move(failed))
{
}

StepRunner::~StepRunner()
{
    mInStep = false;
    cancel();
}

void StepRunner::start(std::unique_ptr<SteppedWork> work, const QString& label, const QString& cancel)
{
    if (mWork || !work)
        return;
    mWork = std::move(work);
    mProgress = new QProgressDialog(label, cancel, 0, mWork->stepCount(), mWindow);
    mProgress->setWindowTitle(mWindow->windowTitle());
    mProgress->setWindowModality(Qt::WindowModal);
    mProgress->setAutoClose(false);
    mProgress->setAutoReset(false);
    mProgress->setMinimumDuration(0);
    connect(mProgress, &QProgressDialog::canceled, this, [this] { this->cancel(); });
    mProgress->setValue(0);
    QTimer::singleShot(0, this, [this] { runNextStep(); });
}

void StepRunner::runNextStep()
{
    if (!mWork)
        return;
    QString failed;
    mInStep = true;
    try {
        mWork->runStep();
    } catch (const std::exception& error) {
        failed = Failure::textOf(error);
    }
    mInStep = false;
    if (!failed.isEmpty() || mCancelAsked) {
        cancel();
        if (!failed.isEmpty() && mFailed)
            mFailed(failed);
        return;
    }
    // A window-modal progress dialog lets events run here: Cancel may end the work.
    if (mProgress)
        mProgress->setValue(mWork->stepsDone());
    if (!mWork)
        return;
    if (!mWork->finished()) {
        QTimer::singleShot(0, this, [this] { runNextStep(); });
        return;
    }
    // Handed over with the progress dialog gone; what it did not put in place goes with it.
    const std::unique_ptr<SteppedWork> done = std::move(mWork);
    hideProgress();
    if (mFinished)
        mFinished(*done);
}

void StepRunner::cancel()
{
    // A step that let events run (and so this Cancel) finishes first; the work ends after it.
    if (mInStep) {
        mCancelAsked = true;
        return;
    }
    mCancelAsked = false;
    // The work's end removes its temporary files, and may let events run meanwhile.
    std::unique_ptr<SteppedWork> ending = std::move(mWork);
    ending.reset();
    hideProgress();
}

void StepRunner::hideProgress()
{
    if (mProgress) {
        mProgress->hide();
        mProgress->deleteLater();
        mProgress = nullptr;
    }
}
