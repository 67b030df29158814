#include "app/IsInstalled.h"

#include "base/Failure.h"
#include "base/MessageBoxes.h"
#include "base/ProgramEnd.h"
#include "base/WorkFolder.h"
#include "core/engine/OfficeOwner.h"

#include <QCoreApplication>

namespace IsInstalled {

QString WordUnavailableMessage()
{
    // The office this program needs is LibreOffice Writer, loaded into the program. The error
    // number stays as it is in every language.
    return "Error 842001. "
           + QCoreApplication::translate("IsInstalled", "A normal instance of LibreOffice Writer could not be created.")
           + "\n\n"
           + QCoreApplication::translate("IsInstalled",
                                         "1. Please make sure LibreOffice Writer is installed on this computer (on "
                                         "Debian: sudo apt install libreoffice-writer-nogui).")
           + "\n\n"
           + QCoreApplication::translate("IsInstalled",
                                         "2. Please open LibreOffice Writer normally and make sure a blank document "
                                         "opens immediately without any interrupting window (such as a document "
                                         "recovery window).")
           + "\n\n"
           + QCoreApplication::translate("IsInstalled",
                                         "3. Please make sure that when you double-click on a DOC or DOCX file that "
                                         "LibreOffice Writer opens normally without any interrupting messages.")
           + "\n\n"
           + QCoreApplication::translate("IsInstalled",
                                         "4. LibreOffice is looked for in /usr/lib/libreoffice/program and the other "
                                         "usual folders. For an office installed elsewhere, set ZOZAVEVED_OFFICE_DIR "
                                         "to its program folder.");
}

void CheckWordAvailable(OfficeOwner& office)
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
        // The office's temporary files go with the work folder when the program ends, and what
        // it prints ("No language allowlisted, ...") goes to office.log there.
        loaded = office.load(nullptr, workFolder);
    } catch (...) {
    }
    if (loaded)
        return;
    MessageBoxes::show(WordUnavailableMessage(), {}, MessageBoxes::Icon::None, MessageBoxes::Buttons::Ok);
    EndProgram();
}

}  // namespace IsInstalled
