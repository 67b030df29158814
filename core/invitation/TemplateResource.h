#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QSize>
#include <QString>

// The templates the program carries, as the scripts of the template folders wrote them (Qt
// resources): every design's Word 97-2003 sheets and the geometry of their cards
// ("designs/classic-letter.doc", "designs/classic-letter.json"), the stationery's flat ODF
// sheets and theirs ("stationery/modern-reply-a4.fodt"), and the table of the sizes of the
// papers, cards and envelopes ("sizes.json"). The one way to their bytes.
namespace TemplateResource {

// Throws a Failure naming the file when the program lacks it.
QByteArray bytes(const QString& name);
// A file's JSON object; throws a Failure when the program lacks it or it holds none.
QJsonObject json(const QString& name);
// A size of the table of sizes, in twips: size("papers", "a4"), size("envelopes", "c5"),
// size("replyCards", "letter"). Throws a Failure for a size the table lacks.
QSize size(const QString& kind, const QString& name);

}  // namespace TemplateResource
