/*
 * Turns the command line of zozaveved-make into a MakeOptions, and builds the help, version and
 * design-list texts. An unnamed Options struct holds every QCommandLineOption, with one option for
 * each DetailTable entry in window order. parse and usage each build a fresh Options and register
 * it through addTo, so the parser and the help text see the same set of options. parse first
 * handles help, then unknown options and parse errors, version, the hidden worker option, stray
 * arguments and repeats. It then picks a mode (stationery, else batch, else one invitation) and
 * refuses options that belong to another mode. decoded turns raw argument bytes into text, and
 * every problem is reported by throwing a Failure.
 */
#include "batch/MakeOptions.h"

#include "base/Failure.h"
#include "base/WriteTarget.h"
#include "batch/BatchWorker.h"
#include "core/invitation/DetailTable.h"
#include "core/invitation/Wording.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>
#include <QStringDecoder>

namespace {

// The options, each under the name the parser reports it by.
struct Options {
    QCommandLineOption sample{"sample", QCoreApplication::translate("MakeOptions", "Start from the example wedding; the detail options override it.")};
    // Filled by the constructor with one entry per DetailTable entry, in inWindowOrder(); parse
    // relies on entry i here matching DetailTable::inWindowOrder()[i].
    QList<QCommandLineOption> details;
    QCommandLineOption output{{"o", "output"}, QCoreApplication::translate("MakeOptions", "The document to write (Word 97-2003)."), "OUT.doc"};
    QCommandLineOption preview{"preview", QCoreApplication::translate("MakeOptions", "Also write a picture of the page (.png or .bmp)."), "OUT.png"};
    QCommandLineOption pdf{"pdf", QCoreApplication::translate("MakeOptions", "Write the invitation as a PDF for printing (with -o, both are written)."),
                           "OUT.pdf"};
    QCommandLineOption wording{"wording",
                               QCoreApplication::translate("MakeOptions", "The language of the card's own words: en (English, the default), es, fr, "
                                    "de, it, pt, ru."),
                               "CODE"};
    QCommandLineOption design{"design",
                              QCoreApplication::translate("MakeOptions", "The card's design (see --list-designs; default: classic)."),
                              "NAME"};
    QCommandLineOption paper{"paper",
                             QCoreApplication::translate("MakeOptions", "The sheet the two cards are printed on: letter or a4 (default: "
                                  "the locale's)."),
                             "PAPER"};
    QCommandLineOption listDesigns{"list-designs", QCoreApplication::translate("MakeOptions", "List the designs and end.")};
    QCommandLineOption batch{"batch", QCoreApplication::translate("MakeOptions", "Make one invitation for each row of the CSV file."), "DETAILS.csv"};
    QCommandLineOption outDir{"out-dir", QCoreApplication::translate("MakeOptions", "Batch: where invitation-001.doc, invitation-002.doc ... go."), "DIR"};
    QCommandLineOption previews{"previews", QCoreApplication::translate("MakeOptions", "Batch: also write invitation-001.png ...")};
    QCommandLineOption pdfs{"pdfs", QCoreApplication::translate("MakeOptions", "Batch: also write invitation-001.pdf ...")};
    QCommandLineOption combinedPdf{"combined-pdf",
                                   QCoreApplication::translate("MakeOptions", "Batch: also write one PDF with every invitation as a page, in row order."),
                                   "ALL.pdf"};
    QCommandLineOption jobs{"jobs",
                            QCoreApplication::translate("MakeOptions", "Batch: worker processes, each with an office of its own (default: one a "
                                 "processor core)."),
                            "N"};

    QCommandLineOption guests{"guests",
                              QCoreApplication::translate("MakeOptions", "The guest list (CSV) that the envelopes and reply cards are made for."),
                              "GUESTS.csv"};
    QCommandLineOption envelopes{"envelopes",
                                 QCoreApplication::translate("MakeOptions", "Write an envelope for each guest, a page each, in list order."),
                                 "OUT.pdf"};
    QCommandLineOption replyCards{"reply-cards",
                                  QCoreApplication::translate("MakeOptions", "Write the reply cards, four a sheet: one for each guest, or four blank "
                                       "ones without --guests (.doc or .pdf)."),
                                  "OUT"};
    QCommandLineOption flap{"flap",
                            QCoreApplication::translate("MakeOptions", "Print the return address on the envelopes' flap: this page, once for "
                                 "each envelope, instead of on the front."),
                            "OUT.pdf"};
    QCommandLineOption returnAddress{"return-address",
                                     QCoreApplication::translate("MakeOptions", "The couple's return address; its lines as line breaks, as \\n, or "
                                          "the option given once a line."),
                                     "TEXT"};
    QCommandLineOption replyBy{"reply-by", QCoreApplication::translate("MakeOptions", "The date replies are asked for by."), "TEXT"};
    QCommandLineOption envelope{"envelope",
                                QCoreApplication::translate("MakeOptions", "The envelope: a7 (7.25 x 5.25 in) or c5 (229 x 162 mm); default: "
                                     "a7 with letter paper, c5 with a4."),
                                "SIZE"};

    // Started by the command itself, never by users: not in --help.
    QCommandLineOption worker{BatchWorker::Option, "A worker process of a batch."};

    Options()
    {
        worker.setFlags(QCommandLineOption::HiddenFromHelp);
        for (const Detail& detail : DetailTable::inWindowOrder()) {
            QString about = QCoreApplication::translate("DetailTable", detail.about);
            // Only the first character of the translated text is upper-cased and a full stop is
            // added, so an about of "x y" becomes the help text "X y.".
            about[0] = about[0].toUpper();
            details.append(QCommandLineOption(detail.option, about + ".", "TEXT"));
        }
    }

    // Options appear in --help in the order they are added: --sample, then every detail, then the
    // fixed list. The worker option is added too, so parse can recognise it, but its
    // HiddenFromHelp flag keeps it out of the listing.
    void addTo(QCommandLineParser& parser) const
    {
        parser.addOption(sample);
        for (const QCommandLineOption& detail : details)
            parser.addOption(detail);
        for (const QCommandLineOption* option :
             {&output, &preview, &pdf, &wording, &design, &paper, &listDesigns, &batch, &outDir, &previews, &pdfs,
              &combinedPdf, &jobs, &guests, &envelopes, &replyCards, &flap, &returnAddress, &replyBy, &envelope,
              &worker})
            parser.addOption(*option);
    }
};

// This only marks the text for translation; usage translates it at run time under the same
// "MakeOptions" context.
const char* const Summary = QT_TRANSLATE_NOOP(
    "MakeOptions",
    "Fills the wedding invitation template and saves it as a Word 97-2003 document\n"
    "or a PDF; makes a whole batch from a CSV file, or the envelopes and reply cards\n"
    "of a guest list.");

// The same in every language: it names options and their values.
const char* const Synopsis =
    "  zozaveved-make [--sample] [DETAILS...] [-o OUT.doc] [--pdf OUT.pdf]\n"
    "                 [--preview OUT.png] [--design NAME] [--paper letter|a4]\n"
    "                 [--wording CODE]\n"
    "  zozaveved-make --batch DETAILS.csv --out-dir DIR [--previews] [--pdfs]\n"
    "                 [--combined-pdf ALL.pdf] [--jobs N] [--design NAME]\n"
    "                 [--paper letter|a4] [--wording CODE]\n"
    "  zozaveved-make [--guests GUESTS.csv] [--envelopes OUT.pdf]\n"
    "                 [--reply-cards OUT.doc|OUT.pdf] [--flap OUT.pdf]\n"
    "                 [--return-address TEXT]... [--reply-by TEXT] [--envelope a7|c5]\n"
    "                 [--design NAME] [--paper letter|a4] [--wording CODE]\n"
    "  zozaveved-make --list-designs";

}  // namespace

// The negative field width left-aligns each name in ten characters, so "classic" becomes "classic"
// plus three spaces, followed by two more spaces and the description.
QString MakeOptions::designList()
{
    QString list;
    for (const Design& design : Design::all())
        list += QString("%1  %2\n").arg(design.name(), -10).arg(design.description());
    return list;
}

namespace {

// Builds the part of --help that follows Qt's option list: the quoted detail column names, the
// file rules, the exit statuses and where the designs are listed.
QString notes()
{
    QStringList columns;
    for (const QString& key : DetailTable::keys())
        columns.append('"' + key + '"');
    QString columnLines;
    // Groups the quoted keys four to a line, with ",\n" after every line but the last. Eight keys
    // give lines of keys 0 to 3 and 4 to 7, and the second line ends bare so the translated text
    // can add its full stop.
    for (qsizetype i = 0; i < columns.size(); i += 4)
        columnLines += columns.mid(i, 4).join(", ") + (i + 4 < columns.size() ? ",\n" : "");
    return QCoreApplication::translate("MakeOptions",
                                       "\nOne invitation needs -o or --pdf, or both. A detail that is not given is\n"
                                       "empty, and an empty detail removes its phrase. Every TEXT is used exactly as\n"
                                       "typed.\n"
                                       "\n"
                                       "The details file is CSV (RFC 4180, UTF-8) with a header row naming the eight\n"
                                       "columns, in any order:\n"
                                       "%1.\n"
                                       "An optional \"Wording\" column gives each row's language code.\n"
                                       "\n"
                                       "An existing file is replaced only once its new version is complete.\n"
                                       "Exit status: 0 when every invitation was made, 1 when something failed,\n"
                                       "2 when the command line is wrong, 130 when a batch was interrupted.\n")
               .arg(columnLines)
           + QCoreApplication::translate("MakeOptions",
                                         "\nThe designs: zozaveved-make --list-designs. Optional \"Design\" and \"Paper\"\n"
                                         "columns give each row's design and paper.\n");
}

// "-o" and "--output" are one option; the parser reports the name as typed.
QString canonical(const QString& name)
{
    return name == "o" ? QString("output") : name;
}

QString dashed(const QString& name)
{
    // A one-letter name gets one dash and any longer name gets two, so "o" becomes "-o" and "pdf"
    // becomes "--pdf".
    return (name.size() == 1 ? "-" : "--") + name;
}

bool isPictureName(const QString& path)
{
    // Only the suffix decides, ignoring case: "page.PNG" passes, while "page.jpg" and a name with
    // no suffix do not.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == "png" || suffix == "bmp";
}

// By any route: a link, "..", a hard link.
bool samePath(const QString& a, const QString& b)
{
    return WriteTarget::sameFile(a, b);
}

}  // namespace

MakeOptions MakeOptions::parse(const QStringList& arguments)
{
    // A fresh Options on each call; the detail lookups at the end of this function index
    // known.details by the same positions as DetailTable::inWindowOrder().
    const Options known;
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    known.addTo(parser);

    // QCommandLineParser takes the first entry as the program name, so one is put in front. The
    // result is tested only after the help check, so --help wins even on a line that fails to
    // parse.
    const bool parsed = parser.parse(QStringList{"zozaveved-make"} + arguments);
    MakeOptions options;
    // Help wins over everything else on the line. Qt's --help-all, which --help lists, adds
    // the options of Qt's windows: this command has none, so it is --help.
    if (parser.isSet(help) || parser.isSet("help-all")) {
        options.mode = Mode::Help;
        return options;
    }
    // An unknown option also makes parse fail; reporting it here names it with its dashes, as
    // typed, for example "--colour" or "-x".
    if (!parser.unknownOptionNames().isEmpty())
        throw Failure(QString("Unknown option %1.").arg(dashed(parser.unknownOptionNames().first())));
    // Any other parse error, such as an option given without its value, is reported in Qt's own
    // words.
    if (!parsed)
        throw Failure(parser.errorText());
    if (parser.isSet(version)) {
        options.mode = Mode::Version;
        return options;
    }
    // The worker mode must stand alone: any other option or positional argument next to it is
    // refused.
    if (parser.isSet(known.worker)) {
        if (parser.optionNames().size() != 1 || !parser.positionalArguments().isEmpty())
            throw Failure(QString("--%1 takes no other option.").arg(BatchWorker::Option));
        options.mode = Mode::Worker;
        return options;
    }
    if (!parser.positionalArguments().isEmpty())
        throw Failure(QString("Unexpected argument \"%1\".").arg(parser.positionalArguments().first()));
    // optionNames lists an option once each time it appears, and canonical folds -o into output.
    // So "-o a --output b" counts output twice and is refused, naming "--output", the spelling of
    // the second occurrence. Only --return-address may repeat.
    QMap<QString, int> times;
    for (const QString& name : parser.optionNames())
        if (++times[canonical(name)] == 2 && name != "return-address")
            throw Failure(QString("%1 is given more than once.").arg(dashed(name)));

    // These are read before the mode is known, so the --list-designs return below carries them
    // along too.
    options.output = parser.value(known.output);
    options.preview = parser.value(known.preview);
    options.pdf = parser.value(known.pdf);
    // Listing designs returns before --wording, --design and --paper are checked, so a bad value
    // there on the same line is not reported.
    if (parser.isSet(known.listDesigns)) {
        options.mode = Mode::ListDesigns;
        return options;
    }
    if (parser.isSet(known.wording))
        options.wording = Wording::named(parser.value(known.wording)).code();
    // Starts from the style MakeOptions is built with, so a design or paper that is not given
    // keeps that default.
    const Design* design = &options.style.design();
    if (parser.isSet(known.design)) {
        design = Design::named(parser.value(known.design));
        if (!design)
            throw Failure(QString("Unknown design \"%1\". The designs are %2.")
                              .arg(parser.value(known.design), Design::names().join(", ")));
    }
    Paper paper = options.style.paper();
    if (parser.isSet(known.paper)) {
        const std::optional<Paper> named = Papers::named(parser.value(known.paper));
        if (!named)
            throw Failure(QString("Unknown paper \"%1\". The papers are letter and a4.").arg(parser.value(known.paper)));
        paper = *named;
    }
    // Design and paper are set together because CardStyle is built from both; the result holds for
    // every mode below.
    options.style = CardStyle(*design, paper);

    // These options belong only to envelopes and reply cards; outside that mode each one is
    // refused further down.
    const QList<const QCommandLineOption*> stationery{&known.guests, &known.envelopes, &known.replyCards, &known.flap,
                                                      &known.returnAddress, &known.replyBy, &known.envelope};
    // Any of the three stationery outputs selects this mode before --batch is considered, so a
    // line that also has --batch gets the message that --batch is for invitations.
    if (parser.isSet(known.envelopes) || parser.isSet(known.replyCards) || parser.isSet(known.flap)) {
        options.mode = Mode::Stationery;
        for (const QCommandLineOption* invitation :
             {&known.output, &known.preview, &known.pdf, &known.sample, &known.batch, &known.outDir, &known.previews,
              &known.pdfs, &known.combinedPdf, &known.jobs})
            if (parser.isSet(*invitation))
                throw Failure(QString("%1 is for invitations; envelopes and reply cards are made on their own.")
                                  .arg(dashed(invitation->names().first())));
        for (const QCommandLineOption& detail : known.details)
            if (parser.isSet(detail))
                throw Failure("Envelopes and reply cards take no invitation details.");
        options.guestList = parser.value(known.guests);
        // Catches "--guests=" with an empty value. Without --guests the list stays empty, which
        // means blank reply cards.
        if (parser.isSet(known.guests) && options.guestList.isEmpty())
            throw Failure("--guests needs the name of a guest list.");
        options.stationery.envelopes = parser.value(known.envelopes);
        options.stationery.flap = parser.value(known.flap);
        const QString replyCards = parser.value(known.replyCards);
        // The lowercase suffix chooses the field: "cards.DOC" goes to replyCards and "cards.pdf"
        // to replyCardsPdf. Without --reply-cards the suffix is empty, so the empty name is stored
        // in replyCardsPdf.
        const QString suffix = QFileInfo(replyCards).suffix().toLower();
        if (parser.isSet(known.replyCards) && suffix != "doc" && suffix != "pdf")
            throw Failure("--reply-cards needs a file name that ends in .doc or .pdf.");
        (suffix == "doc" ? options.stationery.replyCards : options.stationery.replyCardsPdf) = replyCards;
        // Each --return-address value may hold several lines, split by ReplyDetails::linesOf, and
        // they are appended in the order the options were given.
        for (const QString& lines : parser.values(known.returnAddress))
            options.reply.returnAddress += ReplyDetails::linesOf(lines);
        // simplified trims the ends and collapses runs of whitespace, so " by  the end " becomes
        // "by the end".
        options.reply.replyBy = parser.value(known.replyBy).simplified();
        // Without --envelope the optional stays empty.
        if (parser.isSet(known.envelope)) {
            options.envelope = Envelopes::named(parser.value(known.envelope));
            if (!options.envelope)
                throw Failure(QString("Unknown envelope \"%1\". The envelopes are a7 and c5.").arg(parser.value(known.envelope)));
        }
        // Reply cards may be blank, but each envelope is addressed to a guest, so only --envelopes
        // requires --guests.
        if (!options.stationery.envelopes.isEmpty() && options.guestList.isEmpty())
            throw Failure("--envelopes needs --guests GUESTS.csv: the list names whom each envelope goes to.");
        return options;
    }
    for (const QCommandLineOption* option : stationery)
        if (parser.isSet(*option))
            throw Failure(QString("%1 is for envelopes and reply cards: name them with --envelopes or --reply-cards.")
                              .arg(dashed(option->names().first())));

    if (parser.isSet(known.batch)) {
        options.mode = Mode::Batch;
        // Options that describe a single invitation are refused, not ignored, when a batch is
        // asked for.
        for (const QCommandLineOption* alone : {&known.output, &known.preview, &known.pdf, &known.sample})
            if (parser.isSet(*alone))
                throw Failure(QString("%1 is for one invitation, not for --batch.").arg(dashed(alone->names().first())));
        for (const QCommandLineOption& detail : known.details)
            if (parser.isSet(detail))
                throw Failure("The details of a batch come from its file, not from options.");
        options.detailsFile = parser.value(known.batch);
        options.outputFolder = parser.value(known.outDir);
        // Both "--batch=" and a missing --out-dir leave an empty string, so isEmpty catches either
        // case.
        if (options.detailsFile.isEmpty())
            throw Failure("--batch needs the name of a details file.");
        if (options.outputFolder.isEmpty())
            throw Failure("--batch needs --out-dir DIR, the folder for the invitations.");
        options.batchPreviews = parser.isSet(known.previews);
        options.batchPdfs = parser.isSet(known.pdfs);
        options.combinedPdf = parser.value(known.combinedPdf);
        if (parser.isSet(known.combinedPdf) && options.combinedPdf.isEmpty())
            throw Failure("--combined-pdf needs the name of the PDF to write.");
        // toInt succeeds only when the whole value is a number, so "4" passes while "4x", "0" and
        // "65" are refused. Without --jobs the value stays 0.
        if (parser.isSet(known.jobs)) {
            bool number = false;
            options.jobs = parser.value(known.jobs).toInt(&number);
            if (!number || options.jobs < 1 || options.jobs > 64)
                throw Failure("--jobs needs a number of worker processes from 1 to 64.");
        }
        return options;
    }

    options.mode = Mode::Single;
    for (const QCommandLineOption* batchOnly :
         {&known.outDir, &known.previews, &known.pdfs, &known.combinedPdf, &known.jobs})
        if (parser.isSet(*batchOnly))
            throw Failure(QString("%1 is for --batch; one invitation is named with -o and --pdf.")
                              .arg(dashed(batchOnly->names().first())));
    // Either the document or the PDF is required; a preview alone is refused.
    if (options.output.isEmpty() && options.pdf.isEmpty())
        throw Failure("Missing -o OUT.doc or --pdf OUT.pdf: where to save the invitation.");
    if (parser.isSet(known.preview) && !isPictureName(options.preview))
        throw Failure(QString("The preview %1 must end in .png or .bmp.").arg(options.preview));
    // Three pairwise checks cover every pair among the preview, the document and the PDF.
    if (samePath(options.preview, options.output) || samePath(options.pdf, options.output)
        || samePath(options.preview, options.pdf))
        throw Failure("The document, its preview and its PDF cannot be the same file.");
    // --sample gives a full starting set, and each detail option given then overwrites only its
    // own key. That key is looked up in DetailTable at the same index the option was built from.
    options.details = parser.isSet(known.sample) ? WeddingDetails::sample() : WeddingDetails();
    for (qsizetype i = 0; i < known.details.size(); ++i)
        if (parser.isSet(known.details[i]))
            options.details.set(DetailTable::inWindowOrder()[i].key, parser.value(known.details[i]));
    return options;
}

QStringList MakeOptions::decoded(const QList<QByteArray>& arguments)
{
    QStringList text;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // A fresh stateless decoder for each argument, so an error in one argument cannot carry
        // into the next.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text.append(utf8.decode(arguments[i]));
        if (!utf8.hasError())
            continue;
        // "--bride-name=VALUE", or "--bride-name VALUE", or an option's own name.
        const QByteArray& argument = arguments[i];
        QString option;
        // For "--name=VALUE" the option is the part before '='. Without '=', indexOf gives -1,
        // clamped to 0, so the name is empty and the message falls back to the argument's
        // position. A value that follows a dashed argument takes that whole previous argument as
        // its option.
        if (argument.startsWith('-'))
            option = QString::fromUtf8(argument.left(qMax<qsizetype>(0, argument.indexOf('='))));
        else if (i > 0 && arguments[i - 1].startsWith('-'))
            option = QString::fromUtf8(arguments[i - 1]);
        // A name that itself holds invalid bytes decodes with the replacement character, so only
        // the position is reported, counted from 1.
        if (option.isEmpty() || option.contains(QChar::ReplacementCharacter))
            throw Failure(QString("Argument %1 is not UTF-8 text.").arg(i + 1));
        throw Failure(QString("The value of %1 is not UTF-8 text.").arg(option));
    }
    return text;
}

QString MakeOptions::usage()
{
    // The parser is built the same way as in parse, so --help lists exactly the options parse
    // accepts, apart from the hidden worker.
    const Options known;
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("MakeOptions", Summary) + "\n\n" + Synopsis);
    parser.addHelpOption();
    parser.addVersionOption();
    known.addTo(parser);
    // Qt names the program as it was started; the usage names it as users type it. The line
    // is Qt's own, in the user's language ("Aufruf: ... [Optionen]").
    QString help = parser.helpText();
    // Element 0 of arguments() is the path the program was started by. It is replaced only where
    // it first occurs within the first line of the help text, the usage line.
    const QString started = QCoreApplication::arguments().value(0);
    const qsizetype at = started.isEmpty() ? -1 : help.indexOf(started);
    if (at >= 0 && at < help.indexOf('\n'))
        help.replace(at, started.size(), "zozaveved-make");
    return help + notes();
}

QString MakeOptions::version()
{
    return QString("zozaveved-make %1\n").arg(ZOZAVEVED_VERSION);
}
