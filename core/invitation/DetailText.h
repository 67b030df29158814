#pragma once

#include <QString>

class WeddingDetails;

// What a detail may hold. Control characters do not belong in an invitation: some crash the
// office while it saves (U+0003, U+0007, U+0008), others cut the value (U+0000), become a
// field mark (U+0013), vanish (U+0001) or turn into hyphens (U+001E, U+001F). The tab and
// the line break are text and stay.
class DetailText {
public:
    static bool isRefused(QChar c);

    // The text without its refused characters.
    static QString cleaned(const QString& text);

    // The position of the first refused character, or -1.
    static qsizetype firstRefused(const QString& text);

    // Throws a Failure naming the first detail that holds a refused character, and the
    // character. `where` ("--bride-name", "row 3") is put before the detail's name.
    static void check(const WeddingDetails& details, const QString& where = {});

    // The text with every control character but the line break written out ("\x1b"),
    // so that a message never sends a control sequence to a terminal.
    static QString escaped(const QString& text);
    // The same with line breaks written out too ("\n"): a value or a header echoed in a message
    // can never start a line of its own, such as a forged progress line.
    static QString escapedLine(const QString& text);
};
