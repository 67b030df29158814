/*
 * Finds the program's folder and the hand cursor file, beside the program or in its installed data
 * folder.
 */
#include "base/ProgramFiles.h"

#include "base/Files.h"

#include <QCoreApplication>
#include <QDir>

namespace ProgramFiles {

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString HandCursorFile()
{
    const QString beside = ProgramFolder() + "/HAND-M.CUR";
    // For a program in /usr/bin, cleanPath turns this into /usr/share/zozaveved/HAND-M.CUR.
    const QString installed = QDir::cleanPath(ProgramFolder() + "/../share/zozaveved/HAND-M.CUR");
    return !Files::FileExists(beside) && Files::FileExists(installed) ? installed : beside;
}

}  // namespace ProgramFiles
