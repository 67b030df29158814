#include "app/Forms.h"
#include "app/WeddingInvitation.h"
#include "base/MessageBoxes.h"
#include "base/FileSizeLimit.h"
#include "base/ProgramEnd.h"
#include "base/SettingsFolder.h"
#include "windows/common/WidgetMessageBoxes.h"
#include "windows/details/Form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Before anything that takes time: an end requested while the office loads is a clean end.
    ProgramEnd::endOnTermination();
    FileSizeLimit::watch();
    QCoreApplication::setOrganizationName("Vodarevov");
    QCoreApplication::setApplicationName("Zozaveved");
    // Settings that another user could read or plant are not used: they stay in the work folder.
    SettingsFolder::keepPrivate();
    WidgetMessageBoxes boxes;
    MessageBoxes::install(&boxes);

    Form1& details = Forms::form1();
    details.present();
    WeddingInvitation::PrepareNext();
    const int result = QApplication::exec();
    Forms::unloadAll();
    MessageBoxes::install(nullptr);
    return result;
}
