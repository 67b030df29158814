#pragma once

#include "core/engine/CommandResult.h"
#include "core/invitation/CardStyle.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class NameLines;
class OfficeDocument;
class WeddingDetails;

// Makes the filled text fit its two cards by shrinking the type, as little as needed and the
// same on both cards, and by setting a long name on two lines. Every decision comes from the
// office's own layout of the document, so it agrees with what the saved .doc shows when it is
// opened again. A card that fits as designed is not touched at all.
//
// Sizes are set in half points, the only sizes that a Word 97-2003 document keeps, and never
// below 60 % of the designed size. The names come first: one size for both, on one line, or
// on two where one line would set them small (see the rule in CardFit.cpp); then the rest of
// the card, all together. Each size is worked out from the measured overflow and then checked
// by measuring again, so that a fit takes a few measures instead of a search.
class CardFit {
public:
    struct Outcome {
        bool changed = false;   // sizes were set on the document, or a name broken
        double nameSize = 28;   // points
        int nameLines = 1;      // lines taken by the longer name
        double bodyScale = 1;   // of the designed sizes of the rest of the card
        QStringList tooLong;    // keys of the details to shorten; empty when the cards fit
        // For a key of tooLong: about how many of its characters would fit, when known.
        QMap<QString, int> charactersThatFit;
        int commands = 0;       // office commands run
    };

    // The layout of both cards as the office has it, in twips from the page's corner.
    struct Layout {
        bool complete = true;        // every paragraph is laid out inside its frame
        bool inside = true;          // every line lies inside its card
        bool namesFit = true;        // each name paragraph on one line, clear of its card's sides
        int cards = 0;               // cards in which text was found
        int lowestLine = 0;          // bottom of the lowest line with text
        int trailingBottom = 0;      // bottom of the empty last paragraph
        int cardBottom = 0;          // of the text frames
        int ornamentTop = 0;         // of the bottom artwork within a frame's width
        // The lines of each name paragraph of the left card, top to bottom.
        QList<QList<QRect>> names;
        int nameLineHeight = 0;      // of one name line
        int bodyLinesHeight = 0;     // of all the other lines of the left card together
        int bodyLineHeight = 0;      // of the lowest of those lines
        int unlaid = 0;              // paragraphs that fell off their frame

        // Room left below the text (negative: how far it runs over).
        int room() const;
        // About how much more text there is than the office shows.
        int hidden() const;
        // True when every paragraph, down to the empty last one, lies inside its frame: then
        // room() is what it says.
        bool showsEverything() const;
    };

    // The cards of `geometry` (a design on a paper); by default Classic on US Letter's.
    explicit CardFit(OfficeDocument& document, const Design::Geometry& geometry = CardStyle().geometry());

    // Call once the details are filled in. Throws a Failure when the office does not answer
    // as expected; details that cannot fit are reported in the outcome, not thrown.
    Outcome fit(const WeddingDetails& details);

    Layout measure();
    static bool fits(const Layout& layout);

    // Sets the rest of the card one half-point step smaller than `outcome` left it; false
    // when it is at its smallest already.
    bool shrinkBodyFurther(Outcome& outcome);

private:
    enum class Kind { Text, RegularExpression, ParagraphStyle };

    // `namesAsIn`: the names are known not to have changed since that layout.
    Layout measure(const Layout* namesAsIn);
    CommandResult findAll(const QString& text, Kind kind, const QString& replacement = {});
    void setHeight(const char* paragraphStyle, double points);
    void setBodyStep(int step);
    // The names as the left card shows them at `size` (half points), measured word by word, in
    // twips at the designed size; `estimated` tells whether some word's width had to be
    // estimated from its letters.
    QList<NameLines> measureNames(const WeddingDetails& details, const Layout& layout, int size, bool* estimated);
    // Sets `name` on two lines at its most even break.
    void breakName(const NameLines& name);
    // The laid-out lines of the left card's occurrence of `value`; 0 when it is not laid out.
    int linesOf(const QString& value);
    void refuseNames(const WeddingDetails& details, const QList<NameLines>& names, bool all, Outcome& outcome);
    void refuseBody(const WeddingDetails& details, const Layout& layout, const QList<NameLines>& twoLineNames,
                    Outcome& outcome);
    QPoint pageOrigin();

    // The cards, and the designed sizes, in the units the fit works in.
    struct Card {
        explicit Card(const Design::Geometry& geometry);
        // The card a line belongs to, or -1 (the cut instruction, the page's own paragraph).
        int cardOf(const QRect& line) const;
        QRect rectangle(int card) const;
        // The largest size, in half points up to the designed one, at which something `width`
        // twips wide at the designed size takes no more than a name line.
        int largestNameSize(int width) const;

        QRect left;
        QRect right;
        int ornamentTop;
        int designedNameHalfPoints;
        int smallestNameHalfPoints;
        int nameWidth;  // a name line's: its card's, less the clearance on both sides
        QMap<QString, double> bodySizes;
    };

    OfficeDocument& mDocument;
    const Card mCard;
    QPoint mOrigin;
    bool mOriginKnown = false;
    int mCommands = 0;
};
