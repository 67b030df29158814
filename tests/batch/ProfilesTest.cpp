// The office profiles of zozaveved-make: private, and never one that another user planted or
// can change (a macro in a profile runs with the rights of whoever uses it).
#include "MakeCommandRun.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// This user id is given to every planted file and link. The refusal messages name its owner
// "nobody". Giving a file to it needs root.
constexpr uid_t Nobody = 65534;

// A profile as another user plants it: a settings file of theirs in its user folder.
void plantProfile(const QString& folder)
{
    // The folder, its user folder and the settings file are all handed to Nobody. An ASSERT
    // failure here only returns from this helper, but gtest still marks the test as failed.
    QDir().mkpath(folder + "/user");
    writeFile(folder + "/user/registrymodifications.xcu", "planted");
    for (const QString& path : {folder, folder + "/user", folder + "/user/registrymodifications.xcu"})
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), Nobody, Nobody), 0);
}

// One invitation and a batch of three with two workers, with `cache` as the cache folder:
// both made.
void makeOneAndABatch(const QString& cache)
{
    const QString folder = TestEnvironment::newFolder("made");
    writeFile(folder + "/three.csv", numberedRows(3));
    // XDG_CACHE_HOME points the command's cache at the given folder, and the Zozaveved profiles
    // are kept under it.
    const CommandRun one = make({"--sample", "-o", folder + "/one.doc"}, {{"XDG_CACHE_HOME", cache}});
    EXPECT_EQ(one.exitCode, 0) << one.errors.toStdString();
    EXPECT_EQ(filesIn(one.temp), QStringList());
    // With --jobs 2 the batch uses worker profiles as well, so both kinds of profile folder are
    // made in the same cache.
    const CommandRun batch = make({"--batch", folder + "/three.csv", "--out-dir", folder + "/out", "--jobs", "2"},
                                  {{"XDG_CACHE_HOME", cache}});
    EXPECT_EQ(batch.exitCode, 0) << batch.errors.toStdString();
    EXPECT_EQ(filesIn(batch.temp), QStringList());
}

// Returns the permission bits, set-id and sticky bits included, or -1 when stat fails. Since -1
// matches no expected mode, a folder that was never made fails the check.
int modeOf(const QString& path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

}  // namespace

TEST(Profiles, AreTheUsersAlone)
{
    const QString cache = TestEnvironment::newFolder("private-cache");
    makeOneAndABatch(cache);
    // Every profile folder made, worker 1's included, must be 0700: owner only, with no group or
    // other access at all.
    for (const QString made : {"/Zozaveved", "/Zozaveved/office-profile", "/Zozaveved/office-profile/user",
                                "/Zozaveved/worker-profiles", "/Zozaveved/worker-profiles/1/user"})
        EXPECT_EQ(modeOf(cache + made), 0700) << made.toStdString();
}

TEST(Profiles, AProfileThatAnotherUserPlantedOrCanChangeIsNeverUsed)
{
    // Only root may give files to another user id, so every other user skips this test.
    if (::geteuid() != 0)
        GTEST_SKIP() << "planting another user's profile needs root";
    struct Case {
        const char* what;
        std::function<void(const QString& cache)> plant;
        QString planted;  // the profile that must stay as it was, inside the cache folder
    };
    // There are five plantings: another user's office profile, their worker profile, the whole
    // Zozaveved folder being theirs, a link of theirs to their profile, and the user's own profile
    // under a Zozaveved folder that anyone can write.
    const Case cases[] = {
        {"another user's profile folder",
         [](const QString& cache) { plantProfile(cache + "/Zozaveved/office-profile"); },
         "/Zozaveved/office-profile"},
        {"another user's worker profile",
         [](const QString& cache) { plantProfile(cache + "/Zozaveved/worker-profiles/1"); },
         "/Zozaveved/worker-profiles/1"},
        {"another user's folder of every profile",
         [](const QString& cache) {
             plantProfile(cache + "/Zozaveved/office-profile");
             // Here the folder holding every profile belongs to Nobody as well, not just the
             // profile inside it.
             ASSERT_EQ(::chown(QFile::encodeName(cache + "/Zozaveved").constData(), Nobody, Nobody), 0);
         },
         "/Zozaveved/office-profile"},
        {"another user's link to their profile",
         [](const QString& cache) {
             plantProfile(cache + "/theirs");
             QDir().mkpath(cache + "/Zozaveved");
             ::chmod(QFile::encodeName(cache + "/Zozaveved").constData(), 0700);
             ASSERT_TRUE(QFile::link(cache + "/theirs", cache + "/Zozaveved/office-profile"));
             // lchown changes the owner of the link itself, not of the profile it leads to.
             ASSERT_EQ(::lchown(QFile::encodeName(cache + "/Zozaveved/office-profile").constData(), Nobody, Nobody),
                       0);
         },
         "/theirs"},
        {"a folder of profiles that others can write",
         [](const QString& cache) {
             // Every file here is the user's own. Only mode 0777 on the Zozaveved folder, set
             // next, makes this case hostile.
             QDir().mkpath(cache + "/Zozaveved/office-profile/user");
             writeFile(cache + "/Zozaveved/office-profile/user/registrymodifications.xcu", "planted");
             ::chmod(QFile::encodeName(cache + "/Zozaveved").constData(), 0777);
         },
         "/Zozaveved/office-profile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cache folder is shared, as /tmp is: anyone may create in it.
        const QString cache = TestEnvironment::newFolder("shared-cache");
        ::chmod(QFile::encodeName(cache).constData(), 01777);
        c.plant(cache);
        makeOneAndABatch(cache);
        // Nothing in the planted profile was read into an office: the office writes there first.
        EXPECT_EQ(filesIn(cache + c.planted), QStringList({"user"}));
        EXPECT_EQ(filesIn(cache + c.planted + "/user"), QStringList({"registrymodifications.xcu"}));
        EXPECT_EQ(contentOf(cache + c.planted + "/user/registrymodifications.xcu"), "planted");
    }
}

TEST(OutputFolder, OneThatOthersCouldMeddleWithIsRefusedBeforeTheOffice)
{
    const QString folder = TestEnvironment::newFolder("meddled");
    writeFile(folder + "/two.csv", numberedRows(2));
    QDir().mkpath(folder + "/open");
    ::chmod(QFile::encodeName(folder + "/open").constData(), 0777);
    QDir().mkpath(folder + "/theirs");
    ASSERT_TRUE(QFile::link(folder + "/theirs", folder + "/their-link"));
    // Without root the link belongs to the user and is an ordinary link, so its case is only added
    // when running as root.
    const bool asRoot = ::geteuid() == 0;
    if (asRoot)
        ASSERT_EQ(::lchown(QFile::encodeName(folder + "/their-link").constData(), Nobody, Nobody), 0);
    struct Case {
        QString out;
        QString message;
    };
    QList<Case> cases = {{folder + "/open", "zozaveved-make: Cannot write into the folder " + folder
                                                + "/open: others can write into it, so they could replace the "
                                                  "invitations in it.\n"}};
    if (asRoot)
        cases.append({folder + "/their-link", "zozaveved-make: Cannot write into the folder " + folder
                                                  + "/their-link: it is a link that belongs to nobody.\n"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out.toStdString());
        // No office: the refusal comes first all the same.
        const CommandRun run = make({"--batch", folder + "/two.csv", "--out-dir", c.out},
                                    {{"ZOZAVEVED_OFFICE_DIR", "/nonexistent"}});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors, c.message);
    }
    // Neither the open folder nor the folder the link leads to received an invitation.
    EXPECT_EQ(filesIn(folder + "/open"), QStringList());
    EXPECT_EQ(filesIn(folder + "/theirs"), QStringList());
}
