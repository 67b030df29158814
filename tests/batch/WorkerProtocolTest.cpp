/*
 * Checks that the worker protocol turns each job and each reply into exactly one
 * newline-terminated line that decodes back to the same values, even when the values hold
 * newlines, quotes, tabs or emoji. Lines that are not protocol lines must decode to no reply and
 * no job, so stray output from a worker is not taken for a message. The BatchProgress case checks
 * that rows finishing out of order are reported once each, in row order. It also checks that
 * counts and collected PDF pages reflect only rows that finished.
 */
#include "batch/BatchProgress.h"
#include "batch/WorkerProtocol.h"
#include "core/invitation/DetailTable.h"

#include <gtest/gtest.h>

namespace {

TEST(WorkerProtocol, AJobCrossesWholeOnOneLine)
{
    // What a CSV field may hold, and file names a shell would not like.
    const QStringList values = {"Line one\nline two", "Tab\there", "\"quoted\" \\ back\\slash",
                                "Ζωή & Ирина 😀", "", "{\"row\": 9}", "100%", "\r\n"};
    WorkerProtocol::Job job;
    job.row = 42;
    for (int i = 0; i < DetailTable::Count; ++i)
        job.details.set(DetailTable::keys()[i], values[i]);
    // The three strings fill the document, picture and pdf paths in that order; the empty pdf path
    // must come back empty, not missing or altered.
    job.files = {"/tmp/a b/invitation-042.doc", "/tmp/\"x\"\n.png", ""};

    const QByteArray line = WorkerProtocol::jobLine(job);
    EXPECT_TRUE(line.endsWith('\n'));
    // One newline, and only at the end: the newlines inside values and file names must be escaped
    // in the encoding.
    EXPECT_EQ(line.count('\n'), 1);
    const std::optional<WorkerProtocol::Job> back = WorkerProtocol::job(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->row, 42);
    EXPECT_EQ(back->details, job.details);
    EXPECT_EQ(back->files.document, job.files.document);
    EXPECT_EQ(back->files.picture, job.files.picture);
    EXPECT_EQ(back->files.pdf, "");
}

TEST(WorkerProtocol, RepliesCrossWholeAndNoiseIsNoReply)
{
    using Kind = WorkerProtocol::Reply::Kind;
    struct Case {
        QByteArray line;
        Kind kind;
        int row;
        QString description;
        QString officeSaid;
    };
    const Case cases[] = {
        {WorkerProtocol::readyLine(), Kind::Ready, 0, "", ""},
        {WorkerProtocol::unavailableLine("No office.", "It said\nso."), Kind::Unavailable, 0, "No office.", "It said\nso."},
        {WorkerProtocol::madeLine(7), Kind::Made, 7, "", ""},
        {WorkerProtocol::failedLine(8, "Cannot write \"a\":\nfull."), Kind::Failed, 8, "Cannot write \"a\":\nfull.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(c.line.count('\n'), 1);
        const std::optional<WorkerProtocol::Reply> reply = WorkerProtocol::reply(c.line);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->kind, c.kind);
        EXPECT_EQ(reply->row, c.row);
        EXPECT_EQ(reply->description, c.description);
        EXPECT_EQ(reply->officeSaid, c.officeSaid);
    }
    // The noise covers plain log text, JSON shapes without the expected fields, and an empty line;
    // each must be rejected by both decoders.
    for (const QByteArray noise : {QByteArray("warning: something\n"), QByteArray("{}\n"), QByteArray("{\"row\":1}\n"),
                                   QByteArray("[1,2]\n"), QByteArray("")}) {
        EXPECT_FALSE(WorkerProtocol::reply(noise)) << noise.toStdString();
        EXPECT_FALSE(WorkerProtocol::job(noise)) << noise.toStdString();
    }
}

TEST(BatchProgress, SaysEveryRowOnceInRowOrderHoweverTheyFinish)
{
    // Each Row holds the output name, its extra files, the CSV line the row came from and its PDF
    // page; line numbers skip because of the header and the layout of the test data.
    const QList<BatchProgress::Row> rows = {{"invitation-001.doc", {"invitation-001.png"}, 2, "/w/1.pdf"},
                                            {"invitation-002.doc", {"invitation-002.png"}, 3, "/w/2.pdf"},
                                            {"invitation-003.doc", {"invitation-003.png"}, 5, "/w/3.pdf"},
                                            {"invitation-004.doc", {"invitation-004.png"}, 6, "/w/4.pdf"}};
    QStringList said;
    BatchProgress progress(
        4, [&rows](int row) { return rows[row - 1]; }, [&said](const QString& line) { said.append(line); });
    // Row 2 finishing first is held back, because nothing may be said before row 1.
    progress.finished(2, "Too long.");
    EXPECT_EQ(said, QStringList());  // row 1 is still being made
    progress.finished(1, {});
    progress.finished(1, "a second report of a row is ignored");
    EXPECT_EQ(said, QStringList({"[1/4] invitation-001.doc invitation-001.png",
                                 "[2/4] invitation-002.doc failed (row from line 3): Too long."}));
    // Row 4 stays held because row 3 has not finished.
    progress.finished(4, {});
    EXPECT_EQ(said.size(), 2);
    // Interrupted with row 3 never made: row 4 is still said.
    progress.sayTheRest();
    EXPECT_EQ(said.last(), "[4/4] invitation-004.doc invitation-004.png");
    // Three rows finished (1, 2 and 4), one of them failed, and only the pages of rows 1 and 4,
    // which succeeded, are kept.
    EXPECT_EQ(progress.finishedCount(), 3);
    EXPECT_EQ(progress.failedCount(), 1);
    EXPECT_EQ(progress.pages(), QStringList({"/w/1.pdf", "/w/4.pdf"}));
}

}  // namespace
