/*
 * Makes one invitation in two phases. The checks that need no office (the details' text and
 * length, and each output path) run first, then the office's maker writes the document, preview
 * and PDF in one call. Every Failure is printed to standard error and becomes an exit code.
 */
#include "batch/SingleCommand.h"

#include "base/Failure.h"
#include "base/SignalCatcher.h"
#include "base/WriteTarget.h"
#include "batch/CommandMessages.h"
#include "batch/CommandOffice.h"
#include "batch/MakeCommand.h"
#include "batch/MakeOptions.h"
#include "core/invitation/DetailText.h"
#include "core/invitation/Invitation.h"
#include "core/invitation/InvitationMaker.h"

namespace SingleCommand {

int run(const MakeOptions& options, CommandOffice& office)
{
    using CommandMessages::sayError;
    // What can be told without the office is told before it loads.
    try {
        DetailText::check(options.details);
        Invitation::refuseAbsurdLengths(options.details);
        for (const QString& path : {options.output, options.preview, options.pdf})
            if (!path.isEmpty())
                WriteTarget::check(path);
    } catch (const Failure& failure) {
        sayError(failure.description());
        return MakeCommand::Failed;
    }
    // A null maker means there is no office to work with; the exit is Failed, and no message is
    // printed here.
    InvitationMaker* invitations = office.maker();
    if (!invitations)
        return MakeCommand::Failed;
    // Checked once the office is available and before any file is written.
    if (SignalCatcher::requested()) {
        sayError("Interrupted before the invitation was made.");
        return MakeCommand::Interrupted;
    }
    try {
        // Passes Checked::Already because the details were checked at the start.
        invitations->make(options.details, {options.output, options.preview, options.pdf}, options.style,
                          options.wording, InvitationMaker::Checked::Already);
    } catch (const Failure& failure) {
        sayError(failure.description());
        return MakeCommand::Failed;
    }
    return MakeCommand::Success;
}

}  // namespace SingleCommand
