#include "batch/DetailsCsv.h"

#include "base/Failure.h"
#include "core/invitation/DetailTable.h"
#include "core/invitation/DetailText.h"
#include "core/invitation/Wording.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace {

// The optional column of each row's wording.
const char* const WordingColumn = "Wording";

struct Record {
    int line = 0;
    QStringList fields;
};

[[noreturn]] void fail(const QString& name, int line, const QString& what)
{
    // In one pass: a "%2" in the file's name is no place for the line number.
    throw Failure(QString("%1, line %2: %3").arg(name, QString::number(line), what));
}

QString decode(const QByteArray& bytes, const QString& name)
{
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(text);
    if (!utf8.hasError())
        return decoded;
    // Name the first line that is not UTF-8.
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QStringDecoder line(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        (void)QString(line.decode(lines[i]));
        if (line.hasError())
            fail(name, i + 1, "the text is not UTF-8.");
    }
    fail(name, int(lines.size()), "the text is not UTF-8.");
}

// Splits the text into records of fields as RFC 4180 reads them, each with the line on
// which it starts. A blank line gives no record.
QList<Record> records(const QString& text, const QString& name)
{
    QList<Record> result;
    const qsizetype size = text.size();
    qsizetype i = 0;
    int line = 1;

    auto isLineBreak = [&] { return i < size && (text[i] == '\n' || text[i] == '\r'); };
    // Steps over one line break, CRLF, LF or a lone CR, and counts it.
    auto skipLineBreak = [&] {
        if (text[i] == '\r' && i + 1 < size && text[i + 1] == '\n')
            ++i;
        ++i;
        ++line;
    };

    while (i < size) {
        if (isLineBreak()) {
            skipLineBreak();
            continue;
        }
        Record record;
        record.line = line;
        for (;;) {
            QString field;
            if (i < size && text[i] == '"') {
                // Up to the quote that is not doubled; line breaks inside are kept as "\n".
                const int start = line;
                bool closed = false;
                ++i;
                while (i < size && !closed) {
                    if (text[i] == '"') {
                        if (i + 1 < size && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                        } else {
                            closed = true;
                            ++i;
                        }
                    } else if (isLineBreak()) {
                        field += '\n';
                        skipLineBreak();
                    } else {
                        field += text[i++];
                    }
                }
                if (!closed)
                    fail(name, start, "a quoted field is never closed.");
                if (i < size && text[i] != ',' && !isLineBreak())
                    fail(name, line, "text after the closing quote of a field.");
            } else {
                while (i < size && text[i] != ',' && !isLineBreak()) {
                    if (text[i] == '"')
                        fail(name, line, "a quote inside a field that does not start with a quote.");
                    field += text[i++];
                }
            }
            // Built a letter at a time, it has room to spare; a long batch keeps every one.
            field.squeeze();
            record.fields.append(field);
            if (i < size && text[i] == ',') {
                ++i;  // another field follows, empty when the line ends here
                continue;
            }
            break;
        }
        result.append(record);
        if (i < size)
            skipLineBreak();
    }
    return result;
}

}  // namespace

QList<DetailsCsv::Row> DetailsCsv::parse(const QByteArray& bytes, const QString& name)
{
    const QList<Record> all = records(decode(bytes, name), name);
    if (all.isEmpty())
        throw Failure(QString("%1 is empty: it needs a header row naming the columns %2.")
                          .arg(name, DetailTable::keys().join(", ")));

    // The header: every detail exactly once, nothing else.
    const Record& header = all.first();
    QStringList columnKeys;
    for (const QString& column : header.fields) {
        const QString key = column.trimmed().compare(WordingColumn, Qt::CaseInsensitive) == 0
                                ? QString(WordingColumn)
                                : WeddingDetails::keyNamed(column);
        if (key.isEmpty())
            fail(name, header.line, QString("unknown column \"%1\"; the columns are %2.")
                                        .arg(column, DetailTable::keys().join(", ")));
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

    QList<Row> rows;
    for (qsizetype r = 1; r < all.size(); ++r) {
        const Record& record = all[r];
        if (record.fields.size() != columnKeys.size())
            fail(name, record.line, QString("%1 fields where the header has %2.")
                                        .arg(record.fields.size())
                                        .arg(columnKeys.size()));
        Row row;
        row.line = record.line;
        for (qsizetype c = 0; c < columnKeys.size(); ++c) {
            if (columnKeys[c] == WordingColumn)
                row.wording = record.fields[c].trimmed();
            else
                row.details.set(columnKeys[c], record.fields[c]);
        }
        if (!row.wording.isEmpty() && !Wording::codes().contains(row.wording))
            fail(name, record.line, QString("unknown wording \"%1\". %2").arg(row.wording, Wording::knownList()));
        try {
            DetailText::check(row.details, QString("row %1").arg(r));
        } catch (const Failure& failure) {
            fail(name, record.line, failure.description());
        }
        rows.append(row);
    }
    return rows;
}

QList<DetailsCsv::Row> DetailsCsv::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QString("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Failure(QString("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return parse(bytes, QDir::toNativeSeparators(path));
}
