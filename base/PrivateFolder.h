#pragma once

#include <QString>

// Folders whose content runs with the user's rights: an office profile holds macros that the
// office runs at start-up. Such a folder must be the user's own and writable by nobody else,
// and so must every folder that could swap it for another: a folder or link planted by
// another user, or one that others can write, is never used.
class PrivateFolder {
public:
    // Creates `folder` and the folders it lacks, each readable by the user alone (0700), then
    // checks it: returns whyNotPrivate(). Throws a Failure ("the folder ... cannot be
    // created.") when it cannot be created.
    static QString make(const QString& folder, const QString& ownFrom);

    // Why `folder` is no private folder, or an empty text when it is. The folders from
    // `ownFrom` down to `folder` must be the user's own and writable by nobody else (a link
    // among them only the user's own); the folders above `ownFrom` must be the user's or the
    // system's, and writable by others only with the sticky bit (as /tmp is).
    static QString whyNotPrivate(const QString& folder, const QString& ownFrom);

    // Why the user should not write into `folder`, or an empty text: it is another user's link,
    // or others can write into it without the sticky bit, so they could swap the files in it.
    static QString whyNotSafeToWrite(const QString& folder);

    // The name of user `owner` for a message ("nobody"), or "user 1234" when it has none.
    static QString ownerName(uint owner);
};
