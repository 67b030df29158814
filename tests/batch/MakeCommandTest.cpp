// zozaveved-make run as a user runs it: a child process with the real office.
#include "core/invitation/DetailTable.h"
#include "core/invitation/WeddingDetails.h"
#include "support/AwkwardValues.h"
#include "support/DocumentText.h"
#include "support/OverflowMarks.h"
#include "support/PdfReader.h"
#include "support/SampleWedding.h"
#include "support/PdfWords.h"
#include "support/SharedOffice.h"
#include "support/TestEnvironment.h"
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
#include <sys/resource.h>
#include <signal.h>
#include <unistd.h>

namespace {

// The outcome of one run of the command; make() fills every field. The tests below expect exit
// code 0 on success, 1 when an invitation or the input fails, 2 for a usage error and 130 after an
// interruption.
struct CommandRun {
    bool finished = false;  // ended normally, not by a signal
    int exitCode = -1;
    // Everything the command wrote to standard error, decoded as UTF-8. Its progress lines and
    // messages all go there, and standard output is not read.
    QString errors;
    QString temp;  // the TEMP folder the command was given
};

QProcessEnvironment commandEnvironment(const QString& temp)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The command needs no display: it is a console program.
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(variable);
    environment.insert("HOME", TestEnvironment::root() + "/home");
    // TEMP and TMPDIR both name the same folder, so whichever one the command or its office reads,
    // leftovers land where the tests look for them with filesIn(run.temp).
    environment.insert("TEMP", temp);
    environment.insert("TMPDIR", temp);
    return environment;
}

// Each call gets a folder of its own from TestEnvironment::newFolder, so an empty
// filesIn(run.temp) shows that this run removed its work files. The caller's variables are
// inserted last and override the base ones, which lets a test set ZOZAVEVED_OFFICE_DIR or
// XDG_CACHE_HOME for one run.
CommandRun make(const QStringList& arguments, const QMap<QString, QString>& variables = {},
         const std::function<void()>& inChild = {})
{
    CommandRun run;
    run.temp = TestEnvironment::newFolder("temp");
    QProcessEnvironment environment = commandEnvironment(run.temp);
    for (auto it = variables.begin(); it != variables.end(); ++it)
        environment.insert(it.key(), it.value());
    QProcess command;
    command.setProcessEnvironment(environment);
    // setChildProcessModifier runs the function in the forked child just before exec, so file-size
    // limits and signal dispositions set there affect only the command, never the test process.
    if (inChild)
        command.setChildProcessModifier(inChild);
    command.start(ZOZAVEVED_MAKE, arguments);
    // Waits up to 300000 ms, five minutes. A run that ends by a signal has CrashExit status and so
    // reads as finished == false.
    command.waitForFinished(300000);
    run.finished = command.exitStatus() == QProcess::NormalExit;
    run.exitCode = command.exitCode();
    run.errors = QString::fromUtf8(command.readAllStandardError());
    return run;
}

// Sorted by name, with hidden entries included so that a leftover dot-file still counts. A folder
// that does not exist lists as empty, just like an empty one.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // A file that is missing or cannot be read gives an empty array, which differs from any
    // non-empty expected content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // An ASSERT in a void helper ends only this helper on failure, not the calling test. WriteOnly
    // truncates, so rewriting a file resets its content.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Each value twice in the text: once on each card.
void expectEachTwice(const QString& text, const QStringList& values)
{
    // Counts substrings, so a value that also occurs inside another value, or inside the
    // template's own text, is counted there too.
    for (const QString& value : values)
        EXPECT_EQ(text.count(value), 2) << "value: " << value.toStdString() << "\n" << text.toStdString();
}

void expectAPicture(const QString& path)
{
    QImage picture(path);
    ASSERT_FALSE(picture.isNull()) << path.toStdString();
    EXPECT_EQ(picture.width(), 1584);
    // Multiplying first keeps the integer arithmetic exact: 1584 * 12240 / 15840 = 1224. The ratio
    // 15840:12240 equals 792:612, the landscape page size that expectPrintablePdf checks.
    EXPECT_EQ(picture.height(), 1584 * 12240 / 15840);
    // 288 dots per inch expressed per metre, about 11338.6, with one dot of tolerance; 1584 pixels
    // at 288 dpi is 5.5 inches.
    EXPECT_NEAR(picture.dotsPerMeterX(), 288 / 0.0254, 1);
    // Something is drawn: the frames are amber, far from white.
    int coloured = 0;
    // Every eighth pixel in each direction gives 198 by 153, or 30294 samples, of which more than
    // 500 must be darker than gray level 200.
    for (int y = 0; y < picture.height(); y += 8)
        for (int x = 0; x < picture.width(); x += 8)
            coloured += qGray(picture.pixel(x, y)) < 200;
    EXPECT_GT(coloured, 500);
}

// Phrases that must be gone from a filled invitation. Those with an apostrophe are listed with
// both a straight and a typographic one.
const QStringList SamplePhrases = {"Bride's Parents", "Bride’s Parents", "Bride's Name", "Bride’s Name",
                                   "Groom's Name",    "Groom’s Name",    "Groom's Parents", "Groom’s Parents",
                                   "Saturday the Twenty-First of June", "Two thousand and [Year]",
                                   "Eleven O'clock in the morning", "Eleven O’clock in the morning",
                                   "Location City, State", "Twenty-First", "morning"};

// The two spaces before 5x7 belong to the expected text. The tests expect this line once per
// document, not once per card.
const char* const CutInstruction = "Cut along dotted line (US Size  5x7 inches)";

TEST(MakeCommand, OneInvitationFromTheSampleWithAnOverride)
{
    const QString folder = TestEnvironment::newFolder("one");
    // --groom-name replaces one sample value, and --preview asks for a picture beside the
    // document.
    const CommandRun run = make({"--sample", "--groom-name", "Theodore Quill", "-o", folder + "/invitation.doc",
                          "--preview", folder + "/invitation.png"});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.errors, "");  // the office's own chatter stays out of the command's messages
    EXPECT_EQ(filesIn(folder), QStringList({"invitation.doc", "invitation.png"}));
    EXPECT_EQ(filesIn(run.temp), QStringList());  // the work folder went with the command

    // The document must begin with the fixed eight-byte signature given in hex, which checks the
    // file's format rather than its name.
    EXPECT_TRUE(contentOf(folder + "/invitation.doc").startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1")));
    QStringList values = SampleWedding;
    // Index 1 is the groom's name, as in the option order of ValuesComeOutExactlyAsTyped, so this
    // list is what the overridden document must hold twice.
    values[1] = "Theodore Quill";
    EXPECT_TRUE(eachValueTwice(folder + "/invitation.doc", values));
    const QString text = catdocText(folder + "/invitation.doc");
    EXPECT_FALSE(text.contains("Jeremy"));
    // The parents' value already carries its own title and follows the template's "Mr. & Mrs."
    // unchanged: values are inserted exactly as given.
    EXPECT_TRUE(text.contains("Mr. & Mrs. Mr. and Mrs. Alan Lynne"));
    EXPECT_EQ(text.count(CutInstruction), 1) << text.toStdString();
    for (const QString& phrase : SamplePhrases)
        EXPECT_FALSE(text.contains(phrase, Qt::CaseInsensitive)) << phrase.toStdString();
    expectAPicture(folder + "/invitation.png");
}

TEST(MakeCommand, LongNamesMakeACardWithEveryWordOnBothCards)
{
    const QString folder = TestEnvironment::newFolder("long-names");
    // The first long-names set; values[0] and values[1] are passed as the bride's and groom's
    // names.
    const WeddingSets::Set set = WeddingSets::longNames().front();
    const CommandRun run = make({"--sample", "--bride-name", set.values[0], "--groom-name", set.values[1], "-o",
                                 folder + "/invitation.doc", "--pdf", folder + "/invitation.pdf"});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QStringList words;
    for (const PdfWords::Word& word : PdfWords::read(folder + "/invitation.pdf"))
        words << word.text;
    // simplified() and then removing every space make line breaks and spacing irrelevant, so a
    // name wrapped over several lines still counts once per card.
    const QString text = catdocText(folder + "/invitation.doc").simplified().remove(' ');
    for (const QString& name : {set.values[0], set.values[1]}) {
        // Whole in the document, once a card, however its lines are broken.
        EXPECT_EQ(text.count(QString(name).remove(' ')), 2) << name.toStdString();
        // Each word must appear at least twice among the PDF's words. More is allowed, since a
        // word may also occur elsewhere on the page.
        for (const QString& word : name.split(' '))
            EXPECT_GE(words.count(word), 2) << word.toStdString();
    }
}

TEST(MakeCommand, ValuesComeOutExactlyAsTyped)
{
    // Each invitation's eight awkward values, in the order of the detail options.
    const QStringList options = {"--bride-name", "--groom-name", "--bride-parents", "--groom-parents",
                                 "--date", "--year", "--time", "--location"};
    const QString folder = TestEnvironment::newFolder("tricky");
    const QList<QStringList>& invitations = awkwardInvitations();
    for (int n = 0; n < invitations.size(); ++n) {
        SCOPED_TRACE(n);
        const QString document = folder + QString("/tricky-%1.doc").arg(n);
        QStringList arguments = {"-o", document};
        // invitations[n][i] goes with options[i], so each invitation supplies all eight details
        // and no --sample is involved.
        for (int i = 0; i < options.size(); ++i)
            arguments << options[i] << invitations[n][i];
        const CommandRun run = make(arguments);
        ASSERT_TRUE(run.finished);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_TRUE(eachValueTwice(document, invitations[n]));
        const QString text = catdocText(document);
        EXPECT_EQ(text.count(CutInstruction), 1);
        // Index 7 is the location. When it is empty, the template's "At " is followed at once by
        // ". ", and that must show once on each card.
        if (invitations[n][7].isEmpty())
            EXPECT_EQ(text.count("At . "), 2) << text.toStdString();  // the empty location
    }
}

TEST(MakeCommand, BatchWithPreviews)
{
    const QString folder = TestEnvironment::newFolder("batch");
    // Columns in their own order, a byte order mark, CRLF, a quoted comma, doubled quotes and
    // a line break inside a field.
    writeFile(folder + "/details.csv",
              "\xEF\xBB\xBF"
              "Wedding Location,Bride's Name,Groom's Name,Bride's Parent,Groom's Parent,Wedding Date,"
              "Wedding Year,Wedding Time\r\n"
              "\"Paris, France\",Amélie Rose,\"Jean \"\"Jo\"\" Dupont\",Marie Rose,Paul Dupont,1 May,2026,Noon\r\n"
              "Rome,Giulia Bianchi,Marco Rossi,Anna Bianchi,Luca Rossi,2 June,2027,\"Three\r\nO'Clock\"\r\n"
              "Москва,Анна Петрова,Иван Смирнов,Ольга,Пётр,3 July,2028,Evening\r\n");
    // --previews asks for a picture per row; files are numbered by row and padded to three digits.
    const CommandRun run = make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out", "--previews"});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Progress goes to standard error as [row/total] followed by the files written, in row order,
    // with nothing else on success.
    EXPECT_EQ(run.errors, "[1/3] invitation-001.doc invitation-001.png\n"
                          "[2/3] invitation-002.doc invitation-002.png\n"
                          "[3/3] invitation-003.doc invitation-003.png\n");
    EXPECT_EQ(filesIn(folder + "/out"),
              QStringList({"invitation-001.doc", "invitation-001.png", "invitation-002.doc",
                           "invitation-002.png", "invitation-003.doc", "invitation-003.png"}));
    EXPECT_EQ(filesIn(run.temp), QStringList());

    // The expected values, in the file's column order. The CRLF inside the quoted time comes out
    // as a single line feed, and the doubled quotes come out as one.
    const QList<QStringList> rows = {
        {"Paris, France", "Amélie Rose", "Jean \"Jo\" Dupont", "Marie Rose", "Paul Dupont", "1 May", "2026", "Noon"},
        {"Rome", "Giulia Bianchi", "Marco Rossi", "Anna Bianchi", "Luca Rossi", "2 June", "2027", "Three\nO'Clock"},
        {"Москва", "Анна Петрова", "Иван Смирнов", "Ольга", "Пётр", "3 July", "2028", "Evening"}};
    for (int r = 0; r < rows.size(); ++r) {
        // arg(r + 1, 3, 10, QChar('0')) pads the row number, so r = 0 gives invitation-001.
        const QString name = folder + QString("/out/invitation-%1").arg(r + 1, 3, 10, QChar('0'));
        EXPECT_TRUE(eachValueTwice(name + ".doc", rows[r]));
        const QString text = catdocText(name + ".doc");
        // (r + 1) % 3 is the next row, wrapping row 3 round to row 1, so no document may hold the
        // next row's bride.
        EXPECT_FALSE(text.contains(rows[(r + 1) % 3][1])) << "another row's bride in row " << r + 1;
        expectAPicture(name + ".png");
    }
}

TEST(MakeCommand, AFailingInvitationDoesNotStopTheBatch)
{
    const QString folder = TestEnvironment::newFolder("batch-failing");
    writeFile(folder + "/details.csv",
              "Bride's Name,Groom's Name,Bride's Parent,Groom's Parent,Wedding Date,Wedding Year,"
              "Wedding Time,Wedding Location\n"
              "One,b,c,d,e,f,g,h\nTwo,b,c,d,e,f,g,h\nThree,b,c,d,e,f,g,h\n");
    // A folder stands where the second document is to go.
    QDir().mkpath(folder + "/out/invitation-002.doc/inside");
    const CommandRun run = make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out"});
    ASSERT_TRUE(run.finished);
    // One failed row makes the whole run exit with 1, while the other rows are still made.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("[1/3] invitation-001.doc\n")) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("[2/3] invitation-002.doc failed (row from line 3): ")) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("[3/3] invitation-003.doc\n")) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("1 of 3 invitations failed")) << run.errors.toStdString();
    EXPECT_EQ(filesIn(folder + "/out"), QStringList({"invitation-001.doc", "invitation-002.doc", "invitation-003.doc"}));
    // The folder standing in the document's place is left as it was, with its content.
    EXPECT_EQ(filesIn(folder + "/out/invitation-002.doc"), QStringList({"inside"}));
    EXPECT_EQ(catdocText(folder + "/out/invitation-003.doc").count("Three"), 2);
}

// One CSV row: every field quoted, quotes doubled.
QByteArray csvRow(const QStringList& values)
{
    QStringList fields;
    for (QString value : values)
        fields << "\"" + value.replace("\"", "\"\"") + "\"";
    return (fields.join(",") + "\n").toUtf8();
}

TEST(MakeCommand, DetailsThatCannotFitFailTheirRowOnly)
{
    const QString folder = TestEnvironment::newFolder("batch-too-long");
    const WeddingSets::TooLong tooLong = WeddingSets::tooLong().front();
    // Three rows, with the middle one too long to fit. The pictures of the other two are later
    // checked for no overflowing frame.
    const QList<QStringList> rows = {WeddingSets::shrinkingNames().values, tooLong.set.values,
                                     WeddingSets::shrinkingBody().values};
    // The header comes from DetailTable::keys(), so the columns follow the order in which the sets
    // list their values.
    QByteArray csv = csvRow(DetailTable::keys());
    for (const QStringList& row : rows)
        csv += csvRow(row);
    writeFile(folder + "/details.csv", csv);

    const CommandRun run = make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out", "--previews"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    // The failing row's line carries the set's own message, and the summary counts 1 of 3.
    EXPECT_EQ(run.errors, "[1/3] invitation-001.doc invitation-001.png\n"
                          "[2/3] invitation-002.doc failed (row from line 3): " + tooLong.message() + "\n"
                          "[3/3] invitation-003.doc invitation-003.png\n"
                          "zozaveved-make: 1 of 3 invitations failed.\n");
    // The failing row leaves neither a document nor a picture behind.
    EXPECT_EQ(filesIn(folder + "/out"), QStringList({"invitation-001.doc", "invitation-001.png",
                                                     "invitation-003.doc", "invitation-003.png"}));
    EXPECT_EQ(filesIn(run.temp), QStringList());
    for (int row : {0, 2}) {
        const QString name = folder + QString("/out/invitation-%1").arg(row + 1, 3, 10, QChar('0'));
        expectEachTwice(catdocText(name + ".doc"), rows[row]);
        // Made smaller, with no frame overflowing.
        EXPECT_EQ(overflowMarkPixels(QImage(name + ".png")), 0) << name.toStdString();
    }
}

TEST(MakeCommand, AnAbsurdLengthIsRefusedAndNothingIsWritten)
{
    const QString folder = TestEnvironment::newFolder("absurd");
    // The 19-character phrase repeated 5300 times is 100700 characters long, and it is cut to
    // 100000.
    const CommandRun run = make({"--sample", "--bride-parents", QString("Mr. and Mrs. Lynne ").repeated(5300).left(100000),
                                 "-o", folder + "/a.doc", "--preview", folder + "/a.png"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    // The message names the detail by its column name. The refusal comes before anything is
    // written: both the folder and the work folder stay empty.
    EXPECT_EQ(run.errors, "zozaveved-make: The details are too long to fit on the invitation. Please shorten: "
                          "Bride's Parent.\n");
    EXPECT_EQ(filesIn(folder), QStringList());
    EXPECT_EQ(filesIn(run.temp), QStringList());
}

// Ctrl+C reaches every process of the terminal's group: the command and its workers. A kill
// reaches the command alone.
TEST(MakeCommand, AnInterruptedBatchStopsBetweenInvitations)
{
    const QString folder = TestEnvironment::newFolder("batch-interrupted");
    QByteArray csv = "Bride's Name,Groom's Name,Bride's Parent,Groom's Parent,Wedding Date,Wedding Year,"
                     "Wedding Time,Wedding Location\n";
    // Thirty rows, which would make 60 files if all were finished; the checks below compare
    // against that number.
    for (int row = 1; row <= 30; ++row)
        csv += QString("Bride %1x,b,c,d,e,f,g,h\n").arg(row).toUtf8();
    writeFile(folder + "/details.csv", csv);
    // jobs is passed to --jobs as given. wholeGroup chooses between signalling the process group,
    // as Ctrl+C does, and signalling the command alone.
    struct Case {
        const char* what;
        QString jobs;
        bool wholeGroup;
    };
    const Case cases[] = {{"in the command's own process", "1", false},
                          {"two workers, the command killed", "2", false},
                          {"two workers, Ctrl+C to all", "2", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString out = TestEnvironment::newFolder("out");
        const QString temp = TestEnvironment::newFolder("temp");
        QProcess command;
        command.setProcessEnvironment(commandEnvironment(temp));
        // A process group of its own, as a terminal gives a command.
        command.setChildProcessModifier([] { ::setpgid(0, 0); });
        command.start(ZOZAVEVED_MAKE, {"--batch", folder + "/details.csv", "--out-dir", out, "--previews", "--jobs", c.jobs});
        command.setReadChannel(QProcess::StandardError);
        QByteArray errors;
        // Reads standard error until the first progress line arrives, waiting up to two minutes
        // each time, so the signal lands after one invitation is done.
        while (!errors.contains("[1/30]") && command.waitForReadyRead(120000))
            errors += command.readAllStandardError();
        ASSERT_TRUE(errors.contains("[1/30]")) << errors.toStdString();
        ::kill(c.wholeGroup ? -pid_t(command.processId()) : pid_t(command.processId()), SIGINT);
        command.waitForFinished(120000);
        errors += command.readAllStandardError();

        ASSERT_EQ(command.exitStatus(), QProcess::NormalExit);
        // SIGINT must end in a normal exit with code 130, reported by the command itself, not a
        // death by signal.
        EXPECT_EQ(command.exitCode(), 130);
        EXPECT_TRUE(errors.contains("zozaveved-make: Interrupted after ")) << errors.toStdString();
        // Whole invitations only, each with its picture and its line, and the work folder is gone.
        const QStringList made = filesIn(out);
        ASSERT_FALSE(made.isEmpty());
        // Fewer than the 60 files that a complete batch of 30 rows would make, so the batch really
        // stopped early.
        EXPECT_LT(made.size(), 60);
        // Each progress line names invitation-0 twice, once for the document and once for the
        // picture. So three lines give six names and must match six files.
        EXPECT_EQ(errors.count("invitation-0"), made.size()) << errors.toStdString();  // "[3/30] invitation-003.doc invitation-003.png"
        for (const QString& file : made) {
            // Two digits after invitation-0 cover rows up to 30. "07" is read as 7, which rebuilds
            // the name "Bride 7x" that row 7 carried.
            const QRegularExpressionMatch name = QRegularExpression("^invitation-0(\\d\\d)\\.(doc|png)$").match(file);
            ASSERT_TRUE(name.hasMatch()) << file.toStdString();
            const QString bride = QString("Bride %1x").arg(name.captured(1).toInt());
            if (name.captured(2) == "doc") {
                EXPECT_EQ(catdocText(out + "/" + file).count(bride), 2) << file.toStdString();
                // A document without its picture, or a picture without its document, would be a
                // half-made invitation.
                EXPECT_TRUE(made.contains(QString(file).replace(".doc", ".png"))) << file.toStdString();
            } else {
                expectAPicture(out + "/" + file);
                EXPECT_TRUE(made.contains(QString(file).replace(".png", ".doc"))) << file.toStdString();
            }
        }
        EXPECT_EQ(filesIn(temp), QStringList());
    }
}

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
    // A malformed file is reported before the output folder is created.
    EXPECT_FALSE(QFileInfo::exists(folder + "/out"));

    const CommandRun missing = make({"--batch", folder + "/none.csv", "--out-dir", folder + "/out"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.errors.contains("Cannot read " + folder + "/none.csv")) << missing.errors.toStdString();

    const CommandRun usage = make({"--sample", "--colour", "red", "-o", folder + "/a.doc"});
    // Usage errors exit with 2, while input and output errors exit with 1.
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_TRUE(usage.errors.startsWith("zozaveved-make: Unknown option --colour.\n")) << usage.errors.toStdString();

    const CommandRun noOutput = make({"--sample"});
    EXPECT_EQ(noOutput.exitCode, 2);
    EXPECT_TRUE(noOutput.errors.contains("Missing -o")) << noOutput.errors.toStdString();
    // None of the four runs left a file or folder behind.
    EXPECT_EQ(filesIn(folder), QStringList({"bad.csv"}));
}

TEST(MakeCommand, WordingComesFromTheRowOrTheCommandLine)
{
    const QString folder = TestEnvironment::newFolder("wording");
    // The first row asks for German wording; the second leaves its Wording field empty.
    writeFile(folder + "/details.csv",
              "Wording,Bride's Name,Groom's Name,Bride's Parent,Groom's Parent,Wedding Date,Wedding Year,"
              "Wedding Time,Wedding Location\n"
              "de,Anna,Jonas,Eva Berg,Paul Kern,Samstag,2027,um 15 Uhr,Schloss Elmau\n"
              ",Camille,Louis,Marie Roy,Luc Blanc,Samedi,2027,à 15 heures,Château de Vaux\n");
    // --wording fr fills in for the row with no wording of its own, and that row's own de wins
    // over it. --jobs 1 makes both rows in one process.
    const CommandRun run = make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out", "--pdfs",
                                 "--wording", "fr", "--jobs", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString german = readPdf(folder + "/out/invitation-001.pdf").text;
    const QString french = readPdf(folder + "/out/invitation-002.pdf").text;
    EXPECT_EQ(german.count("Im Anschluss findet ein Empfang statt"), 2) << german.toStdString();
    EXPECT_EQ(french.count("La cérémonie sera suivie d’une réception"), 2) << french.toStdString();
    for (const QString& text : {german, french}) {
        // Neither the English wording nor the cut instruction appears in either PDF.
        EXPECT_FALSE(text.contains("Reception to Follow"));
        EXPECT_FALSE(text.contains("Cut along"));
    }

    const CommandRun unknown = make({"--sample", "-o", folder + "/a.doc", "--wording", "xx"});
    EXPECT_EQ(unknown.exitCode, 2);
    // An unknown wording is a usage error with exit code 2. The message lists the known wordings
    // starting with en (English), and no document is made.
    EXPECT_TRUE(unknown.errors.startsWith("zozaveved-make: Unknown wording \"xx\". Known wordings: en (English), "))
        << unknown.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder + "/a.doc"));
}

TEST(MakeCommand, AnOfficeThatCannotBeLoadedIsReported)
{
    const QString folder = TestEnvironment::newFolder("no-office");
    // ZOZAVEVED_OFFICE_DIR points to a folder that does not exist. The message names both the
    // folder and the variable.
    const CommandRun run = make({"--sample", "-o", folder + "/a.doc"}, {{"ZOZAVEVED_OFFICE_DIR", "/nonexistent"}});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.startsWith("zozaveved-make: The office engine could not be loaded from /nonexistent."))
        << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("ZOZAVEVED_OFFICE_DIR")) << run.errors.toStdString();
    EXPECT_EQ(filesIn(folder), QStringList());
    EXPECT_EQ(filesIn(run.temp), QStringList());
}

TEST(MakeCommand, UnwritableOutputLeavesNoPartialFileAndKeepsTheOldOne)
{
    const QString folder = TestEnvironment::newFolder("unwritable");
    const QByteArray old = "the invitation made yesterday";
    // Content that every failed run below must leave as it was.
    writeFile(folder + "/keep.doc", old);

    // No such folder.
    const CommandRun nowhere = make({"--sample", "-o", folder + "/missing/a.doc"});
    EXPECT_EQ(nowhere.exitCode, 1);
    EXPECT_TRUE(nowhere.errors.contains("Cannot write " + folder + "/missing/a.doc")) << nowhere.errors.toStdString();

    // The picture cannot be written: the document is not replaced either.
    const CommandRun noPicture = make({"--sample", "-o", folder + "/keep.doc", "--preview", folder + "/missing/a.png"});
    EXPECT_EQ(noPicture.exitCode, 1);
    EXPECT_TRUE(noPicture.errors.contains("Cannot write " + folder + "/missing/a.png")) << noPicture.errors.toStdString();

    // The disk takes no more than 300 KB a file: the bitmap picture, megabytes, cannot be
    // written whole.
    const CommandRun full = make({"--sample", "-o", folder + "/keep.doc", "--preview", folder + "/keep.bmp"}, {}, [] {
        // Ignoring SIGXFSZ turns a write past the limit into a write error the command can report,
        // instead of the signal killing it.
        std::signal(SIGXFSZ, SIG_IGN);
        // 300 * 1024 = 307200 bytes, as both the soft and the hard limit, for each file the
        // command writes.
        const rlimit limit{300 * 1024, 300 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    ASSERT_TRUE(full.finished) << full.errors.toStdString();
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_TRUE(full.errors.contains("Cannot write " + folder + "/keep.bmp")) << full.errors.toStdString();

    EXPECT_EQ(filesIn(folder), QStringList({"keep.doc"}));
    EXPECT_EQ(contentOf(folder + "/keep.doc"), old);

    // A folder the user may not write to; root may write anywhere, so it is tried only by others.
    if (geteuid() != 0) {
        // Read and execute but no write for the owner: files in the folder can be opened, but none
        // can be created, renamed or removed.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        const CommandRun readOnly = make({"--sample", "-o", folder + "/keep.doc"});
        // Write permission comes back right after the run, before any check, so the folder stays
        // usable whatever the checks find.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(readOnly.exitCode, 1);
        EXPECT_TRUE(readOnly.errors.contains("Cannot write")) << readOnly.errors.toStdString();
        EXPECT_EQ(filesIn(folder), QStringList({"keep.doc"}));
        EXPECT_EQ(contentOf(folder + "/keep.doc"), old);
    }
}

// What a print shop checks first: US Letter landscape pages, every face embedded.
void expectPrintablePdf(const PdfFacts& pdf, int pages)
{
    EXPECT_EQ(pdf.pages, pages);
    // QStringList(pages, ...) holds one "792 x 612" entry per page, so every page must be wider
    // than it is tall.
    EXPECT_EQ(pdf.pageSizes, QStringList(pages, "792 x 612"));
    EXPECT_FALSE(pdf.fonts.isEmpty());
    EXPECT_EQ(pdf.notEmbedded, QStringList());
}

TEST(MakeCommand, APdfBesideTheDocumentOrAlone)
{
    const QString folder = TestEnvironment::newFolder("pdf");
    // Values mixing &, $1, \1, quotes, braces, % and non-Latin scripts, all of which must come out
    // literally on both cards.
    const QStringList awkward = {"Anna & Bob $1 \\1", "Jean \"Jo\" O'Neil-Dupont", "Ζωή & Ирина", "[Year] {x} 100%"};
    const CommandRun both = make({"--sample", "--bride-name", awkward[0], "--groom-name", awkward[1], "--location",
                                  awkward[2], "--time", awkward[3], "-o", folder + "/a.doc", "--pdf", folder + "/a.pdf"});
    ASSERT_EQ(both.exitCode, 0) << both.errors.toStdString();
    EXPECT_EQ(filesIn(folder), QStringList({"a.doc", "a.pdf"}));
    const PdfFacts pdf = readPdf(folder + "/a.pdf");
    expectPrintablePdf(pdf, 1);
    // Besides the overridden values, two texts the sample supplies must also appear once per card.
    expectEachTwice(pdf.text, awkward + QStringList{"Mr. and Mrs. Alan Lynne", "Two Thousand and Fifteen"});
    EXPECT_EQ(pdf.text.count("Cut along dotted line"), 1);

    // --pdf alone, without -o, writes only the PDF: the folder gains b.pdf and no document.
    const CommandRun alone = make({"--sample", "--pdf", folder + "/b.pdf"});
    ASSERT_EQ(alone.exitCode, 0) << alone.errors.toStdString();
    EXPECT_EQ(filesIn(folder), QStringList({"a.doc", "a.pdf", "b.pdf"}));
    expectEachTwice(readPdf(folder + "/b.pdf").text, {"Savannah Lynne", "Castle By The Sea Estates"});
    EXPECT_EQ(filesIn(alone.temp), QStringList());
}

TEST(MakeCommand, ABatchAsPdfsAndAsOneCombinedPdfInRowOrder)
{
    const QString folder = TestEnvironment::newFolder("batch-pdf");
    writeFile(folder + "/details.csv",
              "Bride's Name,Groom's Name,Bride's Parent,Groom's Parent,Wedding Date,Wedding Year,"
              "Wedding Time,Wedding Location\n"
              "Amélie Rose,Jean Dupont,a,b,c,d,e,Paris\nGiulia Bianchi,Marco Rossi,a,b,c,d,e,Rome\n"
              "Анна Петрова,Иван Смирнов,a,b,c,d,e,Москва\n");
    const CommandRun run = make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out", "--pdfs",
                                 "--combined-pdf", folder + "/all.pdf"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.startsWith("[1/3] invitation-001.doc invitation-001.pdf\n")) << run.errors.toStdString();
    EXPECT_EQ(filesIn(folder + "/out"),
              QStringList({"invitation-001.doc", "invitation-001.pdf", "invitation-002.doc", "invitation-002.pdf",
                           "invitation-003.doc", "invitation-003.pdf"}));
    const PdfFacts all = readPdf(folder + "/all.pdf");
    expectPrintablePdf(all, 3);
    // Page texts are separated by form feeds. Page n of the combined file must carry row n's
    // bride, so the pages follow row order.
    const QStringList pages = all.text.split('\f');
    ASSERT_GE(pages.size(), 3);
    const QStringList brides = {"Amélie Rose", "Giulia Bianchi", "Анна Петрова"};
    for (int page = 0; page < 3; ++page) {
        expectEachTwice(pages[page], {brides[page]});
        EXPECT_EQ(readPdf(folder + QString("/out/invitation-00%1.pdf").arg(page + 1)).text.count(brides[page]), 2);
    }

    // Without --pdfs the pages come from the work folder and only the combined file is left.
    const CommandRun combinedOnly =
        make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out2", "--combined-pdf", folder + "/b.pdf"});
    ASSERT_EQ(combinedOnly.exitCode, 0) << combinedOnly.errors.toStdString();
    EXPECT_EQ(readPdf(folder + "/b.pdf").pages, 3);
    // No PDF stays in the output folder; only b.pdf is left.
    EXPECT_EQ(filesIn(folder + "/out2").filter(".pdf"), QStringList());
    EXPECT_EQ(filesIn(combinedOnly.temp), QStringList());

    // A batch with a failing row writes no combined file: it would lack a page.
    QDir().mkpath(folder + "/out3/invitation-002.doc/inside");
    const CommandRun failing =
        make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out3", "--combined-pdf", folder + "/c.pdf"});
    EXPECT_EQ(failing.exitCode, 1);
    EXPECT_FALSE(QFile::exists(folder + "/c.pdf"));
    EXPECT_TRUE(failing.errors.contains("is not written")) << failing.errors.toStdString();
}

}  // namespace

namespace {

const QByteArray Header = "Bride's Name,Groom's Name,Bride's Parent,Groom's Parent,Wedding Date,Wedding Year,"
                          "Wedding Time,Wedding Location\n";

// A small file system of its own; false where mounting is not permitted.
bool mountTmpfs(const QString& folder, const QString& options)
{
    // QProcess::execute returns the exit code, or a negative value when mount cannot be started,
    // so only a clean mount gives true.
    return QProcess::execute("mount", {"-t", "tmpfs", "-o", options, "tmpfs", folder}) == 0;
}

}  // namespace

TEST(MakeCommand, HostileTargetsAreRefusedAndWhatTheyLeadToStaysAsItWas)
{
    const QString folder = TestEnvironment::newFolder("hostile");
    const QString victim = folder + "/notes.txt";
    const bool root = geteuid() == 0;
    QDir().mkpath(folder + "/sub");
    QDir().mkpath(folder + "/shared");
    writeFile(folder + "/a.doc", "old");
    ASSERT_TRUE(QFile::link(folder + "/a.doc", folder + "/to-a.doc"));
    // hard.doc is a second name for the very same file as a.doc, so no comparison of the two paths
    // can show that they are one file.
    ASSERT_EQ(::link(QFile::encodeName(folder + "/a.doc").constData(), QFile::encodeName(folder + "/hard.doc").constData()), 0);
    // Links another user planted: one in a folder the user writes into, one in the batch's
    // output folder, both leading to the user's own notes.
    for (const QString& planted : {folder + "/invite.doc", folder + "/shared/invitation-001.doc"}) {
        ASSERT_TRUE(QFile::link(victim, planted));
        // lchown changes the owner of the link itself, not of its target, to user 65534. gid_t(-1)
        // leaves the group unchanged.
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
    // Refused writes exit with 1; two targets naming one file are a usage error with 2. The ..
    // case resolves to a.doc, the same file as -o.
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
        // Rewritten before each case, so each case proves on its own that the file the links lead
        // to was not touched.
        writeFile(victim, "my notes");
        const CommandRun run = make(c.arguments);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
        EXPECT_EQ(contentOf(victim), "my notes");
        EXPECT_EQ(contentOf(folder + "/a.doc"), "old");
        EXPECT_EQ(filesIn(run.temp), QStringList());
    }
    // No case added or removed a name in the folder.
    EXPECT_EQ(filesIn(folder), QStringList({"a.doc", "hard.doc", "invite.doc", "notes.txt", "one.csv", "shared", "sub",
                                            "to-a.doc"}));
}

TEST(MakeCommand, AFullDiskLeavesNoNewPictureBesideTheOldDocumentAndSaysWhy)
{
    // Room for the document but not for its picture as well.
    const QString disk = TestEnvironment::newFolder("small-disk");
    // Mounting needs privileges, so without them the test is skipped rather than failed.
    if (!mountTmpfs(disk, "size=300k"))
        GTEST_SKIP() << "mounting is not permitted here";
    writeFile(disk + "/keep.doc", "the invitation made yesterday");
    const CommandRun full = make({"--sample", "-o", disk + "/keep.doc", "--preview", disk + "/keep.png"});
    // Gathered before unmounting, because after umount the folder shows what lies beneath the
    // mount, not what the command left on it.
    const QStringList left = filesIn(disk);
    const QByteArray kept = contentOf(disk + "/keep.doc");
    // Unmounted before any ASSERT can end the test, so a failure never leaves the small disk
    // mounted.
    QProcess::execute("umount", {disk});
    ASSERT_TRUE(full.finished);
    EXPECT_EQ(full.exitCode, 1);
    // The whole message is checked, including the system's text for the write error.
    EXPECT_EQ(full.errors, "zozaveved-make: Cannot write " + disk + "/keep.png: No space left on device\n");
    EXPECT_EQ(left, QStringList({"keep.doc"}));
    EXPECT_EQ(kept, "the invitation made yesterday");
    EXPECT_EQ(filesIn(full.temp), QStringList());

    // The file-size limit, with SIGXFSZ as the shell leaves it: a message, not a killed run.
    const QString folder = TestEnvironment::newFolder("limit");
    // No SIGXFSZ disposition is set here, so the child keeps the one it inherits. The limit is 100
    // * 1024 = 102400 bytes per file.
    const CommandRun limited = make({"--sample", "-o", folder + "/a.doc"}, {}, [] {
        const rlimit limit{100 * 1024, 100 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    ASSERT_TRUE(limited.finished) << limited.errors.toStdString();
    EXPECT_EQ(limited.exitCode, 1);
    EXPECT_TRUE(limited.errors.contains("File too large")) << limited.errors.toStdString();
    // No partial a.doc is left in the folder.
    EXPECT_EQ(filesIn(folder), QStringList());
    EXPECT_EQ(filesIn(limited.temp), QStringList());
}

TEST(MakeCommand, ControlCharactersAreRefusedAndNeverSentToTheTerminal)
{
    const QString folder = TestEnvironment::newFolder("controls");
    writeFile(folder + "/bell.csv", Header + "Ann,b,c,d,e,f,g,h\nAnn,b,c,d,e,Twenty\aTwenty,g,h\n");
    // A file name with %3 and %2 in it must be reported literally, with no format substitution
    // applied to it.
    writeFile(folder + "/few%3cols%2.csv", Header + "a,b\n");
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
        // No message, whatever it reports, may carry a raw escape character; the escape in the
        // header is shown as the text \x1b instead.
        EXPECT_FALSE(run.errors.contains(QChar(0x1b)));
    }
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
    EXPECT_FALSE(QFileInfo::exists(folder + "/out"));

    // Set but empty is not set: the usual office is found.
    const CommandRun emptyChoice = make({"--sample", "-o", folder + "/a.doc"}, {{"ZOZAVEVED_OFFICE_DIR", ""}});
    EXPECT_EQ(emptyChoice.exitCode, 0) << emptyChoice.errors.toStdString();

    // The office cannot keep its profile: said, and nothing is left behind.
    writeFile(folder + "/not-a-folder", "");
    // XDG_CACHE_HOME names a plain file, so no folder can be made beneath it for the office
    // profile.
    const CommandRun noProfile = make({"--sample", "-o", folder + "/b.doc"}, {{"XDG_CACHE_HOME", folder + "/not-a-folder"}});
    ASSERT_TRUE(noProfile.finished);
    EXPECT_EQ(noProfile.exitCode, 1);
    EXPECT_TRUE(noProfile.errors.startsWith("zozaveved-make: The office engine cannot keep its profile: the folder "
                                            + folder + "/not-a-folder/Zozaveved/office-profile/user cannot be created."))
        << noProfile.errors.toStdString();
    EXPECT_EQ(filesIn(noProfile.temp), QStringList());

    // An output folder that takes no files is found before the first invitation is made
    // (read-only, since root may write into any folder).
    const QString readOnly = folder + "/read-only";
    QDir().mkpath(readOnly);
    // A read-only mount stops even root. Without mount rights, the folder is made read-only by its
    // permission bits instead, which root ignores.
    const bool mounted = mountTmpfs(readOnly, "ro,size=64k");
    if (!mounted)
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    // The check is skipped only when neither way works, that is, no mount and running as root.
    if (mounted || geteuid() != 0) {
        const CommandRun unwritable = make({"--batch", folder + "/two.csv", "--out-dir", readOnly});
        EXPECT_EQ(unwritable.exitCode, 1);
        EXPECT_EQ(unwritable.errors,
                  "zozaveved-make: Cannot write into the folder " + readOnly + ": it does not let you create files.\n");
    }
    if (mounted)
        QProcess::execute("umount", {readOnly});
    // Restored in every case, so the folder can be written again.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(filesIn(folder), QStringList({"a.doc", "not-a-folder", "read-only", "two.csv"}));
}

TEST(MakeCommand, AnInterruptionWhileTheOfficeLoadsEndsCleanly)
{
    const QString folder = TestEnvironment::newFolder("interrupted-early");
    writeFile(folder + "/two.csv", Header + "One,b,c,d,e,f,g,h\nTwo,b,c,d,e,f,g,h\n");
    // SIGTERM, like SIGINT, must end the run with code 130.
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const QString temp = TestEnvironment::newFolder("temp");
        QProcess command;
        command.setProcessEnvironment(commandEnvironment(temp));
        command.start(ZOZAVEVED_MAKE, {"--batch", folder + "/two.csv", "--out-dir", folder + "/out"});
        ASSERT_TRUE(command.waitForStarted());
        // The work folder is made just before the office loads.
        while (filesIn(temp).isEmpty() && command.state() == QProcess::Running)
            QThread::msleep(5);
        ::kill(pid_t(command.processId()), signal);
        command.waitForFinished(120000);
        const QString errors = QString::fromUtf8(command.readAllStandardError());
        ASSERT_EQ(command.exitStatus(), QProcess::NormalExit) << errors.toStdString();
        EXPECT_EQ(command.exitCode(), 130) << errors.toStdString();
        // Nothing was made yet: 0 of the 2 rows, and neither the work folder nor the output folder
        // remains.
        EXPECT_TRUE(errors.contains("zozaveved-make: Interrupted after 0 of 2 invitations.")) << errors.toStdString();
        EXPECT_EQ(filesIn(temp), QStringList());
        EXPECT_FALSE(QFileInfo::exists(folder + "/out"));
    }
}

namespace {

// The rows of a batch, "Bride 1x" ... (so that no bride's name is part of another's).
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
    // Keeps lines starting with [digits/digits] and a space, such as "[2/3] invitation-002.doc
    // failed ...", and drops the "zozaveved-make:" summary lines.
    return errors.split('\n').filter(QRegularExpression("^\\[\\d+/\\d+\\] "));
}

QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> children;
    // The Linux list of the children of the process's main thread, as pids separated by spaces. A
    // file that cannot be opened, such as that of a process that has ended, gives an empty list.
    QFile list(QString("/proc/%1/task/%1/children").arg(pid));
    if (list.open(QIODevice::ReadOnly))
        for (const QByteArray& child : list.readAll().split(' '))
            if (!child.trimmed().isEmpty())
                children.append(child.trimmed().toLongLong());
    return children;
}

}  // namespace

TEST(MakeCommand, TwoWorkersMakeWhatOneProcessMakes)
{
    const QString folder = TestEnvironment::newFolder("jobs");
    // A header, the awkward invitations, one row that cannot fit and the sample: several rows that
    // are made and one that fails.
    QByteArray csv = csvRow(DetailTable::keys());
    for (const QStringList& row : awkwardInvitations())
        csv += csvRow(row);
    csv += csvRow(WeddingSets::tooLong().front().set.values);  // a row that fails
    csv += csvRow(SampleWedding);
    writeFile(folder + "/details.csv", csv);

    CommandRun runs[2];
    // The same file is made once with --jobs 1 and once with 2, each into its own folder and under
    // its own combined name.
    for (int jobs : {1, 2}) {
        const QString name = QString::number(jobs);
        runs[jobs - 1] = make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out" + name, "--previews",
                               "--pdfs", "--combined-pdf", folder + "/all" + name + ".pdf", "--jobs", name});
        ASSERT_TRUE(runs[jobs - 1].finished);
        // Both runs exit with 1 because of the row that cannot fit.
        EXPECT_EQ(runs[jobs - 1].exitCode, 1) << runs[jobs - 1].errors.toStdString();
        EXPECT_EQ(filesIn(runs[jobs - 1].temp), QStringList());
    }
    // The same lines, in the same order, and the same summary.
    EXPECT_EQ(progressLines(runs[1].errors).size(), 5) << runs[1].errors.toStdString();
    EXPECT_EQ(progressLines(runs[1].errors), progressLines(runs[0].errors)) << runs[1].errors.toStdString();
    // The whole message text may differ only in the combined file's name.
    EXPECT_EQ(QString(runs[1].errors).replace("all2.pdf", "all1.pdf"), runs[0].errors);

    const QStringList files = filesIn(folder + "/out1");
    // A progress line where the word after .doc is not "failed" marks a made row, each with a
    // document, a picture and a PDF. Four such lines would mean 12 files.
    EXPECT_EQ(files.size(), 3 * progressLines(runs[0].errors).filter(QRegularExpression("\\.doc [^f]")).size());
    EXPECT_EQ(filesIn(folder + "/out2"), files);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString one = folder + "/out1/" + file;
        const QString two = folder + "/out2/" + file;
        if (file.endsWith(".doc"))
            EXPECT_EQ(catdocText(two), catdocText(one));
        else if (file.endsWith(".pdf"))
            EXPECT_EQ(readPdf(two).text, readPdf(one).text);
        else
            EXPECT_EQ(QImage(two).size(), QImage(one).size());
    }
    // The failing row keeps either run from writing a combined PDF.
    EXPECT_FALSE(QFileInfo::exists(folder + "/all1.pdf"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/all2.pdf"));
    // Each worker had an office profile of its own.
    for (const char* profile : {"1", "2"})
        EXPECT_TRUE(QFileInfo(TestEnvironment::root() + "/cache/Zozaveved/worker-profiles/" + profile + "/user")
                        .isDir())
            << profile;
}

TEST(MakeCommand, AKilledWorkerLosesNoInvitation)
{
    const QString folder = TestEnvironment::newFolder("killed-worker");
    writeFile(folder + "/details.csv", numberedRows(12));
    const QString temp = TestEnvironment::newFolder("temp");
    QProcess command;
    command.setProcessEnvironment(commandEnvironment(temp));
    command.start(ZOZAVEVED_MAKE, {"--batch", folder + "/details.csv", "--out-dir", folder + "/out", "--pdfs",
                                   "--combined-pdf", folder + "/all.pdf", "--jobs", "2"});
    command.setReadChannel(QProcess::StandardError);
    QByteArray errors;
    // Waits until row 1 is reported, so at least one invitation is done before the workers are
    // killed.
    while (!errors.contains("[1/12]") && command.waitForReadyRead(120000))
        errors += command.readAllStandardError();
    // Both: the one that made row 1 is making another, the other may still be loading its office.
    const QList<qint64> workers = childrenOf(command.processId());
    ASSERT_EQ(workers.size(), 2) << errors.toStdString();
    for (qint64 worker : workers)
        ::kill(pid_t(worker), SIGKILL);
    command.waitForFinished(120000);
    errors += command.readAllStandardError();
    const QString said = QString::fromUtf8(errors);

    ASSERT_EQ(command.exitStatus(), QProcess::NormalExit);
    // Code 0 means every row was made in the end, despite the killed workers.
    EXPECT_EQ(command.exitCode(), 0) << said.toStdString();
    // Said, and made again by a new worker.
    EXPECT_TRUE(QRegularExpression("zozaveved-make: A worker process ended unexpectedly \\(killed by signal 9 "
                                   "\\(Killed\\)\\) while making invitation-0\\d\\d\\.doc; a new worker makes it again\\.\n")
                    .match(said)
                    .hasMatch())
        << said.toStdString();
    QStringList expected;
    for (int row = 1; row <= 12; ++row)
        expected << QString("[%1/12] invitation-%2.doc invitation-%2.pdf").arg(row).arg(row, 3, 10, QChar('0'));
    EXPECT_EQ(progressLines(said), expected);
    // 24 files: a document and a PDF for each of the 12 rows.
    EXPECT_EQ(filesIn(folder + "/out").size(), 24);
    for (int row = 1; row <= 12; ++row)
        EXPECT_EQ(catdocText(folder + QString("/out/invitation-%1.doc").arg(row, 3, 10, QChar('0')))
                      .count(QString("Bride %1x").arg(row)),
                  2)
            << row;
    EXPECT_EQ(readPdf(folder + "/all.pdf").pages, 12);
    EXPECT_EQ(filesIn(temp), QStringList());
}

TEST(MakeCommand, AnInvitationThatTwoWorkersDieOnFailsAlone)
{
    const QString folder = TestEnvironment::newFolder("dying-row");
    writeFile(folder + "/details.csv", numberedRows(4));
    const CommandRun run = make({"--batch", folder + "/details.csv", "--out-dir", folder + "/out", "--combined-pdf",
                                 folder + "/all.pdf", "--jobs", "2"},
                                {{"ZOZAVEVED_TEST_WORKER_DIES_AT_ROW", "2"}});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    const QString killed = "killed by signal 9 (Killed)";
    for (const QString& line :
         {"zozaveved-make: A worker process ended unexpectedly (" + killed
              + ") while making invitation-002.doc; a new worker makes it again.\n",
          QString("[1/4] invitation-001.doc\n"),
          "[2/4] invitation-002.doc failed (row from line 3): The worker process making it ended unexpectedly ("
              + killed + "), and so did the one before.\n",
          QString("[3/4] invitation-003.doc\n[4/4] invitation-004.doc\n"),
          QString("zozaveved-make: 1 of 4 invitations failed.\n")})
        EXPECT_TRUE(run.errors.contains(line)) << line.toStdString() << "\n" << run.errors.toStdString();
    // Four progress lines, one per row, the failed one included.
    EXPECT_EQ(progressLines(run.errors).size(), 4);
    EXPECT_EQ(filesIn(folder + "/out"), QStringList({"invitation-001.doc", "invitation-003.doc", "invitation-004.doc"}));
    // With row 2 missing, no combined PDF is written.
    EXPECT_FALSE(QFileInfo::exists(folder + "/all.pdf"));
    EXPECT_EQ(filesIn(run.temp), QStringList());
}
