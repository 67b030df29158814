#include "core/invitation/InvitationMaker.h"

#include "base/AtomicFiles.h"
#include "base/Failure.h"
#include "base/WorkFolder.h"
#include "core/engine/OfficeDocument.h"
#include "core/invitation/Invitation.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QString("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return file.readAll();
}

QByteArray encoded(const QImage& picture, const QString& path)
{
    const bool bitmap = QFileInfo(path).suffix().compare("bmp", Qt::CaseInsensitive) == 0;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The fastest deflate that still compresses (quality 89 is zlib's level 1): a third less
    // time than the default for a file an eighth larger, the same pixels.
    if (!picture.save(&buffer, bitmap ? "BMP" : "PNG", bitmap ? -1 : 89))
        throw Failure(QString("Cannot write the picture %1.").arg(QDir::toNativeSeparators(path)));
    return bytes;
}

// Removes a file of the work folder when it goes out of scope.
struct WorkFile {
    QString path;
    ~WorkFile() { QFile::remove(path); }
};

}  // namespace

InvitationMaker::InvitationMaker(Office& office) : mOffice(office)
{
    writeTemplate();
}

void InvitationMaker::writeTemplate()
{
    mTemplatePath = WorkFolder::file("template.doc");
    mWrittenIn = WorkFolder::recreations();
    Invitation::writeTemplate(mTemplatePath);
}

void InvitationMaker::make(const WeddingDetails& details, const Files& files)
{
    Invitation::refuseAbsurdLengths(details);
    // The work folder was made again (a cleaner removed it): the template went with it.
    WorkFolder::path();
    if (WorkFolder::recreations() != mWrittenIn)
        writeTemplate();
    // The office writes into the private work folder, so its lock and temporary files never
    // appear beside the user's files; the finished files are then copied to their places.
    const WorkFile saved{WorkFolder::file("invitation.doc")};
    const WorkFile exported{WorkFolder::file("invitation.pdf")};
    {
        std::unique_ptr<OfficeDocument> filled = Invitation::open(mOffice, mTemplatePath);
        Invitation::fill(*filled, details);
        Invitation::fit(*filled, details);
        Invitation::save(*filled, saved.path);
    }
    AtomicFiles out;
    if (!files.document.isEmpty())
        out.add(files.document, readAll(saved.path));
    if (!files.picture.isEmpty() || !files.pdf.isEmpty()) {
        std::unique_ptr<OfficeDocument> reopened = Invitation::open(mOffice, saved.path);
        if (!files.picture.isEmpty())
            out.add(files.picture, encoded(Invitation::render(*reopened), files.picture));
        if (!files.pdf.isEmpty()) {
            Invitation::exportPdf(*reopened, exported.path);
            out.add(files.pdf, readAll(exported.path));
        }
    }
    out.commit();
}
