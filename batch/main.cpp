#include "base/Translations.h"
#include "base/WorkFolder.h"
#include "batch/MakeCommand.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

// zozaveved-make: fills the invitation template from the command line, one invitation or a
// whole batch from a CSV file, without the windows of the program.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName("Vodarevov");
    QCoreApplication::setApplicationName("Zozaveved");
    Translations::install();

    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    const int code = MakeCommand::run(arguments);

    // The office stays loaded to the end of the process and is not torn down: the work
    // folder is all that is left to clean up.
    WorkFolder::remove();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}
