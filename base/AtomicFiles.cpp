#include "base/AtomicFiles.h"

#include "base/Failure.h"
#include "base/WriteTarget.h"

#include <QDir>
#include <QSaveFile>
#include <cerrno>
#include <memory>

namespace {

[[noreturn]] void failWriting(const QString& path, const QSaveFile& file, int error)
{
    throw Failure(QString("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), WriteTarget::reason(file, error)));
}

}  // namespace

void AtomicFiles::add(const QString& path, const QByteArray& bytes)
{
    mFiles.append({path, bytes});
}

void AtomicFiles::commit()
{
    // Every file is checked before the first is written: one that may not be written stops all.
    for (const auto& [path, bytes] : mFiles)
        WriteTarget::check(path);
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const auto& [path, bytes] : mFiles) {
        auto file = std::make_unique<QSaveFile>(path);
        errno = 0;
        // Flushed here, so that a full disk shows now and not when the files are put in place.
        if (!file->open(QIODevice::WriteOnly) || file->write(bytes) != bytes.size() || !file->flush())
            failWriting(path, *file, errno);
        written.push_back(std::move(file));
    }
    for (const std::unique_ptr<QSaveFile>& file : written) {
        errno = 0;
        if (!file->commit())
            failWriting(file->fileName(), *file, errno);
    }
    mFiles.clear();
}
