#pragma once

#include <QList>

// The processes that process `pid` started and that still run (a batch's workers).
QList<qint64> childrenOf(qint64 pid);
// The most memory process `pid` has used so far, in kB (VmHWM), or 0 once it is gone.
qint64 peakMemoryOf(qint64 pid);
