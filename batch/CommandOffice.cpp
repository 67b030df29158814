#include "batch/CommandOffice.h"

#include "base/Failure.h"
#include "base/OutputLog.h"
#include "base/SignalCatcher.h"
#include "base/WorkFolder.h"
#include "batch/CommandMessages.h"
#include "batch/WorkerPool.h"
#include "core/engine/OfficeOwner.h"
#include "core/invitation/InvitationMaker.h"

#include <unistd.h>

CommandOffice::CommandOffice(OfficeOwner& owner) : mOwner(owner) {}

CommandOffice::~CommandOffice() = default;

bool CommandOffice::load()
{
    if (mOwner.loaded())
        return true;
    // Its own temporary files go into the run's work folder, which goes when the command ends.
    // What it prints on standard error ("No language allowlisted, ...") is kept apart from the
    // command's messages, and shown only when it cannot be loaded.
    QString whyNot;
    try {
        const OutputLog log(WorkFolder::file("office.log"));
        if (FILE* own = log.divert(STDERR_FILENO))
            CommandMessages::writeTo(own);
        if (mOwner.load(&whyNot, WorkFolder::path()))
            return true;
        CommandMessages::sayError(whyNot);
        CommandMessages::sayOfficeOutput(log.text());
    } catch (const Failure& failure) {
        CommandMessages::sayError(failure.description());
    }
    return false;
}

InvitationMaker* CommandOffice::maker()
{
    if (mMaker)
        return mMaker.get();
    if (!load())
        return nullptr;
    try {
        mMaker = std::make_unique<InvitationMaker>(mOwner);
    } catch (const Failure& failure) {
        CommandMessages::sayError(failure.description());
        return nullptr;
    }
    return mMaker.get();
}

bool CommandOffice::startWorkers(WorkerPool& pool)
{
    QString whyNot;
    QString officeSaid;
    if (pool.start(&whyNot, &officeSaid) || SignalCatcher::requested())
        return true;
    CommandMessages::sayError(whyNot);
    CommandMessages::sayOfficeOutput(officeSaid);
    return false;
}
