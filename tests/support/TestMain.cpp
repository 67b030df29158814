#include "base/HomePage.h"
#include "base/ProgramEnd.h"
#include "support/SharedOffice.h"
#include "support/TestEnvironment.h"

#ifdef ZOZAVEVED_TEST_APP
#include "app/Forms.h"
#endif
#ifdef ZOZAVEVED_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    TestEnvironment::setUp();
    int result = 0;
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        TestApplication application(argc, argv);
        QCoreApplication::setOrganizationName("Vodarevov");
        QCoreApplication::setApplicationName("Zozaveved");
        // The end of the program is watched, not carried out.
        ProgramEnd::setAction([] {});
        // No browser opens from a test, whatever the draw at start-up.
        HomePage::SetHomePageOpener([](const QUrl&) { return true; });
#ifdef ZOZAVEVED_TEST_APP
        Forms::useOffice(officeOwner());
#endif
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
#ifdef ZOZAVEVED_TEST_APP
        Forms::unloadAll();  // windows go before the application does
#endif
        // The office writes its profile as it goes: before the folder goes, not after.
        shutDownTheOffice();
    }
    // Nothing of the test program is left in the temporary folder.
    if (!TestEnvironment::tearDown() && result == 0)
        result = 1;
    return result;
}
