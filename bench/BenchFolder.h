#pragma once

#include <QString>
#include <QTemporaryDir>

// A folder of the benchmark's own for everything the programs keep: HOME, settings, the
// office profile, caches and temporary files point into it, never at the user's.
class BenchFolder {
public:
    BenchFolder();
    QString path() const { return mFolder.path(); }
    QString filePath(const QString& name) const { return mFolder.filePath(name); }
    // Call once the office is gone: it writes its profile as it goes.
    void remove() { mFolder.remove(); }

private:
    QTemporaryDir mFolder;
};
