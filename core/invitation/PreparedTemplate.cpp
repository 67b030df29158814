#include "core/invitation/PreparedTemplate.h"

#include "base/WorkFolder.h"
#include "core/engine/Office.h"
#include "core/engine/OfficeDocument.h"
#include "core/invitation/Invitation.h"

#include <QFileInfo>
#include <utility>
#include <vector>

namespace PreparedTemplate {

namespace {
// Closed only by take() and discard(): a document closed after the office went at the end of
// the process would take the process down with it.
OfficeDocument* kept = nullptr;
CardStyle keptStyle;
QString keptPath;
std::vector<OfficeDocument*> toClose;

void closeHandedOver()
{
    for (OfficeDocument* document : std::exchange(toClose, {}))
        delete document;
}
}  // namespace

void closeLater(std::unique_ptr<OfficeDocument> document)
{
    if (document)
        toClose.push_back(document.release());
}

void prepare(Office& office, const CardStyle& style)
{
    closeHandedOver();
    if (kept && keptStyle == style)
        return;
    delete std::exchange(kept, nullptr);
    try {
        // A folder of its own, so that the work folder's files stay those of the generations.
        keptPath = WorkFolder::folder("prepared") + "/template.doc";
        Invitation::writeTemplate(keptPath, style);
        kept = office.open(keptPath).release();
        keptStyle = style;
    } catch (...) {
        kept = nullptr;
    }
}

std::unique_ptr<OfficeDocument> take(Office& office, const QString& templatePath, const CardStyle& style)
{
    // A copy whose file went with the work folder is not trusted: the office may still want it.
    if (kept && !QFileInfo::exists(keptPath))
        closeLater(std::unique_ptr<OfficeDocument>(std::exchange(kept, nullptr)));
    if (kept && keptStyle == style)
        return std::unique_ptr<OfficeDocument>(std::exchange(kept, nullptr));
    return office.open(templatePath);
}

bool ready()
{
    return kept != nullptr;
}

void discard()
{
    closeHandedOver();
    delete std::exchange(kept, nullptr);
}

}  // namespace PreparedTemplate
