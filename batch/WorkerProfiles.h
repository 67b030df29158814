#pragma once

#include <QLockFile>
#include <QStringList>
#include <memory>
#include <vector>

// The office profiles of a batch's workers: two offices must not share one profile, and the
// desktop program may be using the usual one. They are kept from one batch to the next in
// ~/.cache/Zozaveved/worker-profiles/1, 2, ..., each claimed by a lock file beside it while a
// batch uses it ("1.claim"), so that batches run at the same time take different ones; the
// worker itself holds "1.lock" while its office runs (see Office). When that folder is not
// private, fresh profiles are made in the command's private work folder.
class WorkerProfiles {
public:
    // Claims `count` profiles that no other batch is using, until this object goes. Throws a
    // Failure when their folder cannot be created.
    WorkerProfiles(int count, const QString& scratchFolder);

    const QStringList& folders() const { return mFolders; }

private:
    std::vector<std::unique_ptr<QLockFile>> mLocks;
    QStringList mFolders;
};
