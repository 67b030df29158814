/*
 * Records each row's outcome as it finishes and says the lines in row order. finished() stores the
 * outcome, then says every consecutive finished row from mNextToSay on, so a row that finishes
 * early waits for the rows before it. sayTheRest() says the finished rows past a gap left by
 * unfinished ones. Row details are fetched through mRowOf only when a line is said or a page is
 * collected.
 */
#include "batch/BatchProgress.h"

BatchProgress::BatchProgress(int rows, std::function<Row(int row)> rowOf, std::function<void(const QString&)> say)
    : mRowOf(std::move(rowOf)), mFailures(rows), mSay(std::move(say))
{
}

void BatchProgress::finished(int row, const QString& failure)
{
    const int index = row - 1;
    // A row outside 1..rows, or one already recorded, is ignored, so a repeated report neither
    // counts twice nor replaces the first outcome.
    if (index < 0 || index >= mFailures.size() || mFailures[index])
        return;
    mFailures[index] = failure;
    ++mFinished;
    if (!failure.isEmpty())
        ++mFailed;
    // Example: rows 2 and 3 finished first and waited; when row 1 finishes, mNextToSay goes from 0
    // to 3, saying rows 1, 2 and 3 in turn.
    while (mNextToSay < mFailures.size() && mFailures[mNextToSay])
        say(mNextToSay++);
}

void BatchProgress::sayTheRest()
{
    // Unlike finished(), an unfinished row is skipped instead of stopping the loop, and mNextToSay
    // ends at the row count.
    for (; mNextToSay < mFailures.size(); ++mNextToSay)
        if (mFailures[mNextToSay])
            say(mNextToSay);
}

QStringList BatchProgress::pages() const
{
    QStringList pages;
    for (int i = 0; i < mFailures.size(); ++i)
        if (mFailures[i] && mFailures[i]->isEmpty()) {
            const QString pdf = mRowOf(i + 1).pdf;
            if (!pdf.isEmpty())
                pages.append(pdf);
        }
    return pages;
}

void BatchProgress::say(int index)
{
    const Row row = mRowOf(index + 1);
    const QString progress =
        QString("[%1/%2] %3").arg(QString::number(index + 1), QString::number(mFailures.size()), row.document);
    // Only finished rows reach here, so the optional holds a value.
    const QString& failure = *mFailures[index];
    if (failure.isEmpty())
        mSay((QStringList{progress} + row.also).join(' '));
    else
        mSay(QString("%1 failed (row from line %2): %3").arg(progress, QString::number(row.line), failure));
}
