#pragma once

#include <QString>

// The folder of the settings (~/.config/Vodarevov): the details typed there are the user's,
// and a settings file that another user planted would be read as the user's own. Like the
// office profiles, it and the folders above it must be the user's (see PrivateFolder).
class SettingsFolder {
public:
    // Makes the settings folder private (0700) when it is missing. When it, or a folder above
    // it, belongs to another user or others can write it, the settings of this run are kept in
    // the private work folder instead, and nothing is read from or written to the unsafe one.
    // Returns why it was not used, or an empty text.
    static QString keepPrivate();
};
