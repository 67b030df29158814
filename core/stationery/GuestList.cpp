#include "core/stationery/GuestList.h"

#include "base/CsvRecords.h"
#include "base/Failure.h"
#include "core/invitation/DetailText.h"
#include "core/stationery/StationeryText.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMap>

namespace {

// No guest's row may be longer: a name and an address many times over.
constexpr qsizetype LongestRow = 64 << 10;
const char* const LongestRowWhy = "no envelope holds so much text.";
// Tens of thousands of guests; a larger file is no guest list (or never ends, as /dev/zero).
constexpr qint64 LargestList = 64 << 20;

// The columns, as the header spells them in any letter case, with or without blanks.
enum class Column { Guest, Address, Address1, Address2, City, Region, PostalCode, Country, Party };
const QList<std::pair<Column, const char*>> Columns = {
    {Column::Guest, "Guest"},           {Column::Address, "Address"},   {Column::Address1, "Address 1"},
    {Column::Address2, "Address 2"},    {Column::City, "City"},         {Column::Region, "Region"},
    {Column::PostalCode, "Postal Code"}, {Column::Country, "Country"},  {Column::Party, "Party"},
};
// More than any table seats; a larger number is a typing error.
constexpr int LargestParty = 99;

QString squeezed(const QString& header)
{
    QString key = header.trimmed().toLower();
    key.remove(' ');
    key.remove('_');
    key.remove('-');
    return key;
}

std::optional<Column> columnNamed(const QString& header)
{
    for (const auto& [column, name] : Columns)
        if (squeezed(header) == squeezed(name))
            return column;
    return std::nullopt;
}

struct Reader {
    QString name;
    QList<std::optional<Column>> columns;  // of each field; none for a column that is ignored

    [[noreturn]] void fail(int line, const QString& what) const { CsvRecords::fail(name, line, what); }

    void readHeader(const CsvRecords::Record& header, QStringList& warnings)
    {
        for (const QString& text : header.fields) {
            const std::optional<Column> column = columnNamed(text);
            if (column && columns.contains(column))
                fail(header.line, QString("the column \"%1\" appears twice.").arg(DetailText::escapedLine(text.trimmed())));
            if (!column)
                warnings.append(QString("%1, line %2: the column \"%3\" means nothing on an envelope and is ignored.")
                                    .arg(name, QString::number(header.line), DetailText::escapedLine(text.trimmed())));
            columns.append(column);
        }
        if (!columns.contains(Column::Guest))
            fail(header.line, "missing column \"Guest\".");
        if (!columns.contains(Column::Address) && !columns.contains(Column::Address1) &&
            !columns.contains(Column::City))
            fail(header.line, "missing column \"Address\" (or \"Address 1\", \"City\", \"Postal Code\"...).");
    }

    // The value of one field, checked: a refused control character or a character that no face
    // prints is named with the guest's line.
    QString checked(const QString& value, int line, const QString& what) const
    {
        const QString why = StationeryText::whyRefused(what, value);
        if (!why.isEmpty())
            fail(line, why);
        return value;
    }

    Guest guestOf(const CsvRecords::Record& record) const
    {
        if (record.fields.size() != columns.size())
            fail(record.line, QString("%1 fields where the header has %2.").arg(record.fields.size()).arg(columns.size()));
        QMap<Column, QString> values;
        for (qsizetype f = 0; f < columns.size(); ++f)
            if (columns[f])
                values[*columns[f]] = record.fields[f];
        Guest guest;
        guest.line = record.line;
        // A name is one line on the envelope: a line break or a tab in it is a blank.
        guest.name = checked(values.value(Column::Guest), record.line, "the guest").simplified();
        if (guest.name.isEmpty())
            fail(record.line, "the guest's name is empty.");
        const QString quoted = '"' + DetailText::escapedLine(guest.name) + '"';
        auto lines = [&](Column column) {
            QStringList result;
            const QString value = checked(values.value(column), record.line, "the address of " + quoted);
            for (const QString& line : value.split('\n'))
                if (!line.simplified().isEmpty())
                    result.append(line.simplified());
            return result;
        };
        guest.address = lines(Column::Address) + lines(Column::Address1) + lines(Column::Address2);
        const QString city = lines(Column::City).join(' ');
        const QString region = lines(Column::Region).join(' ');
        const QString code = lines(Column::PostalCode).join(' ');
        // "Springfield, IL 62704" where a region is given, as in North America; "75008 Paris"
        // where none is, as most of Europe writes it.
        QString town;
        if (!region.isEmpty())
            town = QStringList{city.isEmpty() ? region : city + ", " + region, code}.join(' ').trimmed();
        else
            town = QStringList{code, city}.join(' ').trimmed();
        if (!town.isEmpty())
            guest.address.append(town);
        guest.address += lines(Column::Country);
        if (guest.address.isEmpty())
            fail(record.line, QString("the guest %1 has no address.").arg(quoted));
        const QString party = values.value(Column::Party).trimmed();
        if (!party.isEmpty()) {
            bool number = false;
            guest.party = party.toInt(&number);
            if (!number || guest.party < 1 || guest.party > LargestParty)
                fail(record.line, QString("the party of %1 is \"%2\", not a number from 1 to %3.")
                                      .arg(quoted, DetailText::escapedLine(party))
                                      .arg(LargestParty));
        }
        return guest;
    }
};

}  // namespace

GuestList GuestList::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QString("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    // A guest list is a few hundred rows: read whole, its separator told from its first line.
    const QByteArray bytes = file.read(LargestList + 1);
    if (file.error() != QFileDevice::NoError)
        throw Failure(QString("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    if (bytes.size() > LargestList)
        throw Failure(QString("%1 is larger than %2 MB: no guest list is so long.")
                          .arg(QDir::toNativeSeparators(path))
                          .arg(LargestList >> 20));
    return parse(bytes, QDir::toNativeSeparators(path));
}

GuestList GuestList::parse(const QByteArray& bytes, const QString& name)
{
    QByteArray text = bytes;
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    const qsizetype firstLine = bytes.indexOf('\n');
    CsvRecords records(buffer, name, LongestRow, LongestRowWhy,
                       CsvRecords::separatorOf(bytes.left(firstLine < 0 ? LongestRow : firstLine)));
    records.skipByteOrderMark();
    GuestList list;
    Reader reader{name, {}};
    CsvRecords::Record record;
    if (!records.next(record))
        throw Failure(QString("%1 is empty: it needs a header row naming the columns Guest and Address.").arg(name));
    reader.readHeader(record, list.mWarnings);
    while (records.next(record)) {
        // A row of empty fields, as a spreadsheet writes below its last guest, is blank.
        if (std::all_of(record.fields.begin(), record.fields.end(), [](const QString& f) { return f.trimmed().isEmpty(); }))
            continue;
        list.mGuests.append(reader.guestOf(record));
    }
    return list;
}
