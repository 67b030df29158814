#pragma once

#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

// Documents as a print shop sees them: converted to PDF by the office's own command line and
// read back word by word with pdftotext.
namespace PdfWords {

struct Word {
    QRectF box;  // points from the page's top-left corner
    QString text;
};

// Converts every document with one run of soffice into `folder`, and returns the PDFs' paths
// in the same order (a path whose file is missing: not converted).
QStringList convert(const QStringList& documents, const QString& folder);

// A rectangle of a template, in twips, in the points of the words' boxes.
QRectF inPoints(const QRect& twips);

// The words of page 1 with their boxes.
QList<Word> read(const QString& pdf);
// The words of every page, page after page.
QList<QList<Word>> readPages(const QString& pdf);

}  // namespace PdfWords
