#include "core/engine/OfficeDocument.h"

#include "base/Failure.h"
#include "base/FileSizeLimit.h"

#include <LibreOfficeKit/LibreOfficeKit.hxx>

#include <QDir>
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
    if (FileSizeLimit::reached())
        throw Failure(QString("The office engine cannot save %1: File too large (the file-size limit is reached).")
                          .arg(QDir::toNativeSeparators(path)));
}

QJsonObject typed(const char* type, const QJsonValue& value)
{
    return QJsonObject{{"type", type}, {"value", value}};
}

// The office's search item, every field set: what is left out comes from the profile.
QByteArray searchArguments(const Find& find)
{
    const int ignoreCase = 256;
    const int wholeWords = 16;
    const int replaceAll = 3;
    const int plainText = 0;
    const int absolute = 1;
    QJsonObject arguments{
        {"SearchItem.SearchString", typed("string", find.text)},
        {"SearchItem.ReplaceString", typed("string", find.replacement)},
        {"SearchItem.Command", typed("long", QString::number(replaceAll))},
        {"SearchItem.AlgorithmType", typed("short", QString::number(plainText))},
        {"SearchItem.AlgorithmType2", typed("short", QString::number(absolute))},
        {"SearchItem.TransliterateFlags", typed("long", QString::number(find.matchCase ? 0 : ignoreCase))},
        {"SearchItem.SearchFlags", typed("long", QString::number(find.matchWholeWord ? wholeWords : 0))},
        {"SearchItem.Backward", typed("boolean", !find.forward)},
        {"SearchItem.Pattern", typed("boolean", find.format)},
        {"SearchItem.SearchFormatted", typed("boolean", find.format)},
        {"SearchItem.Content", typed("boolean", false)},
        {"SearchItem.AllTables", typed("boolean", false)},
        {"SearchItem.SearchFiltered", typed("boolean", false)},
        {"Quiet", typed("boolean", true)},
    };
    return QJsonDocument(arguments).toJson(QJsonDocument::Compact);
}

}  // namespace

OfficeDocument::OfficeDocument(lok::Document* document) : mDocument(document)
{
    // Without a callback the office does not run the replace at all.
    mDocument->registerCallback(&OfficeDocument::callback, this);
}

OfficeDocument::~OfficeDocument()
{
    mDocument.reset();
}

void OfficeDocument::callback(int type, const char* /*payload*/, void* self)
{
    if (type != LOK_CALLBACK_UNO_COMMAND_RESULT)
        return;
    auto* document = static_cast<OfficeDocument*>(self);
    {
        std::lock_guard lock(document->mMutex);
        ++document->mCommandsFinished;
    }
    document->mCommandDone.notify_all();
}

void OfficeDocument::replaceAll(const Find& find)
{
    const QByteArray arguments = searchArguments(find);
    std::unique_lock lock(mMutex);
    const int before = mCommandsFinished;
    lock.unlock();
    mDocument->postUnoCommand(".uno:ExecuteSearch", arguments.constData(), true);
    lock.lock();
    if (!mCommandDone.wait_for(lock, std::chrono::seconds(30),
                               [&] { return mCommandsFinished > before; }))
        throw Failure(QString("The office engine did not finish replacing \"%1\".").arg(find.text));
}

void OfficeDocument::saveAsWord97(const QString& path)
{
    const QByteArray url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
    FileSizeLimit::clear();
    if (!mDocument->saveAs(url.constData(), "doc", nullptr) || QFileInfo(path).size() <= 0)
        throw Failure(QString("The office engine cannot save %1.").arg(QDir::toNativeSeparators(path)));
    failBeyondFileSizeLimit(path);
}

void OfficeDocument::saveAsPdf(const QString& path)
{
    const QByteArray url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
    FileSizeLimit::clear();
    if (!mDocument->saveAs(url.constData(), "pdf", nullptr) || QFileInfo(path).size() <= 0)
        throw Failure(QString("The office engine cannot export %1 as PDF.").arg(QDir::toNativeSeparators(path)));
    failBeyondFileSizeLimit(path);
}

void OfficeDocument::initializeRendering()
{
    if (mRenderingReady)
        return;
    mDocument->initializeForRendering("");
    mRenderingReady = true;
}

QImage OfficeDocument::renderFirstPage(int pixelWidth)
{
    initializeRendering();
    // "x, y, width, height; ..." in twips, one rectangle a page.
    char* rectangles = mDocument->getPartPageRectangles();
    const QString pages = QString::fromUtf8(rectangles);
    free(rectangles);
    const QStringList first = pages.section(';', 0, 0).split(',', Qt::SkipEmptyParts);
    if (first.size() != 4)
        throw Failure("The office engine gave no page to render.");
    const int x = first[0].trimmed().toInt(), y = first[1].trimmed().toInt();
    const int width = first[2].trimmed().toInt(), height = first[3].trimmed().toInt();
    if (width <= 0 || height <= 0 || pixelWidth <= 0)
        throw Failure("The office engine gave an empty page to render.");
    const int pixelHeight = int(qint64(pixelWidth) * height / width);
    QImage page(pixelWidth, pixelHeight, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    mDocument->paintTile(page.bits(), pixelWidth, pixelHeight, x, y, width, height);
    return page.convertToFormat(QImage::Format_RGB32);
}
