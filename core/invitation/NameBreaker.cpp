#include "core/invitation/NameBreaker.h"

#include "core/invitation/CardLayout.h"
#include "core/invitation/DetailTable.h"
#include "core/invitation/FitCommands.h"
#include "core/invitation/FitGeometry.h"
#include "core/invitation/WeddingDetails.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// `text` as a regular expression that finds exactly it: every character but letters and
// digits written by its code, so that no character of a typed name can act as an operator.
QString literal(const QString& text)
{
    QString pattern;
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80 && !QChar::isLetterOrNumber(c))
            pattern += QString("\\x{%1}").arg(uint(c), 0, 16);
        else
            pattern += QString::fromUcs4(&c, 1);
    }
    return pattern;
}

}  // namespace

NameBreaker::NameBreaker(FitCommands& commands, const FitGeometry& cards) : mCommands(commands), mCards(cards)
{
}

QList<NameLines> NameBreaker::measure(const WeddingDetails& details, const CardLayout& layout, int size,
                                      bool* estimated)
{
    *estimated = false;
    QStringList names;
    for (const QString& key : DetailTable::nameKeys())
        names.append(details.value(key));

    // Every word of the names, found as a whole word: the widths of those inside the left
    // card's name paragraphs are the widths of the names' words, in reading order.
    QStringList words;
    for (const QString& name : names)
        for (const QString& word : NameLines::words(name))
            if (!words.contains(word))
                words.append(word);
    std::sort(words.begin(), words.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QStringList alternatives;
    for (const QString& word : words)
        alternatives.append(literal(word));
    QList<QList<std::pair<QRect, int>>> found(layout.names.size());  // first line, width
    if (!words.isEmpty()) {
        const QString pattern = "(?<!\\S)(?:" + alternatives.join('|') + ")(?!\\S)";
        for (QList<QRect> lines : mCommands.findAll(pattern, FitCommands::Kind::RegularExpression)) {
            if (lines.isEmpty())
                continue;
            int width = 0;
            for (const QRect& line : lines)
                width += line.width();
            std::sort(lines.begin(), lines.end(),
                      [](const QRect& a, const QRect& b) { return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x()); });
            for (int paragraph = 0; paragraph < layout.names.size(); ++paragraph)
                for (const QRect& nameLine : layout.names[paragraph])
                    if (nameLine.adjusted(-2, -2, 2, 2).contains(lines.front().center()))
                        found[paragraph].append({lines.front(), CardLayout::distinctLines(lines) > 1 ? -1 : width});
        }
    }

    // A blank's width: the gap between two words on one line.
    QList<int> gaps;
    for (auto& paragraph : found) {
        std::sort(paragraph.begin(), paragraph.end(), [](const auto& a, const auto& b) {
            return a.first.y() < b.first.y() || (a.first.y() == b.first.y() && a.first.x() < b.first.x());
        });
        for (int i = 1; i < paragraph.size(); ++i)
            if (paragraph[i].first.y() == paragraph[i - 1].first.y())
                gaps.append(paragraph[i].first.x() - paragraph[i - 1].first.right() - 1);
    }
    std::sort(gaps.begin(), gaps.end());
    const int space = gaps.isEmpty() ? layout.nameLineHeight / 5 : gaps[gaps.size() / 2];

    // Each name's words with their widths; -1 where a word was not measured on one line.
    QList<std::pair<QString, QList<int>>> named;
    int measuredWidth = 0, measuredLetters = 0;
    for (const QString& name : names) {
        if (name.trimmed().isEmpty())
            continue;
        const QStringList nameWords = NameLines::words(name);
        const int paragraph = int(named.size());
        QList<int> widths(nameWords.size(), -1);
        if (paragraph < found.size() && found[paragraph].size() == nameWords.size())
            for (int i = 0; i < nameWords.size(); ++i)
                if ((widths[i] = found[paragraph][i].second) >= 0) {
                    measuredWidth += widths[i];
                    measuredLetters += int(nameWords[i].size());
                }
        named.append({name, widths});
    }
    // A word wrapped over two lines (its rectangles reach to the end of the first), or one not
    // found as expected, is taken as wide as its letters: as wide as the measured ones take,
    // or about what a letter of this face takes.
    const double letter = measuredLetters > 0 ? double(measuredWidth) / measuredLetters : layout.nameLineHeight * 3 / 8.0;
    QList<NameLines> measured;
    for (auto& [name, widths] : named) {
        const QStringList nameWords = NameLines::words(name);
        for (int i = 0; i < widths.size(); ++i)
            if (widths[i] < 0) {
                widths[i] = int(std::lround(nameWords[i].size() * letter));
                *estimated = true;
            }
        for (int& width : widths)
            width = width * mCards.designedNameHalfPoints / size;
        measured.append(NameLines(name, widths, space * mCards.designedNameHalfPoints / size));
    }
    return measured;
}

void NameBreaker::breakName(const NameLines& name)
{
    // "\n" in the replacement of a regular expression starts a new paragraph of the same
    // style: the name's second line, centred like the first.
    mCommands.replaceAll("^(" + literal(name.firstLine()) + ")" + literal(name.between()) + "(" + literal(name.secondLine())
                             + ")$",
                         "$1\\n$2");
}
