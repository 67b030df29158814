#include "core/stationery/Envelope.h"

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
    for (Envelope envelope : {Envelope::A7, Envelope::C5})
        if (text.trimmed().compare(name(envelope), Qt::CaseInsensitive) == 0)
            return envelope;
    return std::nullopt;
}

Envelope forPaper(Paper paper)
{
    return paper == Paper::Letter ? Envelope::A7 : Envelope::C5;
}

QSizeF pageSize(Envelope envelope)
{
    return envelope == Envelope::A7 ? QSizeF(7.25 * 72, 5.25 * 72) : QSizeF(229 / 25.4 * 72, 162 / 25.4 * 72);
}

}  // namespace Envelopes
