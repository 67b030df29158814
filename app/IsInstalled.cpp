#include "app/IsInstalled.h"

#include "base/Failure.h"
#include "base/MessageBoxes.h"
#include "base/ProgramEnd.h"
#include "base/WorkFolder.h"
#include "core/engine/Office.h"

namespace IsInstalled {

QString WordUnavailableMessage()
{
    // The office this program needs is LibreOffice Writer, loaded into the program.
    return QString("Error 842001. A normal instance of LibreOffice Writer could not be created.") + "\n\n"
           + "1. Please make sure LibreOffice Writer is installed on this computer (on Debian: "
             "sudo apt install libreoffice-writer-nogui)."
           + "\n\n"
           + "2. Please open LibreOffice Writer normally and make sure a blank document opens "
             "immediately without any interrupting window (such as a document recovery window)."
           + "\n\n"
           + "3. Please make sure that when you double-click on a DOC or DOCX file that LibreOffice "
             "Writer opens normally without any interrupting messages."
           + "\n\n"
           + "4. LibreOffice is looked for in /usr/lib/libreoffice/program and the other usual "
             "folders. For an office installed elsewhere, set ZOZAVEVED_OFFICE_DIR to its program folder.";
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
