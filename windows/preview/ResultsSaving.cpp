/*
 * Runs the preview's save as numbered steps of one guarded procedure: the dialog is filled and
 * shown, an existing target is confirmed, and the chosen path gets either a byte copy of the
 * generated document or the invitation's PDF. Only a failed write ends it before the closing
 * "Done." message.
 */
#include "windows/preview/ResultsSaving.h"

#include "base/Failure.h"
#include "base/Files.h"
#include "base/GuardedProcedure.h"
#include "base/MessageBoxes.h"
#include "windows/preview/SaveDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace ResultsSaving {

namespace {

// Marked for translation here but translated when used, so the filter set on the dialog and the
// one compared after it are the same translated text.
const char* const WordFilter = QT_TRANSLATE_NOOP("Form2", "Word Files (*.doc)");
const char* const PdfFilter = QT_TRANSLATE_NOOP("Form2", "PDF Files (*.pdf)");

QString translated(const char* text)
{
    return QCoreApplication::translate("Form2", text);
}

}  // namespace

void copyDocument(const QString& source, const QString& target)
{
    if (source.isEmpty())
        throw Failure(QString("Cannot save %1: the invitation was not made, so there is no document to save.")
                          .arg(QDir::toNativeSeparators(target)));
    QFile from(source);
    QByteArray bytes;
    // A file that cannot be opened or read leaves an error behind, and the message carries its
    // errorString.
    if (from.open(QIODevice::ReadOnly))
        bytes = from.readAll();
    if (!from.isOpen() || from.error() != QFileDevice::NoError)
        throw Failure(QString("Cannot save %1: the generated document %2 cannot be read: %3")
                          .arg(QDir::toNativeSeparators(target), QDir::toNativeSeparators(source),
                               from.errorString()));
    Files::WriteBytesToFile(bytes, target);
}

void save(SaveDialog& dialog, QWidget* parent, const Request& request)
{
    GuardedProcedure save(request.location);
    QString path;
    int answer = 0;
    // A cleared name means a cancelled dialog leaves the path empty, and step 116 then skips the
    // write.
    save.run(106, [&] { dialog.FileName.clear(); });
    save.run(108, [&] { dialog.DialogTitle = QCoreApplication::translate("Form2", "Save File"); });
    save.run(110, [&] {
        dialog.Filter = translated(WordFilter) + ";;" + translated(PdfFilter);
        dialog.SelectedFilter = translated(request.pdfFirst ? PdfFilter : WordFilter);
    });
    save.run(112, [&] { dialog.ShowSave(parent); });
    save.run(114, [&] { path = dialog.FileName; });
    if (!save.test(116, [&] { return path.isEmpty(); })) {
        if (save.test(118, [&] { return Files::FileExists(path); })) {
            // The old file is not deleted here: the copy replaces it once it is complete.
            save.run(120, [&] {
                // Any answer but Yes leaves the existing file alone.
                answer = MessageBoxes::show(QCoreApplication::translate("Form2", "Are you sure you wish to overwrite %1 ?").arg(path), {},
                                            MessageBoxes::Icon::None, MessageBoxes::Buttons::YesNo);
            });
        } else {
            // A new file needs no question; Yes lets it through step 128 just as a confirmed
            // overwrite does.
            save.run(126, [&] { answer = MessageBoxes::Yes; });
        }
        if (save.test(128, [&] { return answer == MessageBoxes::Yes; })) {
            // The format follows the chosen filter or a typed ".pdf"; otherwise the Word file.
            const bool pdf = dialog.SelectedFilter == translated(PdfFilter) || path.endsWith(".pdf", Qt::CaseInsensitive);
            // After a failed copy "Done." would claim a save that did not happen.
            if (!save.run(130, [&] {
                    if (!pdf)
                        copyDocument(request.wordFile, path);
                    else if (request.writePdf)
                        request.writePdf(path);
                    else
                        throw Failure("The preview window was given no invitation to work on.");
                }))
                return;
        }
    }
    // Reached after a write, and also after a cancel or a No.
    save.run(132, [&] { MessageBoxes::show(QCoreApplication::translate("Form2", "Done."), {}, MessageBoxes::Icon::None, MessageBoxes::Buttons::Ok); });
}

}  // namespace ResultsSaving
