#pragma once

#include "core/engine/CommandResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class OfficeDocument;
class WeddingDetails;

// Makes the filled text fit its two cards by shrinking the type, as little as needed and the
// same on both cards. Every decision comes from the office's own layout of the document, so
// it agrees with what the saved .doc shows when it is opened again. A card that fits as
// designed is not touched at all.
//
// Sizes are set in half points, the only sizes that a Word 97-2003 document keeps, and never
// below 60 % of the designed size.
class CardFit {
public:
    struct Outcome {
        bool changed = false;   // sizes were set on the document
        double nameSize = 28;   // points
        double bodyScale = 1;   // of the designed sizes of the rest of the card
        QStringList tooLong;    // keys of the details to shorten; empty when the cards fit
        int commands = 0;       // office commands run
    };

    // The layout of both cards as the office has it, in twips from the page's corner.
    struct Layout {
        bool complete = true;        // every paragraph is laid out inside its frame
        bool inside = true;          // every line lies inside its card
        bool namesFit = true;        // each name on one line, clear of its card's sides
        int cards = 0;               // cards in which text was found
        int lowestLine = 0;          // bottom of the lowest line with text
        int trailingBottom = 0;      // bottom of the empty last paragraph
    };

    explicit CardFit(OfficeDocument& document);

    // Call once the details are filled in. Throws a Failure when the office does not answer
    // as expected; details that cannot fit are reported in the outcome, not thrown.
    Outcome fit(const WeddingDetails& details);

    Layout measure();
    static bool fits(const Layout& layout);

private:
    enum class Kind { Text, RegularExpression, ParagraphStyle };

    CommandResult findAll(const QString& text, Kind kind);
    void setHeight(const char* paragraphStyle, double points);
    void setBodyStep(int step);
    bool namesFitAt(int halfPoints);
    // A name paragraph, given by the rectangles of its lines, or a name's value.
    bool nameFits(const QList<QRect>& lines);
    bool nameFits(const QString& name);
    // Lines taken by the longest occurrence of `value`; a very large number when an
    // occurrence is not laid out at all.
    int linesOf(const QString& value);
    QPoint pageOrigin();

    OfficeDocument& mDocument;
    QPoint mOrigin;
    bool mOriginKnown = false;
    int mCommands = 0;
};
