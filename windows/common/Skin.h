#pragma once

class QWidget;

// The shared procedures that colour windows.
namespace Skin {

// The skin: when the program's folder holds x/o.cjs, the details window takes the button
// face colour and the file as its style sheet.
void ApplySkin(QWidget& window);

// The window, and its frames, labels, option buttons and check boxes, take the button
// face colour.
void ApplyStandardColors(QWidget& window);

}  // namespace Skin
