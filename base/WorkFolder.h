#pragma once

#include <QString>

// The private folder in which one run keeps template.doc, the generated documents and
// temp.bmp. It lies inside TEMP (or the system's temporary folder when TEMP is unset or
// empty), only its owner can read it, and it goes when the program ends.
class WorkFolder {
public:
    // Created on first use; throws a Failure when it cannot be created.
    static QString path();
    // A file name inside the work folder.
    static QString file(const QString& name);
    static void remove();
};
