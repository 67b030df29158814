#pragma once

#include "core/invitation/CardStyle.h"
#include "core/invitation/PreviewPicture.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>

class InvitationSession;
class QPainter;

// One invitation as made: filled, fitted and saved as a Word 97-2003 document in the work
// folder, and kept open in the office as that document shows it, so that its picture, its
// PDF, its print and the gallery's card of its style ask it instead of opening it again. The
// document is closed (while the user reads) when this object goes.
class MadeInvitation {
public:
    MadeInvitation(std::unique_ptr<InvitationSession> session, const QString& savedPath);
    ~MadeInvitation();
    MadeInvitation(const MadeInvitation&) = delete;
    MadeInvitation& operator=(const MadeInvitation&) = delete;

    // The saved Word 97-2003 document, in the work folder.
    const QString& path() const { return mPath; }
    const CardStyle& style() const;
    // The card's wording (a Wording code) and the details it was made of.
    const QString& wording() const { return mWording; }
    void setWording(const QString& code) { mWording = code; }

    // Page 1 with its floating shapes, as the preview shows it.
    QImage picture(int pixelWidth = PreviewPicture::PixelWidth);
    // As wide as the preview shows the page at its largest zoom on a screen of that ratio.
    int previewWidth(double devicePixelRatio) const;
    // The left card within its cut lines, `pixelWidth` pixels wide.
    QImage cardPicture(int pixelWidth);
    // Page 1 painted over `target` at `dotsPerInch`, as InvitationSession::paint does.
    void paint(QPainter& painter, const QRectF& target, int dotsPerInch);
    // The PDF for printing, exported under `path` (a file of the work folder) and checked whole.
    void exportPdf(const QString& path);
    // The PDF written to `target`, which is replaced only once the new file is complete; the
    // office writes into the private work folder, never beside the user's files.
    void writePdf(const QString& target);

private:
    std::unique_ptr<InvitationSession> mSession;
    QString mPath;
    QString mWording = "en";
};
