#include "base/AtomicFiles.h"

#include "base/Failure.h"

#include <QDir>
#include <QSaveFile>
#include <memory>

void AtomicFiles::add(const QString& path, const QByteArray& bytes)
{
    mFiles.append({path, bytes});
}

void AtomicFiles::commit()
{
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const auto& [path, bytes] : mFiles) {
        auto file = std::make_unique<QSaveFile>(path);
        // Flushed here, so that a full disk shows now and not when the files are put in place.
        if (!file->open(QIODevice::WriteOnly) || file->write(bytes) != bytes.size() || !file->flush())
            throw Failure(QString("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file->errorString()));
        written.push_back(std::move(file));
    }
    for (const std::unique_ptr<QSaveFile>& file : written)
        if (!file->commit())
            throw Failure(QString("Cannot write %1: %2")
                              .arg(QDir::toNativeSeparators(file->fileName()), file->errorString()));
    mFiles.clear();
}
