#pragma once

#include <QString>

class QWidget;

// The preview's Save dialog: a title and a filter in, the chosen full path out in FileName,
// exactly as chosen. The dialog neither asks about overwriting nor adds a suffix.
class SaveDialog {
public:
    QString FileName;
    QString DialogTitle;
    QString Filter;

    // Modal. A cancelled dialog leaves FileName as it was.
    void ShowSave(QWidget* parent);

    // Stands in for the user: the chosen path, or an empty one for Cancel.
    class Chooser {
    public:
        virtual ~Chooser() = default;
        virtual QString choose(const SaveDialog& dialog) = 0;
    };
    // Routes every dialog to `chooser` (for tests); nullptr restores the real dialog.
    static void install(Chooser* chooser);
};
