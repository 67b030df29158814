#include "batch/DetailsCsv.h"

#include "base/Failure.h"
#include "core/invitation/DetailTable.h"
#include "core/invitation/DetailText.h"
#include "core/invitation/Wording.h"

#include <QBuffer>
#include <QDir>
#include <QFileDevice>
#include <QStringDecoder>

namespace {

// The optional column of each row's wording.
const char* const WordingColumn = "Wording";
// The optional columns of each row's design and paper.
const char* const DesignColumn = "Design";
const char* const PaperColumn = "Paper";

struct Record {
    int line = 0;
    qint64 start = 0;  // in bytes from the start of the file
    QStringList fields;
};

[[noreturn]] void fail(const QString& name, int line, const QString& what)
{
    // In one pass: a "%2" in the file's name is no place for the line number.
    throw Failure(QString("%1, line %2: %3").arg(name, QString::number(line), what));
}

// Reads records of fields as RFC 4180 has them, one at a time, each with the line and the byte
// on which it starts. The quote, the comma and the line breaks are ASCII, and no byte of a
// longer UTF-8 sequence is ASCII, so the fields are split as bytes and decoded one by one.
class Records {
public:
    Records(QIODevice& device, const QString& name) : mDevice(device), mName(name) {}

    // Starts reading at byte `offset`, on line `line`.
    void seek(qint64 offset, int line)
    {
        if (!mDevice.seek(offset))
            fail(mName, line, "the file cannot be read again: " + mDevice.errorString());
        mBuffer.clear();
        mAt = 0;
        mOffset = offset;
        mLine = line;
    }

    void skipByteOrderMark()
    {
        if (fill(3) && mBuffer.startsWith("\xEF\xBB\xBF"))
            advance(3);
    }

    // The next record, or false at the end of the file. A blank line gives no record.
    bool next(Record& record)
    {
        for (;;) {
            mRecordStart = mOffset + mAt;
            mStartLine = mLine;
            if (!fill(1))
                return false;
            if (!isLineBreak())
                break;
            skipLineBreak();
        }
        record = Record{mLine, mOffset + mAt, {}};
        for (;;) {
            QByteArray field;
            if (fill(1) && byte() == '"') {
                // Up to the quote that is not doubled; line breaks inside are kept as "\n".
                const int start = mLine;
                bool closed = false;
                advance(1);
                while (!closed && fill(1)) {
                    if (byte() == '"') {
                        if (fill(2) && mBuffer[mAt + 1] == '"') {
                            field += '"';
                            advance(2);
                        } else {
                            closed = true;
                            advance(1);
                        }
                    } else if (isLineBreak()) {
                        field += '\n';
                        skipLineBreak();
                    } else {
                        field += byte();
                        advance(1);
                    }
                }
                if (!closed)
                    fail(mName, start, "a quoted field is never closed.");
                if (fill(1) && byte() != ',' && !isLineBreak())
                    fail(mName, mLine, "text after the closing quote of a field.");
            } else {
                while (fill(1) && byte() != ',' && !isLineBreak()) {
                    if (byte() == '"')
                        fail(mName, mLine, "a quote inside a field that does not start with a quote.");
                    field += byte();
                    advance(1);
                }
            }
            record.fields.append(decoded(field));
            if (fill(1) && byte() == ',') {
                advance(1);  // another field follows, empty when the line ends here
                continue;
            }
            break;
        }
        if (fill(1))
            skipLineBreak();
        return true;
    }

private:
    // True when at least `count` bytes are there to read.
    bool fill(qsizetype count)
    {
        while (mBuffer.size() - mAt < count) {
            if (mAt > 0) {
                mBuffer.remove(0, mAt);
                mOffset += mAt;
                mAt = 0;
            }
            const QByteArray more = mDevice.read(65536);
            if (more.isEmpty()) {
                const auto* file = qobject_cast<const QFileDevice*>(&mDevice);
                if (file && file->error() != QFileDevice::NoError)
                    fail(mName, mLine, "the file cannot be read: " + file->errorString());
                return false;
            }
            mBuffer += more;
        }
        return true;
    }

    char byte() const { return mBuffer[mAt]; }

    void advance(qsizetype count)
    {
        mAt += count;
        if (mOffset + mAt - mRecordStart > DetailsCsv::LongestRow)
            fail(mName, mStartLine,
                 QString("the row is longer than %1 MB; no invitation holds so much text.")
                     .arg(DetailsCsv::LongestRow >> 20));
    }

    bool isLineBreak() const { return byte() == '\n' || byte() == '\r'; }

    // Steps over one line break, CRLF, LF or a lone CR, and counts it.
    void skipLineBreak()
    {
        if (byte() == '\r' && fill(2) && mBuffer[mAt + 1] == '\n')
            advance(1);
        advance(1);
        ++mLine;
    }

    QString decoded(const QByteArray& field)
    {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(field);
        if (utf8.hasError())
            fail(mName, mLine, "the text is not UTF-8.");
        return text;
    }

    QIODevice& mDevice;
    QString mName;
    QByteArray mBuffer;
    qsizetype mAt = 0;
    qint64 mOffset = 0;  // of the buffer's first byte in the file
    qint64 mRecordStart = 0;
    int mStartLine = 1;
    int mLine = 1;
};

QStringList columnKeysOf(const Record& header, const QString& name)
{
    QStringList columnKeys;
    for (const QString& column : header.fields) {
        QString key = WeddingDetails::keyNamed(column);
        for (const char* optional : {WordingColumn, DesignColumn, PaperColumn})
            if (column.trimmed().compare(optional, Qt::CaseInsensitive) == 0)
                key = optional;
        if (key.isEmpty())
            fail(name, header.line, QString("unknown column \"%1\"; the columns are %2.")
                                        .arg(DetailText::escapedLine(column), DetailTable::keys().join(", ")));
        if (columnKeys.contains(key))
            fail(name, header.line, QString("the column \"%1\" appears twice.").arg(key));
        columnKeys.append(key);
    }
    QStringList missing;
    for (const QString& key : DetailTable::keys())
        if (!columnKeys.contains(key))
            missing.append('"' + key + '"');
    if (!missing.isEmpty())
        fail(name, header.line, QString("missing column%1 %2.")
                                    .arg(missing.size() == 1 ? "" : "s", missing.join(", ")));
    return columnKeys;
}

DetailsCsv::Row rowOf(const Record& record, int number, const QStringList& columnKeys, const QString& name)
{
    if (record.fields.size() != columnKeys.size())
        fail(name, record.line, QString("%1 fields where the header has %2.")
                                    .arg(record.fields.size())
                                    .arg(columnKeys.size()));
    DetailsCsv::Row row;
    row.line = record.line;
    for (qsizetype c = 0; c < columnKeys.size(); ++c) {
        const QString value = record.fields[c].trimmed();
        if (columnKeys[c] == WordingColumn) {
            row.wording = value;
        } else if (columnKeys[c] == DesignColumn) {
            row.design = value.isEmpty() ? nullptr : Design::named(value);
            if (!value.isEmpty() && !row.design)
                fail(name, record.line, QString("unknown design \"%1\"; the designs are %2.")
                                            .arg(DetailText::escapedLine(value), Design::names().join(", ")));
        } else if (columnKeys[c] == PaperColumn) {
            row.paper = value.isEmpty() ? std::nullopt : Papers::named(value);
            if (!value.isEmpty() && !row.paper)
                fail(name, record.line, QString("unknown paper \"%1\"; the papers are letter and a4.")
                                            .arg(DetailText::escapedLine(value)));
        } else {
            row.details.set(columnKeys[c], record.fields[c]);
        }
    }
    if (!row.wording.isEmpty() && !Wording::codes().contains(row.wording))
        fail(name, record.line, QString("unknown wording \"%1\". %2").arg(row.wording, Wording::knownList()));
    try {
        DetailText::check(row.details, QString("row %1").arg(number));
    } catch (const Failure& failure) {
        fail(name, record.line, failure.description());
    }
    return row;
}

}  // namespace

DetailsCsv::DetailsCsv(const QString& path) : mName(QDir::toNativeSeparators(path))
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw Failure(QString("Cannot read %1: %2").arg(mName, file->errorString()));
    mDevice = std::move(file);
    Records records(*mDevice, mName);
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
    if (mStarts.isEmpty())
        return mKept[number - 1];
    Records records(*mDevice, mName);
    records.seek(mStarts[number - 1], mLines[number - 1]);
    Record record;
    if (!records.next(record))
        fail(mName, mLines[number - 1], "the row is gone: the file changed while the batch was made.");
    return rowOf(record, number, mColumnKeys, mName);
}

QList<DetailsCsv::Row> DetailsCsv::read(const QString& path)
{
    const DetailsCsv csv(path);
    QList<Row> rows;
    for (int row = 1; row <= csv.rowCount(); ++row)
        rows.append(csv.row(row));
    return rows;
}

QList<DetailsCsv::Row> DetailsCsv::parse(const QByteArray& bytes, const QString& name)
{
    QByteArray text = bytes;
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    Records records(buffer, name);
    records.skipByteOrderMark();
    Record header;
    if (!records.next(header))
        throw Failure(QString("%1 is empty: it needs a header row naming the columns %2.")
                          .arg(name, DetailTable::keys().join(", ")));
    const QStringList columnKeys = columnKeysOf(header, name);
    QList<Row> rows;
    Record record;
    while (records.next(record))
        rows.append(rowOf(record, int(rows.size()) + 1, columnKeys, name));
    return rows;
}
