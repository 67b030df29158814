#include "batch/InvitationMaker.h"

#include "engine/Office.h"
#include "engine/OfficeDocument.h"
#include "generate/InvitationTemplate.h"
#include "generate/PlaceholderTable.h"
#include "generate/PreviewPicture.h"
#include "shell/Failure.h"
#include "shell/Main.h"
#include "shell/WorkFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

namespace {

// The office reports few write errors: what it left must at least be a whole compound file.
QByteArray wordDocument(const QString& path, const QString& destination)
{
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (bytes.size() < 512 || bytes.size() % 512 != 0 || !bytes.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1")))
        throw Failure(QString("The office engine did not write a whole document for %1.")
                          .arg(QDir::toNativeSeparators(destination)));
    return bytes;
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
    Main::WriteBytesToFile(InvitationTemplate::bytes(), mTemplatePath);
}

void InvitationMaker::make(const InvitationDetails& details, const QString& documentPath,
                           const QString& picturePath)
{
    // The office saves into the private work folder, so its lock and temporary files never
    // appear beside the user's files; the finished document is then copied to its place.
    const WorkFile saved{WorkFolder::file("invitation.doc")};
    {
        std::unique_ptr<OfficeDocument> filled = mOffice.open(mTemplatePath);
        PlaceholderTable::fill(*filled, details.inReplacementOrder());
        filled->saveAsWord97(saved.path);
    }
    const QByteArray document = wordDocument(saved.path, documentPath);

    if (!picturePath.isEmpty()) {
        // The picture shows the document as saved, not as the office held it.
        std::unique_ptr<OfficeDocument> reopened = mOffice.open(saved.path);
        const QImage picture = PreviewPicture::render(*reopened);
        reopened.reset();
        savePicture(picture, picturePath);
    }
    // Written under a temporary name beside the destination and renamed over it when whole.
    Main::WriteBytesToFile(document, documentPath);
}
