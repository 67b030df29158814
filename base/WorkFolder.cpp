#include "base/WorkFolder.h"

#include "base/Failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::unique_ptr<QTemporaryDir> made;
// The folders found inside the work folder (the office keeps its own temporary files in one),
// so that they come back with it.
QStringList subfolders;
int recreated = 0;

// Creates `path` readable by its owner alone, whatever the process's file mode mask.
bool makePrivateFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    return ::mkdir(name.constData(), S_IRWXU) == 0 && ::chmod(name.constData(), S_IRWXU) == 0;
}

// Puts the work folder back when something (a cleaner of temporary files) removed it, or
// something in it, while the program runs: at the same place, since the office was told
// where its files go, and as private as when it was first made. Something else put in its
// place is not used.
void mend(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    if (::lstat(name.constData(), &status) != 0) {
        if (errno != ENOENT || !makePrivateFolder(path))
            throw Failure(QString("The folder for temporary files %1 was removed and cannot be made again: %2.")
                              .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(errno))));
        ++recreated;
    } else if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()) {
        throw Failure(QString("The folder for temporary files %1 was replaced by something that is not yours; "
                              "start the program again.")
                          .arg(QDir::toNativeSeparators(path)));
    }
    for (const QString& subfolder : subfolders)
        if (!QFileInfo::exists(path + "/" + subfolder))
            makePrivateFolder(path + "/" + subfolder);
    for (const QString& found : QDir(path).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (!subfolders.contains(found))
            subfolders.append(found);
}

// Why `candidate` must not hold the work folder, or an empty string when it may. In a
// folder that others may write to without the sticky bit, or that another user owns,
// someone else could rename the work folder away and put one of their own in its place.
QString unsafe(const QString& candidate)
{
    const QByteArray name = QFile::encodeName(candidate);
    struct stat status;
    if (::stat(name.constData(), &status) != 0)
        return QString("%1 cannot be used: %2.").arg(QDir::toNativeSeparators(candidate),
                                                      QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(status.st_mode))
        return QString("%1 is not a folder.").arg(QDir::toNativeSeparators(candidate));
    if (status.st_uid != ::geteuid() && status.st_uid != 0)
        return QString("%1 belongs to another user.").arg(QDir::toNativeSeparators(candidate));
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) && !(status.st_mode & S_ISVTX))
        return QString("%1 lets others replace what is in it (it can be written by others and has no "
                       "sticky bit).")
            .arg(QDir::toNativeSeparators(candidate));
    if (::faccessat(AT_FDCWD, name.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return QString("%1 does not let you create files.").arg(QDir::toNativeSeparators(candidate));
    return {};
}

// TEMP when it is set and safe, otherwise the system's temporary folder when that is safe.
QString temporaryRoot()
{
    const QString temp = qEnvironmentVariable("TEMP");
    if (!temp.isEmpty() && unsafe(temp).isEmpty())
        return temp;
    const QString system = QDir::tempPath();
    const QString why = unsafe(system);
    if (!why.isEmpty())
        throw Failure(QString("There is no safe folder for temporary files: %1 Set TEMP to a folder of "
                              "your own.")
                          .arg(why));
    return system;
}
}  // namespace

QString WorkFolder::path()
{
    if (!made) {
        const QString root = temporaryRoot();
        auto created = std::make_unique<QTemporaryDir>(root + "/zozaveved-XXXXXX");
        if (!created->isValid())
            throw Failure(QString("Cannot create a work folder in %1: %2")
                              .arg(QDir::toNativeSeparators(root), created->errorString()));
        made = std::move(created);
    } else {
        mend(made->path());
    }
    return made->path();
}

QString WorkFolder::folder(const QString& name)
{
    const QString path = file(name);
    if (!QFileInfo(path).isDir() && !makePrivateFolder(path))
        throw Failure(QString("Cannot create the folder %1: %2.")
                          .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(errno))));
    return path;
}

int WorkFolder::recreations()
{
    return recreated;
}

QString WorkFolder::file(const QString& name)
{
    return path() + "/" + name;
}

void WorkFolder::remove()
{
    made.reset();
    subfolders.clear();
}
