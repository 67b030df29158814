#pragma once

#include <QString>

// The private folder in which one run keeps template.doc, the generated documents and
// temp.bmp. It lies inside TEMP, only its owner can read it, and it goes when the program
// ends. A TEMP that is unset, empty, missing, not a folder, not writable, owned by another
// user, or writable by others without the sticky bit is passed over for the system's
// temporary folder.
//
// When the folder, or a folder in it, disappears while the program runs (a cleaner of
// temporary files), it is made again, as private as before, the next time it is asked for.
class WorkFolder {
public:
    // Created on first use; throws a Failure when it cannot be created, or when the system's
    // temporary folder is needed and is not safe either.
    static QString path();
    // A file name inside the work folder.
    static QString file(const QString& name);
    // A folder inside the work folder, created private when it is not there.
    static QString folder(const QString& name);
    // How often the work folder was made again after it disappeared: files written into it
    // before then are gone.
    static int recreations();
    static void remove();
};
