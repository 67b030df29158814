#pragma once

#include <QImage>

namespace Clipboard {

// The picture on the clipboard, in any format it is offered, read again at once while the
// read fails, at most 1000 times. A null image when there is none. Never reports an error.
QImage GetClipboardPicture();

}  // namespace Clipboard
