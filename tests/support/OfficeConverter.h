#pragma once

#include <QString>
#include <QStringList>

// The office's own command line, converting documents as a user's office would read them.
// Every conversion of a test program runs with the same profile, kept in the program's
// folder: the office makes a profile on its first start, which costs seconds a call.
namespace OfficeConverter {

// Converts every document with one run of soffice into `folder` as `format` ("pdf",
// "fodt"), and returns the converted files' paths in the same order (a path whose file is
// missing: not converted). Documents with the same name would overwrite each other.
QStringList convert(const QStringList& documents, const QString& format, const QString& folder);

}  // namespace OfficeConverter
