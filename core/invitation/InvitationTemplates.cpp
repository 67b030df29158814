/*
 * Builds one key per design, paper and wording, so that the owner can keep, find and hand out
 * prepared templates. prepare, isPrepared and take must build the same key for a prepared template
 * to be found. copyOf writes a style's template bytes under a fixed path for work that opens it
 * many times.
 */
#include "core/invitation/InvitationTemplates.h"

#include "base/WorkFolder.h"
#include "core/engine/OfficeDocument.h"
#include "core/engine/OfficeOwner.h"
#include "core/invitation/CardStyle.h"
#include "core/invitation/Wording.h"

namespace InvitationTemplates {

namespace {

QString keyOf(const CardStyle& style, const QString& wording)
{
    // Lowercasing the wording means "EN" and "en" give the same key, so a template prepared under
    // either code is found by the other.
    return style.design().name() + "-" + Papers::fileStem(style.paper()) + "-" + wording.toLower();
}

}  // namespace

void applyWording(OfficeDocument& document, const QString& code)
{
    // Each search of the wording is run over the whole document, in the order the wording lists
    // them; an unknown code throws before anything is replaced.
    for (const Find& search : Wording::named(code).searches())
        document.replaceAll(search);
}

void prepare(OfficeOwner& owner, const CardStyle& style, const QString& wording)
{
    owner.prepare(keyOf(style, wording), [&] { return style.templateBytes(); },
                  [&](OfficeDocument& document) { applyWording(document, wording); });
}

bool isPrepared(const OfficeOwner& owner, const CardStyle& style, const QString& wording)
{
    return owner.isPrepared(keyOf(style, wording));
}

std::unique_ptr<OfficeDocument> take(OfficeOwner& owner, const QString& templatePath, const CardStyle& style,
                                     const QString& wording)
{
    // A kept document already had its wording applied when it was prepared, so it is returned as
    // it is; only a template opened now gets the wording here.
    if (std::unique_ptr<OfficeDocument> kept = owner.takePrepared(keyOf(style, wording)))
        return kept;
    std::unique_ptr<OfficeDocument> document = owner.open(templatePath);
    applyWording(*document, wording);
    return document;
}

QString copyOf(OfficeOwner& owner, const CardStyle& style)
{
    // The default card keeps the name it always had; the others have a folder of their own, so
    // that the work folder's files stay those of the generations.
    const QString path = style == CardStyle() ? WorkFolder::file("template.doc")
                                              : WorkFolder::folder("templates") + "/" + style.design().name() + "-"
                                                    + Papers::fileStem(style.paper()) + ".doc";
    // Whatever the owner returns for that path is returned unchanged; the template bytes are
    // fetched through the lambda only when the owner calls it.
    return owner.copyOf(path, [&] { return style.templateBytes(); });
}

}  // namespace InvitationTemplates
