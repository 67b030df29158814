/*
 * Estimates which details the user must shorten when the cards cannot hold them even in the
 * smallest type, and about how many characters of each would fit, using only widths and line
 * counts measured earlier. names() handles the names: it scales their measured widths from the
 * designed size down to the smallest and maps each name back to every detail key whose value
 * equals it. body() handles the other details: it shares the lines the card can still show among
 * the details that run over, in proportion to their lengths. Both read the FitGeometry held by
 * reference, so that object must outlive the estimate.
 */
#include "core/invitation/RefusalEstimate.h"

#include "core/invitation/CardLayout.h"
#include "core/invitation/DetailTable.h"
#include "core/invitation/FitGeometry.h"
#include "core/invitation/WeddingDetails.h"

#include <algorithm>

RefusalEstimate::RefusalEstimate(const FitGeometry& cards) : mCards(cards)
{
}

RefusalEstimate::Refusal RefusalEstimate::names(const WeddingDetails& details, const QList<NameLines>& names,
                                                bool all) const
{
    Refusal refusal;
    for (const NameLines& name : names) {
        // A name is skipped, unless `all`, when one of its two settings already reaches the
        // smallest size, since it then fits.
        if (!all
            && std::max(mCards.largestNameSize(name.oneLine()), mCards.largestNameSize(name.twoLines()))
                   >= mCards.smallestNameHalfPoints)
            continue;
        // Widths scale in proportion to type size: a two-line width of 400 at a designed 40 half
        // points becomes 200 at a smallest of 20; the floor of 1 keeps the divisions below from
        // dividing by zero.
        const int smallest = std::max(1, name.twoLines() * mCards.smallestNameHalfPoints / mCards.designedNameHalfPoints);
        const int piece = std::max(1, name.widestPiece() * mCards.smallestNameHalfPoints / mCards.designedNameHalfPoints);
        const int characters = piece > mCards.nameWidth ? name.widestPieceLength() * mCards.nameWidth / piece
                                                        : int(name.name().size()) * mCards.nameWidth / smallest;
        // One name may be the value of several keys; each of them is listed once.
        for (const QString& key : DetailTable::nameKeys())
            if (details.value(key) == name.name() && !refusal.tooLong.contains(key)) {
                refusal.tooLong.append(key);
                // A count is kept only when it is less than the name's length.
                if (characters < name.name().size())
                    refusal.charactersThatFit[key] = characters;
            }
    }
    return refusal;
}

RefusalEstimate::Refusal RefusalEstimate::body(const WeddingDetails& details, const QList<Shown>& shown,
                                               const CardLayout& layout, const QList<NameLines>& twoLineNames,
                                               int nameSize) const
{
    Refusal refusal;
    QList<Shown> body;
    for (const Shown& detail : shown)
        if (detail.lines != 1)
            body.append(detail);
    // A name set on two lines is listed with what would fit of it on one line at `nameSize`.
    for (const NameLines& name : twoLineNames)
        for (const QString& key : DetailTable::nameKeys())
            if (details.value(key) == name.name() && !refusal.tooLong.contains(key)) {
                // Back on one line, it gives the card a line.
                refusal.tooLong.append(key);
                refusal.charactersThatFit[key] = int(name.name().size()) * mCards.nameWidth
                                                 / std::max(1, name.oneLine() * nameSize / mCards.designedNameHalfPoints);
            }

    // What fits of them: the lines the card shows of them, less those that run over, shared
    // in proportion to their lengths. A line holds about as many characters as the longest of
    // them shows; one that the card does not show at all is taken to need as many lines.
    int charactersALine = 0;
    for (const Shown& detail : body)
        if (detail.lines > 0)
            charactersALine = std::max(charactersALine, detail.length / detail.lines);
    // With nothing of these details shown, an estimate from the left card's width and the body
    // line height stands in.
    if (charactersALine == 0)
        charactersALine = mCards.left.width() * 8 / std::max(1, layout.bodyLineHeight * 3);
    int lines = 0, needed = 0;
    for (const Shown& detail : body) {
        lines += detail.lines;
        needed += detail.lines > 0 ? detail.lines : CardLayout::ceilDivide(detail.length, charactersALine);
    }
    lines -= CardLayout::ceilDivide(std::max(0, -layout.room()), std::max(1, layout.bodyLineHeight));
    for (const Shown& detail : body) {
        refusal.tooLong.append(detail.key);
        // The 64-bit product keeps length times lines from overflowing; 120 characters with 3
        // lines left of 4 needed gives 90.
        const int characters = needed > 0 ? int(qint64(detail.length) * lines / needed) : 0;
        if (characters > 0 && characters < detail.length)
            refusal.charactersThatFit[detail.key] = characters;
    }
    // With no detail found, every detail that is not blank is listed, so the user is still given
    // something to shorten.
    if (refusal.tooLong.isEmpty())
        for (const QString& key : DetailTable::keys())
            if (!details.value(key).trimmed().isEmpty())
                refusal.tooLong.append(key);
    return refusal;
}
