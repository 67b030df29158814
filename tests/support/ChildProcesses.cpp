#include "support/ChildProcesses.h"

#include <QFile>
#include <QString>

QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> children;
    QFile list(QString("/proc/%1/task/%1/children").arg(pid));
    if (list.open(QIODevice::ReadOnly))
        for (const QByteArray& child : list.readAll().split(' '))
            if (!child.trimmed().isEmpty())
                children.append(child.trimmed().toLongLong());
    return children;
}
