#include "batch/WorkerProfiles.h"

#include "base/Failure.h"
#include "base/PrivateFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The usual folder of the profiles when it is private; otherwise fresh ones in `scratchFolder`.
QString profilesRoot(const QString& scratchFolder)
{
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/Zozaveved";
    const QString usual = own + "/worker-profiles";
    const QString fresh = scratchFolder + "/worker-profiles";
    try {
        if (PrivateFolder::make(usual, own).isEmpty())
            return usual;
        const QString whyNot = PrivateFolder::make(fresh, fresh);
        if (!whyNot.isEmpty())
            throw Failure(whyNot + ".");
    } catch (const Failure& failure) {
        throw Failure("The office engine cannot keep its profile: " + failure.description());
    }
    return fresh;
}

}  // namespace

WorkerProfiles::WorkerProfiles(int count, const QString& scratchFolder)
{
    const QString root = profilesRoot(scratchFolder);
    // A claim left by a batch that was killed is taken over: its process is gone. A profile
    // whose worker still lives (its own lock, "N.lock") is not, even when its batch is gone.
    for (int number = 1; mFolders.size() < count; ++number) {
        if (number > 4096)
            throw Failure(QString("The office engine cannot keep its profile: no free one in %1.")
                              .arg(QDir::toNativeSeparators(root)));
        auto claim = std::make_unique<QLockFile>(QString("%1/%2.claim").arg(root).arg(number));
        claim->setStaleLockTime(0);
        if (!claim->tryLock(0)) {
            if (claim->error() == QLockFile::LockFailedError)
                continue;  // another batch's
            throw Failure(QString("The office engine cannot keep its profile: the folder %1 cannot be written.")
                              .arg(QDir::toNativeSeparators(root)));
        }
        QLockFile worker(QString("%1/%2.lock").arg(root).arg(number));
        worker.setStaleLockTime(0);
        if (!worker.tryLock(0))
            continue;  // a worker of a batch that is gone still has it
        worker.unlock();
        mLocks.push_back(std::move(claim));
        mFolders.append(QString("%1/%2").arg(root).arg(number));
    }
}
