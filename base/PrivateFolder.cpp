/*
 * Checks, and creates when missing, folders that must belong to the user alone. whyNotOwn checks
 * each folder from the top down to the target as it is named, and whyNotSafeParent checks each
 * folder above the top after links are resolved. make creates the missing folders and then runs
 * whyNotPrivate, and every check returns a reason as text, empty when it passes.
 */
#include "base/PrivateFolder.h"

#include "base/Failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Without followLink it uses lstat and reports on a link itself, not on what the link leads to.
bool statusOf(const QString& path, struct stat* status, bool followLink)
{
    const QByteArray name = QFile::encodeName(path);
    return (followLink ? ::stat(name.constData(), status) : ::lstat(name.constData(), status)) == 0;
}

// Why the folder at `path`, reached as it is named, is not the user's alone.
QString whyNotOwn(const QString& path)
{
    struct stat status;
    // It uses lstat first, so a link is judged by its own owner before the second call follows it
    // to check the folder it leads to.
    if (!statusOf(path, &status, false))
        return QString("%1 does not exist").arg(native(path));
    if (S_ISLNK(status.st_mode) && status.st_uid != ::geteuid())
        return QString("%1 is a link that belongs to %2").arg(native(path), PrivateFolder::ownerName(status.st_uid));
    if (!statusOf(path, &status, true) || !S_ISDIR(status.st_mode))
        return QString("%1 is not a folder").arg(native(path));
    if (status.st_uid != ::geteuid())
        return QString("%1 belongs to %2").arg(native(path), PrivateFolder::ownerName(status.st_uid));
    if (status.st_mode & (S_IWGRP | S_IWOTH))
        return QString("others can write into %1").arg(native(path));
    return {};
}

// Why a folder above the private ones would let another user swap them.
QString whyNotSafeParent(const QString& path)
{
    struct stat status;
    // A folder above that cannot be examined gives no reason.
    if (!statusOf(path, &status, true))
        return {};
    // Root may own a folder above, as with /home or /tmp.
    if (status.st_uid != ::geteuid() && status.st_uid != 0)
        return QString("%1 belongs to %2").arg(native(path), PrivateFolder::ownerName(status.st_uid));
    // Group or others may write only where the sticky bit is set, because then they cannot rename
    // or delete the user's entries.
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) && !(status.st_mode & S_ISVTX))
        return QString("others can write into %1").arg(native(path));
    return {};
}

}  // namespace

QString PrivateFolder::ownerName(uint owner)
{
    if (const passwd* entry = ::getpwuid(owner))
        return QString::fromLocal8Bit(entry->pw_name);
    return QString("user %1").arg(owner);
}

QString PrivateFolder::whyNotPrivate(const QString& folder, const QString& ownFrom)
{
    const QString target = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString top = QDir::cleanPath(QFileInfo(ownFrom).absoluteFilePath());
    // The '/' keeps the prefix test exact: with top /home/u/.config, the target /home/u/.config2
    // is outside, while /home/u/.config/x is inside.
    if (target != top && !target.startsWith(top + '/'))
        return QString("%1 is not inside %2").arg(native(target), native(top));
    // The private folders, as they are named: a link among them must be the user's own.
    for (QString path = target;; path = QFileInfo(path).path()) {
        const QString why = whyNotOwn(path);
        if (!why.isEmpty())
            return why;
        if (path == top)
            break;
    }
    // The folders above, as the links lead to them.
    const QString real = QFileInfo(top).canonicalFilePath();
    if (real.isEmpty())
        return QString("%1 does not exist").arg(native(top));
    for (QString path = QFileInfo(real).path();; path = QFileInfo(path).path()) {
        const QString why = whyNotSafeParent(path);
        if (!why.isEmpty())
            return why;
        // The walk stops at the root; the empty test also ends it when a path has no parent.
        if (path == "/" || path.isEmpty())
            break;
    }
    return {};
}

QString PrivateFolder::make(const QString& folder, const QString& ownFrom)
{
    const QString target = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString top = QDir::cleanPath(QFileInfo(ownFrom).absoluteFilePath());
    // The missing folders, from the outermost: each created readable by the user alone.
    QStringList missing;
    // It collects every missing folder up to the first one that exists. Prepending puts the
    // outermost first, so each mkdir finds its parent in place: /a/b/c, when only /a exists, gives
    // /a/b and then /a/b/c.
    for (QString path = target; !QFileInfo::exists(path) && path != "/"; path = QFileInfo(path).path())
        missing.prepend(path);
    for (const QString& path : missing)
        if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && !QFileInfo(path).isDir())
            throw Failure(QString("the folder %1 cannot be created.").arg(native(target)));
    if (!QFileInfo(target).isDir())
        throw Failure(QString("the folder %1 cannot be created.").arg(native(target)));
    // A folder that was just created is still checked, because the folders above it and any link
    // along the way are left as they were.
    return whyNotPrivate(target, top);
}

QString PrivateFolder::whyNotSafeToWrite(const QString& folder)
{
    struct stat status;
    // A folder that cannot be examined gives no reason here.
    if (!statusOf(folder, &status, false))
        return {};
    if (S_ISLNK(status.st_mode) && status.st_uid != ::geteuid())
        return QString("it is a link that belongs to %1").arg(PrivateFolder::ownerName(status.st_uid));
    // Only write access for others counts here, not for the group.
    if (statusOf(folder, &status, true) && (status.st_mode & S_IWOTH) && !(status.st_mode & S_ISVTX))
        return QString("others can write into it, so they could replace the invitations in it");
    return {};
}
