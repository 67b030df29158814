#include "app/WeddingInvitation.h"

#include "app/InvitationPresenter.h"
#include "base/Clipboard.h"
#include "base/Failure.h"
#include "base/Files.h"
#include "base/GuardedProcedure.h"
#include "base/MessageBoxes.h"
#include "base/WorkFolder.h"
#include "core/fit/FitPolicy.h"
#include "core/invitation/DetailTable.h"
#include "core/invitation/DetailsTooLong.h"
#include "core/invitation/Invitation.h"
#include "core/engine/OfficeOwner.h"
#include "core/invitation/InvitationSession.h"
#include "core/invitation/InvitationTemplates.h"
#include "core/invitation/MadeInvitation.h"
#include "core/invitation/PreviewPicture.h"
#include "core/invitation/WeddingDetails.h"
#include "core/invitation/Wording.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <optional>

namespace WeddingInvitation {

namespace {

InvitationSession& started(std::optional<InvitationSession>& session)
{
    if (!session)
        throw Failure("The office engine is not running.");
    return *session;
}

// The refusal in the user's language. A translation names the details as the window's labels
// do; English names them by their keys, as the refusal itself does.
QString tooLongMessage(const DetailsTooLong& refusal)
{
    if (refusal.hasOwnDescription())
        return refusal.description();
    QStringList names;
    for (const QString& key : refusal.keys()) {
        const Detail& detail = *std::find_if(DetailTable::inWindowOrder().begin(), DetailTable::inWindowOrder().end(),
                                             [&](const Detail& d) { return key == QLatin1String(d.key); });
        const QString label = QCoreApplication::translate("DetailTable", detail.label);
        const QString name = label == QLatin1String(detail.label) ? key : label.chopped(1).trimmed();
        names << FitPolicy::withCharactersThatFit(
            name, refusal.charactersThatFit(key),
            QCoreApplication::translate("WeddingInvitation", "%1 (about %2 characters fit)"));
    }
    return QCoreApplication::translate("WeddingInvitation",
                                       "The details are too long to fit on the invitation. Please shorten: %1.")
        .arg(names.join(", "));
}

// The picture that CreatePreviewBitmap writes and the generation loads and deletes.
QString previewBitmapPath()
{
    return WorkFolder::file("temp.bmp");
}

}  // namespace

Made GenerateWeddingInvitation(OfficeOwner& office, const WeddingDetails& wedding, const CardStyle& style,
                               InvitationPresenter& presenter)
{
    GuardedProcedure step("WeddingInvitation.GenerateWeddingInvitation");
    Made made;
    QString templatePath;
    QByteArray templateBytes;
    std::optional<InvitationSession> session;
    std::shared_ptr<MadeInvitation> kept;
    const QString wording = Wording::stored().code();

    bool overrideCursor = false;
    step.run(100, [&] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        overrideCursor = true;
    });
    // The values of the fields, in the order of the placeholder table.
    const QStringList values = wedding.inReplacementOrder();

    // Details that do not fit the cards end the generation with one message that names them:
    // the details window stays as it is, and nothing is left in the work folder.
    auto noteTooLong = [&](const std::function<void()>& check) {
        try {
            check();
        } catch (const DetailsTooLong& refusal) {
            made.tooLong = tooLongMessage(refusal);
        }
    };
    auto refuse = [&] {
        step.run(222, [&] {
            if (overrideCursor)
                QApplication::restoreOverrideCursor();
            overrideCursor = false;
            presenter.restoreDetailsPointer();
            session.reset();
            Files::DeleteFileQuietly(templatePath);
            MessageBoxes::show(made.tooLong);
        });
        PrepareNext(office, style);
        return made;
    };
    // A page of text pasted into a field is refused before the office sees it.
    step.run(170, [&] { noteTooLong([&] { Invitation::refuseAbsurdLengths(wedding); }); });
    if (!made.tooLong.isEmpty())
        return refuse();

    step.run(172, [&] { templateBytes = style.templateBytes(); });
    step.run(174, [&] {
        templatePath = WorkFolder::file("template.doc");
        Files::WriteBytesToFile(templateBytes, templatePath);
    });
    step.run(176, [&] { session.emplace(office, style); });
    // The template opened while the user was reading, when there is one: see PrepareNext. Its
    // fixed phrases take the chosen wording before the details go in; a stored code that this
    // version does not know gives the template's own English.
    step.run(178, [&] { started(session).takeTemplate(templatePath, wording); });

    // The engine's replace reaches the text of every text box at once, and only text boxes:
    // the cut lines and the frames are never touched.
    for (int row = 0; row < int(values.size()); ++row)
        step.run(216, [&] { started(session).fillRow(row, values[row]); });
    // Without a document the statements before have said why; there is nothing to fit.
    if (session && session->isOpen())
        step.run(220, [&] { noteTooLong([&] { session->fit(wedding); }); });
    if (!made.tooLong.isEmpty())
        return refuse();

    step.run(224, [&] {
        if (overrideCursor)
            QApplication::restoreOverrideCursor();
        overrideCursor = false;
    });
    // A name is drawn until the file can be created new, so no file is ever overwritten.
    QString outputPath;
    step.run(240, [&] { outputPath = Invitation::ClaimDocumentName(WorkFolder::path()); });
    step.run(242, [&] {
        try {
            started(session).save(outputPath);
        } catch (...) {
            // The empty file that held the name is no document: nothing may offer it for saving.
            QFile::remove(outputPath);
            throw;
        }
    });
    // The invitation is kept as made, for its picture, its PDF and its print; what the session
    // holds besides is closed while the user reads the preview.
    step.run(246, [&] {
        if (!session)
            return;
        kept = started(session).made();
        kept->setWording(wording);
    });
    step.run(248, [&] { session.reset(); });
    // An older picture left in the work folder must never stand for these details.
    step.run(254, [&] {
        QFile::remove(previewBitmapPath());
        if (!kept)
            throw Failure("The invitation was not made: there is nothing to show.");
        CreatePreviewBitmap(*kept);
    });
    step.run(256, [&] { presenter.restoreDetailsPointer(); });
    step.run(258, [&] {
        QImage picture;
        const QString path = previewBitmapPath();
        if (!picture.load(path, "BMP")) {
            // The previous invitation's picture is not shown for these details.
            presenter.showPicture(QImage());
            throw Failure(QString("Cannot load the preview picture %1.").arg(QDir::toNativeSeparators(path)));
        }
        presenter.showPicture(picture);
        made.picture = picture;
    });
    step.run(260, [&] {
        presenter.setDocument(outputPath, style, kept);
        if (QFile::exists(outputPath))
            made.document = outputPath;
    });
    step.run(262, [&] { presenter.showPreview(); });
    step.run(264, [&] { presenter.hideDetails(); });
    step.run(266, [&] { Files::DeleteFileQuietly(previewBitmapPath()); });
    step.run(268, [&] { Files::DeleteFileQuietly(templatePath); });
    PrepareNext(office, style);
    return made;
}

void PrepareNext(OfficeOwner& office, const CardStyle& style)
{
    // A moment later, so that the window the user is to look at is drawn first. The owner
    // outlives every window and so every timer of theirs; this one is the application's own.
    QTimer::singleShot(std::chrono::milliseconds(150), qApp,
                       [&office, style] { InvitationTemplates::prepare(office, style, Wording::stored().code()); });
}

void CreatePreviewBitmap(MadeInvitation& invitation)
{
    QGuiApplication::clipboard()->setImage(invitation.picture(invitation.previewWidth(qGuiApp->devicePixelRatio())));
    QImage picture = Clipboard::GetClipboardPicture();
    if (picture.isNull())
        throw Failure("The clipboard holds no picture of the invitation.");
    PreviewPicture::setResolution(picture, invitation.style().page().width());
    const QString path = previewBitmapPath();
    if (!picture.save(path, "BMP"))
        throw Failure(QString("Cannot write the preview picture %1.").arg(QDir::toNativeSeparators(path)));
}

}  // namespace WeddingInvitation
