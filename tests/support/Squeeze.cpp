#include "support/Squeeze.h"

#include <QRegularExpression>

// Replaces U+2019 first, then strips every whitespace character, then folds the case. With both
// flags set, "Eleven O’Clock" becomes "eleveno'clock".
QString Squeeze::operator()(QString text) const
{
    if (plainApostrophes)
        text.replace(QChar(0x2019), QChar('\''));
    text.remove(QRegularExpression("\\s"));
    return ignoreCase ? text.toCaseFolded() : text;
}
