#include "batch/WorkerProtocol.h"

#include "core/invitation/DetailTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QByteArray line(const QJsonObject& message)
{
    return QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<QJsonObject> object(const QByteArray& line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

}  // namespace

QByteArray WorkerProtocol::jobLine(const Job& job)
{
    return line({{"row", job.row},
                 {"details", QJsonArray::fromStringList(job.details.inWindowOrder())},
                 {"document", job.files.document},
                 {"picture", job.files.picture},
                 {"pdf", job.files.pdf},
                 {"wording", job.wording},
                 {"design", job.style.design().name()},
                 {"paper", Papers::name(job.style.paper())}});
}

std::optional<WorkerProtocol::Job> WorkerProtocol::job(const QByteArray& text)
{
    const std::optional<QJsonObject> message = object(text);
    if (!message || !message->value("row").isDouble() || !message->value("details").isArray())
        return std::nullopt;
    Job job;
    job.row = message->value("row").toInt();
    const QJsonArray values = message->value("details").toArray();
    const QList<Detail>& details = DetailTable::inWindowOrder();
    if (values.size() != details.size())
        return std::nullopt;
    for (qsizetype i = 0; i < details.size(); ++i)
        job.details.set(details[i].key, values[i].toString());
    job.files = {message->value("document").toString(), message->value("picture").toString(),
                 message->value("pdf").toString()};
    job.wording = message->value("wording").toString(job.wording);
    const Design* design = Design::named(message->value("design").toString());
    job.style = CardStyle(design ? *design : Design::classic(),
                          Papers::named(message->value("paper").toString()).value_or(Paper::Letter));
    return job;
}

QByteArray WorkerProtocol::readyLine()
{
    return line({{"ready", true}});
}

QByteArray WorkerProtocol::unavailableLine(const QString& whyNot, const QString& officeSaid)
{
    return line({{"unavailable", whyNot}, {"officeSaid", officeSaid}});
}

QByteArray WorkerProtocol::madeLine(int row)
{
    return line({{"row", row}, {"made", true}});
}

QByteArray WorkerProtocol::failedLine(int row, const QString& description)
{
    return line({{"row", row}, {"failed", description}});
}

std::optional<WorkerProtocol::Reply> WorkerProtocol::reply(const QByteArray& text)
{
    const std::optional<QJsonObject> message = object(text);
    if (!message)
        return std::nullopt;
    Reply reply;
    if (message->contains("ready")) {
        reply.kind = Reply::Kind::Ready;
    } else if (message->contains("unavailable")) {
        reply.kind = Reply::Kind::Unavailable;
        reply.description = message->value("unavailable").toString();
        reply.officeSaid = message->value("officeSaid").toString();
    } else if (message->value("row").isDouble() && message->contains("made")) {
        reply.kind = Reply::Kind::Made;
        reply.row = message->value("row").toInt();
    } else if (message->value("row").isDouble() && message->contains("failed")) {
        reply.kind = Reply::Kind::Failed;
        reply.row = message->value("row").toInt();
        reply.description = message->value("failed").toString();
    } else {
        return std::nullopt;
    }
    return reply;
}
