#pragma once

#include <QString>
#include <QStringList>

// A PDF as a print shop checks it, through poppler's command-line tools.
struct PdfFacts {
    QString path;
    int pages = 0;
    QStringList pageSizes;   // "792 x 612" for each page, in points
    QStringList fonts;       // every face used
    QStringList notEmbedded; // faces used but not embedded
    QString text;            // the words, page after page
};

PdfFacts readPdf(const QString& path);

// "649 x 459": a page size as pdfinfo gives it ("649.162 x 459.213"), in whole points.
QString rounded(const QString& pageSize);

// What a print shop checks first: the number of pages, each of `pageSize` in whole points
// (US Letter landscape unless said), and faces used, every one embedded.
void expectPrintablePdf(const PdfFacts& pdf, int pages, const QString& pageSize = "792 x 612");
