#include "base/WorkFolder.h"

#include "base/Failure.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> folder;

QString temporaryRoot()
{
    const QString temp = qEnvironmentVariable("TEMP");
    return temp.isEmpty() ? QDir::tempPath() : temp;
}
}  // namespace

QString WorkFolder::path()
{
    if (!folder) {
        auto created = std::make_unique<QTemporaryDir>(temporaryRoot() + "/zozaveved-XXXXXX");
        if (!created->isValid())
            throw Failure(QString("Cannot create a work folder in %1: %2")
                              .arg(QDir::toNativeSeparators(temporaryRoot()), created->errorString()));
        folder = std::move(created);
    }
    return folder->path();
}

QString WorkFolder::file(const QString& name)
{
    return path() + "/" + name;
}

void WorkFolder::remove()
{
    folder.reset();
}
