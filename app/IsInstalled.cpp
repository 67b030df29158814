#include "app/IsInstalled.h"

#include "base/Failure.h"
#include "base/MessageBoxes.h"
#include "base/ProgramEnd.h"
#include "base/WorkFolder.h"
#include "core/engine/Office.h"

namespace IsInstalled {

QString WordUnavailableMessage()
{
    return QString("Error 842001. A normal instance of Word could not be created.") + "\n\n"
           + "1. Please make sure Word is installed on this computer." + "\n\n"
           + "2. Please open Word normally and make sure a blank document opens immediately "
             "without any interrupting window (such as an Word file recovery window)."
           + "\n\n"
           + "3. Please make sure that when you double-click on a DOC or DOCX file that Word "
             "opens normally without any interrupting messages."
           + "\n\n"
           + "4. All versions of Word are supported by this software except for the rare Word "
             "Starter and Student editions.";
}

void CheckWordAvailable()
{
    QString workFolder;
    try {
        workFolder = WorkFolder::path();
    } catch (const Failure& failure) {
        // No safe place for temporary files: that is the reason, not a missing office.
        MessageBoxes::show(failure.description(), {}, MessageBoxes::Icon::Warning, MessageBoxes::Buttons::Ok);
        EndProgram();
        return;
    }
    bool loaded = false;
    try {
        // The office's temporary files go with the work folder when the program ends.
        loaded = Office::load(nullptr, workFolder) != nullptr;
    } catch (...) {
    }
    if (loaded)
        return;
    MessageBoxes::show(WordUnavailableMessage(), {}, MessageBoxes::Icon::None, MessageBoxes::Buttons::Ok);
    EndProgram();
}

}  // namespace IsInstalled
