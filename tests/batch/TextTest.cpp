// Text is text: options that are not UTF-8 are refused, every message is one line whatever the
// values hold, and what no installed face can print is refused by name and code point.
#include "MakeCommandRun.h"
#include "support/PdfReader.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

TEST(Text, AnOptionThatIsNotUtf8IsRefusedByName)
{
    // Each case runs the real binary through bash, so the value reaches it as raw bytes rather
    // than as text re-encoded by QProcess.
    const QString folder = TestEnvironment::newFolder("not-utf8");
    struct Case {
        QStringList arguments;  // with the shell's escapes of bytes
        QString message;
    };
    // Inside $'...' each backslash-octal escape becomes one raw byte, giving a value that is not
    // valid UTF-8. The cases cover a separate value, an --option=value form, the output path and
    // the batch file path; each message names the option as it was written.
    const Case cases[] = {
        {{"--sample", "--bride-name", "A\\377B", "-o", folder + "/a.doc"}, "The value of --bride-name is not UTF-8 text."},
        {{"--sample", "--groom-name=A\\300\\257B", "-o", folder + "/a.doc"}, "The value of --groom-name is not UTF-8 text."},
        {{"--sample", "-o", folder + "/caf\\351.doc"}, "The value of -o is not UTF-8 text."},
        {{"--batch", folder + "/\\377.csv", "--out-dir", folder}, "The value of --batch is not UTF-8 text."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess shell;
        // A fresh temp folder per case keeps one run's leftovers from affecting the next.
        QProcessEnvironment environment = commandEnvironment(TestEnvironment::newFolder("temp"));
        shell.setProcessEnvironment(environment);
        // The shell's $'...' gives the very bytes; QProcess would hand over text.
        QString line = QString("exec '%1'").arg(ZOZAVEVED_MAKE);
        for (const QString& argument : c.arguments)
            line += " $'" + argument + "'";
        shell.start("bash", {"-c", line});
        ASSERT_TRUE(shell.waitForFinished(60000));
        // Exit code 2 and the "Try --help" second line mark this as a usage refusal, unlike the
        // exit code 1 used for refused content below.
        EXPECT_EQ(shell.exitCode(), 2);
        EXPECT_EQ(QString::fromUtf8(shell.readAllStandardError()),
                  "zozaveved-make: " + c.message + "\nTry 'zozaveved-make --help' for more information.\n");
    }
    // Refusing must happen before anything is written, so the folder stays empty even though -o
    // and --out-dir point into it.
    EXPECT_EQ(filesIn(folder), QStringList());
}

TEST(Text, EveryMessageIsOneLineWhatTheFileHolds)
{
    const QString folder = TestEnvironment::newFolder("one-line");
    // A header that would forge a progress line, and a UTF-16 file without its byte order mark.
    writeFile(folder + "/forged.csv", "\"Bride's Name\n[1/1] invitation-001.doc\",b\nx,y\n");
    // Each ASCII byte is followed by a zero byte, which is UTF-16 little-endian with no byte order
    // mark, so the reader sees NUL bytes inside the column name.
    QByteArray utf16;
    for (char c : QByteArray("Bride's Name,b\n"))
        utf16 += QByteArray(1, c) + QByteArray(1, '\0');
    writeFile(folder + "/utf16.csv", utf16);
    struct Case {
        QString file;
        QString message;
    };
    // The expected messages show the embedded newline as the two characters \n and each NUL as
    // \x00. Only the start is compared, because the rest of the message may vary.
    const Case cases[] = {
        {folder + "/forged.csv",
         "zozaveved-make: " + folder + "/forged.csv, line 1: unknown column \"Bride's Name\\n[1/1] invitation-001.doc\"; "},
        {folder + "/utf16.csv", "zozaveved-make: " + folder + "/utf16.csv, line 1: unknown column \"B\\x00r\\x00i\\x00d\\x00e"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const CommandRun run = make({"--batch", c.file, "--out-dir", folder + "/out"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.startsWith(c.message)) << run.errors.toStdString();
        // Exactly one newline in all of stderr: the message's own end, with no line break let
        // through from the file.
        EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.toStdString();
    }
}

TEST(Text, WhatNoFaceCanPrintIsRefusedByNameAndCodePoint)
{
    const QString folder = TestEnvironment::newFolder("unprintable");
    struct Case {
        QString name;
        QString message;
    };
    // Four refusals: a character with no installed face, the noncharacters U+FFFF and U+FFFE, and
    // one letter carrying 50 combining acute accents, far over the limit of 4.
    const Case cases[] = {
        {"Ann 🎉", "Bride's Name holds U+1F389, which no installed face can print."},
        {QString("Ann") + QChar(0xFFFF), "Bride's Name holds U+FFFF, which is not a character."},
        {QString("Ann") + QChar(0xFFFE), "Bride's Name holds U+FFFE, which is not a character."},
        {"A" + QString(50, QChar(0x0301)), "Bride's Name holds more than 4 combining marks on one letter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const CommandRun run = make({"--sample", "--bride-name", c.name, "-o", folder + "/a.doc"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.startsWith("zozaveved-make: " + c.message)) << run.errors.toStdString();
    }
    // A refused name must leave no output file behind.
    EXPECT_EQ(filesIn(folder), QStringList());
}

// As on a system without Debian's Noto faces (and without the fallback face that other packages
// bring for Chinese): the refusal names the package that would print the name.
TEST(Text, ANameThatNeedsAMissingNotoFaceNamesItsPackage)
{
    const QString folder = TestEnvironment::newFolder("without-noto");
    const QString fonts = folder + "/fonts.conf";
    // The config first includes the system fontconfig setup, then rejects every font under a noto
    // or droid directory, so only the Noto packages' faces disappear.
    writeFile(fonts, "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                     "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                     "  <selectfont><rejectfont><glob>*/noto/*</glob><glob>*/droid/*</glob></rejectfont></selectfont>\n"
                     "</fontconfig>\n");
    struct Case {
        QString name;
        QString message;
    };
    // Devanagari and CJK names give the hint naming the Debian package that has a face for them;
    // the emoji gets the plain refusal with no package hint.
    const Case cases[] = {
        {"देवनागरी", "Bride's Name holds U+0926, which no installed face can print; the Debian package "
                    "fonts-noto-core has a face for it."},
        {"山田花子", "Bride's Name holds U+5C71, which no installed face can print; the Debian package "
                    "fonts-noto-cjk has a face for it."},
        {"Ann 🎉", "Bride's Name holds U+1F389, which no installed face can print."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // FONTCONFIG_FILE is set only for this command, so the test machine's own font setup stays
        // untouched.
        const CommandRun run = make({"--sample", "--bride-name", c.name, "-o", folder + "/a.doc"},
                                    {{"FONTCONFIG_FILE", fonts}});
        EXPECT_EQ(run.exitCode, 1);
        // The trailing "\n" in the expected prefix proves the package hint ends the message rather
        // than running into more text.
        EXPECT_TRUE(run.errors.startsWith("zozaveved-make: " + c.message + "\n")) << run.errors.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(folder + "/a.doc"));
}

TEST(Text, NamesInTheWorldsScriptsPrint)
{
    const QString folder = TestEnvironment::newFolder("scripts");
    // The names cover Tibetan, Devanagari, Ethiopic, CJK and Arabic, each in a different field of
    // the sample invitation.
    const CommandRun run = make({"--sample", "--bride-name", "བཀྲ་ཤིས་", "--groom-name", "देवनागरी", "--bride-parents",
                                 "ሰላም ዓለም", "--groom-parents", "山田太郎", "--location", "محمد علي", "--pdf",
                                 folder + "/world.pdf"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const PdfFacts pdf = readPdf(folder + "/world.pdf");
    // Japanese takes Noto's sans or serif CJK face, as fontconfig prefers on the machine.
    for (const char* face : {"NotoSerifTibetan", "NotoSansDevanagari", "NotoSansEthiopic", "CJK"})
        EXPECT_TRUE(pdf.fonts.join(' ').contains(face)) << face << " in " << pdf.fonts.join(' ').toStdString();
    // Text extraction is checked only for the CJK and Ethiopic words.
    for (const QString& word : {"山田太郎", "ሰላም"})
        EXPECT_TRUE(pdf.text.contains(word)) << word.toStdString();
}
