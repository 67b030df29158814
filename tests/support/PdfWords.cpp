#include "support/PdfWords.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QXmlStreamReader>

namespace PdfWords {

QStringList convert(const QStringList& documents, const QString& folder)
{
    QProcess soffice;
    soffice.start("soffice", QStringList{"-env:UserInstallation=" + QUrl::fromLocalFile(folder + "/profile").toString(),
                                         "--headless", "--convert-to", "pdf", "--outdir", folder}
                                 + documents);
    soffice.waitForFinished(600000);
    QStringList pdfs;
    for (const QString& document : documents)
        pdfs.append(folder + "/" + QFileInfo(document).completeBaseName() + ".pdf");
    return pdfs;
}

QList<Word> read(const QString& pdf)
{
    return readPages(pdf).value(0);
}

QList<QList<Word>> readPages(const QString& pdf)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", pdf, "-"});
    pdftotext.waitForFinished(120000);
    QList<QList<Word>> pages;
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"page")
            pages.append(QList<Word>());
        if (!xml.isStartElement() || xml.name() != u"word" || pages.isEmpty())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QPointF topLeft(a.value("xMin").toDouble(), a.value("yMin").toDouble());
        const QPointF bottomRight(a.value("xMax").toDouble(), a.value("yMax").toDouble());
        pages.last().append({QRectF(topLeft, bottomRight), xml.readElementText()});
    }
    return pages;
}

}  // namespace PdfWords
