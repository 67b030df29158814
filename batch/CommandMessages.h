#pragma once

#include <QString>
#include <cstdio>

class Failure;

// Every message of zozaveved-make, on standard error, one line each: control characters and
// line breaks of file names and CSV text are written out, never sent to the terminal.
namespace CommandMessages {

// Once the office is loaded the messages have a stream of their own (standard error as it
// was), and the office's chatter goes to a log.
void writeTo(FILE* stream);

void say(const QString& line);
// "zozaveved-make: " and the message.
void sayError(const QString& message);
void sayWarning(const QString& message);
// The fault and where to read how the command is used.
void sayWrongUsage(const Failure& failure);
// What the office printed when it could not be loaded, a line at a time.
void sayOfficeOutput(const QString& officeSaid);

}  // namespace CommandMessages
