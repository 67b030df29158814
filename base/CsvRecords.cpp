/*
 * Pulls the device through a byte buffer in reads of 65536 bytes: fill keeps at least the bytes
 * asked for, dropping those already passed and moving mOffset, so that mOffset + mAt is always the
 * position in the file. advance is the only way forward, so every byte that next or skipLineBreak
 * steps over is checked against the longest record allowed, counted from mRecordStart. next skips
 * blank lines, gathers each field's raw bytes and decodes the field only once it is whole. seek
 * empties the buffer, so reading restarts at the given byte and line.
 */
#include "base/CsvRecords.h"

#include "base/Failure.h"

#include <QFileDevice>
#include <QIODevice>
#include <QStringDecoder>

CsvRecords::CsvRecords(QIODevice& device, const QString& name, qsizetype longestRecord, const QString& why,
                       char separator)
    : mDevice(device), mName(name), mLongest(longestRecord), mWhyLongest(why), mSeparator(separator)
{
}

void CsvRecords::fail(const QString& name, int line, const QString& what)
{
    // In one pass: a "%2" in the file's name is no place for the line number.
    throw Failure(QString("%1, line %2: %3").arg(name, QString::number(line), what));
}

void CsvRecords::seek(qint64 offset, int line)
{
    if (!mDevice.seek(offset))
        fail(mName, line, "the file cannot be read again: " + mDevice.errorString());
    mBuffer.clear();
    mAt = 0;
    mOffset = offset;
    mLine = line;
}

void CsvRecords::skipByteOrderMark()
{
    // A file shorter than three bytes cannot hold the mark and is read from its first byte.
    if (fill(3) && mBuffer.startsWith("\xEF\xBB\xBF"))
        advance(3);
}

bool CsvRecords::next(Record& record)
{
    for (;;) {
        // Set again after each blank line, so that the length limit counts only the record's own
        // bytes.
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
                    // A doubled quote stands for one quote; at the end of the file, a single quote
                    // closes the field.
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
            // After the closing quote only the separator, a line break or the end of the file may
            // follow: "ab"c fails here.
            if (fill(1) && byte() != mSeparator && !isLineBreak())
                fail(mName, mLine, "text after the closing quote of a field.");
        } else {
            while (fill(1) && byte() != mSeparator && !isLineBreak()) {
                if (byte() == '"')
                    fail(mName, mLine, "a quote inside a field that does not start with a quote.");
                field += byte();
                advance(1);
            }
        }
        record.fields.append(decoded(field));
        if (fill(1) && byte() == mSeparator) {
            advance(1);  // another field follows, empty when the line ends here
            continue;
        }
        break;
    }
    // At the end of the file there is no line break to step over.
    if (fill(1))
        skipLineBreak();
    return true;
}

char CsvRecords::separatorOf(const QByteArray& firstLine)
{
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    for (const char c : firstLine) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
    }
    // A tie, including a line with neither sign, gives the comma; "a;b,c;d" has two semicolons and
    // one comma, so the separator is the semicolon.
    return semicolons > commas ? ';' : ',';
}

// True when at least `count` bytes are there to read.
bool CsvRecords::fill(qsizetype count)
{
    while (mBuffer.size() - mAt < count) {
        if (mAt > 0) {
            // Passed bytes go first, so the buffer holds only the unread part and the new read.
            mBuffer.remove(0, mAt);
            mOffset += mAt;
            mAt = 0;
        }
        const QByteArray more = mDevice.read(65536);
        if (more.isEmpty()) {
            // An empty read is the end of the file unless a file device reports an error.
            const auto* file = qobject_cast<const QFileDevice*>(&mDevice);
            if (file && file->error() != QFileDevice::NoError)
                fail(mName, mLine, "the file cannot be read: " + file->errorString());
            return false;
        }
        mBuffer += more;
    }
    return true;
}

void CsvRecords::advance(qsizetype count)
{
    mAt += count;
    // The limit is named in whole units: 2097152 bytes gives "2 MB", and 300000 gives "292 KB"
    // (300000 >> 10).
    if (mOffset + mAt - mRecordStart > mLongest)
        fail(mName, mStartLine, QString("the row is longer than %1; %2")
                                    .arg(mLongest >= (1 << 20) ? QString("%1 MB").arg(mLongest >> 20)
                                                               : QString("%1 KB").arg(mLongest >> 10),
                                         mWhyLongest));
}

// Steps over one line break, CRLF, LF or a lone CR, and counts it.
void CsvRecords::skipLineBreak()
{
    // CRLF is two bytes but counts as one line.
    if (byte() == '\r' && fill(2) && mBuffer[mAt + 1] == '\n')
        advance(1);
    advance(1);
    ++mLine;
}

QString CsvRecords::decoded(const QByteArray& field)
{
    // A new decoder for each field, so that nothing of one field carries into the next.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(field);
    if (utf8.hasError())
        fail(mName, mLine, "the text is not UTF-8.");
    return text;
}
