#pragma once

#include "core/invitation/WeddingDetails.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A file of invitation details in CSV (RFC 4180): a header row that names the eight detail
// columns in any order, and optionally a "Wording" column (a Wording code; an empty cell takes
// the command's), then one row an invitation. Fields may be quoted, and a quoted field
// may hold commas, doubled quotes and line breaks. UTF-8 with or without a byte order mark;
// lines end in CRLF or LF. Blank lines are skipped. A value with a control character other
// than the tab and the line break is refused (see DetailText).
class DetailsCsv {
public:
    struct Row {
        int line = 0;  // the line on which the row starts, from 1
        WeddingDetails details;
        QString wording;  // empty: the command's
    };

    // Reads the file; throws a Failure naming the file, and the line when the text is wrong.
    static QList<Row> read(const QString& path);
    // The same for text already read; `name` names it in messages.
    static QList<Row> parse(const QByteArray& bytes, const QString& name);
};
