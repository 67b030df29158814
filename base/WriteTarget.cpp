/*
 * Checks a path before a write. It follows the path's symbolic links one hop at a time with lstat,
 * refusing a link owned by another user or a chain longer than MostLinks, then asks whether the
 * final file's folder lets the effective user create files. resolved() walks the same chain
 * without the checks. sameFile() compares two resolved paths, then their device and inode.
 * reason() uses the errno text when Qt's error string says nothing useful.
 */
#include "base/WriteTarget.h"

#include "base/Failure.h"
#include "base/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Links in a row before the path counts as a loop, as the kernel counts them.
constexpr int MostLinks = 40;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool lstatOf(const QString& path, struct stat* status)
{
    return ::lstat(QFile::encodeName(path).constData(), status) == 0;
}

// The absolute path with its folder's links and ".." resolved, when that folder exists.
QString withRealFolder(const QString& path)
{
    const QFileInfo info(path);
    // Only the folder is made canonical; the last name is kept, so a link in last place is not
    // followed here. The callers follow it hop by hop. When the folder is missing,
    // canonicalFilePath is empty and the plain absolute path is used.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

// False only when the folder exists and refuses new files; a missing folder is left to the
// write, which names it.
bool creatable(const QString& folder)
{
    struct stat status;
    // A missing path, or one that is not a folder, answers true, so the write that follows reports
    // that error by name.
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return true;
    // The effective user, as the kernel judges the write (access() would ask for the real one).
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0)
        return true;
    // Only a refusal counts; any other error from faccessat is left to the write.
    return errno != EACCES && errno != EROFS && errno != EPERM;
}

}  // namespace

QString WriteTarget::resolved(const QString& path)
{
    QString current = withRealFolder(path);
    struct stat status;
    // Ends without error after MostLinks hops. A dangling link ends the walk at its absolute
    // target, because lstat of that target fails.
    for (int hop = 0; hop < MostLinks && lstatOf(current, &status) && S_ISLNK(status.st_mode); ++hop)
        current = withRealFolder(QFileInfo(current).symLinkTarget());
    return current;
}

void WriteTarget::check(const QString& path)
{
    QString current = withRealFolder(path);
    struct stat status;
    bool exists = false;
    // At hop == MostLinks, 40 links have already been followed, and one more is refused with
    // ELOOP.
    for (int hop = 0;; ++hop) {
        exists = lstatOf(current, &status);
        if (!exists || !S_ISLNK(status.st_mode))
            break;
        // Ownership is checked before each hop, so another user's link anywhere in the chain stops
        // the write.
        if (status.st_uid != ::geteuid())
            throw Failure(QString("Cannot write %1: it is a symbolic link that belongs to %2, not to you. "
                                  "It is not followed, so the file it leads to stays as it is.")
                              .arg(native(path), PrivateFolder::ownerName(status.st_uid)));
        if (hop == MostLinks)
            throw Failure(QString("Cannot write %1: %2").arg(native(path), QString::fromLocal8Bit(std::strerror(ELOOP))));
        current = withRealFolder(QFileInfo(current).symLinkTarget());
    }
    // The folder of the final target, where QSaveFile makes its new file, not the folder of the
    // path given.
    const QString folder = QFileInfo(current).absolutePath();
    if (creatable(folder))
        return;
    // Only the message differs: an existing file cannot be replaced either, since the replacement
    // must be created beside it.
    if (exists)
        throw Failure(QString("Cannot write %1: the folder %2 does not let you create files, so %1 cannot be "
                              "replaced safely.")
                          .arg(native(path), native(folder)));
    throw Failure(QString("Cannot write %1: the folder %2 does not let you create files.")
                      .arg(native(path), native(folder)));
}

void WriteTarget::checkFolder(const QString& folder)
{
    const QString unsafe = PrivateFolder::whyNotSafeToWrite(folder);
    if (!unsafe.isEmpty())
        throw Failure(QString("Cannot write into the folder %1: %2.").arg(native(folder), unsafe));
    if (!creatable(folder))
        throw Failure(QString("Cannot write into the folder %1: it does not let you create files.")
                          .arg(native(folder)));
}

bool WriteTarget::sameFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString first = resolved(a);
    const QString second = resolved(b);
    // Equal resolved paths settle it without asking the disk again.
    if (first == second)
        return true;
    // Hard links: two names of one file.
    struct stat one, other;
    // stat follows links on both sides; a path that does not exist gives false.
    return ::stat(QFile::encodeName(first).constData(), &one) == 0
           && ::stat(QFile::encodeName(second).constData(), &other) == 0 && one.st_dev == other.st_dev
           && one.st_ino == other.st_ino;
}

QString WriteTarget::reason(const QFileDevice& file, int error)
{
    const QString said = file.errorString();
    // The errno text is used only when an errno was given and Qt's text is empty or "Unknown
    // error"; error 0 keeps Qt's text.
    if (error != 0 && (said.isEmpty() || said == QLatin1String("Unknown error")))
        return QString::fromLocal8Bit(std::strerror(error));
    return said;
}
