/*
 * Sets the names Qt's settings store is keyed by, shows the details window centred, runs the event
 * loop, then unloads every window before returning the loop's result.
 */
#include "details/Form1.h"
#include "shell/Forms.h"
#include "shell/ProgramEnd.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName("Vodarevov");
    QCoreApplication::setApplicationName("Zozaveved");

    Form1& details = Forms::form1();
    ProgramEnd::endOnTermination();
    details.showCentred();
    const int result = QApplication::exec();
    Forms::unloadAll();
    return result;
}
