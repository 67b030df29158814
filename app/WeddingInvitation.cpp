#include "app/WeddingInvitation.h"

#include "app/Forms.h"
#include "base/Failure.h"
#include "base/GuardedProcedure.h"
#include "base/MessageBoxes.h"
#include "base/SharedProcedures.h"
#include "base/WorkFolder.h"
#include "core/engine/Office.h"
#include "core/engine/OfficeDocument.h"
#include "core/invitation/DetailsTooLong.h"
#include "core/invitation/Invitation.h"
#include "core/invitation/InvitationTemplate.h"
#include "core/invitation/PreparedTemplate.h"
#include "core/invitation/PreviewPicture.h"
#include "core/invitation/WeddingDetails.h"
#include "windows/common/HoverPointer.h"
#include "windows/details/Form1.h"
#include "windows/preview/Form2.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTimer>

namespace WeddingInvitation {

namespace {

OfficeDocument& opened(const std::unique_ptr<OfficeDocument>& document)
{
    if (!document)
        throw Failure("The invitation document is not open.");
    return *document;
}

Office& started(Office* office)
{
    if (!office)
        throw Failure("The office engine is not running.");
    return *office;
}

// The picture that CreatePreviewBitmap writes and the generation loads and deletes.
QString previewBitmapPath()
{
    return WorkFolder::file("temp.bmp");
}

}  // namespace

void GenerateWeddingInvitation()
{
    GuardedProcedure step("WeddingInvitation.GenerateWeddingInvitation");
    Form1& details = Forms::form1();
    QString templatePath;
    QByteArray templateBytes;
    Office* office = nullptr;
    std::unique_ptr<OfficeDocument> document;
    QString outputPath;

    bool overrideCursor = false;
    step.run(100, [&] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        overrideCursor = true;
    });
    const WeddingDetails wedding = details.details();
    // The values of the fields, in the order of the placeholder table.
    const QStringList values = wedding.inReplacementOrder();

    // Details that do not fit the cards end the generation with one message that names them:
    // the details window stays as it is, and nothing is left in the work folder.
    QString tooLong;
    auto noteTooLong = [&](const std::function<void()>& check) {
        try {
            check();
        } catch (const DetailsTooLong& refusal) {
            tooLong = refusal.description();
        }
    };
    auto refuse = [&] {
        step.run(222, [&] {
            if (overrideCursor)
                QApplication::restoreOverrideCursor();
            overrideCursor = false;
            details.pointer().set(HoverPointer::State::Arrow);
            document.reset();
            Main::DeleteFileQuietly(templatePath);
            MessageBoxes::show(tooLong);
        });
        PrepareNext();
    };
    // A page of text pasted into a field is refused before the office sees it.
    step.run(170, [&] { noteTooLong([&] { Invitation::refuseAbsurdLengths(wedding); }); });
    if (!tooLong.isEmpty()) {
        refuse();
        return;
    }

    step.run(172, [&] { templateBytes = InvitationTemplate::bytes(); });
    step.run(174, [&] {
        templatePath = WorkFolder::file("template.doc");
        Main::WriteBytesToFile(templateBytes, templatePath);
    });
    step.run(176, [&] { office = &Office::running(); });
    // The template opened while the user was reading, when there is one: see PrepareNext.
    step.run(178, [&] { document = PreparedTemplate::take(started(office), templatePath); });

    // The engine's replace reaches the text of every text box at once, and only text boxes:
    // the cut lines and the frames are never touched.
    for (int row = 0; row < int(values.size()); ++row)
        step.run(216, [&] { Invitation::fillRow(opened(document), row, values[row]); });
    // Without a document the statements before have said why; there is nothing to fit.
    if (document)
        step.run(220, [&] { noteTooLong([&] { Invitation::fit(*document, wedding); }); });
    if (!tooLong.isEmpty()) {
        refuse();
        return;
    }

    step.run(224, [&] {
        if (overrideCursor)
            QApplication::restoreOverrideCursor();
        overrideCursor = false;
    });
    // A name is drawn until the file can be created new, so no file is ever overwritten.
    step.run(240, [&] { outputPath = Invitation::ClaimDocumentName(WorkFolder::path()); });
    step.run(242, [&] {
        try {
            Invitation::save(opened(document), outputPath);
        } catch (...) {
            // The empty file that held the name is no document: nothing may offer it for saving.
            QFile::remove(outputPath);
            throw;
        }
    });
    // Closed while the user reads the preview.
    step.run(246, [&] { PreparedTemplate::closeLater(std::move(document)); });
    step.run(248, [&] { office = nullptr; });
    // An older picture left in the work folder must never stand for these details.
    step.run(254, [&] {
        QFile::remove(previewBitmapPath());
        CreatePreviewBitmap(outputPath);
    });
    step.run(256, [&] { details.pointer().set(HoverPointer::State::Arrow); });
    Form2* preview = nullptr;
    step.run(258, [&] {
        preview = &Forms::form2();
        QImage picture;
        const QString path = previewBitmapPath();
        if (!picture.load(path, "BMP")) {
            // The previous invitation's picture is not shown for these details.
            preview->setPicture(QImage());
            throw Failure(QString("Cannot load the preview picture %1.").arg(QDir::toNativeSeparators(path)));
        }
        preview->setPicture(picture);
    });
    step.run(260, [&] { Forms::form2().mWordFile = outputPath; });
    step.run(262, [&] { Forms::form2().present(); });
    step.run(264, [&] { details.hide(); });
    step.run(266, [&] { Main::DeleteFileQuietly(previewBitmapPath()); });
    step.run(268, [&] { Main::DeleteFileQuietly(templatePath); });
    PrepareNext();
}

void PrepareNext()
{
    // A moment later, so that the window the user is to look at is drawn first.
    QTimer::singleShot(std::chrono::milliseconds(150), [] {
        try {
            PreparedTemplate::prepare(Office::running());
        } catch (const Failure&) {
            // No office: the next generation reports it where it needs the office.
        }
    });
}

void CreatePreviewBitmap(const QString& documentPath)
{
    std::unique_ptr<OfficeDocument> document = Invitation::open(Office::running(), documentPath);
    QGuiApplication::clipboard()->setImage(
        Invitation::render(*document, PreviewPicture::widthForScreen(qGuiApp->devicePixelRatio())));
    QImage picture = Main::GetClipboardPicture(0);
    if (picture.isNull())
        throw Failure("The clipboard holds no picture of the invitation.");
    PreviewPicture::setResolution(picture);
    const QString path = previewBitmapPath();
    if (!picture.save(path, "BMP"))
        throw Failure(QString("Cannot write the preview picture %1.").arg(QDir::toNativeSeparators(path)));
    PreparedTemplate::closeLater(std::move(document));
}

}  // namespace WeddingInvitation
