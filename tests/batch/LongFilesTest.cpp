// Details files of any size: read as a stream, with memory that stays flat, and a row that
// never ends refused with its line.
#include "MakeCommandRun.h"
#include "support/ChildProcesses.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

TEST(LongFiles, ARowThatNeverEndsIsRefusedWithItsLine)
{
    const QString folder = TestEnvironment::newFolder("endless");
    QByteArray longRow = numberedRows(2) + "\"";
    longRow += QByteArray(2 << 20, 'a');
    writeFile(folder + "/long-row.csv", longRow);
    writeFile(folder + "/long-field.csv", numberedRows(3) + QByteArray(2 << 20, 'b') + ",b,c,d,e,f,g,h\n");
    struct Case {
        QString file;
        QString message;
    };
    const Case cases[] = {
        {"/dev/zero", "zozaveved-make: /dev/zero, line 1: the row is longer than 1 MB; no invitation holds so much text.\n"},
        {folder + "/long-row.csv",
         "zozaveved-make: " + folder + "/long-row.csv, line 4: the row is longer than 1 MB; no invitation holds so much text.\n"},
        {folder + "/long-field.csv",
         "zozaveved-make: " + folder + "/long-field.csv, line 5: the row is longer than 1 MB; no invitation holds so much text.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const CommandRun run = make({"--batch", c.file, "--out-dir", folder + "/out"});
        EXPECT_EQ(run.exitCode, 1);
        // The errors must equal the message exactly, so nothing else may be written to them.
        EXPECT_EQ(run.errors, c.message);
        EXPECT_FALSE(QFileInfo::exists(folder + "/out"));
    }
}

TEST(LongFiles, MemoryStaysFlatWhateverTheFilesSize)
{
    // 200 MB of rows, the last of them wrong: every row is read and checked before the first
    // invitation, and the wrong one is found without the office.
    const QString folder = TestEnvironment::newFolder("huge");
    const QString path = folder + "/huge.csv";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Header);
        QByteArray rows;
        for (int row = 0; row < 10000; ++row)
            rows += QString("Bride %1 Smith-Jones,Groom %1 Brown,Mr. and Mrs. Smith,Mr. and Mrs. Brown,Saturday the "
                            "Twenty-First of June,2031,Eleven o'clock in the morning,St. Mary's Church in Springfield\n")
                        .arg(row)
                        .toUtf8();
        // 200 << 20 is 200 MiB. Blocks of 10000 rows are written until the file reaches that size.
        while (file.size() < 200 << 20)
            ASSERT_EQ(file.write(rows), rows.size());
        // The last row has two fields, the wrong one the command must find at the end.
        file.write("a,b\n");
    }
    QProcess command;
    command.setProcessEnvironment(commandEnvironment(TestEnvironment::newFolder("temp")));
    command.start(ZOZAVEVED_MAKE, {"--batch", path, "--out-dir", folder + "/out"});
    ASSERT_TRUE(command.waitForStarted());
    qint64 peak = 0;
    // Samples the command's peak memory every 50 ms until it exits, keeping the largest value.
    while (command.state() == QProcess::Running) {
        peak = qMax(peak, peakMemoryOf(command.processId()));
        command.waitForFinished(50);
    }
    EXPECT_EQ(command.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(command.readAllStandardError()).contains("2 fields where the header has 8"));
    EXPECT_GT(peak, 0);
    // 100 * 1024 kB is 100 MiB, half the file, so the command cannot have held the whole file in
    // memory.
    EXPECT_LT(peak, 100 * 1024) << "kB";
    // Removes the 200 MB file, so it does not stay behind after the test.
    QFile::remove(path);
}
