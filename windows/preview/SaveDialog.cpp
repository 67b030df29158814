/*
 * Fills FileName from a chooser installed for tests, or else from the real save dialog, which is
 * told not to confirm overwriting.
 */
#include "windows/preview/SaveDialog.h"

#include <QFileDialog>

namespace {
SaveDialog::Chooser* installed = nullptr;
}  // namespace

void SaveDialog::ShowSave(QWidget* parent)
{
    const QString chosen = installed ? installed->choose(*this)
                                     : QFileDialog::getSaveFileName(parent, DialogTitle, FileName, Filter,
                                                                    &SelectedFilter, QFileDialog::DontConfirmOverwrite);
    // An empty choice is a cancel.
    if (!chosen.isEmpty())
        FileName = chosen;
}

void SaveDialog::install(Chooser* chooser)
{
    installed = chooser;
}
