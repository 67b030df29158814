#pragma once

#include <QList>

// The processes that process `pid` started and that still run (a batch's workers).
QList<qint64> childrenOf(qint64 pid);
