#include "core/invitation/Invitation.h"

#include "base/Failure.h"
#include "base/SharedProcedures.h"
#include "base/WorkFolder.h"
#include "core/engine/Office.h"
#include "core/engine/OfficeDocument.h"
#include "core/invitation/CardFit.h"
#include "core/invitation/DetailTable.h"
#include "core/invitation/DetailsTooLong.h"
#include "core/invitation/GlyphCoverage.h"
#include "core/invitation/InvitationTemplate.h"
#include "core/invitation/PlaceholderTable.h"
#include "core/invitation/PreviewPicture.h"
#include "core/invitation/WeddingDetails.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace Invitation {

namespace {

// Creates the file only when no file of that name exists; false when one does.
bool createExclusively(const QString& path)
{
    if (QDir::isRelativePath(path))
        throw Failure(QString("No folder for the document %1.").arg(path));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return true;
    if (file.exists())
        return false;
    throw Failure(QString("Cannot create %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}

// Beyond what a card holds in its smallest type: a name line takes about 60 letters at 17pt,
// and ordinary text given a whole card at 7.5pt about 1300 (only strings of the narrowest
// letters, "il il il", come near 2000).
constexpr qsizetype LongestName = 250;
constexpr qsizetype LongestOtherDetail = 2000;

QString drawStem(QRandomGenerator& random)
{
    QString stem = "Duredod";
    for (int digit = 1; digit <= 8; ++digit)
        stem += QString::number(random.bounded(1, 10));
    return stem;
}

}  // namespace

void writeTemplate(const QString& path)
{
    Main::WriteBytesToFile(InvitationTemplate::bytes(), path);
}

std::unique_ptr<OfficeDocument> open(Office& office, const QString& path)
{
    return office.open(path);
}

void fillRow(OfficeDocument& document, int row, const QString& value)
{
    document.replaceAll(PlaceholderTable::find(PlaceholderTable::phrases().value(row), value));
}

void fill(OfficeDocument& document, const WeddingDetails& details)
{
    PlaceholderTable::fill(document, details.inReplacementOrder());
}

void refuseAbsurdLengths(const WeddingDetails& details)
{
    QStringList tooLong;
    for (const QString& key : DetailTable::keys()) {
        const bool name = DetailTable::nameKeys().contains(key);
        if (details.value(key).size() > (name ? LongestName : LongestOtherDetail))
            tooLong.append(key);
    }
    if (!tooLong.isEmpty())
        throw DetailsTooLong(tooLong);
    // What no face can print would be a blank on the card: refused before the office too.
    GlyphCoverage::refuseUnprintable(details);
}

void fit(OfficeDocument& document, const WeddingDetails& details)
{
    refuseAbsurdLengths(details);
    const CardFit::Outcome outcome = CardFit(document).fit(details);
    if (!outcome.tooLong.isEmpty())
        throw DetailsTooLong(outcome.tooLong);
}

QString ClaimDocumentName(const QString& folder)
{
    return ClaimDocumentName(folder, *QRandomGenerator::global());
}

QString ClaimDocumentName(const QString& folder, QRandomGenerator& random)
{
    // Nine to the eighth names: a free one turns up long before this bound.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString path = folder + "/" + drawStem(random) + ".doc";
        if (createExclusively(path))
            return path;
    }
    throw Failure(QString("No free document name in %1.").arg(QDir::toNativeSeparators(folder)));
}

void save(OfficeDocument& document, const QString& path)
{
    document.saveAsWord97(path);
    QFile file(path);
    const qint64 size = file.size();
    if (!file.open(QIODevice::ReadOnly) || size < 512 || size % 512 != 0
        || file.read(8) != QByteArray::fromHex("d0cf11e0a1b11ae1"))
        throw Failure(QString("The office engine did not write a whole document %1.")
                          .arg(QDir::toNativeSeparators(path)));
}

QImage render(OfficeDocument& document, int pixelWidth)
{
    return PreviewPicture::render(document, pixelWidth);
}

void exportPdf(OfficeDocument& document, const QString& path)
{
    document.saveAsPdf(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.read(5).startsWith("%PDF-")
        || (file.seek(qMax<qint64>(0, file.size() - 64)), !file.readAll().contains("%%EOF")))
        throw Failure(QString("The office engine did not write a whole PDF %1.").arg(QDir::toNativeSeparators(path)));
}

void writePdf(Office& office, const QString& documentPath, const QString& target)
{
    // The office writes into the private work folder, never beside the user's files.
    const QString exported = WorkFolder::file("export.pdf");
    try {
        exportPdf(*open(office, documentPath), exported);
        QFile file(exported);
        if (!file.open(QIODevice::ReadOnly))
            throw Failure(QString("Cannot read %1: %2").arg(QDir::toNativeSeparators(exported), file.errorString()));
        Main::WriteBytesToFile(file.readAll(), target);
    } catch (...) {
        QFile::remove(exported);
        throw;
    }
    QFile::remove(exported);
}

}  // namespace Invitation
