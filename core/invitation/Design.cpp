#include "core/invitation/Design.h"

#include "base/Failure.h"
#include "core/invitation/InvitationTemplate.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QByteArray resourceBytes(const QString& path)
{
    QFile resource(path);
    if (!resource.open(QIODevice::ReadOnly))
        throw Failure(QString("The card design %1 is missing from the program.").arg(path.section('/', -1)));
    return resource.readAll();
}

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
    return QString(":/zozaveved/designs/%1-%2.%3").arg(mName, Papers::fileStem(paper), suffix);
}

QByteArray Design::templateBytes(Paper paper) const
{
    // Classic on US Letter is the template the program has always carried.
    if (*this == classic() && paper == Paper::Letter)
        return InvitationTemplate::bytes();
    return resourceBytes(resource(paper, "doc"));
}

Design::Geometry Design::geometry(Paper paper) const
{
    const QString path = resource(paper, "json");
    const QJsonObject json = QJsonDocument::fromJson(resourceBytes(path)).object();
    if (json.isEmpty())
        throw Failure(QString("The card design %1 cannot be read.").arg(path.section('/', -1)));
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
