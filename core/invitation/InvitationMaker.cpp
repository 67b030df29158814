#include "core/invitation/InvitationMaker.h"

#include "base/AtomicFiles.h"
#include "base/Failure.h"
#include "base/WorkFolder.h"
#include "base/Files.h"
#include "core/engine/OfficeOwner.h"
#include "core/invitation/Invitation.h"
#include "core/invitation/InvitationSession.h"
#include "core/invitation/InvitationTemplates.h"
#include "core/invitation/MadeInvitation.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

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

InvitationMaker::InvitationMaker(OfficeOwner& owner) : mOwner(owner)
{
    InvitationTemplates::copyOf(mOwner, CardStyle());
}

void InvitationMaker::make(const WeddingDetails& details, const Files& files, const CardStyle& style,
                           const QString& wording, Checked checked)
{
    if (checked == Checked::No)
        Invitation::refuseAbsurdLengths(details);
    // What the last invitation left open is closed first, so that one invitation's documents
    // at most are open.
    mOwner.closeWaiting();
    // The office writes into the private work folder, so its lock and temporary files never
    // appear beside the user's files; the finished files are then copied to their places.
    const WorkFile saved{WorkFolder::file("invitation.doc")};
    const WorkFile exported{WorkFolder::file("invitation.pdf")};
    InvitationSession session(mOwner, style);
    session.open(InvitationTemplates::copyOf(mOwner, style));
    session.applyWording(wording);
    session.fill(details);
    session.fit(details);
    session.save(saved.path);
    // The picture and the PDF show the document as saved.
    const std::unique_ptr<MadeInvitation> made = session.made();
    AtomicFiles out;
    if (!files.document.isEmpty())
        out.add(files.document, ::Files::ReadMadeFile(saved.path));
    if (!files.picture.isEmpty())
        out.add(files.picture, encoded(made->picture(), files.picture));
    if (!files.pdf.isEmpty()) {
        made->exportPdf(exported.path);
        out.add(files.pdf, ::Files::ReadMadeFile(exported.path));
    }
    out.commit();
}
