#include "app/Forms.h"

#include "app/InvitationPresenter.h"
#include "app/IsInstalled.h"
#include "app/WeddingInvitation.h"
#include "base/Failure.h"
#include "base/Files.h"
#include "core/engine/OfficeOwner.h"
#include "core/invitation/CardPicture.h"
#include "core/invitation/CardStyle.h"
#include "core/invitation/InvitationTemplates.h"
#include "core/invitation/MadeInvitation.h"
#include "core/invitation/WeddingDetails.h"
#include "core/invitation/Wording.h"
#include "core/stationery/StationeryJob.h"
#include "windows/common/HoverPointer.h"
#include "windows/details/Form1.h"
#include "windows/preview/Form2.h"

#include <QApplication>
#include <QTimer>
#include <memory>

namespace {

OfficeOwner* office = nullptr;
std::unique_ptr<Form1> details;
std::unique_ptr<Form2> preview;
// The invitation that the preview shows, kept open until the next one replaces it or the
// preview goes back to the details.
std::shared_ptr<MadeInvitation> shown;

OfficeOwner& theOffice()
{
    if (!office)
        throw Failure("The program's office was not handed to its windows.");
    return *office;
}

MadeInvitation& shownInvitation()
{
    if (!shown)
        throw Failure("No invitation was made: there is nothing to save or print.");
    return *shown;
}

// What a generation made, handed to the windows.
class WindowFlow : public InvitationPresenter {
public:
    void restoreDetailsPointer() override { Forms::form1().pointer().set(HoverPointer::State::Arrow); }
    void showPicture(const QImage& picture) override { Forms::form2().setPicture(picture); }
    void setDocument(const QString& path, const CardStyle& style, std::shared_ptr<MadeInvitation> made) override
    {
        Forms::form2().mWordFile = path;
        Forms::form2().mCardStyle = style;
        shown = std::move(made);
    }
    void showPreview() override { Forms::form2().present(); }
    void hideDetails() override { Forms::form1().hide(); }
};

void generate()
{
    WindowFlow flow;
    WeddingInvitation::GenerateWeddingInvitation(theOffice(), Forms::form1().details(), CardStyle::stored(), flow);
}

// The invitation of the preview made again in another style; the document it replaces goes.
void remake(const CardStyle& style)
{
    const QString replaced = Forms::form2().mWordFile;
    WindowFlow flow;
    const WeddingInvitation::Made made =
        WeddingInvitation::GenerateWeddingInvitation(theOffice(), Forms::form1().details(), style, flow);
    if (!made.document.isEmpty() && made.document != replaced)
        Files::DeleteFileQuietly(replaced);
}

QImage cardPicture(const CardStyle& style, const QString& wording)
{
    // Three times the gallery's picture, for a sharp reduction.
    constexpr int Width = 480;
    // The invitation shown is the card of its own style: asked, not made again.
    if (shown && shown->style() == style && shown->wording() == Wording::namedOrEnglish(wording).code()) {
        try {
            return shown->cardPicture(Width);
        } catch (const Failure&) {
        }
    }
    const QImage picture = CardPicture::of(theOffice(), Forms::form1().details(), style, Width, wording);
    // While the gallery is open, the template of each design it shows is opened ahead, once
    // the picture is handed over: choosing one then takes it ready.
    QTimer::singleShot(0, qApp, [style, wording] {
        if (office)
            InvitationTemplates::prepare(*office, style, Wording::namedOrEnglish(wording).code());
    });
    return picture;
}

InvitationActions invitationActions()
{
    InvitationActions actions;
    actions.writePdf = [](const QString& target) { shownInvitation().writePdf(target); };
    actions.paint = [](QPainter& painter, const QRectF& target, int dotsPerInch) {
        shownInvitation().paint(painter, target, dotsPerInch);
    };
    actions.stationeryJob = [](const StationeryOrder& order, const StationeryFiles& files) {
        return std::make_unique<StationeryJob>(theOffice(), order, files);
    };
    actions.envelopePicture = [](const StationeryOrder& order, int pixelWidth) {
        return StationeryJob::envelopePreview(theOffice(), order, pixelWidth);
    };
    actions.replyCardPicture = [](const StationeryOrder& order, int pixelWidth) {
        return StationeryJob::replyCardPreview(theOffice(), order, pixelWidth);
    };
    return actions;
}

}  // namespace

namespace Forms {

void useOffice(OfficeOwner& owner)
{
    office = &owner;
}

Form1& form1()
{
    if (!details) {
        details = std::make_unique<Form1>();
        details->setActions(generate, [] { IsInstalled::CheckWordAvailable(theOffice()); });
        details->Form_Load();
    }
    return *details;
}

Form2& form2()
{
    if (!preview) {
        preview = std::make_unique<Form2>();
        preview->setBackAction([] {
            // Back at the details, the invitation is done with: its document closes while the
            // user types.
            shown.reset();
            form1().present();
        });
        preview->setDesignActions(cardPicture, remake);
        preview->setInvitationActions(invitationActions());
        preview->Form_Load();
    }
    return *preview;
}

bool isForm2Loaded()
{
    return preview != nullptr;
}

void unloadAll()
{
    shown.reset();
    preview.reset();
    details.reset();
    if (office)
        office->closeWaiting();
}

}  // namespace Forms
