#include "core/invitation/InvitationMaker.h"

#include "base/AtomicFiles.h"
#include "base/Failure.h"
#include "base/WorkFolder.h"
#include "core/invitation/Invitation.h"
#include "core/invitation/InvitationSession.h"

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
    templateOf(CardStyle());
}

QString InvitationMaker::templateOf(const CardStyle& style)
{
    const QString key = style.design().name() + "-" + Papers::fileStem(style.paper());
    QString& path = mTemplates[key];
    if (path.isEmpty() || !QFile::exists(path)) {
        // The default card keeps the name it always had.
        const QString name = style == CardStyle() ? "template.doc" : "template-" + key + ".doc";
        Invitation::writeTemplate(WorkFolder::file(name), style);
        path = WorkFolder::file(name);
    }
    return path;
}

void InvitationMaker::make(const WeddingDetails& details, const Files& files, const CardStyle& style,
                           const QString& wording)
{
    Invitation::refuseAbsurdLengths(details);
    // The office writes into the private work folder, so its lock and temporary files never
    // appear beside the user's files; the finished files are then copied to their places.
    const WorkFile saved{WorkFolder::file("invitation.doc")};
    const WorkFile exported{WorkFolder::file("invitation.pdf")};
    InvitationSession session(mOffice, style);
    session.open(templateOf(style));
    session.applyWording(wording);
    session.fill(details);
    session.fit(details);
    session.save(saved.path);
    AtomicFiles out;
    if (!files.document.isEmpty())
        out.add(files.document, readAll(saved.path));
    if (!files.picture.isEmpty() || !files.pdf.isEmpty()) {
        // The picture and the PDF show the document as saved.
        session.open(saved.path);
        if (!files.picture.isEmpty())
            out.add(files.picture, encoded(session.render(), files.picture));
        if (!files.pdf.isEmpty()) {
            session.exportPdf(exported.path);
            out.add(files.pdf, readAll(exported.path));
        }
    }
    session.close();
    out.commit();
}
