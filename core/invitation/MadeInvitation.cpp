/*
 * Wraps the session of a saved invitation and passes every picture, paint and export call on to
 * it. On destruction it hands the still-open document back so that it is closed later.
 */
#include "core/invitation/MadeInvitation.h"

#include "base/Files.h"
#include "base/WorkFolder.h"
#include "core/invitation/InvitationSession.h"

#include <QFile>

MadeInvitation::MadeInvitation(std::unique_ptr<InvitationSession> session, const QString& savedPath)
    : mSession(std::move(session)), mPath(savedPath)
{
}

MadeInvitation::~MadeInvitation()
{
    // closeLater is used rather than close, so that destroying this object does not wait for the
    // office to close the document.
    mSession->closeLater();
}

const CardStyle& MadeInvitation::style() const
{
    return mSession->style();
}

QImage MadeInvitation::picture(int pixelWidth)
{
    return mSession->render(pixelWidth);
}

int MadeInvitation::previewWidth(double devicePixelRatio) const
{
    return mSession->previewWidth(devicePixelRatio);
}

QImage MadeInvitation::cardPicture(int pixelWidth)
{
    return mSession->renderCard(pixelWidth);
}

void MadeInvitation::paint(QPainter& painter, const QRectF& target, int dotsPerInch)
{
    mSession->paint(painter, target, dotsPerInch);
}

void MadeInvitation::exportPdf(const QString& path)
{
    mSession->exportPdf(path);
}

void MadeInvitation::writePdf(const QString& target)
{
    // The office writes into the private work folder, never beside the user's files.
    const QString exported = WorkFolder::file("export.pdf");
    try {
        exportPdf(exported);
        Files::WriteBytesToFile(Files::ReadMadeFile(exported), target);
    } catch (...) {
        QFile::remove(exported);
        throw;
    }
    QFile::remove(exported);
}
