#include "core/invitation/CombinedPdf.h"

#include "base/Failure.h"
#include "base/WriteTarget.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <list>
#include <memory>
#include <qpdf/ClosedFileInputSource.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <unistd.h>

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
    // The writer streams into the save file's own descriptor, so a batch of thousands of
    // pages is never held in memory at once.
    const int descriptor = ::dup(file.handle());
    FILE* stream = descriptor >= 0 ? ::fdopen(descriptor, "wb") : nullptr;
    if (!stream) {
        if (descriptor >= 0)
            ::close(descriptor);
        throw Failure(QString("Cannot write %1.").arg(QDir::toNativeSeparators(path)));
    }
    bool written = true;
    QString why;
    try {
        QPDFWriter writer(combined);
        writer.setOutputFile(QFile::encodeName(path).constData(), stream, false);
        writer.write();
    } catch (const std::exception& error) {
        written = false;
        why = QString::fromUtf8(error.what());
    }
    written = std::fflush(stream) == 0 && written;
    if (std::fclose(stream) != 0 && written) {
        written = false;
        why = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!written) {
        file.cancelWriting();
        throw Failure(QString("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), why));
    }
    errno = 0;
    if (!file.commit())
        throw Failure(QString("Cannot write %1: %2")
                          .arg(QDir::toNativeSeparators(path), WriteTarget::reason(file, errno)));
}

}  // namespace CombinedPdf
