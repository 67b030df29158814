#pragma once

#include "core/invitation/InvitationMaker.h"
#include "core/invitation/WeddingDetails.h"
#include "core/stationery/StationeryOrder.h"

#include <QByteArray>
#include <QString>
#include <optional>

// What the batch command and its worker processes say to each other: one line of compact
// JSON a message, so that details with line breaks, tabs or quotes and any file name travel
// whole. The command writes jobs to a worker's standard input; the worker answers on its
// standard output: first once that its office is loaded (or why it is not), then one result
// a job, in the order of the jobs.
class WorkerProtocol {
public:
    struct Job {
        int row = 0;  // from 1, the invitation's place in the batch
        WeddingDetails details;
        InvitationMaker::Files files;
        QString wording = "en";
        CardStyle style;
        // Instead of an invitation: the reply cards of this order (its guests travel with it,
        // never the list's path), made as files.document (.doc) or files.pdf.
        std::optional<StationeryOrder> replyCards;
    };

    struct Reply {
        enum class Kind { Ready, Unavailable, Made, Failed };
        Kind kind = Kind::Failed;
        int row = 0;          // Made, Failed
        QString description;  // Unavailable: why; Failed: what went wrong
        QString officeSaid;   // Unavailable: what the office printed while it failed to load
    };

    static QByteArray jobLine(const Job& job);
    // Empty when the line is not a job.
    static std::optional<Job> job(const QByteArray& line);

    static QByteArray readyLine();
    static QByteArray unavailableLine(const QString& whyNot, const QString& officeSaid);
    static QByteArray madeLine(int row);
    static QByteArray failedLine(int row, const QString& description);
    // Empty when the line is not a reply.
    static std::optional<Reply> reply(const QByteArray& line);
};
