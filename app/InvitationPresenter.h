#pragma once

#include <QImage>
#include <QString>
#include <memory>

class CardStyle;
class MadeInvitation;

// Where a generation hands what it made: the program's windows. The application's window flow
// implements it, so that generation needs nothing of the windows but this.
class InvitationPresenter {
public:
    virtual ~InvitationPresenter() = default;

    // The details window's own pointer goes back to the arrow.
    virtual void restoreDetailsPointer() = 0;
    // The preview window receives the picture (and is loaded the first time).
    virtual void showPicture(const QImage& picture) = 0;
    // The preview window holds the generated document's path and look; the invitation as made
    // (null when none was) is kept for its PDF, printing and the gallery, replacing the one
    // kept before.
    virtual void setDocument(const QString& path, const CardStyle& style, std::shared_ptr<MadeInvitation> made) = 0;
    virtual void showPreview() = 0;
    virtual void hideDetails() = 0;
};
