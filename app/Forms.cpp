#include "app/Forms.h"

#include "app/IsInstalled.h"
#include "app/WeddingInvitation.h"
#include "windows/details/Form1.h"
#include "windows/preview/Form2.h"

#include <memory>

namespace {
std::unique_ptr<Form1> details;
std::unique_ptr<Form2> preview;
}  // namespace

namespace Forms {

Form1& form1()
{
    if (!details) {
        details = std::make_unique<Form1>();
        details->setActions(WeddingInvitation::GenerateWeddingInvitation, IsInstalled::CheckWordAvailable);
        details->Form_Load();
    }
    return *details;
}

Form2& form2()
{
    if (!preview) {
        preview = std::make_unique<Form2>();
        preview->setBackAction([] { form1().present(); });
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
