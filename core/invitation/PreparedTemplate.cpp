#include "core/invitation/PreparedTemplate.h"

#include "base/WorkFolder.h"
#include "core/engine/Office.h"
#include "core/engine/OfficeDocument.h"
#include "core/invitation/Invitation.h"

#include <QDir>
#include <utility>
#include <vector>

namespace PreparedTemplate {

namespace {
// Closed only by take() and discard(): a document closed after the office went at the end of
// the process would take the process down with it.
OfficeDocument* kept = nullptr;
CardStyle keptStyle;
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
        const QString folder = WorkFolder::file("prepared");
        QDir().mkpath(folder);
        const QString path = folder + "/template.doc";
        Invitation::writeTemplate(path, style);
        kept = office.open(path).release();
        keptStyle = style;
    } catch (...) {
        kept = nullptr;
    }
}

std::unique_ptr<OfficeDocument> take(Office& office, const QString& templatePath, const CardStyle& style)
{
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
