#include "batch/BatchProgress.h"

BatchProgress::BatchProgress(QList<Row> rows, std::function<void(const QString&)> say)
    : mRows(std::move(rows)), mFailures(mRows.size()), mSay(std::move(say))
{
}

void BatchProgress::finished(int row, const QString& failure)
{
    const int index = row - 1;
    if (index < 0 || index >= mRows.size() || mFailures[index])
        return;
    mFailures[index] = failure;
    ++mFinished;
    if (!failure.isEmpty())
        ++mFailed;
    while (mNextToSay < mRows.size() && mFailures[mNextToSay])
        say(mNextToSay++);
}

void BatchProgress::sayTheRest()
{
    for (; mNextToSay < mRows.size(); ++mNextToSay)
        if (mFailures[mNextToSay])
            say(mNextToSay);
}

QStringList BatchProgress::pages() const
{
    QStringList pages;
    for (qsizetype i = 0; i < mRows.size(); ++i)
        if (mFailures[i] && mFailures[i]->isEmpty() && !mRows[i].pdf.isEmpty())
            pages.append(mRows[i].pdf);
    return pages;
}

void BatchProgress::say(int index)
{
    const Row& row = mRows[index];
    const QString progress =
        QString("[%1/%2] %3").arg(QString::number(index + 1), QString::number(mRows.size()), row.document);
    const QString& failure = *mFailures[index];
    if (failure.isEmpty())
        mSay((QStringList{progress} + row.also).join(' '));
    else
        mSay(QString("%1 failed (row from line %2): %3").arg(progress, QString::number(row.line), failure));
}
