#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QUrl>
#include <functional>

class QRandomGenerator;

// Procedures that the windows, the generation and the batch command share. The two that
// colour windows, ApplySkin and ApplyStandardColors, live with the windows.
namespace Main {

// True when something takes the name: a file, a folder, or a symbolic link even when it
// leads nowhere. Never reports an error.
bool FileExists(const QString& path);

// Lets pending window events run, then deletes the file, read-only or not. A missing file
// or a failed delete is no error.
void DeleteFileQuietly(const QString& path);

// Writes `data` as the whole file; throws a Failure naming the file and the cause.
// The file is replaced only once it is completely written, and only where WriteTarget allows.
void WriteBytesToFile(const QByteArray& data, const QString& path);

// The picture on the clipboard, in any format it is offered, read again at once while the read
// fails, at most 1000 times. A null image when there is none.
QImage GetClipboardPicture();

// The title of message boxes that give none of their own: the product name, cut at its
// last blanks until it is at most 40 characters long.
void SetApplicationTitle();
QString ApplicationTitle();
QString ShortenedTitle(QString name);

// One start in a hundred opens the maker's home page in the browser.
using UrlOpener = std::function<bool(const QUrl&)>;
void MaybeOpenHomePage();
void MaybeOpenHomePage(QRandomGenerator& random, const UrlOpener& open);
// Replaces the browser that MaybeOpenHomePage() starts (tests); an empty opener restores it.
void SetHomePageOpener(UrlOpener open);

// The per-user settings store: application "Vodarevov", section "Zozaveved".
QString ReadSetting(const QString& key, const QString& defaultValue);
// Written and flushed to disk at once; throws a Failure when the store cannot be written.
void WriteSetting(const QString& key, const QString& value);

// The folder of the running program.
QString ProgramFolder();

// The hand cursor HAND-M.CUR: beside the program when it is there, otherwise in the data
// folder of an installed program (<prefix>/share/zozaveved beside <prefix>/bin); the path
// beside the program when neither holds it.
QString HandCursorFile();

}  // namespace Main
