/*
 * Gives each of the two envelopes its lowercase name, its label and its size. name() is the single
 * spelling that both named() and pageSize() rely on, so the sizes table must hold "a7" and "c5"
 * under "envelopes".
 */
#include "core/stationery/Envelope.h"

#include "core/invitation/TemplateResource.h"

#include <QCoreApplication>

namespace Envelopes {

QString name(Envelope envelope)
{
    return envelope == Envelope::A7 ? "a7" : "c5";
}

QString displayName(Envelope envelope)
{
    return envelope == Envelope::A7 ? QCoreApplication::translate("Envelopes", "A7 (7¼ × 5¼ in)")
                                    : QCoreApplication::translate("Envelopes", "C5 (229 × 162 mm)");
}

std::optional<Envelope> named(const QString& text)
{
    // The trimmed text is compared with each name, ignoring letter case: " C5" gives C5.
    for (Envelope envelope : {Envelope::A7, Envelope::C5})
        if (text.trimmed().compare(name(envelope), Qt::CaseInsensitive) == 0)
            return envelope;
    return std::nullopt;
}

Envelope forPaper(Paper paper)
{
    // Any paper other than Letter takes C5.
    return paper == Paper::Letter ? Envelope::A7 : Envelope::C5;
}

QSizeF pageSize(Envelope envelope)
{
    // Whole twips, as the templates have them: C5 is 12983 x 9184 twips.
    return QSizeF(TemplateResource::size("envelopes", name(envelope))) / 20.0;
}

}  // namespace Envelopes
