// The combined PDF of a batch: written whole or not at all, never over the batch's own files,
// in row order, and with a few files open however many pages it has.
#include "MakeCommandRun.h"
#include "base/Failure.h"
#include "core/invitation/CombinedPdf.h"
#include "support/PdfReader.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "support/Tmpfs.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// Each of `count` numbered texts ("Bride %1x": the x keeps 1 from matching 10) comes after
// the one before.
void expectInOrder(const QString& text, const QString& numbered, int count)
{
    qsizetype at = 0;
    for (int n = 1; n <= count; ++n) {
        const qsizetype found = text.indexOf(numbered.arg(n), at);
        // indexOf gives -1 when the text is missing from `at` onward, which is below any `at`, so
        // a missing number and one out of order both fail here. ASSERT only returns from this
        // helper and stops at the first bad number. Example: with count 3, "Bride 2x" is searched
        // from where "Bride 1x" was found, then "Bride 3x" from there.
        ASSERT_GE(found, at) << numbered.arg(n).toStdString();
        at = found;
    }
}

// A US Letter landscape page with one line of text, as the office writes an invitation's PDF.
void writeLetterPage(const QString& path, const QString& text)
{
    // The painter is declared after the writer, so it is destroyed first and ends the painting
    // before the writer goes.
    QPdfWriter writer(path);
    // With no margins the painter's coordinates start at the corner of the landscape Letter sheet.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF()));
    QPainter painter(&writer);
    painter.setFont(QFont("Liberation Serif", 24));
    // The point is in the writer's device units, not in typographic points.
    painter.drawText(QPointF(1000, 1000), text);
}

// The files this process has open.
rlim_t openFiles()
{
    // Each entry of /proc/self/fd is one open descriptor. QDir::System is needed because the
    // entries are symbolic links, and those to pipes or sockets lead to no file and would
    // otherwise be left out.
    return rlim_t(QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

// Lowers the number of files the process may open, until it goes.
class OpenFilesLimit {
public:
    // Only the soft limit is lowered. An unprivileged process may raise it again up to the hard
    // limit, which the destructor relies on.
    explicit OpenFilesLimit(rlim_t files)
    {
        ::getrlimit(RLIMIT_NOFILE, &mBefore);
        // The hard limit is kept, because a lowered hard limit could not be raised back without
        // privilege.
        const rlimit lowered{files, mBefore.rlim_max};
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    // Restores the saved limits, so later tests run with the limit the process started with.
    ~OpenFilesLimit() { ::setrlimit(RLIMIT_NOFILE, &mBefore); }

private:
    // The soft and hard limits from before the constructor lowered them.
    rlimit mBefore{};
};

}  // namespace

// Each case points --combined-pdf at a file that the batch reads or would write. The command must
// exit with 1 and leave the details file and the out folder as they were.
TEST(CombinedPdf, NeverReplacesTheDetailsFileOrAFileOfTheBatch)
{
    const QString folder = TestEnvironment::newFolder("combined-refused");
    const QByteArray csv = numberedRows(3);
    writeFile(folder + "/details.csv", csv);
    QDir().mkpath(folder + "/out");
    writeFile(folder + "/out/invitation-002.doc", "an old invitation");
    // The symbolic link, and below it the hard link, reach the details file under a .pdf name.
    // Refusing them shows that the check does not rest on the path text or the extension.
    ASSERT_TRUE(QFile::link(folder + "/details.csv", folder + "/link-to-details.pdf"));
    // ::link makes the hard link, since QFile::link makes a symbolic one. encodeName gives the
    // path as the file system's bytes.
    ASSERT_EQ(::link(QFile::encodeName(folder + "/details.csv").constData(),
                     QFile::encodeName(folder + "/hard-link.pdf").constData()),
              0);
    struct Case {
        const char* what;
        QString combined;
        QStringList more;
        QString message;
    };
    // invitation-002.doc already exists. The row 3 PDF and the row 1 picture do not exist yet and
    // are written only under --pdfs and --previews, so those cases need the check to know which
    // files the extra options add. "/out/../out/" reaches the same file by a different path text.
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
        // Each case runs on the same folder, so a file left by one case would also fail every
        // later case.
        EXPECT_EQ(contentOf(folder + "/details.csv"), csv);
        EXPECT_EQ(filesIn(folder + "/out"), QStringList({"invitation-002.doc"}));
        EXPECT_EQ(contentOf(folder + "/out/invitation-002.doc"), "an old invitation");
    }
}

// A combined PDF that does not fit on its disk must fail with the system's reason and keep the
// file that was there before.
TEST(CombinedPdf, AFullDiskKeepsTheOldOneAndSaysWhy)
{
    const QString folder = TestEnvironment::newFolder("combined-full");
    writeFile(folder + "/details.csv", numberedRows(6));
    const QString small = folder + "/small";
    QDir().mkpath(small);
    // A 24 kB tmpfs holds the short old file but, as the test expects, not six pages. Mounting
    // needs privileges, so the test is skipped where that is refused.
    if (!mountTmpfs(small, "size=24k"))
        GTEST_SKIP() << "mounting a small file system is not permitted here";
    writeFile(small + "/all.pdf", "the old combined PDF");
    const CommandRun run = make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out", "--combined-pdf",
                                 small + "/all.pdf"});
    // The listing and the content are read before unmounting, because afterwards the folder shows
    // the empty directory beneath the mount.
    const QStringList left = filesIn(small);
    const QByteArray kept = contentOf(small + "/all.pdf");
    unmount(small);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("Cannot write " + small + "/all.pdf: No space left on device"))
        << run.errors.toStdString();
    // No "pages" summary, like the one the next test expects on success, may appear after the
    // failure.
    EXPECT_FALSE(run.errors.contains("pages")) << run.errors.toStdString();
    EXPECT_EQ(kept, "the old combined PDF");
    // No partly written file may be left beside the old one.
    EXPECT_EQ(left, QStringList({"all.pdf"}));
}

TEST(CombinedPdf, ThePagesOfEveryRowInRowOrderFromTwoWorkers)
{
    // The command and its office workers within a tight limit of open files.
    constexpr int Rows = 6;
    // The lambda sets 64 as both the soft and the hard limit, so a process under it cannot raise
    // its own limit back.
    constexpr rlim_t OpenFiles = 64;
    const QString folder = TestEnvironment::newFolder("combined-rows");
    writeFile(folder + "/details.csv", numberedRows(Rows));
    const CommandRun run = make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out", "--pdfs",
                                 "--combined-pdf", folder + "/all.pdf", "--jobs", "2"},
                                {}, [] {
                                    const rlimit limit{OpenFiles, OpenFiles};
                                    ::setrlimit(RLIMIT_NOFILE, &limit);
                                });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // On success the last line of the error output names the combined PDF and its page count.
    EXPECT_TRUE(run.errors.endsWith(folder + "/all.pdf: 6 pages\n")) << run.errors.toStdString();
    const PdfFacts pdf = readPdf(folder + "/all.pdf");
    expectPrintablePdf(pdf, Rows);
    // Two workers may finish rows out of order, but the pages must still follow the rows.
    expectInOrder(pdf.text, "Bride %1x", Rows);
}

TEST(CombinedPdf, HoldsAFewFilesOpenWhateverItsSize)
{
    // More parts than the process may still open files: one file open a part would fail.
    constexpr int Parts = 150;
    constexpr rlim_t Headroom = 16;
    const QString folder = TestEnvironment::newFolder("combined-many");
    QStringList parts;
    for (int part = 1; part <= Parts; ++part) {
        // The part number is zero-padded to three digits, for example 7 gives "part-007.pdf".
        parts.append(folder + QString("/part-%1.pdf").arg(part, 3, 10, QChar('0')));
        writeLetterPage(parts.last(), QString("Part %1x").arg(part));
    }
    {
        // The block's scope restores the original limit before readPdf runs below.
        const OpenFilesLimit limit(openFiles() + Headroom);
        // The limit bites: the parts cannot all be open at once.
        std::vector<std::unique_ptr<QFile>> open;
        for (const QString& part : parts) {
            open.push_back(std::make_unique<QFile>(part));
            // The first open that fails shows that the limit has been reached.
            if (!open.back()->open(QIODevice::ReadOnly))
                break;
        }
        EXPECT_LT(open.size(), parts.size());
        // Closes every part again, so CombinedPdf::write starts with the whole headroom.
        open.clear();
        // A Failure is turned into a test failure that carries its description.
        try {
            CombinedPdf::write(parts, folder + "/all.pdf");
        } catch (const Failure& failure) {
            FAIL() << failure.description().toStdString();
        }
    }
    const PdfFacts pdf = readPdf(folder + "/all.pdf");
    expectPrintablePdf(pdf, Parts);
    expectInOrder(pdf.text, "Part %1x", Parts);
}
