#include "core/invitation/CardLayoutReader.h"

#include "core/invitation/CardGeometry.h"
#include "core/invitation/FitCommands.h"
#include "core/invitation/FitGeometry.h"

#include <QSet>
#include <algorithm>

// Its sizes come with the design (its geometry), under the names by which the office finds
// the styles in the .doc with Language=en-US.
const QString CardLayoutReader::NameStyle = QStringLiteral("Name");

CardLayoutReader::CardLayoutReader(FitCommands& commands, const FitGeometry& cards) : mCommands(commands), mCards(cards)
{
}

CardLayout CardLayoutReader::read()
{
    return read(nullptr);
}

CardLayout CardLayoutReader::readWithNamesAsIn(const CardLayout& namesAsIn)
{
    return read(&namesAsIn);
}

CardLayout CardLayoutReader::read(const CardLayout* namesAsIn)
{
    CardLayout layout;
    layout.cardBottom = mCards.left.top() + mCards.left.height();
    layout.ornamentTop = mCards.ornamentTop;

    // Every paragraph with text. One that fell off the bottom of its frame is found but
    // has no rectangles.
    QSet<int> cards;
    QList<QRect> leftLines;
    for (const QList<QRect>& paragraph : mCommands.findAll(".+", FitCommands::Kind::RegularExpression)) {
        if (paragraph.isEmpty()) {
            layout.complete = false;
            ++layout.unlaid;
        }
        for (const QRect& line : paragraph) {
            const int card = mCards.cardOf(line);
            if (card < 0)
                continue;
            cards.insert(card);
            if (card == 0)
                leftLines.append(line);
            const QRect box = mCards.rectangle(card);
            const int bottom = line.y() + line.height();
            layout.lowestLine = std::max(layout.lowestLine, bottom);
            if (line.y() < box.top() - 2 || bottom > box.top() + box.height() + 2
                || line.x() + line.width() > box.left() + box.width() + 2)
                layout.inside = false;
        }
    }
    layout.cards = int(cards.size());

    // Each name paragraph on one line, clear of its card's sides: its first and last letters
    // stay whole.
    QSet<int> nameTops;
    if (namesAsIn) {
        // The names as they were; their lines are the tallest of the card.
        layout.namesFit = namesAsIn->namesFit;
        layout.names = namesAsIn->names;
        layout.nameLineHeight = namesAsIn->nameLineHeight;
        for (const QRect& line : leftLines)
            if (line.height() >= layout.nameLineHeight - 2)
                nameTops.insert(line.y());
    }
    const QList<QList<QRect>> names =
        namesAsIn ? QList<QList<QRect>>() : mCommands.findAll(NameStyle, FitCommands::Kind::ParagraphStyle);
    for (QList<QRect> lines : names) {
        if (lines.isEmpty())
            continue;
        if (CardLayout::distinctLines(lines) > 1)
            layout.namesFit = false;
        for (const QRect& line : lines) {
            const int card = mCards.cardOf(line);
            const QRect box = mCards.rectangle(std::max(card, 0));
            if (card < 0 || line.left() < box.left() + CardGeometry::NameClearance
                || line.x() + line.width() > box.x() + box.width() - CardGeometry::NameClearance)
                layout.namesFit = false;
        }
        if (mCards.cardOf(lines.front()) == 0) {
            std::sort(lines.begin(), lines.end(), [](const QRect& a, const QRect& b) { return a.y() < b.y(); });
            layout.names.append(lines);
            layout.nameLineHeight = std::max(layout.nameLineHeight, lines.front().height());
            for (const QRect& line : lines)
                nameTops.insert(line.y());
        }
    }
    std::sort(layout.names.begin(), layout.names.end(),
              [](const QList<QRect>& a, const QList<QRect>& b) { return a.front().y() < b.front().y(); });
    int lowestBodyLine = -1;
    for (const QRect& line : leftLines)
        if (!nameTops.contains(line.y())) {
            layout.bodyLinesHeight += line.height();
            if (line.y() > lowestBodyLine) {
                lowestBodyLine = line.y();
                layout.bodyLineHeight = line.height();
            }
            if (line.y() + line.height() < layout.cardBottom - 2
                && (layout.wholeLineHeight == 0 || line.height() < layout.wholeLineHeight))
                layout.wholeLineHeight = line.height();
        }

    // The empty paragraph after "Reception to Follow" ends the card: when it does not fit,
    // the office marks the frame as overflowing although no text is lost. "$" finds every
    // paragraph end, and its rectangles reach into the line that follows, so the lowest of
    // them is the bottom of that empty paragraph. (The cursor cannot tell: the office
    // reports cursor moves late, sometimes only during the next command.)
    for (const QList<QRect>& end : mCommands.findAll("$", FitCommands::Kind::RegularExpression))
        for (const QRect& line : end)
            if (mCards.cardOf(line) >= 0)
                layout.trailingBottom = std::max(layout.trailingBottom, line.y() + line.height());
    return layout;
}

int CardLayoutReader::linesOf(const QString& value)
{
    if (value.trimmed().isEmpty())
        return 0;
    for (const QList<QRect>& occurrence : mCommands.findAll(value, FitCommands::Kind::Text))
        if (!occurrence.isEmpty() && mCards.cardOf(occurrence.front()) == 0)
            return CardLayout::distinctLines(occurrence);
    return 0;
}
