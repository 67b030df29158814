#include "batch/StationeryCommand.h"

#include "base/Failure.h"
#include "base/SignalCatcher.h"
#include "base/WorkFolder.h"
#include "batch/CommandMessages.h"
#include "batch/CommandOffice.h"
#include "batch/MakeCommand.h"
#include "batch/MakeOptions.h"
#include "batch/ReplyCardsProcess.h"
#include "batch/WorkerProfiles.h"
#include "core/stationery/GuestList.h"
#include "core/stationery/StationeryJob.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <memory>

namespace StationeryCommand {

int run(const MakeOptions& options, CommandOffice& office)
{
    using CommandMessages::say;
    using CommandMessages::sayError;
    // The guest list is read, and every name fitted, before the office loads: a fault of the
    // list writes nothing.
    StationeryOrder order;
    order.style = options.style;
    order.wording = options.wording;
    order.reply = options.reply;
    order.envelope = options.envelope.value_or(Envelopes::forPaper(options.style.paper()));
    order.returnPlace = options.stationery.flap.isEmpty() ? StationeryOrder::ReturnPlace::Front
                                                          : StationeryOrder::ReturnPlace::Flap;
    // With the envelopes, the reply cards are made by a second command on another core.
    const bool twoOffices = QThread::idealThreadCount() > 1
                            && (!options.stationery.replyCards.isEmpty() || !options.stationery.replyCardsPdf.isEmpty())
                            && (!options.stationery.envelopes.isEmpty() || !options.stationery.flap.isEmpty());
    StationeryFiles here = options.stationery;
    if (twoOffices)
        here.replyCards = here.replyCardsPdf = QString();
    std::unique_ptr<StationeryJob> job;
    try {
        if (!options.guestList.isEmpty()) {
            const GuestList list = GuestList::read(options.guestList);
            for (const QString& warning : list.warnings())
                CommandMessages::sayWarning(warning);
            if (list.guests().isEmpty())
                throw Failure(QString("%1 holds no guests: it has a header row only.")
                                  .arg(QDir::toNativeSeparators(options.guestList)));
            order.guests = list.guests();
            order.guestList = QDir::toNativeSeparators(options.guestList);
        }
        job = std::make_unique<StationeryJob>(office.owner(), order, here);
        // The reply cards' text is checked and fitted here too, before an office loads.
        if (twoOffices)
            StationeryJob(office.owner(), order, {{}, {}, options.stationery.replyCards, options.stationery.replyCardsPdf});
    } catch (const Failure& failure) {
        sayError(failure.description());
        return MakeCommand::Failed;
    }
    try {
        std::unique_ptr<WorkerProfiles> profile;
        std::unique_ptr<ReplyCardsProcess> replyCards;
        const QString replyCardsTarget = options.stationery.replyCards.isEmpty() ? options.stationery.replyCardsPdf
                                                                                 : options.stationery.replyCards;
        const QString replyCardsMade = WorkFolder::file("reply-cards." + QFileInfo(replyCardsTarget).suffix().toLower());
        if (twoOffices) {
            profile = std::make_unique<WorkerProfiles>(1, WorkFolder::path());
            replyCards = std::make_unique<ReplyCardsProcess>(options, replyCardsMade, profile->folders().first());
        }
        if (!office.load())
            return MakeCommand::Failed;
        while (!job->finished() && !SignalCatcher::requested())
            job->runStep();
        if (replyCards) {
            QString said;
            const std::optional<int> status = replyCards->wait(&said);
            if (status && *status != MakeCommand::Success) {
                // Its own messages, less what this command said already.
                for (const QString& line : said.split('\n', Qt::SkipEmptyParts))
                    if (!line.contains(": warning: "))
                        say(line);
                return *status;
            }
            job->addMade(replyCardsMade, replyCardsTarget);
        }
        if (SignalCatcher::requested()) {
            sayError("Interrupted: no envelope or reply card was written.");
            return MakeCommand::Interrupted;
        }
        job->commit();
    } catch (const Failure& failure) {
        sayError(failure.description());
        return MakeCommand::Failed;
    }
    return MakeCommand::Success;
}

}  // namespace StationeryCommand
