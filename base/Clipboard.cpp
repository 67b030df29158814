/*
 * Reads a picture from the application's clipboard, retrying at once while the read gives none.
 */
#include "base/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Clipboard {

QImage GetClipboardPicture()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A null clipboard skips the loop and gives a null image.
    for (int read = 0; read < 1000 && clipboard; ++read) {
        QImage picture = clipboard->image();
        if (!picture.isNull())
            return picture;
    }
    return {};
}

}  // namespace Clipboard
