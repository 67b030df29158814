#include "app/Forms.h"

#include "app/InvitationPresenter.h"
#include "app/IsInstalled.h"
#include "app/WeddingInvitation.h"
#include "base/Files.h"
#include "core/invitation/CardPicture.h"
#include "core/invitation/CardStyle.h"
#include "core/invitation/WeddingDetails.h"
#include "windows/common/HoverPointer.h"
#include "windows/details/Form1.h"
#include "windows/preview/Form2.h"

#include <memory>

namespace {

std::unique_ptr<Form1> details;
std::unique_ptr<Form2> preview;

// What a generation made, handed to the windows.
class WindowFlow : public InvitationPresenter {
public:
    void restoreDetailsPointer() override { Forms::form1().pointer().set(HoverPointer::State::Arrow); }
    void showPicture(const QImage& picture) override { Forms::form2().setPicture(picture); }
    void setDocument(const QString& path, const CardStyle& style) override
    {
        Forms::form2().mWordFile = path;
        Forms::form2().mCardStyle = style;
    }
    void showPreview() override { Forms::form2().present(); }
    void hideDetails() override { Forms::form1().hide(); }
};

void generate()
{
    WindowFlow flow;
    WeddingInvitation::GenerateWeddingInvitation(Forms::form1().details(), CardStyle::stored(), flow);
}

// The invitation of the preview made again in another style; the document it replaces goes.
void remake(const CardStyle& style)
{
    const QString replaced = Forms::form2().mWordFile;
    WindowFlow flow;
    const WeddingInvitation::Made made =
        WeddingInvitation::GenerateWeddingInvitation(Forms::form1().details(), style, flow);
    if (!made.document.isEmpty() && made.document != replaced)
        Files::DeleteFileQuietly(replaced);
}

QImage cardPicture(const CardStyle& style, const QString& wording)
{
    // Three times the gallery's picture, for a sharp reduction.
    return CardPicture::of(Forms::form1().details(), style, 480, wording);
}

}  // namespace

namespace Forms {

Form1& form1()
{
    if (!details) {
        details = std::make_unique<Form1>();
        details->setActions(generate, IsInstalled::CheckWordAvailable);
        details->Form_Load();
    }
    return *details;
}

Form2& form2()
{
    if (!preview) {
        preview = std::make_unique<Form2>();
        preview->setBackAction([] { form1().present(); });
        preview->setDesignActions(cardPicture, remake);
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
    preview.reset();
    details.reset();
}

}  // namespace Forms
