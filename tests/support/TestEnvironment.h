#pragma once

#include <QString>

// Points HOME, the XDG folders and TEMP of this test program at a folder of its own, so
// that no test touches the user's settings or files.
class TestEnvironment {
public:
    static void setUp();
    // Removes the folder with everything in it; false, with the reason on the standard
    // error, when it is still there.
    static bool tearDown();
    static QString root();
    // A fresh empty folder inside the test program's folder.
    static QString newFolder(const QString& name);
    // Empties the settings store.
    static void clearSettings();
};
