/*
 * Points HOME, the XDG settings and cache folders and the temporary-file variables at subfolders
 * of a fresh, uniquely named temporary folder, creating each subfolder first.
 */
#include "BenchFolder.h"

#include <QDir>
#include <QFile>

BenchFolder::BenchFolder() : mFolder(QDir::tempPath() + "/zozaveved-bench-XXXXXX")
{
    const auto point = [this](const char* variable, const QString& sub) {
        QDir().mkpath(mFolder.filePath(sub));
        qputenv(variable, QFile::encodeName(mFolder.filePath(sub)));
    };
    point("HOME", "home");
    point("XDG_CONFIG_HOME", "config");
    point("XDG_CACHE_HOME", "cache");
    for (const char* variable : {"TEMP", "TMP", "TMPDIR"})
        point(variable, "temp");
}
