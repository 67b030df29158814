#include "core/engine/OfficeDocument.h"

#include "base/Failure.h"

#include <LibreOfficeKit/LibreOfficeKit.hxx>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <chrono>

namespace {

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
    if (!mDocument->saveAs(url.constData(), "doc", nullptr) || QFileInfo(path).size() <= 0)
        throw Failure(QString("The office engine cannot save %1.").arg(QDir::toNativeSeparators(path)));
}

void OfficeDocument::saveAsPdf(const QString& path)
{
    const QByteArray url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
    if (!mDocument->saveAs(url.constData(), "pdf", nullptr) || QFileInfo(path).size() <= 0)
        throw Failure(QString("The office engine cannot export %1 as PDF.").arg(QDir::toNativeSeparators(path)));
}

void OfficeDocument::initializeRendering()
{
    if (mRenderingReady)
        return;
    mDocument->initializeForRendering("");
    mRenderingReady = true;
}

QRect OfficeDocument::firstPage()
{
    initializeRendering();
    // "x, y, width, height; ..." in twips, one rectangle a page.
    char* rectangles = mDocument->getPartPageRectangles();
    const QString pages = QString::fromUtf8(rectangles);
    free(rectangles);
    const QStringList first = pages.section(';', 0, 0).split(',', Qt::SkipEmptyParts);
    if (first.size() != 4)
        throw Failure("The office engine gave no page to render.");
    const QRect page(first[0].trimmed().toInt(), first[1].trimmed().toInt(), first[2].trimmed().toInt(),
                     first[3].trimmed().toInt());
    if (page.isEmpty())
        throw Failure("The office engine gave an empty page to render.");
    return page;
}

QImage OfficeDocument::renderArea(const QRect& area, QSize pixels)
{
    initializeRendering();
    if (area.isEmpty() || pixels.isEmpty())
        throw Failure("Nothing to render.");
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    mDocument->paintTile(picture.bits(), pixels.width(), pixels.height(), area.x(), area.y(), area.width(),
                         area.height());
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage OfficeDocument::renderFirstPage(int pixelWidth)
{
    const QRect page = firstPage();
    if (pixelWidth <= 0)
        throw Failure("The office engine gave an empty page to render.");
    return renderArea(page, QSize(pixelWidth, int(qint64(pixelWidth) * page.height() / page.width())));
}
