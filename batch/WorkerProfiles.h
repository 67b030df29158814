#pragma once

#include <QLockFile>
#include <QStringList>
#include <memory>
#include <vector>

// The office profiles of a batch's workers: two offices must not share one profile, and the
// desktop program may be using the usual one. They are kept from one batch to the next in
// ~/.cache/Zozaveved/worker-profiles/1, 2, ..., each claimed by a lock file beside it while a
// batch uses it, so that batches run at the same time take different ones.
class WorkerProfiles {
public:
    // Claims `count` profiles that no other batch is using, until this object goes. Throws a
    // Failure when their folder cannot be created.
    explicit WorkerProfiles(int count);

    const QStringList& folders() const { return mFolders; }

private:
    std::vector<std::unique_ptr<QLockFile>> mLocks;
    QStringList mFolders;
};
