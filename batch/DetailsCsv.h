#pragma once

#include "core/invitation/CardStyle.h"
#include "core/invitation/WeddingDetails.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class QIODevice;

// A file of invitation details in CSV (RFC 4180): a header row that names the eight detail
// columns in any order, and optionally a "Wording" column (a Wording code; an empty cell takes
// the command's), then one row an invitation. Fields may be quoted, and a quoted field
// may hold commas, doubled quotes and line breaks. UTF-8 with or without a byte order mark;
// lines end in CRLF or LF. Blank lines are skipped. A value with a control character other
// than the tab and the line break is refused (see DetailText).
//
// The file is read as a stream: the whole of it is checked once, a row at a time, keeping
// only where each row starts, and a row is read again when its invitation is made. So memory
// stays flat however long the file is, and a row longer than any invitation could hold (a
// file that never ends, such as /dev/zero) is refused with its line.
class DetailsCsv {
public:
    struct Row {
        int line = 0;  // the line on which the row starts, from 1
        WeddingDetails details;
        QString wording;  // empty: the command's
        const Design* design = nullptr;  // null: the command's
        std::optional<Paper> paper;      // none: the command's
    };

    // No row may be longer than this many bytes: eight details at their longest, many times over.
    static constexpr qsizetype LongestRow = 1 << 20;

    // Reads and checks the file; throws a Failure naming the file, and the line when the text
    // is wrong. The file stays open, for row().
    explicit DetailsCsv(const QString& path);
    ~DetailsCsv();
    DetailsCsv(const DetailsCsv&) = delete;
    DetailsCsv& operator=(const DetailsCsv&) = delete;

    int rowCount() const { return int(mLines.size()); }
    // The line on which row `row` (from 1) starts.
    int line(int row) const { return mLines[row - 1]; }
    // Row `row` (from 1), read again from the file. Throws a Failure when it no longer reads
    // as it did.
    Row row(int row) const;

    // Every row at once, for a file or for text already read (`name` names it in messages).
    static QList<Row> read(const QString& path);
    static QList<Row> parse(const QByteArray& bytes, const QString& name);

private:
    QString mName;
    std::unique_ptr<QIODevice> mDevice;
    QStringList mColumnKeys;
    QList<qint64> mStarts;  // where each row starts in the file, in bytes
    QList<Row> mKept;       // the rows of a pipe, which cannot be read again
    QList<int> mLines;
};
