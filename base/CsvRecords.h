#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

// Reads records of fields as RFC 4180 has them, one at a time, each with the line and the byte
// on which it starts: quoted fields may hold the separator, doubled quotes and line breaks
// (kept as "\n"); lines end in CRLF, LF or a lone CR; a blank line gives no record. The quote,
// the separator and the line breaks are ASCII, and no byte of a longer UTF-8 sequence is
// ASCII, so the fields are split as bytes and decoded one by one. Every fault of the text
// throws a Failure "NAME, line N: ...".
class CsvRecords {
public:
    struct Record {
        int line = 0;
        qint64 start = 0;  // in bytes from the start of the file
        QStringList fields;
    };

    // `longestRecord`: no record may be longer than this many bytes, so that a file that never
    // ends (such as /dev/zero) is refused with its line; `why` ("no invitation holds so much
    // text.") ends that message.
    CsvRecords(QIODevice& device, const QString& name, qsizetype longestRecord, const QString& why,
               char separator = ',');

    // Starts reading at byte `offset`, on line `line`.
    void seek(qint64 offset, int line);
    void skipByteOrderMark();
    // The next record, or false at the end of the file.
    bool next(Record& record);

    // The separator of a spreadsheet's export, told from its first line: a semicolon when the
    // line has more semicolons than commas outside quotes (as spreadsheets write CSV where the
    // comma is the decimal sign), a comma otherwise.
    static char separatorOf(const QByteArray& firstLine);

    [[noreturn]] static void fail(const QString& name, int line, const QString& what);

private:
    bool fill(qsizetype count);
    char byte() const { return mBuffer[mAt]; }
    void advance(qsizetype count);
    bool isLineBreak() const { return byte() == '\n' || byte() == '\r'; }
    void skipLineBreak();
    QString decoded(const QByteArray& field);

    QIODevice& mDevice;
    QString mName;
    qsizetype mLongest;
    QString mWhyLongest;
    char mSeparator;
    QByteArray mBuffer;
    qsizetype mAt = 0;
    qint64 mOffset = 0;  // of the buffer's first byte in the file
    qint64 mRecordStart = 0;
    int mStartLine = 1;
    int mLine = 1;
};
