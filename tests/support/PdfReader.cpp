/*
 * Runs poppler's pdfinfo, pdffonts and pdftotext on one PDF and parses what they print into
 * PdfFacts, which expectPrintablePdf then checks as gtest expectations. Each tool's standard
 * output is read as plain text, so a tool that fails leaves zero pages, no sizes, no fonts or no
 * text, and the expectations then report it.
 */
#include "support/PdfReader.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits up to a minute; the output returned is whatever has arrived by then.
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

PdfFacts readPdf(const QString& path)
{
    PdfFacts facts;
    facts.path = path;
    // Asking for pages 1 to 100000 makes pdfinfo print a size line for every page instead of only
    // for the first.
    const QString info = output("pdfinfo", {"-f", "1", "-l", "100000", path});
    facts.pages = QRegularExpression("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption)
                      .match(info).captured(1).toInt();
    const QRegularExpression size("^Page\\s+\\d+ size:\\s+([\\d.]+ x [\\d.]+) pts", QRegularExpression::MultilineOption);
    for (auto match = size.globalMatch(info); match.hasNext();)
        facts.pageSizes.append(match.next().captured(1));
    // name, type, encoding, emb, sub, uni, object id: the last five columns are fixed words.
    const QStringList lines = output("pdffonts", {path}).split('\n', Qt::SkipEmptyParts).mid(2);
    for (const QString& line : lines) {
        const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
        // Lines with fewer than seven words are not font rows and are skipped.
        if (columns.size() < 7)
            continue;
        facts.fonts.append(columns.first());
        // Counted from the end because the object id takes two words ("12 0") and a type such as
        // "Type 1C" holds a space, so emb is the fifth word from the end.
        if (columns[columns.size() - 5] != "yes")
            facts.notEmbedded.append(columns.first());
    }
    // -layout keeps the words roughly where they stand on the page; "-" sends the text to standard
    // output.
    facts.text = output("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
    return facts;
}

QString rounded(const QString& pageSize)
{
    // A size without " x " gives 0 for the missing side: "612" becomes "612 x 0".
    const QStringList sides = pageSize.split(" x ");
    // Each side is rounded to the nearest point: "649.162 x 459.213" becomes "649 x 459".
    return QString("%1 x %2").arg(qRound(sides.value(0).toDouble())).arg(qRound(sides.value(1).toDouble()));
}

void expectPrintablePdf(const PdfFacts& pdf, int pages, const QString& pageSize)
{
    EXPECT_EQ(pdf.pages, pages) << pdf.path.toStdString();
    QStringList sizes;
    for (const QString& size : pdf.pageSizes)
        sizes.append(rounded(size));
    // Comparing with `pages` copies of `pageSize` checks the number of size lines as well as each
    // size.
    EXPECT_EQ(sizes, QStringList(pages, pageSize)) << pdf.path.toStdString();
    EXPECT_FALSE(pdf.fonts.isEmpty()) << pdf.path.toStdString();
    EXPECT_TRUE(pdf.notEmbedded.isEmpty()) << pdf.path.toStdString() << ": not embedded "
                                           << pdf.notEmbedded.join(", ").toStdString();
}
