/*
 * Turns documents into PDFs through OfficeConverter and reads their words with boxes from the
 * XHTML that pdftotext -bbox prints, making one list for each page element.
 */
#include "support/PdfWords.h"

#include "support/OfficeConverter.h"

#include <QProcess>
#include <QXmlStreamReader>

namespace PdfWords {

QStringList convert(const QStringList& documents, const QString& folder)
{
    return OfficeConverter::convert(documents, "pdf", folder);
}

QRectF inPoints(const QRect& twips)
{
    // Twenty twips make a point, so an x of 1440 twips becomes 72 points.
    return QRectF(twips.x() / 20.0, twips.y() / 20.0, twips.width() / 20.0, twips.height() / 20.0);
}

QList<Word> read(const QString& pdf)
{
    // A PDF with no pages read gives an empty list for page 1.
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
        // Words that come before any page element have no page to go to and are dropped.
        if (!xml.isStartElement() || xml.name() != u"word" || pages.isEmpty())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QPointF topLeft(a.value("xMin").toDouble(), a.value("yMin").toDouble());
        const QPointF bottomRight(a.value("xMax").toDouble(), a.value("yMax").toDouble());
        // readElementText moves the reader past the word's end tag, so the next readNext starts
        // after the word.
        pages.last().append({QRectF(topLeft, bottomRight), xml.readElementText()});
    }
    return pages;
}

}  // namespace PdfWords
