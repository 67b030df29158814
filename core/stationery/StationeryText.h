#pragma once

#include <QString>

// What an envelope or a reply card may hold, like a detail of the card: no control character
// (the office cannot open a document that holds one) and no character that no installed face
// prints.
namespace StationeryText {

// Why `text` cannot be printed, naming it as `what` ("the guest", "The return address"), or
// an empty text.
QString whyRefused(const QString& what, const QString& text);

}  // namespace StationeryText
