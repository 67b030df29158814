/*
 * Reads a details CSV: the header becomes a list of column keys, each a detail key or one of the
 * Wording, Design and Paper columns, and each record becomes a Row checked against it. The
 * constructor checks every row once; for a seekable file it keeps only each row's byte offset and
 * parses the row again in row(), while a pipe's rows are kept whole. read() and parse() return
 * every row at once, parse() from bytes already in memory. Faults are thrown as Failures naming
 * the source and its line.
 */
#include "batch/DetailsCsv.h"

#include "base/CsvRecords.h"
#include "base/Failure.h"
#include "core/invitation/DetailTable.h"
#include "core/invitation/DetailText.h"
#include "core/invitation/Wording.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

namespace {

// The optional column of each row's wording.
const char* const WordingColumn = "Wording";
// The optional columns of each row's design and paper.
const char* const DesignColumn = "Design";
const char* const PaperColumn = "Paper";

using Record = CsvRecords::Record;

// The end of the message that refuses a row too long.
const char* const LongestRowWhy = "no invitation holds so much text.";

// Declared noreturn, so the code after each call below is never reached and the checks need no
// else branch.
[[noreturn]] void fail(const QString& name, int line, const QString& what)
{
    CsvRecords::fail(name, line, what);
}

QStringList columnKeysOf(const Record& header, const QString& name)
{
    QStringList columnKeys;
    for (const QString& column : header.fields) {
        // The column is looked up as a detail key first; a trimmed name matching an optional
        // column, ignoring case, takes that column's name as its key instead.
        QString key = WeddingDetails::keyNamed(column);
        for (const char* optional : {WordingColumn, DesignColumn, PaperColumn})
            if (column.trimmed().compare(optional, Qt::CaseInsensitive) == 0)
                key = optional;
        if (key.isEmpty())
            fail(name, header.line, QString("unknown column \"%1\"; the columns are %2.")
                                        .arg(DetailText::escapedLine(column), DetailTable::keys().join(", ")));
        // Compared by key, not by the column's raw text.
        if (columnKeys.contains(key))
            fail(name, header.line, QString("the column \"%1\" appears twice.").arg(key));
        columnKeys.append(key);
    }
    QStringList missing;
    for (const QString& key : DetailTable::keys())
        if (!columnKeys.contains(key))
            missing.append('"' + key + '"');
    // One missing key gives "missing column "X"."; two or more take the plural and a
    // comma-separated list.
    if (!missing.isEmpty())
        fail(name, header.line, QString("missing column%1 %2.")
                                    .arg(missing.size() == 1 ? "" : "s", missing.join(", ")));
    return columnKeys;
}

DetailsCsv::Row rowOf(const Record& record, int number, const QStringList& columnKeys, const QString& name)
{
    // Every record must have exactly as many fields as the header.
    if (record.fields.size() != columnKeys.size())
        fail(name, record.line, QString("%1 fields where the header has %2.")
                                    .arg(record.fields.size())
                                    .arg(columnKeys.size()));
    DetailsCsv::Row row;
    row.line = record.line;
    for (qsizetype c = 0; c < columnKeys.size(); ++c) {
        // The trimmed value serves only the optional columns; detail values are stored from the
        // untrimmed field.
        const QString value = record.fields[c].trimmed();
        if (columnKeys[c] == WordingColumn) {
            row.wording = value;
        } else if (columnKeys[c] == DesignColumn) {
            // An empty cell leaves the design null, which means the command's; a non-empty name
            // that matches no design fails.
            row.design = value.isEmpty() ? nullptr : Design::named(value);
            if (!value.isEmpty() && !row.design)
                fail(name, record.line, QString("unknown design \"%1\"; the designs are %2.")
                                            .arg(DetailText::escapedLine(value), Design::names().join(", ")));
        } else if (columnKeys[c] == PaperColumn) {
            // Same rule as the design: empty means the command's paper, an unknown name fails.
            row.paper = value.isEmpty() ? std::nullopt : Papers::named(value);
            if (!value.isEmpty() && !row.paper)
                fail(name, record.line, QString("unknown paper \"%1\"; the papers are letter and a4.")
                                            .arg(DetailText::escapedLine(value)));
        } else {
            row.details.set(columnKeys[c], record.fields[c]);
        }
    }
    // Checked after all columns are read, since the wording column may stand anywhere in the row.
    if (!row.wording.isEmpty() && !Wording::codes().contains(row.wording))
        fail(name, record.line, QString("unknown wording \"%1\". %2").arg(row.wording, Wording::knownList()));
    try {
        // The details are checked under the label "row N", N counting data rows from 1, and any
        // fault is thrown again with the file's line.
        DetailText::check(row.details, QString("row %1").arg(number));
    } catch (const Failure& failure) {
        fail(name, record.line, failure.description());
    }
    return row;
}

}  // namespace

DetailsCsv::DetailsCsv(const QString& path) : mName(QDir::toNativeSeparators(path))
{
    // The file goes into mDevice only once it is open, so a failed open leaves no device behind.
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw Failure(QString("Cannot read %1: %2").arg(mName, file->errorString()));
    mDevice = std::move(file);
    CsvRecords records(*mDevice, mName, LongestRow, LongestRowWhy);
    // The byte order mark must be skipped before the header, or it would join the first column's
    // name.
    records.skipByteOrderMark();
    Record header;
    if (!records.next(header))
        throw Failure(QString("%1 is empty: it needs a header row naming the columns %2.")
                          .arg(mName, DetailTable::keys().join(", ")));
    mColumnKeys = columnKeysOf(header, mName);
    // A pipe cannot be read again: its rows are kept.
    const bool again = !mDevice->isSequential();
    Record record;
    while (records.next(record)) {
        // The row number is taken before this row's line is appended: the first data row is 1.
        const Row row = rowOf(record, int(mLines.size()) + 1, mColumnKeys, mName);
        if (again)
            mStarts.append(record.start);
        else
            mKept.append(row);
        mLines.append(record.line);
    }
}

DetailsCsv::~DetailsCsv() = default;

DetailsCsv::Row DetailsCsv::row(int number) const
{
    // With no offsets kept the rows came from a pipe and are returned from memory.
    if (mStarts.isEmpty())
        return mKept[number - 1];
    // A fresh reader per call seeks to the row's byte offset with its line, so messages keep the
    // file's line numbers; the row goes through rowOf() again, so an edited file fails instead of
    // giving different text.
    CsvRecords records(*mDevice, mName, LongestRow, LongestRowWhy);
    records.seek(mStarts[number - 1], mLines[number - 1]);
    Record record;
    if (!records.next(record))
        fail(mName, mLines[number - 1], "the row is gone: the file changed while the batch was made.");
    return rowOf(record, number, mColumnKeys, mName);
}

QList<DetailsCsv::Row> DetailsCsv::read(const QString& path)
{
    // Building the DetailsCsv checks the whole file before any row is returned; each row is then
    // read again by row().
    const DetailsCsv csv(path);
    QList<Row> rows;
    for (int row = 1; row <= csv.rowCount(); ++row)
        rows.append(csv.row(row));
    return rows;
}

QList<DetailsCsv::Row> DetailsCsv::parse(const QByteArray& bytes, const QString& name)
{
    // QBuffer needs a modifiable array, so the const input is copied.
    QByteArray text = bytes;
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    CsvRecords records(buffer, name, LongestRow, LongestRowWhy);
    records.skipByteOrderMark();
    Record header;
    if (!records.next(header))
        throw Failure(QString("%1 is empty: it needs a header row naming the columns %2.")
                          .arg(name, DetailTable::keys().join(", ")));
    const QStringList columnKeys = columnKeysOf(header, name);
    QList<Row> rows;
    Record record;
    // Every row is kept in memory here; no offsets are recorded.
    while (records.next(record))
        rows.append(rowOf(record, int(rows.size()) + 1, columnKeys, name));
    return rows;
}
