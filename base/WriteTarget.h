#pragma once

#include <QString>

class QFileDevice;

// The checks that every write of a file the user named goes through, before a byte is
// written. Files are written beside their place and then put in place (QSaveFile), and
// QSaveFile follows a symbolic link by itself, so the checks come first.
class WriteTarget {
public:
    // Throws a Failure naming the file when it must not be written:
    // - it is a symbolic link that belongs to another user. Anyone may plant a link in a
    //   shared folder such as /tmp, and following it would replace a file of the user's own
    //   (the kernel's protected-symlinks rule, kept simple: only the user's own links);
    // - its folder does not let the user create files, so it cannot be replaced safely.
    // A folder that does not exist is left to the write, which names it.
    static void check(const QString& path);

    // Throws a Failure when `folder` exists and does not let the user create files in it, or
    // is another user's link, or others can write into it without the sticky bit.
    static void checkFolder(const QString& folder);

    // True when the two paths reach one file: by links, by "..", or as hard links.
    static bool sameFile(const QString& a, const QString& b);

    // Why a write of `file` failed. Qt gives "Unknown error" when a write stops part way, as
    // on a full disk or at the file-size limit; then the system's reason (`error`, the errno
    // taken right after the failing call) is named.
    static QString reason(const QFileDevice& file, int error);

    // The file a path reaches once its links are followed, as an absolute path.
    static QString resolved(const QString& path);
};
