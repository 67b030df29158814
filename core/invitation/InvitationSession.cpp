#include "core/invitation/InvitationSession.h"

#include "base/Failure.h"
#include "core/engine/OfficeDocument.h"
#include "core/engine/OfficeOwner.h"
#include "core/invitation/CardFit.h"
#include "core/invitation/DetailsTooLong.h"
#include "core/invitation/PlaceholderTable.h"
#include "core/invitation/InvitationTemplates.h"
#include "core/invitation/MadeInvitation.h"
#include "core/invitation/WeddingDetails.h"

#include <QPainter>
#include <algorithm>

namespace {

// One band of a printed page: small enough for memory at 600 dots per inch.
constexpr int BandHeight = 512;

}  // namespace

InvitationSession::InvitationSession(OfficeOwner& owner, const CardStyle& style) : mOwner(owner), mStyle(style)
{
    owner.checkLoaded();
}

InvitationSession::~InvitationSession() = default;

OfficeDocument& InvitationSession::document()
{
    if (!mDocument)
        throw Failure("The invitation document is not open.");
    return *mDocument;
}

void InvitationSession::takeTemplate(const QString& templatePath, const QString& wording)
{
    close();
    mDocument = InvitationTemplates::take(mOwner, templatePath, mStyle, wording);
}

void InvitationSession::open(const QString& path)
{
    close();
    mDocument = mOwner.open(path);
}

void InvitationSession::applyWording(const QString& code)
{
    InvitationTemplates::applyWording(document(), code);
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
    const CardFit::Outcome outcome = CardFit(document(), mStyle.geometry()).fit(details);
    if (!outcome.tooLong.isEmpty())
        throw DetailsTooLong(outcome.tooLong, outcome.charactersThatFit);
    mFit = outcome;
    return outcome;
}

void InvitationSession::save(const QString& path)
{
    mSaved.reset();
    mSavedPath.clear();
    writeWord97(path);
    fitAsSaved(path);
    mSavedPath = path;
}

std::unique_ptr<MadeInvitation> InvitationSession::made()
{
    if (mSavedPath.isEmpty())
        throw Failure("The invitation was not saved.");
    auto kept = std::make_unique<InvitationSession>(mOwner, mStyle);
    kept->mFit = mFit;
    // The saved document as the office opened it again; the default card's .doc is laid out
    // as the document it was saved from, which is then kept instead.
    kept->mDocument = mSaved ? std::move(mSaved) : std::move(mDocument);
    closeLater();
    return std::make_unique<MadeInvitation>(std::move(kept), std::exchange(mSavedPath, {}));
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
        mSaved = mOwner.open(path);
        const CardFit::Layout layout = CardFit(*mSaved, mStyle.geometry()).measure();
        if (CardFit::fits(layout) && layout.lowestLine + roomKept <= layout.ornamentTop)
            return;
        if (!CardFit(document(), mStyle.geometry()).shrinkBodyFurther(*mFit))
            return;
        // The office does not write over a file that a document of its holds open.
        mSaved.reset();
        writeWord97(path);
    }
}

void InvitationSession::writeWord97(const QString& path)
{
    document().saveWhole(path, OfficeDocument::Format::Word97);
}

void InvitationSession::exportPdf(const QString& path)
{
    document().saveWhole(path, OfficeDocument::Format::Pdf);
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
    mOwner.closeLater(std::move(mDocument));
    mOwner.closeLater(std::move(mSaved));
}

void InvitationSession::close()
{
    mDocument.reset();
    mSaved.reset();
}
