#include "batch/WorkerProfiles.h"

#include "base/Failure.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

WorkerProfiles::WorkerProfiles(int count)
{
    const QString root =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/Zozaveved/worker-profiles";
    if (!QDir().mkpath(root) || !QFileInfo(root).isDir())
        throw Failure(QString("The office engine cannot keep its profile: the folder %1 cannot be created.")
                          .arg(QDir::toNativeSeparators(root)));
    // A lock left by a batch that was killed is taken over: its process is gone.
    for (int number = 1; mFolders.size() < count; ++number) {
        if (number > 4096)
            throw Failure(QString("The office engine cannot keep its profile: no free one in %1.")
                              .arg(QDir::toNativeSeparators(root)));
        auto lock = std::make_unique<QLockFile>(QString("%1/%2.lock").arg(root).arg(number));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) {
            if (lock->error() == QLockFile::LockFailedError)
                continue;  // another batch's
            throw Failure(QString("The office engine cannot keep its profile: the folder %1 cannot be written.")
                              .arg(QDir::toNativeSeparators(root)));
        }
        mLocks.push_back(std::move(lock));
        mFolders.append(QString("%1/%2").arg(root).arg(number));
    }
}
