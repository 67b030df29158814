#include "core/invitation/CardPicture.h"

#include "base/Failure.h"
#include "base/WorkFolder.h"
#include "core/invitation/DetailsTooLong.h"
#include "core/invitation/Invitation.h"
#include "core/invitation/InvitationSession.h"
#include "core/invitation/Wording.h"

#include <QFile>

namespace CardPicture {

QImage of(const WeddingDetails& details, const CardStyle& style, int pixelWidth, const QString& wording)
{
    const QString path = WorkFolder::file("card-picture.doc");
    QImage picture;
    try {
        Invitation::writeTemplate(path, style);
        InvitationSession session(style);
        session.open(path);
        session.applyWording(Wording::namedOrEnglish(wording).code());
        session.fill(details);
        try {
            session.fit(details);
        } catch (const DetailsTooLong&) {
            // The picture shows what would not fit; making the invitation says so.
        }
        picture = session.renderCard(pixelWidth);
    } catch (const Failure&) {
        picture = QImage();
    }
    QFile::remove(path);
    return picture;
}

}  // namespace CardPicture
