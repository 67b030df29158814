#pragma once

#include <QByteArray>
#include <QString>

// The file procedures that the windows, the generation and the batch command share.
namespace Files {

// True when something takes the name: a file, a folder, or a symbolic link even when it
// leads nowhere. Never reports an error.
bool FileExists(const QString& path);

// Lets pending window events run, then deletes the file, read-only or not. A missing file
// or a failed delete is no error.
void DeleteFileQuietly(const QString& path);

// Writes `data` as the whole file; throws a Failure naming the file and the cause.
// The file is replaced only once it is completely written, and only where WriteTarget allows.
void WriteBytesToFile(const QByteArray& data, const QString& path);

// The whole of a file the program made (a saved or exported document); throws a Failure
// naming the file and the cause.
QByteArray ReadMadeFile(const QString& path);

}  // namespace Files
