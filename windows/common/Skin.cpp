/*
 * Colours a window and its option buttons, check boxes, frames and labels with the application
 * palette's button colour. ApplySkin does this only when the program folder's x subfolder holds
 * o.cjs. It then also paints widgets whose object name starts with "Picture" and loads that file
 * as the window's style sheet.
 */
#include "windows/common/Skin.h"

#include "base/Failure.h"
#include "base/ProgramFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace Skin {

namespace {

// The Window role is the widget's background, and it is painted only with auto-fill on.
void paintButtonFace(QWidget& widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace

void ApplySkin(QWidget& window)
{
    const QString skinFolder = ProgramFiles::ProgramFolder() + "/x";
    // Without the file the window is left untouched, and nothing is thrown.
    if (!QDir(skinFolder).entryList(QDir::Files).contains("o.cjs"))
        return;
    paintButtonFace(window);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (qobject_cast<QRadioButton*>(child) || qobject_cast<QCheckBox*>(child)
            || qobject_cast<QGroupBox*>(child) || qobject_cast<QLabel*>(child)
            || child->objectName().startsWith("Picture"))
            paintButtonFace(*child);
    }
    QFile skin(skinFolder + "/o.cjs");
    // The children are already painted when a read failure throws.
    if (!skin.open(QIODevice::ReadOnly))
        throw Failure(QString("Cannot read the skin %1: %2")
                          .arg(QDir::toNativeSeparators(skin.fileName()), skin.errorString()));
    window.setStyleSheet(QString::fromUtf8(skin.readAll()));
}

void ApplyStandardColors(QWidget& window)
{
    paintButtonFace(window);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (qobject_cast<QRadioButton*>(child) || qobject_cast<QCheckBox*>(child)
            || qobject_cast<QGroupBox*>(child) || qobject_cast<QLabel*>(child))
            paintButtonFace(*child);
    }
}

}  // namespace Skin
