#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// The preview window: the rendered invitation, zoomed, scrolled and dragged; saving the
// generated document as a Word file, going back to the details, closing.
class Form2 : public QWidget {
public:
    Form2();

    // The load sequence, run once when the window is first used.
    void Form_Load();

    // Picture1 receives a newly rendered picture; the window sets itself up for it (zoom 1.0,
    // scroll bars) when it is next shown.
    void setPicture(const QImage& picture);

    // Shows the window centred on the screen.
    void showCentred();

    // Full path of the generated document, in the work folder.
    QString mWordFile;
};
