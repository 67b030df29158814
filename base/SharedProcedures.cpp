/*
 * Holds procedures for files, the clipboard, the title, the home page, settings and the program
 * folder, all in namespace Main. Some state is shared: the cached application title and the
 * home-page opener that tests can replace. Settings come from a fresh per-user store on each call,
 * and file writes go through AtomicFiles.
 */
#include "base/SharedProcedures.h"

#include "base/AtomicFiles.h"
#include "base/Contact.h"
#include "base/Failure.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>

#include <sys/stat.h>

namespace Main {

namespace {
QString applicationTitle;
const char* const ProductName = "Zozaveved";

QSettings store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Vodarevov", "Zozaveved");
}
}  // namespace

bool FileExists(const QString& path)
{
    // The link itself, not what it leads to: a link that leads nowhere still takes the name.
    struct stat status;
    // It uses lstat, so a link that leads nowhere still counts as existing, while an empty path
    // never does.
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

void DeleteFileQuietly(const QString& path)
{
    // Pending events run first, so a window still holding the file can let it go.
    QCoreApplication::processEvents();
    if (path.isEmpty() || QFile::remove(path))
        return;
    // Forced: a read-only file goes too.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner | QFile::WriteUser);
    QFile::remove(path);
}

void WriteBytesToFile(const QByteArray& data, const QString& path)
{
    // The commit throws when the write fails, and the target is replaced only after the write
    // completes.
    AtomicFiles file;
    file.add(path, data);
    file.commit();
}

QImage GetClipboardPicture()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard can read as empty for a moment, so it is read up to 1000 times. The result is
    // a null image when it holds no picture or when there is no clipboard.
    for (int read = 0; read < 1000 && clipboard; ++read) {
        QImage picture = clipboard->image();
        if (!picture.isNull())
            return picture;
    }
    return {};
}

QString ShortenedTitle(QString name)
{
    // Cuts at the last blank until the name fits in 40 characters: a 45-character name whose last
    // blank is at 30 becomes 30 characters long. A name without blanks stays long.
    while (name.size() > 40) {
        const qsizetype blank = name.lastIndexOf(' ');
        if (blank < 0)
            break;
        name.truncate(blank);
    }
    return name;
}

void SetApplicationTitle()
{
    applicationTitle = ShortenedTitle(ProductName);
}

QString ApplicationTitle()
{
    // Before SetApplicationTitle has run, the title is worked out on each call.
    return applicationTitle.isEmpty() ? ShortenedTitle(ProductName) : applicationTitle;
}

namespace {
UrlOpener homePageOpener;
}

void SetHomePageOpener(UrlOpener open)
{
    homePageOpener = std::move(open);
}

void MaybeOpenHomePage()
{
    MaybeOpenHomePage(*QRandomGenerator::global(), homePageOpener ? homePageOpener : [](const QUrl& url) {
        return QDesktopServices::openUrl(url);
    });
}

void MaybeOpenHomePage(QRandomGenerator& random, const UrlOpener& open)
{
    // n runs from 1 to 100, so a draw of 0.0612 gives 7 and opens the page. One start in a hundred
    // does this, and a failed open throws.
    const int n = int(random.generateDouble() * 100) + 1;
    if (n == 7 && !open(QUrl(Contact::HomePage)))
        throw Failure(QString("Cannot open %1 in the web browser").arg(Contact::HomePage));
}

QString ReadSetting(const QString& key, const QString& defaultValue)
{
    return store().value(key, defaultValue).toString();
}

void WriteSetting(const QString& key, const QString& value)
{
    QSettings settings = store();
    settings.setValue(key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw Failure(QString("Cannot save the setting \"%1\" in %2")
                          .arg(key, QDir::toNativeSeparators(settings.fileName())));
}

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString HandCursorFile()
{
    const QString beside = ProgramFolder() + "/HAND-M.CUR";
    const QString installed = QDir::cleanPath(ProgramFolder() + "/../share/zozaveved/HAND-M.CUR");
    // The installed path is used only when nothing is beside the program and the installed file
    // exists.
    return !FileExists(beside) && FileExists(installed) ? installed : beside;
}

}  // namespace Main
