#include "core/invitation/CardFit.h"

#include "base/Failure.h"
#include "core/engine/OfficeDocument.h"
#include "core/invitation/CardGeometry.h"
#include "core/invitation/DetailTable.h"
#include "core/invitation/WeddingDetails.h"

#include <QSet>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The paragraph styles of a card and their designed sizes (template/invitation.fodt), under
// the names by which the office finds them in the .doc with Language=en-US.
const char* const NameStyle = "Name";
constexpr double NameSize = 28;
struct BodyStyle {
    const char* name;
    double size;
};
constexpr BodyStyle BodyStyles[] = {
    {"Text Body", 12},
    {"Body Text with space after", 12},
    {"Reception to Follow", 12},
    {"Default Paragraph Style", 11},
};

// Half points, the unit in which Word keeps font sizes.
constexpr int LargestNameHalfPoints = int(NameSize * 2) - 1;
constexpr int SmallestNameHalfPoints = 34;  // 17pt, the first half point at or above 60 % of 28pt
// The rest of the card goes down in steps of half a point of its 12pt styles: step 9 is 7.5pt,
// the first half point at or above 60 % of 12pt.
constexpr int BodySteps = 9;

double bodyScale(int step)
{
    return (12.0 - 0.5 * step) / 12.0;
}

double bodySize(double designed, int step)
{
    const double halfPoints = std::round(designed * bodyScale(step) * 2);
    return std::max(halfPoints, std::ceil(designed * 0.6 * 2)) / 2;
}

int distinctLines(const QList<QRect>& rectangles)
{
    QSet<int> tops;
    for (const QRect& line : rectangles)
        tops.insert(line.y());
    return int(tops.size());
}

// The card a line belongs to, or -1 (the cut instruction, the page's own paragraph).
int cardOf(const QRect& line)
{
    const QRect cards[] = {CardGeometry::LeftCard, CardGeometry::RightCard};
    for (int card = 0; card < 2; ++card)
        if (line.x() >= cards[card].left() - 2 && line.x() <= cards[card].left() + cards[card].width() + 2)
            return card;
    return -1;
}

QRect cardRectangle(int card)
{
    return card == 0 ? CardGeometry::LeftCard : CardGeometry::RightCard;
}

}  // namespace

CardFit::CardFit(OfficeDocument& document) : mDocument(document) {}

QPoint CardFit::pageOrigin()
{
    // Search rectangles count from the document's corner; the page lies a margin in from it.
    if (!mOriginKnown) {
        const QList<QRect> pages = mDocument.pageRectangles();
        if (pages.isEmpty())
            throw Failure("The office engine gave no page to measure.");
        mOrigin = pages.front().topLeft();
        mOriginKnown = true;
    }
    return mOrigin;
}

CommandResult CardFit::findAll(const QString& text, Kind kind)
{
    Find find;
    find.text = text;
    find.action = Find::Action::FindAll;
    find.match = kind == Kind::RegularExpression ? Find::Match::RegularExpression
                 : kind == Kind::ParagraphStyle  ? Find::Match::ParagraphStyle
                                                 : Find::Match::PlainText;
    find.matchCase = true;
    ++mCommands;
    const CommandResult result = mDocument.search(find);
    if (!result.finished)
        throw Failure("The office engine did not finish measuring the invitation.");
    return result;
}

void CardFit::setHeight(const char* paragraphStyle, double points)
{
    // Finding all paragraphs of a style selects them in both cards at once; the height then
    // goes on every selected range as direct formatting, which the .doc keeps.
    if (!findAll(paragraphStyle, Kind::ParagraphStyle).success)
        throw Failure(QString("The office engine found no paragraph of the style \"%1\" in the invitation.")
                          .arg(paragraphStyle));
    ++mCommands;
    // The measure that follows tells whether the height was set.
    if (!mDocument.setFontHeight(points).finished)
        throw Failure("The office engine did not finish setting the type size of the invitation.");
}

void CardFit::setBodyStep(int step)
{
    for (const BodyStyle& style : BodyStyles)
        setHeight(style.name, bodySize(style.size, step));
}

bool CardFit::nameFits(const QList<QRect>& lines)
{
    if (distinctLines(lines) > 1)
        return false;
    for (QRect line : lines) {
        line.translate(-pageOrigin());
        const int card = cardOf(line);
        if (card < 0)
            return false;
        const QRect box = cardRectangle(card);
        if (line.left() < box.left() + CardGeometry::NameClearance
            || line.x() + line.width() > box.x() + box.width() - CardGeometry::NameClearance)
            return false;
    }
    return true;
}

bool CardFit::namesFitAt(int halfPoints)
{
    setHeight(NameStyle, halfPoints / 2.0);
    for (const QList<QRect>& name : findAll(NameStyle, Kind::ParagraphStyle).matches())
        if (!nameFits(name))
            return false;
    return true;
}

CardFit::Layout CardFit::measure()
{
    Layout layout;
    const QPoint origin = pageOrigin();

    // Every paragraph with text. One that fell off the bottom of its frame is found but
    // has no rectangles.
    QSet<int> cards;
    for (const QList<QRect>& paragraph : findAll(".+", Kind::RegularExpression).matches()) {
        if (paragraph.isEmpty())
            layout.complete = false;
        for (QRect line : paragraph) {
            line.translate(-origin);
            const int card = cardOf(line);
            if (card < 0)
                continue;
            cards.insert(card);
            const QRect box = cardRectangle(card);
            const int bottom = line.y() + line.height();
            layout.lowestLine = std::max(layout.lowestLine, bottom);
            if (line.y() < box.top() - 2 || bottom > box.top() + box.height() + 2
                || line.x() + line.width() > box.left() + box.width() + 2)
                layout.inside = false;
        }
    }
    layout.cards = int(cards.size());

    for (const QList<QRect>& name : findAll(NameStyle, Kind::ParagraphStyle).matches())
        if (!nameFits(name))
            layout.namesFit = false;

    // The empty paragraph after "Reception to Follow" ends the card: when it does not fit,
    // the office marks the frame as overflowing although no text is lost. "$" finds every
    // paragraph end, and its rectangles reach into the line that follows, so the lowest of
    // them is the bottom of that empty paragraph. (The cursor cannot tell: the office
    // reports cursor moves late, sometimes only during the next command.)
    for (const QList<QRect>& end : findAll("$", Kind::RegularExpression).matches())
        for (QRect line : end) {
            line.translate(-origin);
            if (cardOf(line) >= 0)
                layout.trailingBottom = std::max(layout.trailingBottom, line.y() + line.height());
        }
    return layout;
}

bool CardFit::fits(const Layout& layout)
{
    const int cardBottom = CardGeometry::LeftCard.top() + CardGeometry::LeftCard.height();
    return layout.complete && layout.inside && layout.namesFit && layout.cards == 2
           && layout.lowestLine <= CardGeometry::OrnamentTop && layout.trailingBottom <= cardBottom;
}

bool CardFit::nameFits(const QString& name)
{
    if (name.trimmed().isEmpty())
        return true;
    for (const QList<QRect>& occurrence : findAll(name, Kind::Text).matches())
        if (occurrence.isEmpty() || !nameFits(occurrence))
            return false;
    return true;
}

int CardFit::linesOf(const QString& value)
{
    if (value.trimmed().isEmpty())
        return 0;
    int most = 0;
    for (const QList<QRect>& occurrence : findAll(value, Kind::Text).matches())
        most = std::max(most, occurrence.isEmpty() ? INT_MAX : distinctLines(occurrence));
    return most;
}

CardFit::Outcome CardFit::fit(const WeddingDetails& details)
{
    mCommands = 0;
    Outcome outcome;
    Layout layout = measure();
    if (layout.cards == 0)
        throw Failure("The office engine shows no text in the cards of the invitation.");

    // First the names, each on one line clear of the card's sides: the largest size at which
    // both are; one size for both, so that they stay a pair.
    if (!layout.namesFit) {
        outcome.changed = true;
        int low = SmallestNameHalfPoints, high = LargestNameHalfPoints, best = -1, current = -1;
        while (low <= high) {
            current = (low + high) / 2;
            if (namesFitAt(current)) {
                best = current;
                low = current + 1;
            } else {
                high = current - 1;
            }
        }
        if (best < 0) {
            if (current != SmallestNameHalfPoints)
                setHeight(NameStyle, SmallestNameHalfPoints / 2.0);
            for (const QString& key : DetailTable::nameKeys())
                if (!nameFits(details.value(key)))
                    outcome.tooLong.append(key);
            if (outcome.tooLong.isEmpty())
                outcome.tooLong = DetailTable::nameKeys();
            outcome.nameSize = SmallestNameHalfPoints / 2.0;
        } else {
            if (current != best)
                setHeight(NameStyle, best / 2.0);
            outcome.nameSize = best / 2.0;
            layout = measure();
        }
    }

    // Then the rest of the card, all together, until its last line clears the ornament.
    if (outcome.tooLong.isEmpty() && !fits(layout)) {
        outcome.changed = true;
        int low = 1, high = BodySteps, best = -1, current = 0;
        Layout atBest;
        while (low <= high) {
            current = (low + high) / 2;
            setBodyStep(current);
            const Layout measured = measure();
            if (fits(measured)) {
                best = current;
                atBest = measured;
                high = current - 1;
            } else {
                low = current + 1;
            }
        }
        if (best < 0) {
            if (current != BodySteps)
                setBodyStep(BodySteps);
            // Too long are the details that still take more than a line in the smallest type.
            for (const Detail& detail : DetailTable::inWindowOrder())
                if (!DetailTable::nameKeys().contains(detail.key) && linesOf(details.value(detail.key)) > 1)
                    outcome.tooLong.append(detail.key);
            if (outcome.tooLong.isEmpty())
                for (const QString& key : DetailTable::keys())
                    if (!details.value(key).trimmed().isEmpty())
                        outcome.tooLong.append(key);
            outcome.bodyScale = bodyScale(BodySteps);
        } else {
            layout = atBest;
            if (current != best) {
                setBodyStep(best);
                layout = measure();
            }
            outcome.bodyScale = bodyScale(best);
        }
    }

    if (outcome.tooLong.isEmpty() && !fits(layout))
        throw Failure("The office engine still shows the invitation's cards overflowing after shrinking the type.");
    outcome.commands = mCommands;
    return outcome;
}
