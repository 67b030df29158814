#pragma once

#include "base/SteppedWork.h"
#include "core/stationery/StationeryOrder.h"

#include <QImage>
#include <QString>
#include <memory>

class OfficeOwner;

// Makes the envelopes and the reply cards of an order through the office, a step at a time,
// so that a window can show progress and stop between steps. Every file is written first in
// the private work folder and put in place only by commit(), all together; a job that ends
// without commit() leaves no file behind, whole or half-written.
class StationeryJob : public SteppedWork {
public:
    // Checks the order and fits every guest's text before the office is asked: throws a
    // Failure naming the guest and the guest list's line when a name or an address cannot fit
    // even in smaller type, or when nothing is asked for.
    // The office is `owner`'s.
    StationeryJob(OfficeOwner& owner, const StationeryOrder& order, const StationeryFiles& files);
    ~StationeryJob() override;
    StationeryJob(const StationeryJob&) = delete;
    StationeryJob& operator=(const StationeryJob&) = delete;

    int stepCount() const override;
    int stepsDone() const override;
    QString nextStep() const override;
    void runStep() override;
    // A file made elsewhere (by another process, on another core) that commit() puts in place
    // at `target` together with the job's own.
    void addMade(const QString& made, const QString& target);
    // Once finished: puts every file in place, or none. Throws a Failure naming the file.
    void commit();
    // Every step, then commit.
    void run();

    int envelopeCount() const;
    int replyCardCount() const;

    // The first envelope, or the first reply card, as it will print, `pixelWidth` pixels wide:
    // made through the office like the files. Throws a Failure as the constructor does.
    static QImage envelopePreview(OfficeOwner& owner, const StationeryOrder& order, int pixelWidth);
    static QImage replyCardPreview(OfficeOwner& owner, const StationeryOrder& order, int pixelWidth);

private:
    struct Work;
    std::unique_ptr<Work> mWork;
};
