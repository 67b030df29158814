#include "batch/MakeOptions.h"

#include "base/Failure.h"
#include "core/invitation/DetailTable.h"

#include <QFileInfo>
#include <QSet>

namespace {

QString detailKey(const QString& option)
{
    for (const Detail& detail : DetailTable::inWindowOrder())
        if (option == "--" + QLatin1String(detail.option))
            return QString::fromUtf8(detail.key);
    return {};
}

bool takesValue(const QString& option)
{
    return !detailKey(option).isEmpty() || option == "-o" || option == "--output"
           || option == "--batch" || option == "--out-dir";
}

bool isPictureName(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == "png" || suffix == "bmp";
}

}  // namespace

MakeOptions MakeOptions::parse(const QStringList& arguments)
{
    MakeOptions options;
    WeddingDetails given;
    QSet<QString> detailsGiven;
    QSet<QString> seen;
    bool sample = false;
    bool previewGiven = false;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString option = arguments[i];
        QString value;
        bool hasValue = false;
        // "--name=value" as well as "--name value".
        if (option.startsWith("--") && option.contains('=')) {
            value = option.section('=', 1);
            option = option.section('=', 0, 0);
            hasValue = true;
        }
        if (option == "--help" || option == "-h") {
            options.mode = Mode::Help;
            return options;
        }
        const bool known = takesValue(option) || option == "--sample" || option == "--preview";
        if (!known) {
            if (option.startsWith('-') && option.size() > 1)
                throw Failure(QString("Unknown option %1.").arg(option));
            throw Failure(QString("Unexpected argument \"%1\".").arg(option));
        }
        if (seen.contains(option))
            throw Failure(QString("%1 is given more than once.").arg(option));
        seen.insert(option);

        if (option == "--sample") {
            if (hasValue)
                throw Failure("--sample takes no value.");
            sample = true;
            continue;
        }
        if (option == "--preview") {
            previewGiven = true;
            // In a batch --preview stands alone; for one invitation it names the picture.
            if (hasValue) {
                options.preview = value;
            } else if (i + 1 < arguments.size() && !arguments[i + 1].startsWith('-')) {
                options.preview = arguments[++i];
            }
            continue;
        }
        if (!hasValue) {
            if (i + 1 >= arguments.size())
                throw Failure(QString("%1 needs a value.").arg(option));
            value = arguments[++i];
        }
        if (const QString key = detailKey(option); !key.isEmpty()) {
            given.set(key, value);
            detailsGiven.insert(key);
        } else if (option == "-o" || option == "--output") {
            options.output = value;
        } else if (option == "--batch") {
            options.detailsFile = value;
        } else if (option == "--out-dir") {
            options.outputFolder = value;
        }
    }

    if (seen.contains("--batch")) {
        options.mode = Mode::Batch;
        for (const char* alone : {"-o", "--output", "--sample"})
            if (seen.contains(alone))
                throw Failure(QString("%1 is for one invitation, not for --batch.").arg(alone));
        if (!detailsGiven.isEmpty())
            throw Failure("The details of a batch come from its file, not from options.");
        if (!options.preview.isEmpty())
            throw Failure("In a batch --preview takes no file name: every picture is named after its invitation.");
        if (options.detailsFile.isEmpty())
            throw Failure("--batch needs the name of a details file.");
        if (options.outputFolder.isEmpty())
            throw Failure("--batch needs --out-dir DIR, the folder for the invitations.");
        options.batchPreviews = previewGiven;
        return options;
    }

    options.mode = Mode::Single;
    if (seen.contains("--out-dir"))
        throw Failure("--out-dir is for --batch; one invitation is named with -o.");
    if (options.output.isEmpty())
        throw Failure("Missing -o OUT.doc: where to save the invitation.");
    if (previewGiven && options.preview.isEmpty())
        throw Failure("--preview needs a picture file name ending in .png or .bmp.");
    if (previewGiven && !isPictureName(options.preview))
        throw Failure(QString("The preview %1 must end in .png or .bmp.").arg(options.preview));
    if (previewGiven && QFileInfo(options.preview).absoluteFilePath() == QFileInfo(options.output).absoluteFilePath())
        throw Failure("The document and its preview cannot be the same file.");
    options.details = sample ? WeddingDetails::sample() : WeddingDetails();
    for (const QString& key : detailsGiven)
        options.details.set(key, given.value(key));
    return options;
}

QString MakeOptions::usage()
{
    QString details;
    QStringList columns;
    for (const Detail& detail : DetailTable::inWindowOrder()) {
        details += QString("  %1 %2\n").arg(QString("--%1 TEXT").arg(detail.option), -23).arg(detail.about);
        columns.append(QString("\"%1\"").arg(detail.key));
    }
    // Four columns a line.
    QString columnLines;
    for (qsizetype i = 0; i < columns.size(); i += 4)
        columnLines += columns.mid(i, 4).join(", ") + (i + 4 < columns.size() ? ",\n" : "");
    return QStringLiteral(
               "Usage:\n"
               "  zozaveved-make [--sample] [DETAILS...] -o OUT.doc [--preview OUT.png|OUT.bmp]\n"
               "  zozaveved-make --batch DETAILS.csv --out-dir DIR [--preview]\n"
               "  zozaveved-make --help\n"
               "\n"
               "Fills the wedding invitation template and saves it as a Word 97-2003 document.\n"
               "\n"
               "One invitation:\n"
               "  --sample                start from the example wedding; options below override it\n")
           + details
           + QStringLiteral(
               "  -o, --output OUT.doc    the document to write\n"
               "  --preview OUT.png       also write a picture of the page (.png or .bmp)\n"
               "A detail that is not given is empty, and an empty detail removes its phrase.\n"
               "Every TEXT is used exactly as typed.\n"
               "\n"
               "A batch:\n"
               "  --batch DETAILS.csv     one invitation for each row of the file\n"
               "  --out-dir DIR           where invitation-001.doc, invitation-002.doc ... go\n"
               "  --preview               also write invitation-001.png ...\n"
               "The file is CSV (RFC 4180, UTF-8) with a header row naming the eight columns\n")
           + columnLines
           + QStringLiteral(
               ", in any order.\n"
               "\n"
               "An existing file is replaced only once its new version is complete.\n"
               "Exit status: 0 when every invitation was made, 1 when something failed,\n"
               "2 when the command line is wrong, 130 when a batch was interrupted.\n");
}
