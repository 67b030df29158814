// Folders whose content runs with the user's rights: the user's own and nobody else's.
#include "base/Failure.h"
#include "base/PrivateFolder.h"
#include "base/SettingsFolder.h"
#include "base/Settings.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Owner given to files that must belong to another user; the expected messages name that owner as
// nobody.
constexpr uid_t Nobody = 65534;

void setMode(const QString& path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

void giveAway(const QString& path)
{
    // lchown changes the owner of a link itself rather than of what it points to, which the link
    // cases need; it succeeds only for root.
    ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), Nobody, Nobody), 0);
}

}  // namespace

TEST(PrivateFolder, IsMadeForTheUserAlone)
{
    const QString root = TestEnvironment::newFolder("private");
    // make returns an empty string on success and creates every missing level, from the top folder
    // down to the leaf.
    EXPECT_EQ(PrivateFolder::make(root + "/Zozaveved/office-profile/user", root + "/Zozaveved"), QString());
    struct stat status;
    // Each level, the top one included, must have mode 0700: the owner may read, write and search,
    // nobody else may, and no special bits are set.
    for (const char* made : {"/Zozaveved", "/Zozaveved/office-profile", "/Zozaveved/office-profile/user"}) {
        ASSERT_EQ(::stat(QFile::encodeName(root + made).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0700u) << made;
    }
    // One that cannot be made is said so, naming the folder asked for.
    QFile(root + "/file").open(QIODevice::WriteOnly);
    try {
        PrivateFolder::make(root + "/file/profile/user", root + "/file");
        FAIL() << "made";
    } catch (const Failure& failure) {
        // The failure names the folder that was asked for, not the file that blocked it.
        EXPECT_EQ(failure.description(), "the folder " + root + "/file/profile/user cannot be created.");
    }
}

TEST(PrivateFolder, OneThatOthersPlantedOrCanChangeIsNot)
{
    struct Case {
        const char* what;
        std::function<void(const QString& root)> spoil;
        // ROOT is replaced with the case's folder before comparing; an empty reason means the
        // folder still counts as private.
        QString why;  // ROOT stands for the folder of the case
        bool needsRoot;
    };
    const Case cases[] = {
        {"as made", [](const QString&) {}, {}, false},
        {"writable by others", [](const QString& root) { setMode(root + "/own", 0777); },
         "others can write into ROOT/own", false},
        {"writable by its group", [](const QString& root) { setMode(root + "/own/profile", 0770); },
         "others can write into ROOT/own/profile", false},
        {"above it, writable by others without the sticky bit", [](const QString& root) { setMode(root, 0777); },
         "others can write into ROOT", false},
        {"above it, writable by others with the sticky bit", [](const QString& root) { setMode(root, 01777); }, {},
         false},
        {"another user's", [](const QString& root) { giveAway(root + "/own/profile"); },
         "ROOT/own/profile belongs to nobody", true},
        {"another user's link",
         [](const QString& root) {
             QDir().mkpath(root + "/theirs");
             QDir(root + "/own/profile").removeRecursively();
             QFile::link(root + "/theirs", root + "/own/profile");
             giveAway(root + "/own/profile");
         },
         "ROOT/own/profile is a link that belongs to nobody", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases that hand a file to another user need root, so they are skipped otherwise.
        if (c.needsRoot && ::geteuid() != 0)
            continue;
        const QString root = TestEnvironment::newFolder("spoiled");
        // The case folder starts at 0755, so only the spoiling step can open it to others.
        setMode(root, 0755);
        ASSERT_EQ(PrivateFolder::make(root + "/own/profile", root + "/own"), QString());
        c.spoil(root);
        // whyNotPrivate checks the leaf, every folder up to the top one, and the folder above the
        // top; above the top, a folder writable by others is accepted only with the sticky bit.
        const QString why = PrivateFolder::whyNotPrivate(root + "/own/profile", root + "/own");
        EXPECT_EQ(why, c.why.isEmpty() ? QString() : QString(c.why).replace("ROOT", root));
        // Put the mode back, so a spoiled root does not stay writable by others.
        setMode(root, 0755);
    }
}

TEST(PrivateFolder, AFolderToWriteIntoIsNoOtherUsersLinkNorOpenToAll)
{
    const QString root = TestEnvironment::newFolder("write-into");
    QDir().mkpath(root + "/mine");
    QDir().mkpath(root + "/open");
    setMode(root + "/open", 0777);
    QDir().mkpath(root + "/shared");
    setMode(root + "/shared", 01777);
    // A private folder, a sticky folder writable by all, and a folder that does not exist are
    // accepted; a folder writable by others without the sticky bit is refused.
    EXPECT_EQ(PrivateFolder::whyNotSafeToWrite(root + "/mine"), QString());
    EXPECT_EQ(PrivateFolder::whyNotSafeToWrite(root + "/shared"), QString());
    EXPECT_EQ(PrivateFolder::whyNotSafeToWrite(root + "/missing"), QString());
    EXPECT_EQ(PrivateFolder::whyNotSafeToWrite(root + "/open"),
              "others can write into it, so they could replace the invitations in it");
    // Handing the link to another user needs root, so this part runs only as root.
    if (::geteuid() == 0) {
        QFile::link(root + "/mine", root + "/their-link");
        giveAway(root + "/their-link");
        EXPECT_EQ(PrivateFolder::whyNotSafeToWrite(root + "/their-link"), "it is a link that belongs to nobody");
    }
}

TEST(SettingsFolder, OneThatAnotherUserPlantedIsNeitherReadNorWritten)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "planting another user's folder needs root";
    const QString config = TestEnvironment::newFolder("planted-config");
    QDir().mkpath(config + "/Vodarevov");
    QFile planted(config + "/Vodarevov/Zozaveved.conf");
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("[General]\nBride's Name=Planted\n");
    planted.close();
    // The settings folder now belongs to another user while its file still holds a value.
    giveAway(config + "/Vodarevov");
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    // keepPrivate returns the reason the folder is not private; after that, ReadSetting returns
    // the default and WriteSetting leaves the planted file unchanged.
    const QString why = SettingsFolder::keepPrivate();
    const QString read = Settings::ReadSetting("Bride's Name", "");
    Settings::WriteSetting("Bride's Name", "Mine");
    // As it was for the other tests of this program.
    qputenv("XDG_CONFIG_HOME", before);
    // Puts the QSettings user path back as well, so later tests read and write their own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromLocal8Bit(before));
    EXPECT_EQ(why, config + "/Vodarevov belongs to nobody");
    EXPECT_EQ(read, "");
    ASSERT_TRUE(planted.open(QIODevice::ReadOnly));
    EXPECT_EQ(planted.readAll(), "[General]\nBride's Name=Planted\n");
}

TEST(SettingsFolder, IsMadeForTheUserAlone)
{
    const QString config = TestEnvironment::newFolder("own-config");
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    // keepPrivate returns an empty string when it can make the settings folder and make it
    // private, with mode 0700.
    const QString why = SettingsFolder::keepPrivate();
    qputenv("XDG_CONFIG_HOME", before);
    EXPECT_EQ(why, QString());
    struct stat status;
    ASSERT_EQ(::stat(QFile::encodeName(config + "/Vodarevov").constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0700u);
}
