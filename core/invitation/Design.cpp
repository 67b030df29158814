/*
 * Holds the four designs in one list made on first use and finds them by short name; each design's
 * template and geometry are resources whose paths join its short name with the paper's file stem,
 * and the geometry is parsed from JSON.
 */
#include "core/invitation/Design.h"

#include "core/invitation/TemplateResource.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Reads [x, y, width, height]; a missing or non-numeric entry becomes 0, as QJsonValue::toInt
// gives.
QRect rectangle(const QJsonValue& value)
{
    const QJsonArray a = value.toArray();
    return QRect(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt());
}

}  // namespace

Design::Design(const char* name, const char* displayName, const char* description)
    : mName(name), mDisplayName(displayName), mDescription(description)
{
}

const QList<Design>& Design::all()
{
    // Built once and never changed, so the references and pointers handed out by classic() and
    // named(), which CardStyle keeps, stay valid until the program ends.
    static const QList<Design> designs{
        Design("classic", "Classic",
               "An amber ornamental frame of scrolls and leaves, the names in a formal script."),
        Design("botanical", "Botanical",
               "Line-drawn eucalyptus sprays in sage green and a refined old-style serif."),
        Design("art-deco", "Art Deco",
               "A gold geometric frame with sunburst fans and spaced capitals in a geometric sans."),
        Design("modern", "Modern",
               "No ornament: generous white space, black type with one accent color, the names large."),
    };
    return designs;
}

const Design& Design::classic()
{
    return all().front();
}

const Design* Design::named(const QString& name)
{
    for (const Design& design : all())
        if (name.trimmed().compare(design.mName, Qt::CaseInsensitive) == 0)
            return &design;
    return nullptr;
}

QStringList Design::names()
{
    QStringList names;
    for (const Design& design : all())
        names.append(design.mName);
    return names;
}

QString Design::resource(Paper paper, const char* suffix) const
{
    // For Classic and "json" this gives designs/classic-<paper stem>.json.
    return QString("designs/%1-%2.%3").arg(mName, Papers::fileStem(paper), suffix);
}

QByteArray Design::templateBytes(Paper paper) const
{
    return TemplateResource::bytes(resource(paper, "doc"));
}

Design::Geometry Design::geometry(Paper paper) const
{
    // Keys missing from the JSON leave zero sizes, empty rectangles and no body sizes rather than
    // failing.
    const QJsonObject json = TemplateResource::json(resource(paper, "json"));
    Geometry geometry;
    const QJsonArray page = json["page"].toArray();
    geometry.page = QSize(page.at(0).toInt(), page.at(1).toInt());
    geometry.leftCard = rectangle(json["leftCard"]);
    geometry.rightCard = rectangle(json["rightCard"]);
    geometry.leftCut = rectangle(json["leftCut"]);
    geometry.rightCut = rectangle(json["rightCut"]);
    geometry.ornamentTop = json["ornamentTop"].toInt();
    geometry.nameSize = json["nameSize"].toDouble();
    const QJsonObject body = json["bodySizes"].toObject();
    for (auto style = body.begin(); style != body.end(); ++style)
        geometry.bodySizes.insert(style.key(), style.value().toDouble());
    return geometry;
}
