#include "core/invitation/CombinedPdf.h"

#include "base/Failure.h"
#include "base/WriteTarget.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <list>
#include <memory>
#include <qpdf/ClosedFileInputSource.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>

namespace {

// Hands what the PDF writer makes to a save file. A failed write throws with the system's
// reason: the writer's own stdio output would drop a failed flush and go on.
class ToSaveFile : public Pipeline {
public:
    explicit ToSaveFile(QSaveFile& file) : Pipeline("combined PDF", nullptr), mFile(file) {}

    void write(unsigned char const* data, size_t length) override
    {
        errno = 0;
        if (mFile.write(reinterpret_cast<const char*>(data), qint64(length)) != qint64(length))
            fail();
    }

    void finish() override
    {
        errno = 0;
        if (!mFile.flush())
            fail();
    }

private:
    [[noreturn]] void fail() const { throw std::runtime_error(WriteTarget::reason(mFile, errno).toStdString()); }

    QSaveFile& mFile;
};

}  // namespace

namespace CombinedPdf {

void write(const QStringList& parts, const QString& path)
{
    QPDF combined;
    combined.emptyPDF();
    QPDFPageDocumentHelper pages(combined);
    // The parts are read until the combined file is written: its pages refer to them. Each is
    // opened only while it is read, so that a batch of any size holds a few files open, not
    // one a page (the system allows a process 1,024, often fewer).
    std::list<QPDF> inputs;
    for (const QString& part : parts) {
        try {
            QPDF& input = inputs.emplace_back();
            auto source = std::make_shared<ClosedFileInputSource>(QFile::encodeName(part).constData());
            source->stayOpen(true);
            input.processInputSource(source);
            source->stayOpen(false);
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(input).getAllPages())
                pages.addPage(page, false);
        } catch (const std::exception& error) {
            throw Failure(QString("Cannot read the PDF %1: %2").arg(QDir::toNativeSeparators(part), error.what()));
        }
    }

    WriteTarget::check(path);
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        throw Failure(QString("Cannot write %1: %2")
                          .arg(QDir::toNativeSeparators(path), WriteTarget::reason(file, errno)));
    // The writer streams into the save file, so a batch of thousands of pages is never held
    // in memory at once; the first write that fails (a full disk) stops it.
    try {
        ToSaveFile output(file);
        QPDFWriter writer(combined);
        writer.setOutputPipeline(&output);
        writer.write();
    } catch (const std::exception& error) {
        file.cancelWriting();
        throw Failure(QString("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), QString::fromUtf8(error.what())));
    }
    errno = 0;
    if (!file.commit())
        throw Failure(QString("Cannot write %1: %2")
                          .arg(QDir::toNativeSeparators(path), WriteTarget::reason(file, errno)));
}

}  // namespace CombinedPdf
