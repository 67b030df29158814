#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Files as the tests write and read them.

// The bytes of a file, or `ifMissing` when it cannot be read.
QByteArray contentOf(const QString& path, const QByteArray& ifMissing = {});
// Writes a whole file; a test that cannot fails there.
void writeFile(const QString& path, const QByteArray& bytes);
// The names in a folder, hidden ones too, by name.
QStringList filesIn(const QString& folder);
