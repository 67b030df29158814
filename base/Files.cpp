#include "base/Files.h"

#include "base/AtomicFiles.h"
#include "base/Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace Files {

bool FileExists(const QString& path)
{
    // The link itself, not what it leads to: a link that leads nowhere still takes the name.
    struct stat status;
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

void DeleteFileQuietly(const QString& path)
{
    QCoreApplication::processEvents();
    if (path.isEmpty() || QFile::remove(path))
        return;
    // Forced: a read-only file goes too.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner | QFile::WriteUser);
    QFile::remove(path);
}

void WriteBytesToFile(const QByteArray& data, const QString& path)
{
    AtomicFiles file;
    file.add(path, data);
    file.commit();
}

QByteArray ReadMadeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QString("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return file.readAll();
}

}  // namespace Files
