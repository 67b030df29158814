#pragma once

#include <QString>

class QWidget;

// The preview's Save dialog: a title and filters in, the chosen full path out in FileName,
// exactly as chosen, and the filter the user chose in SelectedFilter. The dialog neither
// asks about overwriting nor adds a suffix.
class SaveDialog {
public:
    QString FileName;
    QString DialogTitle;
    // Filters separated by ";;", e.g. "Word Files (*.doc);;PDF Files (*.pdf)".
    QString Filter;
    // The filter shown first; afterwards, the one chosen.
    QString SelectedFilter;

    // Modal. A cancelled dialog leaves FileName as it was.
    void ShowSave(QWidget* parent);

    // Stands in for the user: the chosen path, or an empty one for Cancel.
    class Chooser {
    public:
        virtual ~Chooser() = default;
        // May set the dialog's SelectedFilter as a user would.
        virtual QString choose(SaveDialog& dialog) = 0;
    };
    // Routes every dialog to `chooser` (for tests); nullptr restores the real dialog.
    static void install(Chooser* chooser);
};
