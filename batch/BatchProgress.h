#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What a batch says of its invitations: one line each, in row order however they finish
// ("[3/20] invitation-003.doc invitation-003.png", or "... failed (row from line 4): why").
// A line waits for the lines of the rows before it.
class BatchProgress {
public:
    struct Row {
        QString document;  // "invitation-003.doc"
        QStringList also;  // the other files it gets in the output folder
        int line = 0;      // of the details file
        QString pdf;       // its page for the combined PDF, when there is one
    };

    // `rowOf` tells of row `row` (from 1) when its line is said: a long batch keeps no list.
    BatchProgress(int rows, std::function<Row(int row)> rowOf, std::function<void(const QString&)> say);

    // Row from 1; an empty failure means it was made.
    void finished(int row, const QString& failure);
    // After an interruption: says the rows that finished after one that did not.
    void sayTheRest();

    int rowCount() const { return int(mFailures.size()); }
    int finishedCount() const { return mFinished; }
    int failedCount() const { return mFailed; }
    // The pages of the made rows, in row order.
    QStringList pages() const;

private:
    void say(int index);

    std::function<Row(int row)> mRowOf;
    QList<std::optional<QString>> mFailures;  // per row, once it has finished
    std::function<void(const QString&)> mSay;
    int mNextToSay = 0;
    int mFinished = 0;
    int mFailed = 0;
};
