/*
 * Opens a session on a copy of the style's template, sets the wording, fills and fits the details,
 * then renders one card at the given width; any Failure gives a null image.
 */
#include "core/invitation/CardPicture.h"

#include "base/Failure.h"
#include "core/invitation/DetailsTooLong.h"
#include "core/invitation/InvitationSession.h"
#include "core/invitation/InvitationTemplates.h"
#include "core/invitation/Wording.h"

namespace CardPicture {

QImage of(OfficeOwner& owner, const WeddingDetails& details, const CardStyle& style, int pixelWidth,
          const QString& wording)
{
    try {
        InvitationSession session(owner, style);
        session.open(InvitationTemplates::copyOf(owner, style));
        session.applyWording(Wording::namedOrEnglish(wording).code());
        session.fill(details);
        // A DetailsTooLong from fit still gets the card rendered; any other Failure reaches the
        // outer catch.
        try {
            session.fit(details);
        } catch (const DetailsTooLong&) {
            // The picture shows what would not fit; making the invitation says so.
        }
        const QImage picture = session.renderCard(pixelWidth);
        session.closeLater();
        return picture;
    } catch (const Failure&) {
        return QImage();
    }
}

}  // namespace CardPicture
