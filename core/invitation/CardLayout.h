#pragma once

#include <QList>
#include <QRect>

// The layout of both cards as the office has it, in twips from the page's corner: what the
// fit decides from (see CardLayoutReader, which reads it, and CardFitPolicy, which decides).
struct CardLayout {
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
    int wholeLineHeight = 0;     // of the shortest of those lines that the frame does not cut
    int unlaid = 0;              // paragraphs that fell off their frame

    // Everything on both cards, inside its frame and above the artwork, each name on a line.
    bool fits() const;
    // Room left below the text (negative: how far it runs over).
    int room() const;
    // About how much more text there is than the office shows.
    int hidden() const;
    // True when every paragraph, down to the empty last one, lies inside its frame: then
    // room() is what it says.
    bool showsEverything() const;
    // The lines that the names of the left card take together.
    int nameLines() const;

    // The lines among `rectangles`: those at different heights.
    static int distinctLines(const QList<QRect>& rectangles);
    // How many of `denominator` it takes to make up `numerator`; 0 when there is none.
    static int ceilDivide(int numerator, int denominator);
};
