#include "batch/InvitationMaker.h"

#include "batch/StagedFile.h"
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
void checkWordDocument(const QString& path, const QString& destination)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 512
        || file.read(8) != QByteArray::fromHex("d0cf11e0a1b11ae1") || file.size() % 512 != 0)
        throw Failure(QString("The office engine did not write a whole document for %1.")
                          .arg(QDir::toNativeSeparators(destination)));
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

}  // namespace

InvitationMaker::InvitationMaker(Office& office) : mOffice(office)
{
    mTemplatePath = WorkFolder::file("template.doc");
    Main::WriteBytesToFile(InvitationTemplate::bytes(), mTemplatePath);
}

void InvitationMaker::make(const InvitationDetails& details, const QString& documentPath,
                           const QString& picturePath)
{
    StagedFile document(documentPath);
    {
        std::unique_ptr<OfficeDocument> filled = mOffice.open(mTemplatePath);
        const QStringList phrases = PlaceholderTable::phrases();
        const QStringList values = details.inReplacementOrder();
        for (int i = 0; i < PlaceholderTable::Count; ++i)
            filled->replaceAll(PlaceholderTable::find(phrases[i], values[i]));
        filled->saveAsWord97(document.temporaryPath());
    }
    checkWordDocument(document.temporaryPath(), documentPath);

    if (!picturePath.isEmpty()) {
        // The picture shows the document as saved, not as it was held in the office.
        std::unique_ptr<OfficeDocument> saved = mOffice.open(document.temporaryPath());
        const QImage picture = PreviewPicture::render(*saved);
        saved.reset();
        savePicture(picture, picturePath);
    }
    document.commit();
}
