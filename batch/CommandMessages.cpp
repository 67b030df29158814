/*
 * Writes each message as one escaped line to the current stream and flushes it at once. The stream
 * is standard error until writeTo() replaces it; the other functions only add prefixes or split
 * lines.
 */
#include "batch/CommandMessages.h"

#include "base/Failure.h"
#include "core/invitation/DetailText.h"

#include <QStringList>

namespace CommandMessages {

namespace {

FILE* messages = stderr;

}  // namespace

void writeTo(FILE* stream)
{
    // A null stream sets standard error back.
    messages = stream ? stream : stderr;
}

void say(const QString& line)
{
    std::fputs((DetailText::escapedLine(line) + '\n').toUtf8().constData(), messages);
    std::fflush(messages);
}

void sayError(const QString& message)
{
    say("zozaveved-make: " + message);
}

void sayWarning(const QString& message)
{
    say("zozaveved-make: warning: " + message);
}

void sayWrongUsage(const Failure& failure)
{
    sayError(failure.description());
    say("Try 'zozaveved-make --help' for more information.");
}

void sayOfficeOutput(const QString& officeSaid)
{
    const QStringList lines = officeSaid.split('\n', Qt::SkipEmptyParts);
    // Empty lines are dropped; the first kept line carries the prefix, and later ones are indented
    // by two spaces.
    for (qsizetype i = 0; i < lines.size(); ++i)
        say((i == 0 ? "The office said: " : "  ") + lines[i]);
}

}  // namespace CommandMessages
