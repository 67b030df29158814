// zozaveved-make refusing what it must not do: wrong input, hostile targets, a full disk, no office.
#include "MakeCommandRun.h"
#include "core/invitation/DetailTable.h"
#include "core/invitation/WeddingDetails.h"
#include "support/AwkwardValues.h"
#include "support/DocumentText.h"
#include "support/OverflowMarks.h"
#include "support/PdfReader.h"
#include "support/SampleWedding.h"
#include "support/SharedOffice.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "support/Tmpfs.h"
#include "support/WeddingSets.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>
#include <QXmlStreamReader>
#include <csignal>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

TEST(MakeCommand, WrongInputIsReportedWithoutTouchingTheOffice)
{
    const QString folder = TestEnvironment::newFolder("wrong");
    writeFile(folder + "/bad.csv",
              "Bride's Name,Groom's Name,Bride's Parent,Groom's Parent,Wedding Date,Wedding Year,"
              "Wedding Time,Wedding Location\r\n"
              "a,b,c,d,e,f,g,h\r\n\"multi\r\nline\",b,c,d,e,f,g,h\r\na,b\"c,c,d,e,f,g,h\r\n");

    const CommandRun malformed = make({"--batch", folder + "/bad.csv", "--out-dir", folder + "/out"});
    EXPECT_EQ(malformed.exitCode, 1);
    EXPECT_TRUE(malformed.errors.contains("bad.csv, line 5: a quote inside a field")) << malformed.errors.toStdString();
    // The CSV is read and checked whole before the output folder is created.
    EXPECT_FALSE(QFileInfo::exists(folder + "/out"));

    const CommandRun missing = make({"--batch", folder + "/none.csv", "--out-dir", folder + "/out"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.errors.contains("Cannot read " + folder + "/none.csv")) << missing.errors.toStdString();

    const CommandRun usage = make({"--sample", "--colour", "red", "-o", folder + "/a.doc"});
    // An unknown option is a usage error and exits with 2, while bad input and unreadable files
    // exit with 1.
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_TRUE(usage.errors.startsWith("zozaveved-make: Unknown option --colour.\n")) << usage.errors.toStdString();

    const CommandRun noOutput = make({"--sample"});
    EXPECT_EQ(noOutput.exitCode, 2);
    EXPECT_TRUE(noOutput.errors.contains("Missing -o")) << noOutput.errors.toStdString();
    // None of the four runs wrote anything: there is no out folder and no a.doc.
    EXPECT_EQ(filesIn(folder), QStringList({"bad.csv"}));
}

TEST(MakeCommand, AnOfficeThatCannotBeLoadedIsReported)
{
    const QString folder = TestEnvironment::newFolder("no-office");
    const CommandRun run = make({"--sample", "-o", folder + "/a.doc"}, {{"ZOZAVEVED_OFFICE_DIR", "/nonexistent"}});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.startsWith("zozaveved-make: The office engine could not be loaded from /nonexistent."))
        << run.errors.toStdString();
    // The message names the environment variable that chooses where the office is loaded from.
    EXPECT_TRUE(run.errors.contains("ZOZAVEVED_OFFICE_DIR")) << run.errors.toStdString();
    // A failed load leaves neither output files nor temporary files.
    EXPECT_EQ(filesIn(folder), QStringList());
    EXPECT_EQ(filesIn(run.temp), QStringList());
}

TEST(MakeCommand, UnwritableOutputLeavesNoPartialFileAndKeepsTheOldOne)
{
    const QString folder = TestEnvironment::newFolder("unwritable");
    const QByteArray old = "the invitation made yesterday";
    writeFile(folder + "/keep.doc", old);

    // No such folder.
    const CommandRun nowhere = make({"--sample", "-o", folder + "/missing/a.doc"});
    EXPECT_EQ(nowhere.exitCode, 1);
    EXPECT_TRUE(nowhere.errors.contains("Cannot write " + folder + "/missing/a.doc")) << nowhere.errors.toStdString();

    // The picture cannot be written: the document is not replaced either.
    const CommandRun noPicture = make({"--sample", "-o", folder + "/keep.doc", "--preview", folder + "/missing/a.png"});
    // Picture and document are given together, and a failure on either leaves keep.doc as it was,
    // checked further down.
    EXPECT_EQ(noPicture.exitCode, 1);
    EXPECT_TRUE(noPicture.errors.contains("Cannot write " + folder + "/missing/a.png")) << noPicture.errors.toStdString();

    // The disk takes no more than 300 KB a file: the bitmap picture, megabytes, cannot be
    // written whole.
    const CommandRun full = make({"--sample", "-o", folder + "/keep.doc", "--preview", folder + "/keep.bmp"}, {}, [] {
        // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with an error instead of ending
        // the process, so the command can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        // 300 * 1024 = 307200 bytes as both the soft and the hard limit. The test expects the
        // failure on keep.bmp, not on the document.
        const rlimit limit{300 * 1024, 300 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    ASSERT_TRUE(full.finished) << full.errors.toStdString();
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_TRUE(full.errors.contains("Cannot write " + folder + "/keep.bmp")) << full.errors.toStdString();

    // After all three failures the folder holds only the old document, byte for byte: no partial
    // picture and no replacement.
    EXPECT_EQ(filesIn(folder), QStringList({"keep.doc"}));
    EXPECT_EQ(contentOf(folder + "/keep.doc"), old);

    // A folder the user may not write to; root may write anywhere, so it is tried only by others.
    if (geteuid() != 0) {
        // The owner keeps only read and search, so no new file, temporary or final, can be created
        // in the folder.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        const CommandRun readOnly = make({"--sample", "-o", folder + "/keep.doc"});
        // Write permission is restored as soon as the run ends, before any check.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(readOnly.exitCode, 1);
        EXPECT_TRUE(readOnly.errors.contains("Cannot write")) << readOnly.errors.toStdString();
        EXPECT_EQ(filesIn(folder), QStringList({"keep.doc"}));
        EXPECT_EQ(contentOf(folder + "/keep.doc"), old);
    }
}

TEST(MakeCommand, HostileTargetsAreRefusedAndWhatTheyLeadToStaysAsItWas)
{
    const QString folder = TestEnvironment::newFolder("hostile");
    // The victim is the user's own file that the planted links lead to. Each case rewrites it and
    // then requires it unchanged.
    const QString victim = folder + "/notes.txt";
    const bool root = geteuid() == 0;
    // sub must exist for sub/../a.doc to resolve to a.doc, and shared is the batch's output folder
    // holding a planted link.
    QDir().mkpath(folder + "/sub");
    QDir().mkpath(folder + "/shared");
    writeFile(folder + "/a.doc", "old");
    // to-a.doc is a symbolic link and hard.doc a hard link to a.doc, so all three name one file.
    ASSERT_TRUE(QFile::link(folder + "/a.doc", folder + "/to-a.doc"));
    ASSERT_EQ(::link(QFile::encodeName(folder + "/a.doc").constData(), QFile::encodeName(folder + "/hard.doc").constData()), 0);
    // Links another user planted: one in a folder the user writes into, one in the batch's
    // output folder, both leading to the user's own notes.
    for (const QString& planted : {folder + "/invite.doc", folder + "/shared/invitation-001.doc"}) {
        ASSERT_TRUE(QFile::link(victim, planted));
        if (root)
            ASSERT_EQ(::lchown(QFile::encodeName(planted).constData(), 65534, gid_t(-1)), 0);
    }
    writeFile(folder + "/one.csv", Header + "Ann,b,c,d,e,f,g,h\n");
    struct Case {
        const char* what;
        QStringList arguments;
        bool needsRoot;
        int exitCode;
        QString message;
    };
    // Planted links exit with 1 and name the owner. Two outputs naming one file, by "..", by a
    // symbolic link or by a hard link, are a usage error with 2.
    const Case cases[] = {
        {"a planted link as -o", {"--sample", "-o", folder + "/invite.doc"}, true, 1,
         "zozaveved-make: Cannot write " + folder + "/invite.doc: it is a symbolic link that belongs to nobody"},
        {"a planted link in the output folder", {"--batch", folder + "/one.csv", "--out-dir", folder + "/shared"}, true, 1,
         "[1/1] invitation-001.doc failed (row from line 2): Cannot write " + folder
             + "/shared/invitation-001.doc: it is a symbolic link that belongs to nobody"},
        {"the PDF over the document by ..", {"-o", folder + "/a.doc", "--pdf", folder + "/sub/../a.doc"}, false, 2,
         "cannot be the same file"},
        {"the PDF over the document by a link", {"-o", folder + "/a.doc", "--pdf", folder + "/to-a.doc"}, false, 2,
         "cannot be the same file"},
        {"the PDF over the document by a hard link", {"-o", folder + "/a.doc", "--pdf", folder + "/hard.doc"}, false, 2,
         "cannot be the same file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !root)
            continue;  // only root can plant a link that belongs to someone else
        // Rewritten before each run, so every case starts from the same notes.
        writeFile(victim, "my notes");
        const CommandRun run = make(c.arguments);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
        EXPECT_EQ(contentOf(victim), "my notes");
        EXPECT_EQ(contentOf(folder + "/a.doc"), "old");
        // Each refused run also leaves its work folder empty.
        EXPECT_EQ(filesIn(run.temp), QStringList());
    }
    // No case created a file: the listing is exactly what the setup made.
    EXPECT_EQ(filesIn(folder), QStringList({"a.doc", "hard.doc", "invite.doc", "notes.txt", "one.csv", "shared", "sub",
                                            "to-a.doc"}));
}

TEST(MakeCommand, AFullDiskLeavesNoNewPictureBesideTheOldDocumentAndSaysWhy)
{
    // Room for the document but not for its picture as well.
    const QString disk = TestEnvironment::newFolder("small-disk");
    // A 300k tmpfs gives a real "No space left on device". Where mounting is not allowed the test
    // is skipped.
    if (!mountTmpfs(disk, "size=300k"))
        GTEST_SKIP() << "mounting is not permitted here";
    writeFile(disk + "/keep.doc", "the invitation made yesterday");
    const CommandRun full = make({"--sample", "-o", disk + "/keep.doc", "--preview", disk + "/keep.png"});
    // The listing and the content are read before unmounting, since the tmpfs contents vanish with
    // it.
    const QStringList left = filesIn(disk);
    const QByteArray kept = contentOf(disk + "/keep.doc");
    QProcess::execute("umount", {disk});
    ASSERT_TRUE(full.finished);
    EXPECT_EQ(full.exitCode, 1);
    // The whole error is this one line. The old document survives and no partial keep.png remains.
    EXPECT_EQ(full.errors, "zozaveved-make: Cannot write " + disk + "/keep.png: No space left on device\n");
    EXPECT_EQ(left, QStringList({"keep.doc"}));
    EXPECT_EQ(kept, "the invitation made yesterday");
    EXPECT_EQ(filesIn(full.temp), QStringList());

    // The file-size limit, with SIGXFSZ as the shell leaves it: a message, not a killed run.
    const QString folder = TestEnvironment::newFolder("limit");
    // Only the limit is set, 100 * 1024 = 102400 bytes, leaving SIGXFSZ at its default action of
    // ending the process. The test still requires a finished run with exit code 1 and "File too
    // large".
    const CommandRun limited = make({"--sample", "-o", folder + "/a.doc"}, {}, [] {
        const rlimit limit{100 * 1024, 100 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    ASSERT_TRUE(limited.finished) << limited.errors.toStdString();
    EXPECT_EQ(limited.exitCode, 1);
    EXPECT_TRUE(limited.errors.contains("File too large")) << limited.errors.toStdString();
    // No partial a.doc is left behind.
    EXPECT_EQ(filesIn(folder), QStringList());
    EXPECT_EQ(filesIn(limited.temp), QStringList());
}

TEST(MakeCommand, ControlCharactersAreRefusedAndNeverSentToTheTerminal)
{
    const QString folder = TestEnvironment::newFolder("controls");
    writeFile(folder + "/bell.csv", Header + "Ann,b,c,d,e,f,g,h\nAnn,b,c,d,e,Twenty\aTwenty,g,h\n");
    // The file name's % signs must reach the message as typed, not be read as format codes.
    writeFile(folder + "/few%3cols%2.csv", Header + "a,b\n");
    // A header cell ends in an escape sequence. The message must show it as the text \x1b, never
    // as the raw byte.
    writeFile(folder + "/escape.csv", "Bride's Name\x1b[31m,Groom's Name\n");
    struct Case {
        const char* what;
        QStringList arguments;
        QString message;
    };
    const Case cases[] = {
        {"an option", {"--sample", "--groom-name", QString("Jer") + QChar(3) + "emy", "-o", folder + "/a.doc"},
         "zozaveved-make: \"Groom's Name\" holds the control character U+0003 at character 4"},
        {"a CSV value", {"--batch", folder + "/bell.csv", "--out-dir", folder + "/out"},
         "zozaveved-make: " + folder + "/bell.csv, line 3: row 2: \"Wedding Year\" holds the control character U+0007"},
        {"a %-sign in the file's name", {"--batch", folder + "/few%3cols%2.csv", "--out-dir", folder + "/out"},
         "zozaveved-make: " + folder + "/few%3cols%2.csv, line 2: 2 fields where the header has 8.\n"},
        {"an escape sequence in a header", {"--batch", folder + "/escape.csv", "--out-dir", folder + "/out"},
         "unknown column \"Bride's Name\\x1b[31m\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CommandRun run = make(c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
        // No run may print a raw escape character, whatever its input held.
        EXPECT_FALSE(run.errors.contains(QChar(0x1b)));
    }
    // No case left an output folder or a.doc.
    EXPECT_EQ(filesIn(folder), QStringList({"bell.csv", "escape.csv", "few%3cols%2.csv"}));
}

TEST(MakeCommand, TheOfficeAndTheOutputFolderAreCheckedBeforeTheFirstInvitation)
{
    const QString folder = TestEnvironment::newFolder("checked-first");
    writeFile(folder + "/two.csv", Header + "One,b,c,d,e,f,g,h\nTwo,b,c,d,e,f,g,h\n");

    // No office: no output folder either.
    const CommandRun noOffice = make({"--batch", folder + "/two.csv", "--out-dir", folder + "/out"},
                                     {{"ZOZAVEVED_OFFICE_DIR", "/nonexistent"}});
    EXPECT_EQ(noOffice.exitCode, 1);
    // The office is loaded before the output folder is created, so no out folder exists after the
    // failure.
    EXPECT_FALSE(QFileInfo::exists(folder + "/out"));

    // Set but empty is not set: the usual office is found.
    const CommandRun emptyChoice = make({"--sample", "-o", folder + "/a.doc"}, {{"ZOZAVEVED_OFFICE_DIR", ""}});
    EXPECT_EQ(emptyChoice.exitCode, 0) << emptyChoice.errors.toStdString();

    // The office cannot keep its profile: said, and nothing is left behind.
    writeFile(folder + "/not-a-folder", "");
    // XDG_CACHE_HOME names a plain file, so no profile folder below it can be created.
    const CommandRun noProfile = make({"--sample", "-o", folder + "/b.doc"}, {{"XDG_CACHE_HOME", folder + "/not-a-folder"}});
    ASSERT_TRUE(noProfile.finished);
    EXPECT_EQ(noProfile.exitCode, 1);
    EXPECT_TRUE(noProfile.errors.startsWith("zozaveved-make: The office engine cannot keep its profile: the folder "
                                            + folder + "/not-a-folder/Zozaveved/office-profile/user cannot be created."))
        << noProfile.errors.toStdString();
    // This failure, too, leaves the work folder empty.
    EXPECT_EQ(filesIn(noProfile.temp), QStringList());

    // An output folder that takes no files is found before the first invitation is made
    // (read-only, since root may write into any folder).
    const QString readOnly = folder + "/read-only";
    QDir().mkpath(readOnly);
    // A read-only tmpfs refuses writes even to root. Without the mount, removing write permission
    // only stops other users, so a root run without the mount skips the check.
    const bool mounted = mountTmpfs(readOnly, "ro,size=64k");
    if (!mounted)
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    if (mounted || geteuid() != 0) {
        const CommandRun unwritable = make({"--batch", folder + "/two.csv", "--out-dir", readOnly});
        EXPECT_EQ(unwritable.exitCode, 1);
        // The message is exact, and it comes before any invitation or output file is made.
        EXPECT_EQ(unwritable.errors,
                  "zozaveved-make: Cannot write into the folder " + readOnly + ": it does not let you create files.\n");
    }
    if (mounted)
        QProcess::execute("umount", {readOnly});
    // Write permission is restored in every case, on the underlying folder too once the tmpfs is
    // unmounted.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // a.doc from the run with the empty variable is the only product, and b.doc was never left
    // behind.
    EXPECT_EQ(filesIn(folder), QStringList({"a.doc", "not-a-folder", "read-only", "two.csv"}));
}
