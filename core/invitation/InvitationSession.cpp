#include "core/invitation/InvitationSession.h"

#include "base/Failure.h"
#include "base/Files.h"
#include "base/WorkFolder.h"
#include "core/engine/Office.h"
#include "core/engine/OfficeDocument.h"
#include "core/invitation/CardFit.h"
#include "core/invitation/DetailsTooLong.h"
#include "core/invitation/Invitation.h"
#include "core/invitation/PlaceholderTable.h"
#include "core/invitation/PreparedTemplate.h"
#include "core/invitation/WeddingDetails.h"
#include "core/invitation/Wording.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <algorithm>

namespace {

// One band of a printed page: small enough for memory at 600 dots per inch.
constexpr int BandHeight = 512;

}  // namespace

InvitationSession::InvitationSession(const CardStyle& style) : InvitationSession(Office::running(), style) {}

InvitationSession::InvitationSession(Office& office, const CardStyle& style) : mOffice(office), mStyle(style) {}

InvitationSession::~InvitationSession() = default;

OfficeDocument& InvitationSession::document()
{
    if (!mDocument)
        throw Failure("The invitation document is not open.");
    return *mDocument;
}

void InvitationSession::takeTemplate(const QString& templatePath)
{
    mFit.reset();
    mDocument = PreparedTemplate::take(mOffice, templatePath, mStyle);
}

void InvitationSession::open(const QString& path)
{
    mDocument.reset();
    mFit.reset();
    mDocument = mOffice.open(path);
}

void InvitationSession::applyWording(const QString& code)
{
    for (const Find& search : Wording::named(code).searches())
        document().replaceAll(search);
}

void InvitationSession::fillRow(int row, const QString& value)
{
    document().replaceAll(PlaceholderTable::find(PlaceholderTable::phrases().value(row), value));
}

void InvitationSession::fill(const WeddingDetails& details)
{
    PlaceholderTable::fill(document(), details.inReplacementOrder());
}

CardFit::Outcome InvitationSession::fit(const WeddingDetails& details)
{
    Invitation::refuseAbsurdLengths(details);
    const CardFit::Outcome outcome = CardFit(document(), mStyle.geometry()).fit(details);
    if (!outcome.tooLong.isEmpty())
        throw DetailsTooLong(outcome.tooLong, outcome.charactersThatFit);
    mFit = outcome;
    return outcome;
}

void InvitationSession::save(const QString& path)
{
    writeWord97(path);
    fitAsSaved(path);
}

void InvitationSession::fitAsSaved(const QString& path)
{
    // Classic on US Letter's .doc is laid out as the document was.
    if (!mFit || mStyle.design() == Design::classic())
        return;
    // A card whose text was made smaller is full to its last line; the office's converter
    // was seen to set such a card's letter-spaced capitals up to a line (7pt) lower than it
    // lays the .doc out itself, so a full card keeps that much room above its artwork.
    const int roomKept = mFit->bodyScale < 1 ? 160 : 0;
    for (;;) {
        {
            const std::unique_ptr<OfficeDocument> saved = mOffice.open(path);
            const CardFit::Layout layout = CardFit(*saved, mStyle.geometry()).measure();
            if (CardFit::fits(layout) && layout.lowestLine + roomKept <= layout.ornamentTop)
                return;
        }
        if (!CardFit(document(), mStyle.geometry()).shrinkBodyFurther(*mFit))
            return;
        writeWord97(path);
    }
}

void InvitationSession::writeWord97(const QString& path)
{
    document().saveAs(path, OfficeDocument::Format::Word97);
    OfficeDocument::checkWhole(path, OfficeDocument::Format::Word97);
}

void InvitationSession::exportPdf(const QString& path)
{
    document().saveAs(path, OfficeDocument::Format::Pdf);
    OfficeDocument::checkWhole(path, OfficeDocument::Format::Pdf);
}

QImage InvitationSession::render(int pixelWidth)
{
    return PreviewPicture::render(document(), pixelWidth, mStyle.page().width());
}

QImage InvitationSession::renderCard(int pixelWidth)
{
    const QRect card = mStyle.geometry().leftCut.translated(document().firstPage().topLeft());
    return document().renderArea(card, QSize(pixelWidth, int(qint64(pixelWidth) * card.height() / card.width())));
}

int InvitationSession::previewWidth(double devicePixelRatio) const
{
    return PreviewPicture::widthForScreen(devicePixelRatio, mStyle.page().width());
}

void InvitationSession::paint(QPainter& painter, const QRectF& target, int dotsPerInch)
{
    const QRect page = document().firstPage();
    const QSize pixels(qRound(mStyle.page().width() / 72 * dotsPerInch),
                       qRound(mStyle.page().height() / 72 * dotsPerInch));
    const auto documentY = [&](int pixelRow) { return page.y() + int(qint64(pixelRow) * page.height() / pixels.height()); };
    for (int top = 0; top < pixels.height(); top += BandHeight) {
        const int height = std::min(BandHeight, pixels.height() - top);
        const QRect area(page.x(), documentY(top), page.width(), documentY(top + height) - documentY(top));
        const QImage band = document().renderArea(area, QSize(pixels.width(), height));
        const double y = target.top() + target.height() * top / pixels.height();
        painter.drawImage(QRectF(target.left(), y, target.width(), target.height() * height / pixels.height()), band);
    }
}

void InvitationSession::closeLater()
{
    PreparedTemplate::closeLater(std::move(mDocument));
}

void InvitationSession::close()
{
    mDocument.reset();
}

void InvitationSession::writePdf(const QString& documentPath, const QString& target)
{
    // The office writes into the private work folder, never beside the user's files.
    const QString exported = WorkFolder::file("export.pdf");
    try {
        InvitationSession session;
        session.open(documentPath);
        session.exportPdf(exported);
        QFile file(exported);
        if (!file.open(QIODevice::ReadOnly))
            throw Failure(QString("Cannot read %1: %2").arg(QDir::toNativeSeparators(exported), file.errorString()));
        Files::WriteBytesToFile(file.readAll(), target);
    } catch (...) {
        QFile::remove(exported);
        throw;
    }
    QFile::remove(exported);
}

void InvitationSession::prepareNext(const CardStyle& style)
{
    try {
        PreparedTemplate::prepare(Office::running(), style);
    } catch (const Failure&) {
        // No office: the next generation reports it where it needs the office.
    }
}

void InvitationSession::shutDown()
{
    // No document may outlive the office.
    PreparedTemplate::discard();
    Office::shutDown();
}
