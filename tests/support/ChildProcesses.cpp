/*
 * Reads a process's children and its peak memory from the Linux /proc files. Both give nothing, an
 * empty list or 0, when the file cannot be opened, for instance once the process has ended.
 */
#include "support/ChildProcesses.h"

#include <QFile>
#include <QString>

QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> children;
    // The file holds the children's pids separated by spaces, with a trailing one, so empty pieces
    // are dropped.
    QFile list(QString("/proc/%1/task/%1/children").arg(pid));
    if (list.open(QIODevice::ReadOnly))
        for (const QByteArray& child : list.readAll().split(' '))
            if (!child.trimmed().isEmpty())
                children.append(child.trimmed().toLongLong());
    return children;
}

qint64 peakMemoryOf(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}
