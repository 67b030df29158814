#pragma once

#include <QString>

// Points HOME, the XDG folders and TEMP of this test program at a folder of its own, so
// that no test touches the user's settings or files.
class TestEnvironment {
public:
    static void setUp();
    static void tearDown();
    static QString root();
    // A fresh empty folder inside the test program's folder.
    static QString newFolder(const QString& name);
    // Empties the settings store.
    static void clearSettings();
};
