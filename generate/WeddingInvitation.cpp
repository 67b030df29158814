/*
 * Turns the eight fields of the details window into an invitation. The embedded template is
 * written to the work folder and opened in the office engine, and each placeholder phrase is
 * replaced with its field's text. The result is saved under a newly claimed Duredod name. That
 * file is reopened and rendered through the clipboard into temp.bmp, which the preview loads
 * before the details window hides. Each statement runs through one GuardedProcedure under its own
 * number.
 */
#include "generate/WeddingInvitation.h"

#include "details/Form1.h"
#include "engine/Office.h"
#include "engine/OfficeDocument.h"
#include "generate/InvitationTemplate.h"
#include "generate/PlaceholderTable.h"
#include "generate/PreviewPicture.h"
#include "preview/Form2.h"
#include "shell/Failure.h"
#include "shell/Forms.h"
#include "shell/GuardedProcedure.h"
#include "shell/HoverPointer.h"
#include "shell/Main.h"
#include "shell/WorkFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>

namespace WeddingInvitation {

namespace {

// Throws a Failure instead of dereferencing null, for the steps that use the document after it is
// opened.
OfficeDocument& opened(const std::unique_ptr<OfficeDocument>& document)
{
    if (!document)
        throw Failure("The invitation document is not open.");
    return *document;
}

// The same guard for the engine pointer, which starts null and is set by a step of its own.
Office& started(Office* office)
{
    if (!office)
        throw Failure("The office engine is not running.");
    return *office;
}

// Creates the file only when no file of that name exists; false when one does.
bool createExclusively(const QString& path)
{
    // A relative path would resolve against the current folder, so only absolute paths are taken.
    if (QDir::isRelativePath(path))
        throw Failure(QString("No folder for the document %1.").arg(path));
    QFile file(path);
    // NewOnly fails if the file exists, so checking and creating are one step with no gap between
    // them.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return true;
    // A failure with the file present means the name is taken, and any other failure is reported.
    if (file.exists())
        return false;
    throw Failure(QString("Cannot create %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}

// The picture that CreatePreviewBitmap writes and the generation loads and deletes.
QString previewBitmapPath()
{
    return WorkFolder::file("temp.bmp");
}

QString drawStem(QRandomGenerator& random)
{
    // bounded(1, 10) yields 1 to 9, so a stem looks like Duredod31415926 and never holds a zero.
    QString stem = "Duredod";
    for (int digit = 1; digit <= 8; ++digit)
        stem += QString::number(random.bounded(1, 10));
    return stem;
}

}  // namespace

QString ClaimDocumentName(const QString& folder)
{
    return ClaimDocumentName(folder, *QRandomGenerator::global());
}

QString ClaimDocumentName(const QString& folder, QRandomGenerator& random)
{
    // Nine to the eighth names: a free one turns up long before this bound.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString path = folder + "/" + drawStem(random) + ".doc";
        if (createExclusively(path))
            return path;
    }
    // Reached only when a thousand drawn names all existed; an unwritable folder throws earlier.
    throw Failure(QString("No free document name in %1.").arg(QDir::toNativeSeparators(folder)));
}

void GenerateWeddingInvitation()
{
    GuardedProcedure step("WeddingInvitation.GenerateWeddingInvitation");
    Form1& details = Forms::form1();
    QStringList phrases;
    QStringList values;
    QString templatePath;
    QByteArray templateBytes;
    Office* office = nullptr;
    std::unique_ptr<OfficeDocument> document;
    QString outputPath;

    // Records whether the wait cursor was pushed, so step 224 restores it only then and only once.
    bool overrideCursor = false;
    step.run(100, [&] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        overrideCursor = true;
    });
    step.run(104, [&] { phrases.clear(); });
    step.run(106, [&] { values.clear(); });
    const QStringList tablePhrases = PlaceholderTable::phrases();
    // The order matches PlaceholderTable::phrases(), so row r pairs phrase r with this field.
    const QLineEdit* fields[PlaceholderTable::Count] = {
        details.txtBridesParent, details.txtBridesName,  details.txtGroomsName,
        details.txtGroomsParent, details.txtWeddingDate, details.txtWeddingYear,
        details.txtWeddingTime,  details.txtWeddingLocation};
    for (int row = 0; row < PlaceholderTable::Count; ++row) {
        // Four numbered statements per row: row 0 takes 108 to 114, and row 7 takes 164 to 170,
        // just before 172.
        const int line = 108 + 8 * row;
        step.run(line, [&] { phrases.append(QString()); });
        step.run(line + 2, [&] { phrases.last() = tablePhrases[row]; });
        step.run(line + 4, [&] { values.append(QString()); });
        step.run(line + 6, [&] { values.last() = fields[row]->text(); });
    }

    // The bytes are written to template.doc because the engine opens documents by path.
    step.run(172, [&] { templateBytes = InvitationTemplate::bytes(); });
    step.run(174, [&] {
        templatePath = WorkFolder::file("template.doc");
        Main::WriteBytesToFile(templateBytes, templatePath);
    });
    step.run(176, [&] { office = &Office::running(); });
    step.run(178, [&] { document = started(office).open(templatePath); });

    // The engine's replace reaches the text of every text box at once, and only text boxes:
    // the cut lines and the frames are never touched.
    qsizetype lastPhrase = -1;
    // On an empty list this is -1, and the loop makes no replacement.
    step.run(188, [&] { lastPhrase = phrases.size() - 1; });
    for (qsizetype j = 0; j <= lastPhrase; ++j) {
        // A fresh Find each pass, with case, whole words and wildcards off, so each phrase matches
        // as plain text.
        Find find;
        step.run(190, [&] { find.format = false; });
        step.run(192, [&] { find.replacement.clear(); });
        step.run(196, [&] { find.text = phrases.at(j); });
        step.run(198, [&] { find.replacement = values.at(j); });
        step.run(200, [&] { find.forward = true; });
        step.run(202, [&] { find.wrap = true; });
        step.run(204, [&] { find.format = false; });
        step.run(206, [&] { find.matchCase = false; });
        step.run(208, [&] { find.matchWholeWord = false; });
        step.run(210, [&] { find.matchWildcards = false; });
        step.run(212, [&] { find.matchSoundsLike = false; });
        step.run(214, [&] { find.matchAllWordForms = false; });
        step.run(216, [&] { opened(document).replaceAll(find); });
    }

    step.run(224, [&] {
        if (overrideCursor)
            QApplication::restoreOverrideCursor();
        overrideCursor = false;
    });
    // A name is drawn until the file can be created new, so no file is ever overwritten.
    step.run(240, [&] { outputPath = ClaimDocumentName(WorkFolder::path()); });
    step.run(242, [&] {
        try {
            opened(document).saveAsWord97(outputPath);
        } catch (...) {
            // The empty file that held the name is no document: nothing may offer it for saving.
            QFile::remove(outputPath);
            throw;
        }
    });
    // The engine's document is released before CreatePreviewBitmap opens the saved file again.
    step.run(246, [&] { document.reset(); });
    step.run(248, [&] { office = nullptr; });
    // Writes temp.bmp, which the next steps load into the preview and then delete.
    step.run(254, [&] { CreatePreviewBitmap(outputPath); });
    step.run(256, [&] { details.pointer().set(HoverPointer::State::Arrow); });
    Form2* preview = nullptr;
    // A missing or unreadable picture stops the generation with a Failure.
    step.run(258, [&] {
        preview = &Forms::form2();
        QImage picture;
        const QString path = previewBitmapPath();
        if (!picture.load(path, "BMP"))
            throw Failure(QString("Cannot load the preview picture %1.").arg(QDir::toNativeSeparators(path)));
        preview->setPicture(picture);
    });
    // The preview keeps the saved document's path for its own save.
    step.run(260, [&] { Forms::form2().mWordFile = outputPath; });
    step.run(262, [&] { Forms::form2().showCentred(); });
    step.run(264, [&] { details.hide(); });
    // The picture and the template are temporary, while the generated document stays in the work
    // folder.
    step.run(266, [&] { Main::DeleteFileQuietly(previewBitmapPath()); });
    step.run(268, [&] { Main::DeleteFileQuietly(templatePath); });
}

void CreatePreviewBitmap(const QString& documentPath)
{
    std::unique_ptr<OfficeDocument> document = Office::running().open(documentPath);
    // The picture goes onto the clipboard and is read back, and a null result throws instead of
    // writing an empty bitmap.
    QGuiApplication::clipboard()->setImage(PreviewPicture::render(*document));
    QImage picture = Main::GetClipboardPicture(0);
    if (picture.isNull())
        throw Failure("The clipboard holds no picture of the invitation.");
    PreviewPicture::setResolution(picture);
    const QString path = previewBitmapPath();
    if (!picture.save(path, "BMP"))
        throw Failure(QString("Cannot write the preview picture %1.").arg(QDir::toNativeSeparators(path)));
}

}  // namespace WeddingInvitation
