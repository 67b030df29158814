#pragma once

#include "core/invitation/WeddingDetails.h"

#include <QString>
#include <QStringList>

// What the command line of zozaveved-make asks for.
struct MakeOptions {
    enum class Mode { Help, Single, Batch };

    Mode mode = Mode::Single;

    // One invitation: its details, the document and, when asked for, the picture.
    WeddingDetails details;
    QString output;
    QString preview;

    // A batch: the details file, the folder that receives the invitations and whether each
    // gets a picture too.
    QString detailsFile;
    QString outputFolder;
    bool batchPreviews = false;

    // Reads the arguments that follow the program name. Throws a Failure that says what is
    // wrong with them.
    static MakeOptions parse(const QStringList& arguments);

    static QString usage();
};
