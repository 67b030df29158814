#pragma once

#include "core/engine/CommandResult.h"
#include "core/engine/Find.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace lok {
class Document;
}

// One document open in the office engine; closed when this object goes.
class OfficeDocument {
public:
    explicit OfficeDocument(lok::Document* document);
    ~OfficeDocument();

    // Replaces every occurrence of find.text in the body and in every text box of the
    // document. The replacement is inserted literally.
    void replaceAll(const Find& find);
    // Runs the search as `find` asks; a FindAll selects what it finds and reports where.
    CommandResult search(const Find& find);
    // Sets the height of the type of what is selected. The office reports this command as
    // failed even when it set the height: only `finished` tells.
    CommandResult setFontHeight(double points);

    // Runs an office command (".uno:...") with its arguments as JSON and waits for the office
    // to report it done, at most 30 seconds; `finished` is false when it did not.
    CommandResult runCommand(const char* command, const QByteArray& jsonArguments);

    // The pages as the office lays them out, in document twips: the first page starts a
    // margin in from the document's corner, and search rectangles count from that corner.
    QList<QRect> pageRectangles();

    enum class Format {
        Word97,  // Word 97-2003 document
        Pdf,     // vector text and shapes, every face embedded
    };
    // Saves, or exports, under exactly `path`.
    void saveAs(const QString& path, Format format);
    // Saves as saveAs does, then checks that the office wrote a whole document (checkWhole).
    void saveWhole(const QString& path, Format format);
    // Throws a Failure when the file at `path` is not a whole document of `format`: the office
    // reports few write errors itself.
    static void checkWhole(const QString& path, Format format);

    // Page 1 with its floating shapes, `pixelWidth` pixels wide, on white.
    QImage renderFirstPage(int pixelWidth);
    // Where page 1 lies in the document, in twips.
    QRect firstPage();
    // The part `area` of the document (twips, as firstPage gives them) stretched to `pixels`.
    QImage renderArea(const QRect& area, QSize pixels);

private:
    static void callback(int type, const char* payload, void* self);
    void initializeRendering();

    std::unique_ptr<lok::Document> mDocument;
    bool mRenderingReady = false;
    // What the callback has heard, guarded by mMutex.
    std::mutex mMutex;
    std::condition_variable mCommandDone;
    int mCommandsFinished = 0;
    int mView = 0;
    void makeCurrent();
    bool mLastCommandSucceeded = false;
    QByteArray mSearchResult;
};
