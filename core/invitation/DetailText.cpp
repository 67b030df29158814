/*
 * Decides what a detail may hold and reports or removes the rest: isRefused allows no control
 * character but the tab and the line break, and firstRefused, cleaned and check all build on it.
 * The escaping functions use the wider test of any control character, so there a tab is written
 * out too.
 */
#include "core/invitation/DetailText.h"

#include "base/Failure.h"
#include "core/invitation/DetailTable.h"
#include "core/invitation/WeddingDetails.h"

namespace {

bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control;
}

QString hex(QChar c, int digits)
{
    return QString::number(c.unicode(), 16).rightJustified(digits, QChar('0'));
}

}  // namespace

bool DetailText::isRefused(QChar c)
{
    return isControl(c) && c != QChar('\t') && c != QChar('\n');
}

QString DetailText::cleaned(const QString& text)
{
    // A text with nothing refused is returned as it is, without building a copy.
    if (firstRefused(text) < 0)
        return text;
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text)
        if (!isRefused(c))
            kept += c;
    return kept;
}

qsizetype DetailText::firstRefused(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isRefused(text[i]))
            return i;
    return -1;
}

void DetailText::check(const WeddingDetails& details, const QString& where)
{
    for (const Detail& detail : DetailTable::inWindowOrder()) {
        const QString value = details.value(detail.key);
        const qsizetype at = firstRefused(value);
        if (at < 0)
            continue;
        // The position counts from 1, so a refused first character is "character 1"; an empty
        // where adds no prefix before the key.
        throw Failure(QString("%1\"%2\" holds the control character U+%3 at character %4; an invitation cannot "
                              "hold control characters.")
                          .arg(where.isEmpty() ? QString() : where + ": ", QString::fromUtf8(detail.key),
                               hex(value[at], 4).toUpper(), QString::number(at + 1)));
    }
}

QString DetailText::escaped(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (QChar c : text) {
        // A tab counts as a control character here, so it is shown as \x09.
        if (isControl(c) && c != QChar('\n'))
            shown += "\\x" + hex(c, 2);
        else
            shown += c;
    }
    return shown;
}

QString DetailText::escapedLine(const QString& text)
{
    QString shown = escaped(text);
    shown.replace(QChar('\n'), QLatin1String("\\n"));
    return shown;
}
