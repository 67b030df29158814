#include "support/PdfReader.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

QString output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

PdfFacts readPdf(const QString& path)
{
    PdfFacts facts;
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
        if (columns.size() < 7)
            continue;
        facts.fonts.append(columns.first());
        if (columns[columns.size() - 5] != "yes")
            facts.notEmbedded.append(columns.first());
    }
    facts.text = output("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
    return facts;
}
