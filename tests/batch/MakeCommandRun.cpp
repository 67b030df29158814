/*
 * Runs zozaveved-make as a child process and checks what it leaves behind. make() starts from
 * commandEnvironment(), which gives the run a home inside the test root, its own temporary folder
 * and no display. It adds the caller's variables over that environment, waits for the command to
 * end and returns its exit status, exit code and standard error in a CommandRun. The expect
 * helpers then inspect the text or pictures the command wrote, while csvRow, numberedRows and
 * Header build the details files given to --batch.
 */
#include "MakeCommandRun.h"

#include "support/TestEnvironment.h"

#include <QImage>
#include <QProcess>
#include <algorithm>
#include <QRegularExpression>
#include <gtest/gtest.h>

const QStringList SamplePhrases = {"Bride's Parents", "Bride’s Parents", "Bride's Name", "Bride’s Name",
                                   "Groom's Name",    "Groom’s Name",    "Groom's Parents", "Groom’s Parents",
                                   "Saturday the Twenty-First of June", "Two thousand and [Year]",
                                   "Eleven O'clock in the morning", "Eleven O’clock in the morning",
                                   "Location City, State", "Twenty-First", "morning"};

const char* const CutInstruction = "Cut along dotted line (US Size  5x7 inches)";

const QByteArray Header = "Bride's Name,Groom's Name,Bride's Parent,Groom's Parent,Wedding Date,Wedding Year,"
                          "Wedding Time,Wedding Location\n";

QProcessEnvironment commandEnvironment(const QString& temp)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The command needs no display: it is a console program.
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(variable);
    environment.insert("HOME", TestEnvironment::root() + "/home");
    // TEMP and TMPDIR name the same per-run folder, so whichever one is read, temporary files land
    // where a test can check that they were removed.
    environment.insert("TEMP", temp);
    environment.insert("TMPDIR", temp);
    return environment;
}

CommandRun make(const QStringList& arguments, const QMap<QString, QString>& variables,
                const std::function<void()>& inChild)
{
    CommandRun run;
    run.temp = TestEnvironment::newFolder("temp");
    QProcessEnvironment environment = commandEnvironment(run.temp);
    for (auto it = variables.begin(); it != variables.end(); ++it)
        environment.insert(it.key(), it.value());
    QProcess command;
    command.setProcessEnvironment(environment);
    if (inChild)
        command.setChildProcessModifier(inChild);
    // A fault asked for through the environment needs the command's test build.
    const bool hooked = std::any_of(variables.keyBegin(), variables.keyEnd(),
                                    [](const QString& name) { return name.startsWith("ZOZAVEVED_TEST_"); });
    command.start(hooked ? ZOZAVEVED_MAKE_WITH_TEST_HOOKS : ZOZAVEVED_MAKE, arguments);
    // Waits at most 300000 ms, five minutes. A run ended by a signal has CrashExit status, so
    // finished is then false.
    command.waitForFinished(300000);
    run.finished = command.exitStatus() == QProcess::NormalExit;
    run.exitCode = command.exitCode();
    run.errors = QString::fromUtf8(command.readAllStandardError());
    return run;
}

void expectEachTwice(const QString& text, const QStringList& values)
{
    for (const QString& value : values)
        EXPECT_EQ(text.count(value), 2) << "value: " << value.toStdString() << "\n" << text.toStdString();
}

void expectAPicture(const QString& path)
{
    QImage picture(path);
    ASSERT_FALSE(picture.isNull()) << path.toStdString();
    EXPECT_EQ(picture.width(), 1584);
    // Integer arithmetic, multiplied first so it stays exact: 1584 * 12240 / 15840 = 1224.
    EXPECT_EQ(picture.height(), 1584 * 12240 / 15840);
    // 288 dots per inch expressed per metre, about 11338.6, within one dot.
    EXPECT_NEAR(picture.dotsPerMeterX(), 288 / 0.0254, 1);
    // Something is drawn: the frames are amber, far from white.
    int coloured = 0;
    // Samples every eighth pixel each way, 198 by 153 samples; more than 500 of them must be
    // darker than gray level 200.
    for (int y = 0; y < picture.height(); y += 8)
        for (int x = 0; x < picture.width(); x += 8)
            coloured += qGray(picture.pixel(x, y)) < 200;
    EXPECT_GT(coloured, 500);
}

QByteArray csvRow(const QStringList& values)
{
    QStringList fields;
    for (QString value : values)
        fields << "\"" + value.replace("\"", "\"\"") + "\"";
    return (fields.join(",") + "\n").toUtf8();
}

QByteArray numberedRows(int count)
{
    QByteArray csv = Header;
    // Row 3 gives "Bride 3x,Groom 3x,c,d,e,f,g,h"; because of the x, "Bride 1x" cannot occur
    // inside "Bride 12x".
    for (int row = 1; row <= count; ++row)
        csv += QString("Bride %1x,Groom %1x,c,d,e,f,g,h\n").arg(row).toUtf8();
    return csv;
}

QStringList progressLines(const QString& errors)
{
    // Keeps lines such as "[2/3] invitation-002.doc failed ..." and drops the "zozaveved-make:"
    // summary lines.
    return errors.split('\n').filter(QRegularExpression("^\\[\\d+/\\d+\\] "));
}
