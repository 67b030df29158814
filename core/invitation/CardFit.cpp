#include "core/invitation/CardFit.h"

#include "base/Failure.h"
#include "core/engine/OfficeDocument.h"
#include "core/invitation/CardGeometry.h"
#include "core/invitation/DetailTable.h"
#include "core/invitation/NameLines.h"
#include "core/invitation/WeddingDetails.h"

#include <QSet>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The paragraph style of the names; the sizes of every style the fit changes come with the
// design (its geometry), under the names by which the office finds them in the .doc with
// Language=en-US.
const char* const NameStyle = "Name";

// The rest of the card goes down in steps of half a point of a 12pt style: step 9 is 7.5pt,
// the first half point at or above 60 % of 12pt. Every style goes down by the same share.
constexpr int BodySteps = 9;
constexpr int BodyStepsToNothing = 24;  // 12pt in half points: the height of a line goes with 24 - step

// When the names take two lines. A name stays on one line while one line sets the names at
// five sevenths of their designed size or more (20pt of Classic's 28pt): at that size a script
// name still stands well above the 12pt text around it.
// Below that, two lines are taken when they set the names at least a fifth larger than one
// line could and the card still holds everything else at its designed size; then the names
// read as the largest text of the card again. Otherwise one line, as small as it must be.
constexpr int OneLineKeptFromSevenths = 5;
constexpr double TwoLinesAtLeastLarger = 1.2;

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

int ceilDivide(int numerator, int denominator)
{
    return denominator <= 0 ? 0 : (numerator + denominator - 1) / denominator;
}

}  // namespace

CardFit::Card::Card(const Design::Geometry& geometry)
    : left(geometry.leftCard),
      right(geometry.rightCard),
      ornamentTop(geometry.ornamentTop),
      // Half points, the unit in which Word keeps font sizes; the smallest is the first half
      // point at or above 60 % of the designed size.
      designedNameHalfPoints(int(std::lround(geometry.nameSize * 2))),
      smallestNameHalfPoints(int(std::ceil(geometry.nameSize * 2 * 0.6))),
      nameWidth(geometry.leftCard.width() - 2 * CardGeometry::NameClearance),
      bodySizes(geometry.bodySizes)
{
}

int CardFit::Card::cardOf(const QRect& line) const
{
    const QRect cards[] = {left, right};
    for (int card = 0; card < 2; ++card)
        if (line.x() >= cards[card].left() - 2 && line.x() <= cards[card].left() + cards[card].width() + 2)
            return card;
    return -1;
}

QRect CardFit::Card::rectangle(int card) const
{
    return card == 0 ? left : right;
}

int CardFit::Card::largestNameSize(int width) const
{
    if (width <= 0)
        return designedNameHalfPoints;
    return std::min(designedNameHalfPoints, int(std::floor(double(nameWidth) * designedNameHalfPoints / width)));
}

CardFit::CardFit(OfficeDocument& document, const Design::Geometry& geometry) : mDocument(document), mCard(geometry)
{
}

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

CommandResult CardFit::findAll(const QString& text, Kind kind, const QString& replacement)
{
    Find find;
    find.text = text;
    find.replacement = replacement;
    // With a replacement, every match is replaced (a name set on two lines).
    find.action = replacement.isEmpty() ? Find::Action::FindAll : Find::Action::ReplaceAll;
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

bool CardFit::shrinkBodyFurther(Outcome& outcome)
{
    const int step = int(std::lround((1 - outcome.bodyScale) * 24)) + 1;
    if (step > BodySteps)
        return false;
    setBodyStep(step);
    outcome.bodyScale = bodyScale(step);
    outcome.changed = true;
    return true;
}

void CardFit::setBodyStep(int step)
{
    for (auto style = mCard.bodySizes.begin(); style != mCard.bodySizes.end(); ++style)
        setHeight(style.key().toUtf8().constData(), bodySize(style.value(), step));
}


bool CardFit::Layout::showsEverything() const
{
    return complete && trailingBottom > lowestLine && trailingBottom <= cardBottom;
}

int CardFit::Layout::hidden() const
{
    // A paragraph that fell off its frame, or the empty last one, takes about a line; the two
    // cards lose the same paragraphs.
    return (ceilDivide(unlaid, 2) + (trailingBottom <= lowestLine ? 1 : 0)) * bodyLineHeight;
}

int CardFit::Layout::room() const
{
    return std::min(ornamentTop - lowestLine, cardBottom - trailingBottom);
}

CardFit::Layout CardFit::measure()
{
    return measure(nullptr);
}

CardFit::Layout CardFit::measure(const Layout* namesAsIn)
{
    Layout layout;
    layout.cardBottom = mCard.left.top() + mCard.left.height();
    layout.ornamentTop = mCard.ornamentTop;
    const QPoint origin = pageOrigin();

    // Every paragraph with text. One that fell off the bottom of its frame is found but
    // has no rectangles.
    QSet<int> cards;
    QList<QRect> leftLines;
    for (const QList<QRect>& paragraph : findAll(".+", Kind::RegularExpression).matches()) {
        if (paragraph.isEmpty()) {
            layout.complete = false;
            ++layout.unlaid;
        }
        for (QRect line : paragraph) {
            line.translate(-origin);
            const int card = mCard.cardOf(line);
            if (card < 0)
                continue;
            cards.insert(card);
            if (card == 0)
                leftLines.append(line);
            const QRect box = mCard.rectangle(card);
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
    for (const QList<QRect>& name : namesAsIn ? QList<QList<QRect>>() : findAll(NameStyle, Kind::ParagraphStyle).matches()) {
        QList<QRect> lines;
        for (QRect line : name)
            lines.append(line.translated(-origin));
        if (lines.isEmpty())
            continue;
        if (distinctLines(lines) > 1)
            layout.namesFit = false;
        for (const QRect& line : lines) {
            const int card = mCard.cardOf(line);
            const QRect box = mCard.rectangle(std::max(card, 0));
            if (card < 0 || line.left() < box.left() + CardGeometry::NameClearance
                || line.x() + line.width() > box.x() + box.width() - CardGeometry::NameClearance)
                layout.namesFit = false;
        }
        if (mCard.cardOf(lines.front()) == 0) {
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
        }

    // The empty paragraph after "Reception to Follow" ends the card: when it does not fit,
    // the office marks the frame as overflowing although no text is lost. "$" finds every
    // paragraph end, and its rectangles reach into the line that follows, so the lowest of
    // them is the bottom of that empty paragraph. (The cursor cannot tell: the office
    // reports cursor moves late, sometimes only during the next command.)
    for (const QList<QRect>& end : findAll("$", Kind::RegularExpression).matches())
        for (QRect line : end) {
            line.translate(-origin);
            if (mCard.cardOf(line) >= 0)
                layout.trailingBottom = std::max(layout.trailingBottom, line.y() + line.height());
        }
    return layout;
}

bool CardFit::fits(const Layout& layout)
{
    return layout.complete && layout.inside && layout.namesFit && layout.cards == 2
           && layout.lowestLine <= layout.ornamentTop && layout.trailingBottom <= layout.cardBottom;
}

QList<NameLines> CardFit::measureNames(const WeddingDetails& details, const Layout& layout, int size,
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
        for (const QList<QRect>& match : findAll(pattern, Kind::RegularExpression).matches()) {
            if (match.isEmpty())
                continue;
            QList<QRect> lines;
            int width = 0;
            for (const QRect& line : match) {
                lines.append(line.translated(-pageOrigin()));
                width += line.width();
            }
            std::sort(lines.begin(), lines.end(),
                      [](const QRect& a, const QRect& b) { return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x()); });
            for (int paragraph = 0; paragraph < layout.names.size(); ++paragraph)
                for (const QRect& nameLine : layout.names[paragraph])
                    if (nameLine.adjusted(-2, -2, 2, 2).contains(lines.front().center()))
                        found[paragraph].append({lines.front(), distinctLines(lines) > 1 ? -1 : width});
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
            width = width * mCard.designedNameHalfPoints / size;
        measured.append(NameLines(name, widths, space * mCard.designedNameHalfPoints / size));
    }
    return measured;
}

void CardFit::breakName(const NameLines& name)
{
    // "\n" in the replacement of a regular expression starts a new paragraph of the same
    // style: the name's second line, centred like the first.
    findAll("^(" + literal(name.firstLine()) + ")" + literal(name.between()) + "(" + literal(name.secondLine()) + ")$",
            Kind::RegularExpression, "$1\\n$2");
}

int CardFit::linesOf(const QString& value)
{
    if (value.trimmed().isEmpty())
        return 0;
    for (const QList<QRect>& occurrence : findAll(value, Kind::Text).matches())
        if (!occurrence.isEmpty() && mCard.cardOf(occurrence.front().translated(-pageOrigin())) == 0)
            return distinctLines(occurrence);
    return 0;
}

void CardFit::refuseBody(const WeddingDetails& details, const Layout& layout, const QList<NameLines>& twoLineNames,
                         Outcome& outcome)
{
    // Too long are the details that still take more than a line in the smallest type, or
    // that the card has no room left for at all.
    struct Long {
        QString key;
        int length;
        int lines;  // laid out on the card; 0: none
    };
    QList<Long> body;
    for (const Detail& detail : DetailTable::inWindowOrder()) {
        const QString key = detail.key;
        const QString value = details.value(key);
        if (DetailTable::nameKeys().contains(key) || value.trimmed().isEmpty())
            continue;
        const int lines = linesOf(value);
        if (lines != 1)
            body.append({key, int(value.size()), lines});
    }
    const int nameSize = int(std::lround(outcome.nameSize * 2));
    for (const NameLines& name : twoLineNames)
        for (const QString& key : DetailTable::nameKeys())
            if (details.value(key) == name.name() && !outcome.tooLong.contains(key)) {
                // Back on one line, it gives the card a line.
                outcome.tooLong.append(key);
                outcome.charactersThatFit[key] =
                    int(name.name().size()) * mCard.nameWidth / std::max(1, name.oneLine() * nameSize / mCard.designedNameHalfPoints);
            }

    // What fits of them: the lines the card shows of them, less those that run over, shared
    // in proportion to their lengths. A line holds about as many characters as the longest of
    // them shows; one that the card does not show at all is taken to need as many lines.
    int charactersALine = 0;
    for (const Long& detail : body)
        if (detail.lines > 0)
            charactersALine = std::max(charactersALine, detail.length / detail.lines);
    if (charactersALine == 0)
        charactersALine = mCard.left.width() * 8 / std::max(1, layout.bodyLineHeight * 3);
    int shown = 0, needed = 0;
    for (const Long& detail : body) {
        shown += detail.lines;
        needed += detail.lines > 0 ? detail.lines : ceilDivide(detail.length, charactersALine);
    }
    shown -= ceilDivide(std::max(0, -layout.room()), std::max(1, layout.bodyLineHeight));
    for (const Long& detail : body) {
        outcome.tooLong.append(detail.key);
        const int characters = needed > 0 ? int(qint64(detail.length) * shown / needed) : 0;
        if (characters > 0 && characters < detail.length)
            outcome.charactersThatFit[detail.key] = characters;
    }
    if (outcome.tooLong.isEmpty())
        for (const QString& key : DetailTable::keys())
            if (!details.value(key).trimmed().isEmpty())
                outcome.tooLong.append(key);
}

void CardFit::refuseNames(const WeddingDetails& details, const QList<NameLines>& names, bool all, Outcome& outcome)
{
    // The names that do not fit two lines in the smallest type (or all of them); for each,
    // about as much as would, or as much as a line holds when one word is wider than that.
    for (const NameLines& name : names) {
        if (!all && std::max(mCard.largestNameSize(name.oneLine()), mCard.largestNameSize(name.twoLines())) >= mCard.smallestNameHalfPoints)
            continue;
        const int smallest = std::max(1, name.twoLines() * mCard.smallestNameHalfPoints / mCard.designedNameHalfPoints);
        const int piece = std::max(1, name.widestPiece() * mCard.smallestNameHalfPoints / mCard.designedNameHalfPoints);
        const int characters = piece > mCard.nameWidth ? name.widestPieceLength() * mCard.nameWidth / piece
                                                 : int(name.name().size()) * mCard.nameWidth / smallest;
        for (const QString& key : DetailTable::nameKeys())
            if (details.value(key) == name.name() && !outcome.tooLong.contains(key)) {
                outcome.tooLong.append(key);
                if (characters < name.name().size())
                    outcome.charactersThatFit[key] = characters;
            }
    }
    outcome.nameSize = mCard.smallestNameHalfPoints / 2.0;
}

CardFit::Outcome CardFit::fit(const WeddingDetails& details)
{
    mCommands = 0;
    Outcome outcome;
    Layout layout = measure();
    if (layout.cards == 0)
        throw Failure("The office engine shows no text in the cards of the invitation.");
    if (fits(layout)) {
        outcome.commands = mCommands;
        return outcome;
    }
    outcome.changed = true;

    int nameSize = mCard.designedNameHalfPoints;
    int step = 0;
    QList<NameLines> twoLines;  // the names set on two lines

    // First the names: one size for both, each on one line or, by the rule above, on two.
    QList<NameLines> names;
    if (!layout.namesFit) {
        bool estimated = false;
        names = measureNames(details, layout, mCard.designedNameHalfPoints, &estimated);
        int oneLine = mCard.designedNameHalfPoints, atMostTwoLines = mCard.designedNameHalfPoints;
        const auto sizes = [&] {
            oneLine = atMostTwoLines = mCard.designedNameHalfPoints;
            for (const NameLines& name : names) {
                oneLine = std::min(oneLine, mCard.largestNameSize(name.oneLine()));
                atMostTwoLines = std::min(atMostTwoLines, std::max(mCard.largestNameSize(name.oneLine()),
                                                                   mCard.largestNameSize(name.twoLines())));
            }
        };
        sizes();
        if (atMostTwoLines < mCard.smallestNameHalfPoints) {
            refuseNames(details, names, false, outcome);
            outcome.commands = mCommands;
            return outcome;
        }

        // When the card does not show where its text ends, the names are first made small
        // enough for it to: on one line, or, too long for that, as the office wraps them in the
        // smallest type.
        const bool seen = layout.showsEverything();
        if (!seen) {
            nameSize = std::max(oneLine, mCard.smallestNameHalfPoints);
            setHeight(NameStyle, nameSize / 2.0);
            layout = measure();
            // Smaller, the words that wrapped before lie on one line and show their widths.
            if (estimated) {
                names = measureNames(details, layout, nameSize, &estimated);
                sizes();
            }
        }
        int size = std::max(oneLine, mCard.smallestNameHalfPoints);
        bool broken = false;
        if (oneLine < mCard.designedNameHalfPoints * OneLineKeptFromSevenths / 7 && (seen || layout.namesFit == (oneLine >= mCard.smallestNameHalfPoints))) {
            // The room the card would have with the names on two lines at `at`.
            int namesNow = 0;
            for (const QList<QRect>& name : layout.names)
                namesNow += distinctLines(name) * layout.nameLineHeight;
            auto roomAt = [&](int at) {
                int height = 0;
                for (const NameLines& name : names) {
                    const bool twoLines = mCard.largestNameSize(name.oneLine()) < at;
                    height += (twoLines ? 2 : 1) * layout.nameLineHeight * at / nameSize
                              + (twoLines ? CardGeometry::NameParagraphSpacing : 0);
                }
                return layout.room() + namesNow - height;
            };
            int twoLinesSize = atMostTwoLines;
            while (twoLinesSize > mCard.smallestNameHalfPoints && roomAt(twoLinesSize) < 0)
                --twoLinesSize;
            broken = oneLine < mCard.smallestNameHalfPoints
                     || (roomAt(twoLinesSize) >= 0 && twoLinesSize >= oneLine * TwoLinesAtLeastLarger);
            if (broken)
                size = twoLinesSize;
        }
        if (broken) {
            for (const NameLines& name : names)
                if (mCard.largestNameSize(name.oneLine()) < size) {
                    breakName(name);
                    twoLines.append(name);
                }
        }
        if (size != nameSize)
            setHeight(NameStyle, size / 2.0);
        if (broken || size != nameSize)
            layout = measure();
        nameSize = size;
    }

    // Then what is left over, a few steps at once where the measured overflow tells how many:
    // the names on two lines shrink first, then the rest of the card, all together. The
    // height of a line goes with the size of its type.
    for (int tries = 0; !fits(layout) && tries < 2 * BodySteps + 2 * mCard.designedNameHalfPoints; ++tries) {
        if (!layout.namesFit) {
            if (nameSize <= mCard.smallestNameHalfPoints) {
                refuseNames(details, names, true, outcome);
                break;
            }
            // As much smaller as the widest name line is too wide, when each is on a line of
            // its own; otherwise a half point.
            int widest = 0;
            bool oneLineEach = true;
            for (const QList<QRect>& name : layout.names) {
                oneLineEach = oneLineEach && distinctLines(name) == 1;
                widest = std::max(widest, name.front().width());
            }
            const int smaller = oneLineEach && widest > mCard.nameWidth ? nameSize * mCard.nameWidth / widest : nameSize - 1;
            nameSize = std::clamp(smaller, mCard.smallestNameHalfPoints, nameSize - 1);
            setHeight(NameStyle, nameSize / 2.0);
        } else {
            const int over = std::max(1, layout.hidden() - layout.room());
            int nameLines = 0;
            for (const QList<QRect>& name : layout.names)
                nameLines += distinctLines(name);
            if (!twoLines.isEmpty() && nameSize > mCard.smallestNameHalfPoints) {
                const int perHalfPoint = std::max(1, nameLines * layout.nameLineHeight / nameSize);
                nameSize = std::max(mCard.smallestNameHalfPoints, nameSize - std::max(1, ceilDivide(over, perHalfPoint)));
                setHeight(NameStyle, nameSize / 2.0);
            } else if (step < BodySteps && layout.bodyLinesHeight > 0) {
                const int perStep = std::max(1, layout.bodyLinesHeight / (BodyStepsToNothing - step));
                step = std::min(BodySteps, step + std::max(1, ceilDivide(over, perStep)));
                setBodyStep(step);
                // The names stay as they are.
                layout = measure(&layout);
                continue;
            } else {
                outcome.nameSize = nameSize / 2.0;
                refuseBody(details, layout, twoLines, outcome);
                break;
            }
        }
        layout = measure();
    }

    outcome.nameSize = nameSize / 2.0;
    outcome.nameLines = twoLines.isEmpty() ? 1 : 2;
    outcome.bodyScale = bodyScale(step);
    if (outcome.tooLong.isEmpty() && !fits(layout))
        throw Failure("The office engine still shows the invitation's cards overflowing after shrinking the type.");
    outcome.commands = mCommands;
    return outcome;
}
