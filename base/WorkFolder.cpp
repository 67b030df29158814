#include "base/WorkFolder.h"

#include "base/Failure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::unique_ptr<QTemporaryDir> folder;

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
    if (!folder) {
        const QString root = temporaryRoot();
        auto created = std::make_unique<QTemporaryDir>(root + "/zozaveved-XXXXXX");
        if (!created->isValid())
            throw Failure(QString("Cannot create a work folder in %1: %2")
                              .arg(QDir::toNativeSeparators(root), created->errorString()));
        folder = std::move(created);
    }
    return folder->path();
}

QString WorkFolder::file(const QString& name)
{
    return path() + "/" + name;
}

void WorkFolder::remove()
{
    folder.reset();
}
