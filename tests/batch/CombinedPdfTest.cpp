// The combined PDF of a batch: written whole or not at all, never over the batch's own files,
// and with a few files open however many pages it has.
#include "MakeCommandRun.h"
#include "support/PdfReader.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "support/Tmpfs.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

TEST(CombinedPdf, NeverReplacesTheDetailsFileOrAFileOfTheBatch)
{
    const QString folder = TestEnvironment::newFolder("combined-refused");
    const QByteArray csv = numberedRows(3);
    writeFile(folder + "/details.csv", csv);
    QDir().mkpath(folder + "/out");
    writeFile(folder + "/out/invitation-002.doc", "an old invitation");
    ASSERT_TRUE(QFile::link(folder + "/details.csv", folder + "/link-to-details.pdf"));
    ASSERT_EQ(::link(QFile::encodeName(folder + "/details.csv").constData(),
                     QFile::encodeName(folder + "/hard-link.pdf").constData()),
              0);
    struct Case {
        const char* what;
        QString combined;
        QStringList more;
        QString message;
    };
    const Case cases[] = {
        {"the details file", folder + "/details.csv", {}, "--combined-pdf " + folder + "/details.csv is the details file"},
        {"the details file by a link", folder + "/link-to-details.pdf", {},
         "--combined-pdf " + folder + "/link-to-details.pdf is the details file"},
        {"the details file by a hard link", folder + "/hard-link.pdf", {},
         "--combined-pdf " + folder + "/hard-link.pdf is the details file"},
        {"a row's document", folder + "/out/invitation-002.doc", {},
         "--combined-pdf " + folder + "/out/invitation-002.doc is " + folder + "/out/invitation-002.doc, which the "
             "batch writes for row 2"},
        {"a row's PDF by another route", folder + "/out/../out/invitation-003.pdf", {"--pdfs"},
         "which the batch writes for row 3"},
        {"a row's picture", folder + "/out/invitation-001.png", {"--previews"}, "which the batch writes for row 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CommandRun run = make(QStringList{"--batch", folder + "/details.csv", "--out-dir", folder + "/out",
                                                "--combined-pdf", c.combined}
                                    + c.more);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.startsWith("zozaveved-make: ")) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains("it would be replaced.")) << run.errors.toStdString();
        // Refused before the first invitation: the office was never loaded.
        EXPECT_FALSE(run.errors.contains("[1/3]")) << run.errors.toStdString();
        EXPECT_EQ(contentOf(folder + "/details.csv"), csv);
        EXPECT_EQ(filesIn(folder + "/out"), QStringList({"invitation-002.doc"}));
        EXPECT_EQ(contentOf(folder + "/out/invitation-002.doc"), "an old invitation");
    }
}

TEST(CombinedPdf, AFullDiskKeepsTheOldOneAndSaysWhy)
{
    const QString folder = TestEnvironment::newFolder("combined-full");
    writeFile(folder + "/details.csv", numberedRows(6));
    const QString small = folder + "/small";
    QDir().mkpath(small);
    if (!mountTmpfs(small, "size=24k"))
        GTEST_SKIP() << "mounting a small file system is not permitted here";
    writeFile(small + "/all.pdf", "the old combined PDF");
    const CommandRun run = make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out", "--combined-pdf",
                                 small + "/all.pdf"});
    const QStringList left = filesIn(small);
    const QByteArray kept = contentOf(small + "/all.pdf");
    unmount(small);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("Cannot write " + small + "/all.pdf: No space left on device"))
        << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains("pages")) << run.errors.toStdString();
    EXPECT_EQ(kept, "the old combined PDF");
    EXPECT_EQ(left, QStringList({"all.pdf"}));
}

TEST(CombinedPdf, HoldsAFewFilesOpenWhateverItsSize)
{
    // More pages than the command may open files: one file a page would fail.
    constexpr int Rows = 90;
    constexpr rlim_t OpenFiles = 64;
    const QString folder = TestEnvironment::newFolder("combined-many");
    writeFile(folder + "/details.csv", numberedRows(Rows));
    const CommandRun run = make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out", "--pdfs",
                                 "--combined-pdf", folder + "/all.pdf", "--jobs", "2"},
                                {}, [] {
                                    const rlimit limit{OpenFiles, OpenFiles};
                                    ::setrlimit(RLIMIT_NOFILE, &limit);
                                });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.endsWith(folder + "/all.pdf: 90 pages\n")) << run.errors.toStdString();
    const PdfFacts pdf = readPdf(folder + "/all.pdf");
    expectPrintablePdf(pdf, Rows);
    // In row order: each bride's name comes before the next one's.
    qsizetype at = 0;
    for (int row = 1; row <= Rows; ++row) {
        const qsizetype found = pdf.text.indexOf(QString("Bride %1x").arg(row), at);
        ASSERT_GE(found, at) << "row " << row;
        at = found;
    }
}
