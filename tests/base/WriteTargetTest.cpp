// Writes of files the user named, and the work folder: what another user may have planted
// or left open is never followed or used.
#include "base/Failure.h"
#include "base/Files.h"
#include "base/WorkFolder.h"
#include "base/WriteTarget.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "support/Tmpfs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;

// A link that `owner` made: as root the link is handed over; others can only plant their own.
void link(const QString& target, const QString& path, uid_t owner)
{
    ASSERT_TRUE(QFile::link(target, path));
    if (owner != ::geteuid())
        ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), owner, gid_t(-1)), 0);
}

QString failureOf(const std::function<void()>& write)
{
    try {
        write();
    } catch (const Failure& failure) {
        return failure.description();
    }
    return {};
}

}  // namespace

TEST(WriteTarget, HostileTargetsAreRefusedAndLeftAsTheyWere)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a link of another user can be planted only by root";
    const QString folder = TestEnvironment::newFolder("targets");
    const QString victim = folder + "/notes.txt";
    struct Case {
        const char* what;
        QString target;      // what the link leads to
        uid_t owner;         // who made the link
        bool refused;
        QString written;     // where the bytes land when the write is allowed
    };
    const Case cases[] = {
        {"another user's link to my file", victim, Nobody, true, {}},
        {"another user's link that leads nowhere", folder + "/new.txt", Nobody, true, {}},
        {"my own link to my file", victim, ::geteuid(), false, victim},
        {"my own link that leads nowhere", folder + "/mine.txt", ::geteuid(), false, folder + "/mine.txt"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(victim, "my notes");
        const QString path = folder + QString("/invite-%1.doc").arg(++n);
        link(c.target, path, c.owner);
        EXPECT_TRUE(Files::FileExists(path));  // the link takes the name, whatever it leads to

        const QString failure = failureOf([&] { Files::WriteBytesToFile("invitation", path); });
        if (c.refused) {
            EXPECT_TRUE(failure.startsWith("Cannot write " + path + ": it is a symbolic link that belongs to nobody"))
                << failure.toStdString();
            EXPECT_EQ(contentOf(victim), "my notes");
            EXPECT_FALSE(QFile::exists(folder + "/new.txt"));
            EXPECT_EQ(QFileInfo(path).symLinkTarget(), c.target);
        } else {
            EXPECT_EQ(failure, "");
            EXPECT_EQ(contentOf(c.written), "invitation");
        }
    }
    // A link that leads through another user's link is refused at that link.
    link(folder + "/invite-1.doc", folder + "/chain.doc", ::geteuid());
    EXPECT_TRUE(failureOf([&] { Files::WriteBytesToFile("x", folder + "/chain.doc"); }).contains("belongs to nobody"));
    EXPECT_EQ(contentOf(victim), "my notes");
}

TEST(WriteTarget, AFolderThatRefusesFilesAndAFullDiskAreNamedInWords)
{
    // Root may write anywhere except on a file system mounted read-only, so the folder that
    // refuses files is a read-only mount; a small one is the full disk.
    const QString readOnly = TestEnvironment::newFolder("read-only");
    const QString small = TestEnvironment::newFolder("small");
    if (!mountTmpfs(readOnly, "size=64k") || !mountTmpfs(small, "size=64k"))
        GTEST_SKIP() << "mounting is not permitted here";
    writeFile(readOnly + "/old.doc", "old");
    QProcess::execute("mount", {"-o", "remount,ro", readOnly});

    EXPECT_EQ(failureOf([&] { Files::WriteBytesToFile("new", readOnly + "/old.doc"); }),
              QString("Cannot write %1/old.doc: the folder %1 does not let you create files, so %1/old.doc cannot be "
                      "replaced safely.")
                  .arg(readOnly));
    EXPECT_EQ(failureOf([&] { Files::WriteBytesToFile("new", readOnly + "/new.doc"); }),
              QString("Cannot write %1/new.doc: the folder %1 does not let you create files.").arg(readOnly));
    EXPECT_EQ(contentOf(readOnly + "/old.doc"), "old");

    writeFile(small + "/old.doc", "old");
    const QString full = failureOf([&] { Files::WriteBytesToFile(QByteArray(200 * 1024, 'x'), small + "/old.doc"); });
    EXPECT_EQ(full, "Cannot write " + small + "/old.doc: No space left on device");
    EXPECT_EQ(contentOf(small + "/old.doc"), "old");
    EXPECT_EQ(QDir(small).entryList(QDir::Files | QDir::Hidden), QStringList{"old.doc"});
    unmount(readOnly);
    unmount(small);
}

TEST(WriteTarget, OneFileReachedByAnyRouteIsTheSameFile)
{
    const QString folder = TestEnvironment::newFolder("routes");
    QDir().mkpath(folder + "/sub");
    writeFile(folder + "/a.doc", "a");
    ASSERT_TRUE(QFile::link(folder + "/a.doc", folder + "/link.doc"));
    ASSERT_TRUE(QFile::link(folder + "/sub", folder + "/sublink"));
    ASSERT_EQ(::link(QFile::encodeName(folder + "/a.doc").constData(), QFile::encodeName(folder + "/hard.doc").constData()), 0);
    ASSERT_TRUE(QFile::link(folder + "/later.doc", folder + "/dangling.doc"));

    EXPECT_TRUE(WriteTarget::sameFile(folder + "/a.doc", folder + "/sub/../a.doc"));
    EXPECT_TRUE(WriteTarget::sameFile(folder + "/a.doc", folder + "/link.doc"));
    EXPECT_TRUE(WriteTarget::sameFile(folder + "/a.doc", folder + "/hard.doc"));
    EXPECT_TRUE(WriteTarget::sameFile(folder + "/sub/x.doc", folder + "/sublink/x.doc"));  // neither exists yet
    EXPECT_TRUE(WriteTarget::sameFile(folder + "/later.doc", folder + "/dangling.doc"));
    EXPECT_FALSE(WriteTarget::sameFile(folder + "/a.doc", folder + "/sub/a.doc"));
    EXPECT_FALSE(WriteTarget::sameFile(folder + "/a.doc", ""));
}

TEST(WorkFolder, AnUnsafeOrUnusableTempIsPassedOverForTheSystemFolder)
{
    const QString root = TestEnvironment::newFolder("temps");
    const QString system = TestEnvironment::newFolder("system");
    const QByteArray oldTemp = qgetenv("TEMP"), oldTmpDir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(system));
    writeFile(root + "/a-file", "");
    struct Case {
        const char* what;
        const char* name;
        QFile::Permissions mode;  // empty: not made
        uid_t owner;
        bool used;
    };
    using P = QFile::Permission;
    const QFile::Permissions mine = P::ReadOwner | P::WriteOwner | P::ExeOwner;
    const QFile::Permissions everyone = mine | P::ReadGroup | P::WriteGroup | P::ExeGroup | P::ReadOther
                                        | P::WriteOther | P::ExeOther;
    const Case cases[] = {
        {"a folder of my own", "own", mine, ::geteuid(), true},
        {"does not exist", "missing", {}, ::geteuid(), false},
        {"not a folder", "a-file", {}, ::geteuid(), false},
        {"others may write, no sticky bit", "open", everyone, ::geteuid(), false},
        {"the group may write, no sticky bit", "group", mine | P::WriteGroup | P::ExeGroup, ::geteuid(), false},
        {"another user's", "theirs", mine, Nobody, false},
        // Root passes every permission check, so a folder it may not write to exists only for others.
        {"not writable", "read-only", P::ReadOwner | P::ExeOwner, ::geteuid(), ::geteuid() == 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString temp = root + "/" + c.name;
        if (c.mode) {
            QDir().mkpath(temp);
            QFile::setPermissions(temp, c.mode);
            if (c.owner != ::geteuid() && ::chown(QFile::encodeName(temp).constData(), c.owner, gid_t(-1)) != 0)
                continue;  // only root hands a folder over
        }
        qputenv("TEMP", QFile::encodeName(temp));
        WorkFolder::remove();
        const QString folder = WorkFolder::path();
        EXPECT_EQ(QFileInfo(folder).absolutePath(), c.used ? temp : system);
        WorkFolder::remove();
    }
    // A folder with the sticky bit, as /tmp is: others may write but not replace what is mine.
    const QString sticky = root + "/sticky";
    QDir().mkpath(sticky);
    ::chmod(QFile::encodeName(sticky).constData(), 01777);
    qputenv("TEMP", QFile::encodeName(sticky));
    EXPECT_EQ(QFileInfo(WorkFolder::path()).absolutePath(), sticky);
    WorkFolder::remove();

    // No safe place at all: the reason, not a missing office.
    qputenv("TEMP", QFile::encodeName(root + "/open"));
    qputenv("TMPDIR", QFile::encodeName(root + "/open"));
    const QString failure = failureOf([] { WorkFolder::path(); });
    EXPECT_TRUE(failure.startsWith("There is no safe folder for temporary files: " + root + "/open lets others"))
        << failure.toStdString();
    qputenv("TEMP", oldTemp);
    qputenv("TMPDIR", oldTmpDir);
}
