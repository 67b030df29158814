#include "core/invitation/InvitationMaker.h"

#include "base/Failure.h"
#include "base/SharedProcedures.h"
#include "base/WorkFolder.h"
#include "core/engine/OfficeDocument.h"
#include "core/invitation/Invitation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QString("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return file.readAll();
}

void savePicture(const QImage& picture, const QString& path)
{
    const QByteArray format = QFileInfo(path).suffix().compare("bmp", Qt::CaseInsensitive) == 0 ? "BMP" : "PNG";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Failure(QString("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    if (!picture.save(&file, format.constData()))
        throw Failure(QString("Cannot write the picture %1.").arg(QDir::toNativeSeparators(path)));
    if (!file.commit())
        throw Failure(QString("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}

// Removes a file of the work folder when it goes out of scope.
struct WorkFile {
    QString path;
    ~WorkFile() { QFile::remove(path); }
};

}  // namespace

InvitationMaker::InvitationMaker(Office& office) : mOffice(office)
{
    mTemplatePath = WorkFolder::file("template.doc");
    Invitation::writeTemplate(mTemplatePath);
}

void InvitationMaker::make(const WeddingDetails& details, const QString& documentPath,
                           const QString& picturePath)
{
    // The office saves into the private work folder, so its lock and temporary files never
    // appear beside the user's files; the finished document is then copied to its place.
    Invitation::refuseAbsurdLengths(details);
    const WorkFile saved{WorkFolder::file("invitation.doc")};
    {
        std::unique_ptr<OfficeDocument> filled = Invitation::open(mOffice, mTemplatePath);
        Invitation::fill(*filled, details);
        Invitation::fit(*filled, details);
        Invitation::save(*filled, saved.path);
    }
    const QByteArray document = readAll(saved.path);

    if (!picturePath.isEmpty()) {
        // The picture shows the document as saved, not as the office held it.
        std::unique_ptr<OfficeDocument> reopened = Invitation::open(mOffice, saved.path);
        const QImage picture = Invitation::render(*reopened);
        reopened.reset();
        savePicture(picture, picturePath);
    }
    // Written under a temporary name beside the destination and renamed over it when whole.
    Main::WriteBytesToFile(document, documentPath);
}
