/*
 * Reads the templates built into the program under the resource prefix ":/zozaveved/" and turns a
 * missing or malformed file into a Failure naming it. json() reads through bytes(), and size()
 * reads through json() for the sizes table.
 */
#include "core/invitation/TemplateResource.h"

#include "base/Failure.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace TemplateResource {

QByteArray bytes(const QString& name)
{
    QFile resource(":/zozaveved/" + name);
    if (!resource.open(QIODevice::ReadOnly))
        throw Failure(QString("The program lacks its template %1.").arg(name));
    return resource.readAll();
}

QJsonObject json(const QString& name)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes(name));
    if (!document.isObject())
        throw Failure(QString("The program's template %1 cannot be read.").arg(name));
    return document.object();
}

QSize size(const QString& kind, const QString& name)
{
    // Read on the first call and kept afterwards; if that first read throws, the next call tries
    // again.
    static const QJsonObject table = json("sizes.json");
    const QJsonArray size = table[kind].toObject()[name].toArray();
    // Each entry must be a two-element array holding width and height.
    if (size.size() != 2)
        throw Failure(QString("The program lacks the size of %1 %2.").arg(kind, name));
    return QSize(size.at(0).toInt(), size.at(1).toInt());
}

}  // namespace TemplateResource
