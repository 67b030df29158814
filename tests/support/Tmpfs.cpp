/*
 * Runs mount and umount as child processes. mountTmpfs is true only when mount exits with 0, and
 * unmount ignores the result.
 */
#include "support/Tmpfs.h"

#include <QProcess>

bool mountTmpfs(const QString& folder, const QString& options)
{
    return QProcess::execute("mount", {"-t", "tmpfs", "-o", options, "tmpfs", folder}) == 0;
}

void unmount(const QString& folder)
{
    QProcess::execute("umount", {folder});
}
