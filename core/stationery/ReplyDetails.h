#pragma once

#include <QString>
#include <QStringList>

// The couple's details that the envelopes and the reply cards need besides the eight: where
// replies go back to, and by when. Kept in the settings store beside the eight, under the keys
// `ReturnAddress` (its lines joined by line breaks) and `ReplyBy`.
struct ReplyDetails {
    QStringList returnAddress;  // its lines; blank lines are dropped
    QString replyBy;            // "the First of August"

    static ReplyDetails stored();
    // Throws a Failure when the store cannot be written.
    void store() const;
    // The lines of `text`: split at line breaks and at a written "\n", trimmed, blank ones dropped.
    static QStringList linesOf(const QString& text);

    bool operator==(const ReplyDetails& other) const = default;
};
