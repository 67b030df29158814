/*
 * Gives a file a complete new version by way of a hidden temporary file beside the destination.
 * The constructor follows a symbolic link, checks the folder and creates a new, uniquely named
 * ".NAME.XXXXXXXX.part" file. Another writer fills temporaryPath, then commit renames the
 * temporary over the destination. The destructor removes the temporary when commit never
 * succeeded.
 */
#include "batch/StagedFile.h"

#include "shell/Failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString described(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

}  // namespace

StagedFile::StagedFile(const QString& destination)
{
    QFileInfo info(destination);
    // Like QSaveFile: a symbolic link keeps pointing where it did, and its target is replaced.
    if (info.isSymLink())
        info = QFileInfo(info.symLinkTarget());
    mDestination = info.absoluteFilePath();
    if (info.isDir())
        throw Failure(QString("Cannot write %1: it is a folder.").arg(described(mDestination)));
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir())
        throw Failure(QString("Cannot write %1: the folder %2 does not exist.")
                          .arg(described(mDestination), described(folder)));
    QString why;
    // Up to 100 random names are tried; NewOnly makes the open fail on a name that already exists.
    // A failure with no file of that name means the folder refuses the file, so retrying stops.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = QString("%1/.%2.%3.part")
                                      .arg(folder, info.fileName())
                                      .arg(QRandomGenerator::system()->generate(), 8, 16, QChar('0'));
        QFile file(candidate);
        // The empty file that is created reserves the name; QFile closes it when it goes out of
        // scope.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            mTemporary = candidate;
            return;
        }
        if (!file.exists()) {
            why = file.errorString();
            break;
        }
    }
    throw Failure(QString("Cannot write %1: %2")
                      .arg(described(mDestination), why.isEmpty() ? QString("no free temporary name.") : why));
}

StagedFile::~StagedFile()
{
    if (!mCommitted && !mTemporary.isEmpty())
        QFile::remove(mTemporary);
}

void StagedFile::commit()
{
    if (mCommitted)
        return;
    // The existing file's permissions are copied onto the new one before the rename, so they carry
    // over.
    if (QFileInfo(mDestination).isFile())
        QFile::setPermissions(mTemporary, QFile::permissions(mDestination));
    // errno is read straight after std::rename fails, before later calls can change it.
    if (std::rename(QFile::encodeName(mTemporary).constData(), QFile::encodeName(mDestination).constData()) != 0) {
        const int error = errno;
        throw Failure(QString("Cannot write %1: %2").arg(described(mDestination), QString::fromLocal8Bit(std::strerror(error))));
    }
    // Set only after a successful rename, so a commit that throws still leaves the temporary for
    // the destructor to remove.
    mCommitted = true;
}
