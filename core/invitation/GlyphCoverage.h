#pragma once

#include <QString>

class WeddingDetails;

// What the card can print. The office draws a character that no installed face has as
// nothing (a Tibetan name became a blank line, emoji vanished), while a text extractor still
// finds it there; and a letter with dozens of combining marks draws its marks above the card
// and off the page. The faces are those that fontconfig knows: the card's own and the
// fallback faces that the office takes a missing letter from (Debian's Noto families).
class GlyphCoverage {
public:
    // More combining marks on one letter than any script writes (Vietnamese and Tibetan
    // stack up to three or four).
    static constexpr int MostMarksOnALetter = 4;

    // True when some installed face has the character.
    static bool isPrintable(char32_t character);

    // The Debian package whose faces print `character` (fonts-noto-core, fonts-noto-cjk), or an
    // empty text when none is known to: emoji and symbols, or a script no Noto face has yet.
    static QString packageFor(char32_t character);

    // Why `value` cannot be printed, or an empty text: it names `name` and the first character
    // that no face has ("Bride's Name holds U+10000, which no installed face can print."), with
    // the package that would print it when packageFor() knows one, a noncharacter, or a letter
    // with too many combining marks.
    static QString whyUnprintable(const QString& name, const QString& value);

    // Throws a DetailsTooLong that names the first detail whyUnprintable() refuses, and why.
    static void refuseUnprintable(const WeddingDetails& details);
};
