#pragma once

#include <QString>

// The title of message boxes that give none of their own: the product name, cut at its last
// blanks until it is at most 40 characters long.
namespace Title {

void SetApplicationTitle();
QString ApplicationTitle();
QString ShortenedTitle(QString name);

}  // namespace Title
