#pragma once

#include "core/invitation/CardStyle.h"
#include "core/stationery/StationeryOrder.h"
#include "core/invitation/WeddingDetails.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What the command line of zozaveved-make asks for.
struct MakeOptions {
    // Worker: one of a batch's worker processes (a hidden option; see BatchWorker).
    enum class Mode { Help, Version, ListDesigns, Single, Batch, Stationery, Worker };

    Mode mode = Mode::Single;

    // One invitation: its details, and the files to write: the document, a picture, a PDF
    // (the document or the PDF, or both).
    WeddingDetails details;
    QString output;
    QString preview;
    QString pdf;
    // The language of the card's fixed words, a Wording code; for a batch, of the rows that do
    // not name one.
    QString wording = "en";
    // The design and the paper; for a batch, of the rows that do not name them. The paper
    // follows the locale until it is given.
    CardStyle style = CardStyle(Design::classic(), Papers::forLocale());

    // A batch: the details file, the folder that receives the invitations, what each
    // invitation gets besides its document, and one PDF of them all.
    QString detailsFile;
    QString outputFolder;
    bool batchPreviews = false;
    bool batchPdfs = false;
    QString combinedPdf;
    // Worker processes, each with an office of its own; 0 means one a processor core.
    int jobs = 0;

    // Envelopes and reply cards: the guest list (none: blank reply cards), the files, the
    // couple's return address and reply-by date, and the envelope (by default the paper's).
    QString guestList;
    StationeryFiles stationery;
    ReplyDetails reply;
    std::optional<Envelope> envelope;

    // Reads the arguments that follow the program name. Throws a Failure that says what is
    // wrong with them.
    static MakeOptions parse(const QStringList& arguments);

    // What --help prints, and --version.
    // The arguments as text. Throws a Failure naming the option whose value is not UTF-8:
    // a value is used exactly as typed, so it is never guessed at.
    static QStringList decoded(const QList<QByteArray>& arguments);

    static QString usage();
    // What --list-designs prints: a design a line, its short name and what it looks like.
    static QString designList();
    static QString version();
};
