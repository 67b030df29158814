/*
 * Checks the small shared routines: file existence, writing and quiet deletion, the shortened
 * window title, the occasional opening of the home page, settings storage, the private work
 * folder, the clipboard picture, and where the hand cursor file is looked up. Most tests use
 * folders from TestEnvironment and put back any environment variables they change. A failed write
 * or an unopenable browser arrives as a Failure. The home page test passes in a seeded random
 * generator and an opener, so its counts repeat from run to run and no browser is started.
 */
#include "base/ApplicationTitle.h"
#include "base/Clipboard.h"
#include "base/Contact.h"
#include "base/Failure.h"
#include "base/Files.h"
#include "base/HomePage.h"
#include "base/ProgramFiles.h"
#include "base/Settings.h"
#include "base/WorkFolder.h"
#include "support/TestEnvironment.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <gtest/gtest.h>

using namespace Clipboard;
using namespace Files;
using namespace HomePage;
using namespace ProgramFiles;
using namespace Settings;
using namespace Title;

TEST(Files, ExistsDeleteAndWrite)
{
    const QString folder = TestEnvironment::newFolder("files");
    const QString path = folder + "/a.doc";
    EXPECT_FALSE(FileExists(path));
    // An empty path is reported as missing rather than raising an error.
    EXPECT_FALSE(FileExists(""));
    WriteBytesToFile("0123456789", path);
    // The second write truncates the file: only "abc" remains, not "abc3456789".
    WriteBytesToFile("abc", path);  // a shorter write leaves nothing of the longer one
    EXPECT_TRUE(FileExists(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "abc");
    file.close();

    // An owner-read-only file is still deleted, because removing a file depends on the folder's
    // permissions.
    QFile::setPermissions(path, QFile::ReadOwner);  // read-only goes too
    DeleteFileQuietly(path);
    EXPECT_FALSE(FileExists(path));
    // Deleting a missing file or an empty path raises nothing.
    DeleteFileQuietly(path);  // missing: silent
    DeleteFileQuietly("");
}

TEST(Files, WriteFailureNamesTheFile)
{
    const QString path = TestEnvironment::root() + "/no/such/folder/template.doc";
    try {
        WriteBytesToFile("x", path);
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        // Only the start is checked: "Cannot write" followed by the path; any reason after it may
        // vary.
        EXPECT_TRUE(failure.description().startsWith("Cannot write " + path)) << failure.what();
    }
}

TEST(ApplicationTitle, IsCutAtBlanksToFortyCharacters)
{
    // A name of at most 40 characters is kept, a longer one is cut at the last blank that keeps it
    // within 40, and a long name with no blank is kept whole. Example: "one … ten" has 48
    // characters, "… eight" ends at 39 and " nine" would reach 44, so the title stops after
    // "eight".
    const std::pair<QString, QString> cases[] = {
        {"Zozaveved", "Zozaveved"},
        {QString(40, 'x'), QString(40, 'x')},
        {"Zozaveved Wedding Invitation Maker Deluxe Edition", "Zozaveved Wedding Invitation Maker"},
        {"one two three four five six seven eight nine ten", "one two three four five six seven eight"},
        {QString(45, 'y'), QString(45, 'y')},  // no blank to cut at
    };
    for (const auto& [name, title] : cases)
        EXPECT_EQ(ShortenedTitle(name), title) << name.toStdString();
    SetApplicationTitle();
    EXPECT_EQ(ApplicationTitle(), "Zozaveved");
}

TEST(HomePage, OpensOnAboutOneStartInAHundred)
{
    // A fixed seed makes the draws repeatable, so the count of openings is the same in every run.
    QRandomGenerator random(20261212);
    QList<QUrl> opened;
    const int starts = 20000;
    for (int i = 0; i < starts; ++i)
        MaybeOpenHomePage(random, [&](const QUrl& url) { opened << url; return true; });
    // 20000 starts at about one in a hundred give about 200 openings, allowed to differ by 60.
    EXPECT_NEAR(opened.size(), starts / 100, 60);
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened.first(), QUrl(Contact::HomePage));

    // A browser that cannot be started is an error of the caller's statement.
    QRandomGenerator again(20261212);
    int failures = 0;
    for (int i = 0; i < 2000; ++i) {
        try {
            MaybeOpenHomePage(again, [](const QUrl&) { return false; });
        } catch (const Failure&) {
            ++failures;
        }
    }
    EXPECT_GT(failures, 0);
}

TEST(Settings, RoundTripExactlyAndReachTheDiskAtOnce)
{
    // Cleared first, so a value left by an earlier test cannot hide the default.
    TestEnvironment::clearSettings();
    EXPECT_EQ(ReadSetting("Bride's Name", ""), "");
    // Blanks at both ends, quotes, a leading @, characters that mean something in INI files,
    // non-ASCII letters, an empty string and a backslash must each read back unchanged.
    const QString values[] = {"  Savannah Lynne  ", "O'Neil, \"Jr.\"", "@at start", "a=b;c#d",
                              "Zoë Ångström 李", "", "back\\slash"};
    for (const QString& value : values) {
        WriteSetting("Bride's Name", value);
        EXPECT_EQ(ReadSetting("Bride's Name", "default"), value) << value.toStdString();
    }
    WriteSetting("Wedding Location", "Castle By The Sea Estates");
    // The file is read straight away, with no sync, to show that WriteSetting reaches the disk at
    // once.
    QFile store(QSettings(QSettings::NativeFormat, QSettings::UserScope, "Vodarevov", "Zozaveved").fileName());
    ASSERT_TRUE(store.open(QIODevice::ReadOnly)) << store.fileName().toStdString();
    EXPECT_TRUE(store.readAll().contains("Castle By The Sea Estates"));
    EXPECT_TRUE(store.fileName().endsWith("/config/Vodarevov/Zozaveved.conf"));
}

TEST(WorkFolder, IsPrivateLiesInTempOrTheSystemFolderAndGoesAtTheEnd)
{
    const QString temp = TestEnvironment::newFolder("TEMP");
    const QString system = TestEnvironment::newFolder("TMPDIR");
    const QByteArray oldTemp = qgetenv("TEMP"), oldTmpDir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(system));

    // First TEMP names a folder and the work folder is made inside it; then TEMP is empty and the
    // folder is made under TMPDIR.
    for (const auto& [value, parent] : {std::pair{temp, temp}, std::pair{QString(), system}}) {
        qputenv("TEMP", QFile::encodeName(value));
        // Removed first, so path creates the folder afresh under the variables just set.
        WorkFolder::remove();
        const QString folder = WorkFolder::path();
        EXPECT_EQ(QFileInfo(folder).absolutePath(), parent);
        // Neither the group nor others may read it, and others may not write into it.
        EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::ReadGroup | QFile::WriteOther),
                  QFile::Permissions());
        WriteBytesToFile("x", WorkFolder::file("template.doc"));
        WorkFolder::remove();
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
    qputenv("TEMP", oldTemp);
    qputenv("TMPDIR", oldTmpDir);
}

TEST(Clipboard, GivesThePictureOrNoneAfterItsReads)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("the user's text");
    // With only text on the clipboard the picture is null.
    EXPECT_TRUE(GetClipboardPicture().isNull());

    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkYellow);
    clipboard->setImage(picture);
    const QImage read = GetClipboardPicture();
    ASSERT_FALSE(read.isNull());
    // Compared after converting to the format the picture was made in, so only the pixels count.
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), picture);
}

TEST(SharedProcedures, TheHandCursorIsTakenBesideTheProgramFirstThenFromTheInstalledDataFolder)
{
    const QString beside = ProgramFiles::ProgramFolder() + "/HAND-M.CUR";
    const QString dataFolder = QDir::cleanPath(ProgramFiles::ProgramFolder() + "/../share/zozaveved");
    const QString installed = dataFolder + "/HAND-M.CUR";
    ASSERT_FALSE(QFile::exists(beside));
    ASSERT_FALSE(QFile::exists(dataFolder));
    // With neither file present, the path beside the program is still returned.
    EXPECT_EQ(ProgramFiles::HandCursorFile(), beside);  // neither: where the program looks first

    QDir().mkpath(dataFolder);
    Files::WriteBytesToFile("cursor", installed);
    // With only the installed file present, that file is used.
    EXPECT_EQ(ProgramFiles::HandCursorFile(), installed);
    Files::WriteBytesToFile("cursor", beside);
    // Once a file sits beside the program it takes precedence over the installed one.
    EXPECT_EQ(ProgramFiles::HandCursorFile(), beside);

    QFile::remove(beside);
    // Removes the share folder above the data folder, which this test created.
    QDir(QDir::cleanPath(dataFolder + "/..")).removeRecursively();
}
