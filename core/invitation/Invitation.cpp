#include "core/invitation/Invitation.h"

#include "base/Failure.h"
#include "base/Files.h"
#include "core/invitation/DetailTable.h"
#include "core/invitation/DetailsTooLong.h"
#include "core/invitation/GlyphCoverage.h"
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

// Beyond what a card holds in its smallest type: a name's two lines take about 70 letters at 17pt,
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

void writeTemplate(const QString& path, const CardStyle& style)
{
    Files::WriteBytesToFile(style.templateBytes(), path);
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

}  // namespace Invitation
