#include "app/Forms.h"
#include "app/WeddingInvitation.h"
#include "base/MessageBoxes.h"
#include "base/FileSizeLimit.h"
#include "base/ProgramEnd.h"
#include "base/Translations.h"
#include "core/invitation/CardStyle.h"
#include "base/SettingsFolder.h"
#include "core/engine/OfficeOwner.h"
#include "windows/common/WidgetMessageBoxes.h"
#include "windows/details/Form1.h"

#include <QApplication>
#include <QLoggingCategory>

int main(int argc, char* argv[])
{
    // Qt's notices (such as an unset XDG_RUNTIME_DIR) tell a user nothing that matters, so
    // they stay quiet; its errors still show, and so does why the windows cannot be shown
    // (no platform plugin, no display), which comes before a failed start. QT_LOGGING_RULES
    // is read after these rules, so it can turn the notices back on.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false\n"
                                                    "qt.qpa.plugin.warning=true\n"
                                                    "qt.qpa.xcb.warning=true"));
    QApplication application(argc, argv);
    // Before anything that takes time: an end requested while the office loads is a clean end.
    ProgramEnd::endOnTermination();
    FileSizeLimit::watch();
    QCoreApplication::setOrganizationName("Vodarevov");
    QCoreApplication::setApplicationName("Zozaveved");
    // So that a dock finds the menu entry of the running window: its name on Wayland (the
    // entry's StartupWMClass matches the window's class, "Zozaveved", on X11).
    QGuiApplication::setDesktopFileName("com.zozaveved.Zozaveved");
    // Settings that another user could read or plant are not used: they stay in the work folder.
    SettingsFolder::keepPrivate();
    Translations::install();
    WidgetMessageBoxes boxes;
    MessageBoxes::install(&boxes);
    // The program's one office: loaded by the start-up check, it goes after the windows.
    OfficeOwner office;
    Forms::useOffice(office);

    Form1& details = Forms::form1();
    details.present();
    WeddingInvitation::PrepareNext(office, CardStyle::stored());
    const int result = QApplication::exec();
    Forms::unloadAll();
    MessageBoxes::install(nullptr);
    return result;
}
