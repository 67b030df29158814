/*
 * Explains why text is refused: a control character first, otherwise whatever the glyph coverage
 * check reports.
 */
#include "core/stationery/StationeryText.h"

#include "core/invitation/DetailText.h"
#include "core/invitation/GlyphCoverage.h"

namespace StationeryText {

QString whyRefused(const QString& what, const QString& text)
{
    const qsizetype at = DetailText::firstRefused(text);
    if (at >= 0)
        return QString("%1 holds the control character U+%2, which does not belong on an envelope or a card.")
            .arg(what)
            .arg(text[at].unicode(), 4, 16, QChar('0'));
    return GlyphCoverage::whyUnprintable(what, text);
}

}  // namespace StationeryText
