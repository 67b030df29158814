#pragma once

#include <QString>
#include <QStringList>

// One PDF that holds the pages of several, in order: the whole batch for a print shop.
namespace CombinedPdf {

// Joins `parts` into `path`, which is replaced only once it is complete. Throws a Failure
// naming the file that could not be read or written.
void write(const QStringList& parts, const QString& path);

}  // namespace CombinedPdf
