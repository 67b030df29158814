#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

// What the office reported back for one command run on a document.
struct CommandResult {
    // The office reported the command done before the wait ran out.
    bool finished = false;
    // As the office reported it; some commands say false although they did their work.
    bool success = false;
    // What a search reported it found, as the office sent it (JSON), or empty.
    QByteArray searchResult;

    // The matches of a search, each as the rectangles of its lines in document twips. A match
    // that the office has not laid out (text that fell off the bottom of its frame) has none.
    QList<QList<QRect>> matches() const;

    // Reads the office's rectangle lists: "x, y, width, height; x, y, width, height; ...".
    static QList<QRect> rectangles(const QString& list);
};
