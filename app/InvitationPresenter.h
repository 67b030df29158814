#pragma once

#include <QImage>
#include <QString>

class CardStyle;

// Where a generation hands what it made: the program's windows. The application's window flow
// implements it, so that generation needs nothing of the windows but this.
class InvitationPresenter {
public:
    virtual ~InvitationPresenter() = default;

    // The details window's own pointer goes back to the arrow.
    virtual void restoreDetailsPointer() = 0;
    // The preview window receives the picture (and is loaded the first time).
    virtual void showPicture(const QImage& picture) = 0;
    // The preview window holds the generated document's path and look, for saving and printing.
    virtual void setDocument(const QString& path, const CardStyle& style) = 0;
    virtual void showPreview() = 0;
    virtual void hideDetails() = 0;
};
