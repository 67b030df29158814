/*
 * Keeps the return address and reply-by date in the settings store and reads them back. Reading
 * passes the stored address through linesOf and simplifies the date, so a value edited by hand by
 * the user comes back in the same form store() wrote.
 */
#include "core/stationery/ReplyDetails.h"

#include "base/Settings.h"

#include <QRegularExpression>

namespace {

const char* const ReturnAddressKey = "ReturnAddress";
const char* const ReplyByKey = "ReplyBy";

}  // namespace

ReplyDetails ReplyDetails::stored()
{
    return {linesOf(Settings::ReadSetting(ReturnAddressKey, QString())),
            Settings::ReadSetting(ReplyByKey, QString()).simplified()};
}

void ReplyDetails::store() const
{
    Settings::WriteSetting(ReturnAddressKey, returnAddress.join('\n'));
    Settings::WriteSetting(ReplyByKey, replyBy);
}

QStringList ReplyDetails::linesOf(const QString& text)
{
    // \r\n is tried before \r, so a Windows line break counts as one break. The raw string's \\n
    // matches a typed backslash followed by n, not a line break.
    static const QRegularExpression lineBreak(R"(\r\n|\r|\n|\\n)");
    QStringList lines;
    for (const QString& line : text.split(lineBreak))
        if (!line.simplified().isEmpty())
            lines.append(line.simplified());
    return lines;
}
