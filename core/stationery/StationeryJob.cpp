/*
 * Turns an order into office documents in several stages. The constructor checks the requested
 * files, refuses text that cannot be printed, and fits every text into its frame, so the sheet
 * contents are final before the office is asked. plan() then queues named steps that runStep()
 * runs one at a time in order. Each step writes into a scratch folder and records what it made and
 * where it goes. commit() moves all recorded outputs into place together once every step is done;
 * destroying the job removes the scratch folder with whatever it holds.
 */
#include "core/stationery/StationeryJob.h"

#include "base/AtomicFiles.h"
#include "base/Failure.h"
#include "base/WorkFolder.h"
#include "base/WriteTarget.h"
#include "base/Files.h"
#include "core/engine/OfficeDocument.h"
#include "core/engine/OfficeOwner.h"
#include "core/fit/FitPolicy.h"
#include "core/invitation/CombinedPdf.h"
#include "core/invitation/DetailText.h"
#include "core/stationery/ReplyWording.h"
#include "core/stationery/StationeryTemplate.h"
#include "core/stationery/StationeryText.h"
#include "core/stationery/TextFit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace {

// Envelopes made in one document: enough that the office's fixed cost a document is small,
// few enough that a window shows progress and can stop between them.
constexpr int EnvelopesADocument = 25;
// The reply template lays out four card frames, "Reply card 1" to "Reply card 4", on each sheet.
constexpr int CardsASheet = 4;
// Reply sheets are exported to PDF this many per office document, so each step stays short.
constexpr int ReplySheetsADocument = 8;

const QString ReturnFrame = "Return address";
const QString AddresseeFrame = "Addressee";

QString replyFrame(int card)
{
    return QString("Reply card %1").arg(card);
}

// The guest an envelope's picture shows before a list is chosen.
Guest exampleGuest()
{
    // A made-up guest; it never comes from a real list.
    return {0, "Mr. and Mrs. Daniel Okafor", {"221 Elm Street, Apt 4B", "Springfield, IL 62704"}, 2};
}

QString quoted(const QString& text)
{
    // The quotes surround the text after DetailText escaping, so a quoted line in a message
    // matches the quoted name that refuse() searches for.
    return '"' + DetailText::escapedLine(text) + '"';
}

// The refusal of text that no smaller type fits, naming the guest list's line and what to
// shorten: "guests.csv, line 7: the guest "..." does not fit the envelope even in smaller type
// (about 52 characters fit on a line)."
[[noreturn]] void refuse(const QString& where, QString what, const QString& onto, const TextFit::Overflow& overflow)
{
    if (!where.isEmpty())
        what[0] = what[0].toLower();
    QString text = where + what + " does not fit " + onto + " even in smaller type";
    // An empty overflow line means every line fits on its own but there are too many of them for
    // the frame.
    if (overflow.line.isEmpty())
        text += ": it has too many lines.";
    else if (what.contains(quoted(overflow.line)))
        text += " (" + FitPolicy::charactersFit(overflow.charactersThatFit) + " on a line).";
    else
        text += ": " + quoted(overflow.line) + " is too long (" + FitPolicy::charactersFit(overflow.charactersThatFit)
                + " on a line).";
    throw Failure(text);
}

// The guest list refuses what no document can hold; the couple's own details are checked
// here, and any order that comes by another way.
void refuseUnprintable(const QString& where, const QString& what, const QStringList& lines)
{
    // Only the first refused line is reported, and the Failure carries the same place prefix that
    // refuse() uses.
    for (const QString& line : lines) {
        const QString why = StationeryText::whyRefused(what, line);
        if (!why.isEmpty())
            throw Failure(where + why);
    }
}

}  // namespace

// Holds everything the job needs from construction to commit. The lambdas in steps capture this
// pointer, which stays valid because the job owns Work through a unique_ptr and cannot be copied.
struct StationeryJob::Work {
    OfficeOwner& owner;
    StationeryOrder order;
    StationeryFiles files;
    std::unique_ptr<StationeryTemplate> envelope;
    std::unique_ptr<StationeryTemplate> flap;
    std::unique_ptr<StationeryTemplate> reply;
    QList<StationeryTemplate::Sheet> envelopeSheets;
    QList<StationeryTemplate::Sheet> replySheets;
    std::unique_ptr<QTemporaryDir> scratch;
    struct Step {
        QString what;  // what it makes, for a person to read
        std::function<void()> run;
    };
    QList<Step> steps;
    // The index of the next step to run; it equals steps.size() once every step has run.
    int done = 0;
    QStringList envelopeParts;
    QStringList replyParts;
    QList<std::pair<QString, QString>> outputs;  // made in the scratch folder, and where they go
    // Set only after a commit succeeds, so a second commit() does nothing.
    bool committed = false;

    Work(OfficeOwner& owner, const StationeryOrder& order) : owner(owner), order(order) {}

    QString where(const Guest& guest) const
    {
        return guest.line > 0 && !order.guestList.isEmpty()
                   ? QString("%1, line %2: ").arg(order.guestList).arg(guest.line)
                   : QString();
    }

    StationeryTemplate::FrameText returnAddress(const StationeryTemplate& sheet, const QString& onto) const
    {
        // The template's return-address frame fills its "return" token with the address lines.
        const QMap<QString, QStringList> lines{{"return", order.reply.returnAddress}};
        TextFit::Overflow overflow;
        // A scale of 0 means no smaller type fits; otherwise it is the percent of the template's
        // type size that the frame gets.
        const int scale = TextFit::scaleFor(sheet, ReturnFrame, lines, &overflow);
        if (scale == 0)
            refuse(QString(), "The return address", onto, overflow);
        return {lines, scale};
    }

    StationeryTemplate::Sheet envelopeFor(const Guest& guest, const StationeryTemplate::FrameText& from) const
    {
        // The guest's name fills the "addressee" token and each address line fills an "address"
        // token in the same frame.
        const QMap<QString, QStringList> lines{{"addressee", {guest.name}}, {"address", guest.address}};
        TextFit::Overflow overflow;
        // A long name takes a second line before its type gets small.
        const int scale = TextFit::scaleFor(*envelope, AddresseeFrame, lines, &overflow, {"addressee"});
        if (scale == 0)
            refuse(where(guest), "The guest " + quoted(guest.name), "the envelope", overflow);
        // With the return address on the flap, `from` is an empty FrameText, so the envelope's
        // return frame prints nothing.
        return {{ReturnFrame, from}, {AddresseeFrame, {lines, scale}}};
    }

    // One card: the guest's, or a blank one for a null guest.
    StationeryTemplate::FrameText replyCardFor(const Guest* guest, int card) const
    {
        // An unknown wording code falls back to English inside ReplyWording::named.
        const ReplyWording words = ReplyWording::named(order.wording);
        QMap<QString, QStringList> lines{{"request", {words.request(order.reply.replyBy)}},
                                         {"name", {guest ? guest->name : QString("M")}},
                                         {"accepts", {words.accepts()}},
                                         {"declines", {words.declines()}},
                                         {"attending", {}}};
        // A party of 0 or a blank card leaves "attending" with no lines. The template then gets no
        // paragraph there at all, not an empty one.
        if (guest && guest->party > 0)
            lines["attending"] = QStringList{words.attending(guest->party)};
        TextFit::Overflow overflow;
        const int scale = TextFit::scaleFor(*reply, replyFrame(card), lines, &overflow, {"request", "name"});
        if (scale == 0) {
            // refuse() never returns. A request that does not fit is reported as the date's fault,
            // because it is the same on every card.
            if (overflow.token == "request")
                refuse(QString(), "The reply-by date", "the reply card", overflow);
            refuse(guest ? where(*guest) : QString(), "The guest " + quoted(guest ? guest->name : QString()),
                   "the reply card", overflow);
        }
        return {lines, scale};
    }

    QList<StationeryTemplate::Sheet> replySheetsFor(const QList<Guest>& guests) const
    {
        QList<StationeryTemplate::Sheet> sheets;
        // With no guests, one sheet of four blank cards is made. Otherwise, for example, 10 guests
        // give sheets starting at 0, 4 and 8: three sheets and twelve cards, the last two of them
        // blank.
        const qsizetype cards = guests.isEmpty() ? CardsASheet : guests.size();
        for (qsizetype first = 0; first < cards; first += CardsASheet) {
            StationeryTemplate::Sheet sheet;
            // The last sheet's spare cards are blank, for a guest added late.
            for (int card = 1; card <= CardsASheet; ++card) {
                const qsizetype at = first + card - 1;
                // Cards are filled in list order, guest at index first + card - 1 in frame "Reply
                // card card".
                sheet[replyFrame(card)] = replyCardFor(at < guests.size() ? &guests[at] : nullptr, card);
            }
            sheets.append(sheet);
        }
        return sheets;
    }

    QString scratchFile(const QString& name) const { return scratch->filePath(name); }

    // Writes `sheets` of `sheet` out and opens them in the office.
    std::unique_ptr<OfficeDocument> open(const StationeryTemplate& sheet, const QList<StationeryTemplate::Sheet>& sheets,
                                         const QString& name) const
    {
        // Every document of a given kind is written to the same .fodt name, so open() must finish
        // one document before the next is written.
        const QString path = scratchFile(name + ".fodt");
        QFile file(path);
        const QByteArray xml = sheet.document(sheets);
        // A short write or a failed flush counts as failure, so the office never opens a truncated
        // document.
        if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size() || !file.flush())
            throw Failure(QString("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        file.close();
        auto document = owner.open(path);
        // The office already has the document open, so the .fodt is no longer needed and is
        // removed at once.
        QFile::remove(path);
        return document;
    }

    // "envelopes 26 to 50 of 150"
    static QString range(const QString& what, qsizetype first, qsizetype size, qsizetype count)
    {
        // qMin keeps the last range within the count: first 125, size 25 and count 140 give
        // "envelopes 126 to 140 of 140".
        return QString("%1 %2 to %3 of %4").arg(what).arg(first + 1).arg(qMin(first + size, count)).arg(count);
    }

    void plan()
    {
        // Steps are queued in the order envelopes, flap, reply .doc, reply PDF. Each file's
        // combining step comes after all of its part steps.
        if (!files.envelopes.isEmpty()) {
            for (qsizetype first = 0; first < envelopeSheets.size(); first += EnvelopesADocument) {
                steps.append({range("envelopes", first, EnvelopesADocument, envelopeSheets.size()), [this, first] {
                    // Each part is numbered by how many parts already exist, so the parts are
                    // named 1, 2, 3 in the order the steps run.
                    const QString part = scratchFile(QString("envelopes-%1.pdf").arg(envelopeParts.size() + 1));
                    open(*envelope, envelopeSheets.mid(first, EnvelopesADocument), "envelopes")
                        ->saveWhole(part, OfficeDocument::Format::Pdf);
                    envelopeParts.append(part);
                }});
            }
            steps.append({"the envelopes' PDF", [this] {
                const QString all = scratchFile("envelopes.pdf");
                // The parts are combined in the order they were made, which is the guest list's
                // order.
                CombinedPdf::write(envelopeParts, all);
                outputs.append({all, files.envelopes});
            }});
        }
        if (!files.flap.isEmpty()) {
            steps.append({"the envelope flap", [this] {
                const QString made = scratchFile("flap.pdf");
                // The return address is fitted again here for the flap. The constructor has
                // already fitted the same text, so this cannot refuse.
                const StationeryTemplate::Sheet sheet{{ReturnFrame, returnAddress(*flap, "the flap")}};
                open(*flap, {sheet}, "flap")->saveWhole(made, OfficeDocument::Format::Pdf);
                outputs.append({made, files.flap});
            }});
        }
        if (!files.replyCards.isEmpty()) {
            // The document is shared between two steps. The first opens it and the second saves
            // and releases it, so the two must run in this order and with no step between them.
            auto document = std::make_shared<std::unique_ptr<OfficeDocument>>();
            const QString sheets = QString("%1 reply card sheets").arg(replySheets.size());
            steps.append({sheets + " laid out", [this, document] { *document = open(*reply, replySheets, "reply-cards"); }});
            steps.append({sheets + " saved as a Word document", [this, document] {
                const QString made = scratchFile("reply-cards.doc");
                (*document)->saveWhole(made, OfficeDocument::Format::Word97);
                // Releasing the document straight after saving frees it in the office before the
                // PDF steps open the same sheets again.
                document->reset();
                outputs.append({made, files.replyCards});
            }});
        }
        if (!files.replyCardsPdf.isEmpty()) {
            // From the same sheets as the .doc, a few at a time: exporting a sheet of artwork
            // takes the office about 50 ms, and a window waits for no step longer than it must.
            for (qsizetype first = 0; first < replySheets.size(); first += ReplySheetsADocument) {
                steps.append({range("reply card sheets", first, ReplySheetsADocument, replySheets.size()), [this, first] {
                    const QString part = scratchFile(QString("reply-cards-%1.pdf").arg(replyParts.size() + 1));
                    open(*reply, replySheets.mid(first, ReplySheetsADocument), "reply-cards")
                        ->saveWhole(part, OfficeDocument::Format::Pdf);
                    replyParts.append(part);
                }});
            }
            steps.append({"the reply cards' PDF", [this] {
                const QString all = scratchFile("reply-cards.pdf");
                CombinedPdf::write(replyParts, all);
                outputs.append({all, files.replyCardsPdf});
            }});
        }
    }
};

StationeryJob::StationeryJob(OfficeOwner& owner, const StationeryOrder& order, const StationeryFiles& files)
    : mWork(std::make_unique<Work>(owner, order))
{
    Work& work = *mWork;
    work.files = files;
    const QStringList targets{files.envelopes, files.flap, files.replyCards, files.replyCardsPdf};
    // At least one output must be named; an order with every path empty is refused before any
    // other check.
    if (std::all_of(targets.begin(), targets.end(), [](const QString& t) { return t.isEmpty(); }))
        throw Failure("Nothing to make: name a file for the envelopes or for the reply cards.");
    // Reply cards can be made without guests, but envelopes cannot.
    if (!files.envelopes.isEmpty() && order.guests.isEmpty())
        throw Failure("The envelopes need a guest list: it names whom each envelope goes to.");
    if (!files.flap.isEmpty() && order.reply.returnAddress.isEmpty())
        throw Failure("The flap needs a return address.");
    for (qsizetype t = 0; t < targets.size(); ++t) {
        if (targets[t].isEmpty())
            continue;
        WriteTarget::check(targets[t]);
        // Each named target is compared with every earlier one, so two fields naming the same file
        // are refused before anything is made.
        for (qsizetype u = 0; u < t; ++u)
            if (!targets[u].isEmpty() && WriteTarget::sameFile(targets[t], targets[u]))
                throw Failure(QString("%1 is named for two files.").arg(QDir::toNativeSeparators(targets[t])));
    }

    // Unprintable text is refused before fitting, so its message gives the reason for the refusal
    // instead of a fitting failure.
    refuseUnprintable(QString(), "The return address", order.reply.returnAddress);
    refuseUnprintable(QString(), "The reply-by date", {order.reply.replyBy});
    for (const Guest& guest : order.guests)
        refuseUnprintable(work.where(guest), "The guest " + quoted(guest.name), QStringList{guest.name} + guest.address);

    // Every text is fitted before the office is asked, so that a name too long stops the job
    // before anything is made.
    const Design& design = order.style.design();
    // Envelope templates are chosen by design and envelope size, for example "envelope-" plus the
    // size's name. Reply templates are chosen by paper.
    const QString envelopeName = Envelopes::name(order.envelope);
    if (!files.envelopes.isEmpty()) {
        work.envelope = std::make_unique<StationeryTemplate>(design, "envelope-" + envelopeName);
        const StationeryTemplate::FrameText from =
            order.returnPlace == StationeryOrder::ReturnPlace::Front
                ? work.returnAddress(*work.envelope, "the envelope")
                : StationeryTemplate::FrameText{};
        for (const Guest& guest : order.guests)
            work.envelopeSheets.append(work.envelopeFor(guest, from));
    }
    if (!files.flap.isEmpty()) {
        work.flap = std::make_unique<StationeryTemplate>(design, "flap-" + envelopeName);
        // The result is discarded: this call only checks, before anything is made, that the
        // address fits the flap.
        work.returnAddress(*work.flap, "the flap");
    }
    if (!files.replyCards.isEmpty() || !files.replyCardsPdf.isEmpty()) {
        // The .doc and the PDF share these sheets, so both show the same fit and the same blank
        // cards.
        work.reply = std::make_unique<StationeryTemplate>(design, "reply-" + Papers::fileStem(order.style.paper()));
        work.replySheets = work.replySheetsFor(order.guests);
    }

    // The scratch folder is made only after every check and fit has passed, so a refused order
    // creates no folder. The XXXXXX is filled in by QTemporaryDir.
    work.scratch = std::make_unique<QTemporaryDir>(WorkFolder::file("stationery-XXXXXX"));
    if (!work.scratch->isValid())
        throw Failure(QString("Cannot make a folder in %1: %2")
                          .arg(QDir::toNativeSeparators(WorkFolder::path()), work.scratch->errorString()));
    work.plan();
}

StationeryJob::~StationeryJob() = default;

int StationeryJob::stepCount() const
{
    return int(mWork->steps.size());
}

int StationeryJob::stepsDone() const
{
    return mWork->done;
}

void StationeryJob::runStep()
{
    if (finished())
        return;
    // A step that throws is not counted, so done still points at it and nextStep() names it.
    mWork->steps[mWork->done].run();
    ++mWork->done;
}

QString StationeryJob::nextStep() const
{
    return finished() ? QString() : mWork->steps[mWork->done].what;
}

void StationeryJob::addMade(const QString& made, const QString& target)
{
    mWork->outputs.append({made, target});
}

void StationeryJob::commit()
{
    // Committing before every step has run, or a second time, does nothing.
    if (!finished() || mWork->committed)
        return;
    AtomicFiles files;
    for (const auto& [made, target] : mWork->outputs)
        files.add(target, Files::ReadMadeFile(made));
    files.commit();
    // If files.commit() throws, committed stays false and commit() can be called again.
    mWork->committed = true;
}

void StationeryJob::run()
{
    while (!finished())
        runStep();
    commit();
}

int StationeryJob::envelopeCount() const
{
    return int(mWork->envelopeSheets.size());
}

int StationeryJob::replyCardCount() const
{
    // Counts every card on every sheet, blank ones included; it is 0 when no reply cards were
    // asked for.
    return mWork->reply ? int(mWork->replySheets.size()) * CardsASheet : 0;
}

QImage StationeryJob::envelopePreview(OfficeOwner& owner, const StationeryOrder& order, int pixelWidth)
{
    StationeryOrder one = order;
    // A one-guest order keeps the constructor's fitting to a single envelope. An empty list uses
    // the example guest, because envelopes need a guest.
    one.guests = {order.guests.isEmpty() ? exampleGuest() : order.guests.first()};
    // Only the envelope target is named, so only the envelope template and sheets are built. No
    // step runs, so nothing is written to that path.
    StationeryJob job(owner, one, {WorkFolder::file("preview-envelope.pdf"), {}, {}, {}});
    Work& work = *job.mWork;
    auto document = work.open(*work.envelope, {work.envelopeSheets.first()}, "preview-envelope");
    const QRect page = document->firstPage();
    // The height keeps the page's aspect ratio in integer arithmetic: a 600-pixel width of a page
    // 5000 by 7000 gives 840 pixels.
    return document->renderArea(page, QSize(pixelWidth, pixelWidth * page.height() / page.width()));
}

QImage StationeryJob::replyCardPreview(OfficeOwner& owner, const StationeryOrder& order, int pixelWidth)
{
    StationeryOrder one = order;
    // With no guests, mid gives an empty list, and the preview shows a blank card.
    one.guests = order.guests.mid(0, 1);
    StationeryJob job(owner, one, {{}, {}, {}, WorkFolder::file("preview-reply.pdf")});
    Work& work = *job.mWork;
    auto document = work.open(*work.reply, {work.replySheets.first()}, "preview-reply");
    // The first card, where the template puts it on the sheet.
    const QRect card = work.reply->cards().value(0).translated(document->firstPage().topLeft());
    if (card.isEmpty())
        throw Failure("The reply cards' template places no card.");
    return document->renderArea(card, QSize(pixelWidth, int(pixelWidth * double(card.height()) / card.width())));
}
