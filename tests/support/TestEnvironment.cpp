/*
 * setUp makes one temporary folder for the test program and points HOME, the XDG folders, TEMP and
 * TMPDIR into it. root, newFolder and tearDown all use that folder through one pointer, so setUp
 * must come first, and root must not be called after tearDown has set the pointer back to null.
 */
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

namespace {
QTemporaryDir* folder = nullptr;
// Counts the folders newFolder has made, so that each one gets a new number.
int folders = 0;
}  // namespace

void TestEnvironment::setUp()
{
    // QTemporaryDir replaces XXXXXX with random characters, so test programs running at the same
    // time get different folders.
    folder = new QTemporaryDir(QDir::tempPath() + "/zozaveved-test-XXXXXX");
    const QString base = folder->path();
    for (const char* sub : {"home", "config", "cache", "data", "temp"})
        QDir().mkpath(base + "/" + sub);
    qputenv("HOME", QFile::encodeName(base + "/home"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(base + "/config"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(base + "/cache"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(base + "/data"));
    qputenv("TEMP", QFile::encodeName(base + "/temp"));
    qputenv("TMPDIR", QFile::encodeName(base + "/temp"));
    QDir().mkpath(base + "/runtime");
    // Access for the owner only, which the XDG base directory rules require of the runtime folder.
    QFile::setPermissions(base + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base + "/runtime"));
}

bool TestEnvironment::tearDown()
{
    if (!folder)
        return true;
    const QString path = folder->path();
    folder->remove();
    delete folder;
    folder = nullptr;
    // The folder is checked for after removing, because remove() can fail part of the way through.
    if (!QFileInfo::exists(path))
        return true;
    std::fprintf(stderr, "The test folder %s could not be removed.\n", qPrintable(path));
    return false;
}

QString TestEnvironment::root()
{
    return folder->path();
}

QString TestEnvironment::newFolder(const QString& name)
{
    // Folders are numbered across all calls: newFolder("convert") called twice gives convert-1 and
    // then convert-2, and a later newFolder("x") gives x-3.
    const QString path = root() + "/" + name + "-" + QString::number(++folders);
    QDir().mkpath(path);
    return path;
}

void TestEnvironment::clearSettings()
{
    // Uses the organisation and application names that the test program's main sets.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Vodarevov", "Zozaveved");
    settings.clear();
    // sync writes the emptied store at once.
    settings.sync();
}
