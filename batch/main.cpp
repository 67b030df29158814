#include "base/Translations.h"
#include "base/WorkFolder.h"
#include "batch/MakeCommand.h"
#include "core/engine/OfficeOwner.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <cstdio>
#include <cstdlib>
#include <vector>

// zozaveved-make: fills the invitation template from the command line, one invitation or a
// whole batch from a CSV file, without the windows of the program.
int main(int argc, char* argv[])
{
    // The envelopes and reply cards are fitted with the faces they are printed in, which takes
    // a graphical application; it never shows a window, so it needs no display.
    std::vector<char*> withPlatform(argv, argv + argc);
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    withPlatform.insert(withPlatform.begin() + 1, {platformOption, offscreen});
    int qtArgc = int(withPlatform.size());
    // Qt's notices (such as an unset XDG_RUNTIME_DIR) are no business of the command's
    // output; QT_LOGGING_RULES can turn them back on.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    QGuiApplication application(qtArgc, withPlatform.data());
    QCoreApplication::setOrganizationName("Vodarevov");
    QCoreApplication::setApplicationName("Zozaveved");
    Translations::install();

    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    int code = 0;
    {
        // The process's one office. It goes before the work folder: it writes its profile (in
        // the work folder when the usual one could not be used) as it goes, and a write left
        // to its own threads at the end of the process would make the folder again.
        OfficeOwner office;
        TestHooks hooks;
#ifdef ZOZAVEVED_TEST_HOOKS
        hooks.workerDiesAtRow = qEnvironmentVariableIntValue("ZOZAVEVED_TEST_WORKER_DIES_AT_ROW");
        hooks.workerHangsAtRow = qEnvironmentVariableIntValue("ZOZAVEVED_TEST_WORKER_HANGS_AT_ROW");
        hooks.leastWaitMs = qEnvironmentVariableIntValue("ZOZAVEVED_TEST_LEAST_WAIT_MS");
#endif
        code = MakeCommand(office, hooks).run(arguments);
    }
    WorkFolder::remove();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}
