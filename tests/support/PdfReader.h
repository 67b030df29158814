#pragma once

#include <QString>
#include <QStringList>

// A PDF as a print shop checks it, through poppler's command-line tools.
struct PdfFacts {
    int pages = 0;
    QStringList pageSizes;   // "792 x 612" for each page, in points
    QStringList fonts;       // every face used
    QStringList notEmbedded; // faces used but not embedded
    QString text;            // the words, page after page
};

PdfFacts readPdf(const QString& path);
