/*
 * Turns the batch's jobs and its workers' replies into one line of compact JSON each, and back.
 * Every writer goes through line(); both readers go through object(), which treats anything but a
 * JSON object as no message at all. Details travel as a bare array in DetailTable's window order,
 * so the command and its workers must share that table. Reply-card orders carry only their guests,
 * list and reply fields; their style and wording are rebuilt from the job's own.
 */
#include "batch/WorkerProtocol.h"

#include "core/invitation/DetailTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Compact JSON keeps a line break inside a value escaped as \n, so the only raw newline is this
// separator, which the reader splits on.
QByteArray line(const QJsonObject& message)
{
    return QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
}

// A parse error, or a top-level array or scalar, gives nullopt.
std::optional<QJsonObject> object(const QByteArray& line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// Style and wording are left out here because orderOf takes them from the job's own fields.
QJsonObject orderObject(const StationeryOrder& order)
{
    QJsonArray guests;
    for (const Guest& guest : order.guests)
        guests.append(QJsonObject{{"line", guest.line},
                                  {"name", guest.name},
                                  {"address", QJsonArray::fromStringList(guest.address)},
                                  {"party", guest.party}});
    return {{"guests", guests},
            {"guestList", order.guestList},
            {"returnAddress", QJsonArray::fromStringList(order.reply.returnAddress)},
            {"replyBy", order.reply.replyBy}};
}

// A missing value gives an empty list, and an item that is not a string gives an empty string.
QStringList strings(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue& item : value.toArray())
        list << item.toString();
    return list;
}

// A missing guest field reads as 0 or an empty string rather than rejecting the order.
StationeryOrder orderOf(const QJsonObject& object, const CardStyle& style, const QString& wording)
{
    StationeryOrder order;
    for (const QJsonValue& value : object.value("guests").toArray()) {
        const QJsonObject guest = value.toObject();
        order.guests.append(Guest{guest.value("line").toInt(), guest.value("name").toString(),
                                  strings(guest.value("address")), guest.value("party").toInt()});
    }
    order.guestList = object.value("guestList").toString();
    order.reply.returnAddress = strings(object.value("returnAddress"));
    order.reply.replyBy = object.value("replyBy").toString();
    order.style = style;
    order.wording = wording;
    return order;
}

}  // namespace

QByteArray WorkerProtocol::jobLine(const Job& job)
{
    // Details are sent by position, not by key.
    QJsonObject message{{"row", job.row},
                        {"details", QJsonArray::fromStringList(job.details.inWindowOrder())},
                        {"document", job.files.document},
                        {"picture", job.files.picture},
                        {"pdf", job.files.pdf},
                        {"wording", job.wording},
                        {"design", job.style.design().name()},
                        {"paper", Papers::name(job.style.paper())}};
    // The key is written only when there is an order, so job() can test it with isObject().
    if (job.replyCards)
        message.insert("replyCards", orderObject(*job.replyCards));
    return line(message);
}

std::optional<WorkerProtocol::Job> WorkerProtocol::job(const QByteArray& text)
{
    const std::optional<QJsonObject> message = object(text);
    // Only a numeric row and an array of details make a line a job.
    if (!message || !message->value("row").isDouble() || !message->value("details").isArray())
        return std::nullopt;
    Job job;
    job.row = message->value("row").toInt();
    const QJsonArray values = message->value("details").toArray();
    const QList<Detail>& details = DetailTable::inWindowOrder();
    // With a different count, matching by position would put values under the wrong keys, so the
    // line is refused.
    if (values.size() != details.size())
        return std::nullopt;
    for (qsizetype i = 0; i < details.size(); ++i)
        job.details.set(details[i].key, values[i].toString());
    job.files = {message->value("document").toString(), message->value("picture").toString(),
                 message->value("pdf").toString()};
    // With no wording, the Job default "en" stays.
    job.wording = message->value("wording").toString(job.wording);
    const Design* design = Design::named(message->value("design").toString());
    // An unknown design name falls back to the classic design, and an unknown paper to Letter.
    job.style = CardStyle(design ? *design : Design::classic(),
                          Papers::named(message->value("paper").toString()).value_or(Paper::Letter));
    if (message->value("replyCards").isObject())
        job.replyCards = orderOf(message->value("replyCards").toObject(), job.style, job.wording);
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
    // Keys are tried in this order and the first match wins: a line with both "ready" and "row" is
    // Ready.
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
