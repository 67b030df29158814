/*
 * Wraps one document open in the office engine so it can be searched, restyled, saved or exported,
 * and rendered. Every command goes through runCommand, which notes how many commands have
 * finished, posts the command on this document's view, and sleeps on mCommandDone until the
 * callback registered in the constructor raises that count, or 30 seconds pass. The callback and
 * runCommand share mCommandsFinished, mLastCommandSucceeded and mSearchResult under mMutex. saveAs
 * judges a save by the office's answer, the written file's size and the file-size limit, and
 * checkWhole then inspects the file's bytes. Rendering initializes the document once, on the first
 * page or tile asked for.
 */
#include "core/engine/OfficeDocument.h"

#include "base/Failure.h"
#include "base/FileSizeLimit.h"

#include <LibreOfficeKit/LibreOfficeKit.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <chrono>

namespace {

// The office reports a save cut short by the file-size limit as a success; the limit being
// reached while it saved tells.
void failBeyondFileSizeLimit(const QString& path)
{
    // saveAs clears the limit just before saving, so a reached limit here belongs to this save
    // alone.
    if (FileSizeLimit::reached())
        throw Failure(QString("The office engine cannot save %1: File too large (the file-size limit is reached).")
                          .arg(QDir::toNativeSeparators(path)));
}

QJsonObject typed(const char* type, const QJsonValue& value)
{
    // Each argument travels as a type and a value: typed("boolean", true) gives
    // {"type":"boolean","value":true}.
    return QJsonObject{{"type", type}, {"value", value}};
}

// The office's search item, every field set: what is left out comes from the profile's last
// search.
QByteArray searchArguments(const Find& find)
{
    const int ignoreCase = 256;
    const int wholeWords = 16;
    const int findAll = 1;
    const int replaceAll = 3;
    const int plainText = 0;
    const int regularExpression = 1;
    const int absolute = 1;
    const int regularExpression2 = 2;
    // One flag picks both algorithm fields: a regular expression sends AlgorithmType 1 and
    // AlgorithmType2 2; plain text and paragraph styles send 0 and 1.
    const bool regex = find.match == Find::Match::RegularExpression;
    QJsonObject arguments{
        {"SearchItem.SearchString", typed("string", find.text)},
        {"SearchItem.ReplaceString", typed("string", find.replacement)},
        {"SearchItem.Command",
         typed("long", QString::number(find.action == Find::Action::FindAll ? findAll : replaceAll))},
        {"SearchItem.AlgorithmType", typed("short", QString::number(regex ? regularExpression : plainText))},
        {"SearchItem.AlgorithmType2", typed("short", QString::number(regex ? regularExpression2 : absolute))},
        {"SearchItem.TransliterateFlags", typed("long", QString::number(find.matchCase ? 0 : ignoreCase))},
        {"SearchItem.SearchFlags", typed("long", QString::number(find.matchWholeWord ? wholeWords : 0))},
        {"SearchItem.Backward", typed("boolean", !find.forward)},
        // "Pattern" makes the search string a paragraph style's name.
        {"SearchItem.Pattern", typed("boolean", find.format || find.match == Find::Match::ParagraphStyle)},
        {"SearchItem.SearchFormatted", typed("boolean", find.format)},
        {"SearchItem.Content", typed("boolean", false)},
        {"SearchItem.AllTables", typed("boolean", false)},
        {"SearchItem.SearchFiltered", typed("boolean", false)},
        {"Quiet", typed("boolean", true)},
    };
    // Compact JSON keeps the arguments on one line; runCommand hands its bytes to the office as a
    // C string.
    return QJsonDocument(arguments).toJson(QJsonDocument::Compact);
}

}  // namespace

// mDocument owns the office's document from here on, so destroying this object closes it. The view
// is read after registering so that makeCurrent can bring this document's view back later.
OfficeDocument::OfficeDocument(lok::Document* document) : mDocument(document)
{
    // Without a callback the office does not run the replace at all.
    mDocument->registerCallback(&OfficeDocument::callback, this);
    mView = mDocument->getView();
}

void OfficeDocument::makeCurrent()
{
    // The office sends commands to the view that is current, and that is not always this
    // document's when several are open (a template kept ready, a saved one being printed).
    mDocument->setView(mView);
}

OfficeDocument::~OfficeDocument()
{
    mDocument.reset();
}

// `self` is the OfficeDocument registered in the constructor; a null payload is read as empty, and
// every other callback type is ignored.
void OfficeDocument::callback(int type, const char* payload, void* self)
{
    auto* document = static_cast<OfficeDocument*>(self);
    switch (type) {
    case LOK_CALLBACK_SEARCH_RESULT_SELECTION: {
        // Sent before the search's own result, so it belongs to the command being waited for.
        std::lock_guard lock(document->mMutex);
        document->mSearchResult = QByteArray(payload ? payload : "");
        break;
    }
    case LOK_CALLBACK_UNO_COMMAND_RESULT: {
        // A payload that is not a JSON object parses to an empty object, so the command counts as
        // finished but failed.
        const QJsonObject result = QJsonDocument::fromJson(QByteArray(payload ? payload : "")).object();
        {
            std::lock_guard lock(document->mMutex);
            document->mLastCommandSucceeded = result.value("success").toBool();
            // A count rather than a flag lets runCommand tell its own command's end from an
            // earlier one's: it waits for the count to pass the value it read before posting.
            ++document->mCommandsFinished;
        }
        document->mCommandDone.notify_all();
        break;
    }
    default:
        break;
    }
}

CommandResult OfficeDocument::runCommand(const char* command, const QByteArray& jsonArguments)
{
    // The count is read and the old search result cleared before posting, and the lock is dropped
    // while posting, because the callback takes mMutex and may run before postUnoCommand returns.
    std::unique_lock lock(mMutex);
    const int before = mCommandsFinished;
    mSearchResult.clear();
    lock.unlock();
    // The office reports the end of a command only to a document with a callback, and with
    // `notifyWhenFinished`; it may report it before postUnoCommand returns.
    makeCurrent();
    mDocument->postUnoCommand(command, jsonArguments.constData(), true);
    lock.lock();
    CommandResult result;
    // With a predicate, wait_for returns whether the count rose, so false means 30 seconds without
    // an end; success and searchResult then stay as CommandResult makes them.
    result.finished = mCommandDone.wait_for(lock, std::chrono::seconds(30),
                                            [&] { return mCommandsFinished > before; });
    if (result.finished) {
        result.success = mLastCommandSucceeded;
        result.searchResult = mSearchResult;
    }
    return result;
}

void OfficeDocument::replaceAll(const Find& find)
{
    // A copy, so the caller's Find keeps its action; only whether the replace finished decides the
    // throw.
    Find replace = find;
    replace.action = Find::Action::ReplaceAll;
    if (!search(replace).finished)
        throw Failure(QString("The office engine did not finish replacing \"%1\".").arg(find.text));
}

CommandResult OfficeDocument::search(const Find& find)
{
    return runCommand(".uno:ExecuteSearch", searchArguments(find));
}

CommandResult OfficeDocument::setFontHeight(double points)
{
    // The height goes as a float in points, for example 13.5 for 27 half points.
    const QJsonObject height{{"FontHeight.Height", typed("float", points)}};
    return runCommand(".uno:FontHeight", QJsonDocument(height).toJson(QJsonDocument::Compact));
}

QList<QRect> OfficeDocument::pageRectangles()
{
    // The office returns a string that the caller frees; a null one is read as no pages.
    char* rectangles = mDocument->getPartPageRectangles();
    const QString pages = QString::fromUtf8(rectangles ? rectangles : "");
    free(rectangles);
    return CommandResult::rectangles(pages);
}

void OfficeDocument::saveAs(const QString& path, Format format)
{
    if (path.isEmpty())
        throw Failure(format == Format::Pdf
                          ? "The office engine cannot export the invitation as PDF: it was given no file name."
                          : "The office engine cannot save the invitation: it was given no file name.");
    // The office takes a file URL; making the path absolute first keeps it from depending on the
    // working directory.
    const QByteArray url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
    FileSizeLimit::clear();
    makeCurrent();
    // "doc" is the filter for Word97. A save reported as done can still leave no bytes: a missing
    // file's size reads as 0, which this catches too.
    if (!mDocument->saveAs(url.constData(), format == Format::Pdf ? "pdf" : "doc", nullptr)
        || QFileInfo(path).size() <= 0)
        throw Failure(QString(format == Format::Pdf ? "The office engine cannot export %1 as PDF."
                                                    : "The office engine cannot save %1.")
                          .arg(QDir::toNativeSeparators(path)));
    failBeyondFileSizeLimit(path);
}

void OfficeDocument::saveWhole(const QString& path, Format format)
{
    saveAs(path, format);
    // saveAs throws first on a refused or empty save, so checkWhole only sees a file the office
    // claims to have written.
    checkWhole(path, format);
}

void OfficeDocument::checkWhole(const QString& path, Format format)
{
    QFile file(path);
    // Read before opening; a missing file gives 0 and fails the size test below.
    const qint64 size = file.size();
    // A Word97 file must be at least 512 bytes, a whole multiple of 512 (1536 passes, 1500 fails),
    // and begin with the eight fixed bytes.
    if (format == Format::Word97) {
        if (!file.open(QIODevice::ReadOnly) || size < 512 || size % 512 != 0
            || file.read(8) != QByteArray::fromHex("d0cf11e0a1b11ae1"))
            throw Failure(QString("The office engine did not write a whole document %1.")
                              .arg(QDir::toNativeSeparators(path)));
    } else if (!file.open(QIODevice::ReadOnly) || !file.read(5).startsWith("%PDF-")
               || (file.seek(qMax<qint64>(0, size - 64)), !file.readAll().contains("%%EOF"))) {
        // Reached when a PDF does not begin with "%PDF-" or its last 64 bytes (all of it, when
        // shorter) hold no "%%EOF"; the comma makes the seek run before the read.
        throw Failure(QString("The office engine did not write a whole PDF %1.").arg(QDir::toNativeSeparators(path)));
    }
}

void OfficeDocument::initializeRendering()
{
    // The flag keeps initializeForRendering to one call per document, though firstPage and
    // renderArea each ask for it.
    if (mRenderingReady)
        return;
    mDocument->initializeForRendering("");
    mRenderingReady = true;
}

QRect OfficeDocument::firstPage()
{
    initializeRendering();
    const QList<QRect> pages = pageRectangles();
    if (pages.isEmpty())
        throw Failure("The office engine gave no page to render.");
    // Only page 1 is used; no pages and an empty first rectangle both throw.
    const QRect page = pages[0];
    if (page.isEmpty())
        throw Failure("The office engine gave an empty page to render.");
    return page;
}

QImage OfficeDocument::renderArea(const QRect& area, QSize pixels)
{
    initializeRendering();
    if (area.isEmpty() || pixels.isEmpty())
        throw Failure("Nothing to render.");
    // The buffer is filled white before painting so that whatever the office leaves unpainted
    // shows white, and the result is converted to RGB32, without alpha.
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    makeCurrent();
    mDocument->paintTile(picture.bits(), pixels.width(), pixels.height(), area.x(), area.y(), area.width(),
                         area.height());
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage OfficeDocument::renderFirstPage(int pixelWidth)
{
    const QRect page = firstPage();
    if (pixelWidth <= 0)
        throw Failure("The office engine gave an empty page to render.");
    // Height keeps the page's proportions, in 64 bits so the product cannot overflow: a 12240 by
    // 15840 twip page at 850 pixels gives 850 * 15840 / 12240 = 1100, truncated.
    return renderArea(page, QSize(pixelWidth, int(qint64(pixelWidth) * page.height() / page.width())));
}
