#pragma once

#include <memory>

class InvitationMaker;
class OfficeOwner;
class WorkerPool;

// The office of zozaveved-make's own process, loaded when the first invitation or sheet needs
// it, with the template written out once; a failure to load it is said, once.
class CommandOffice {
public:
    explicit CommandOffice(OfficeOwner& owner);
    ~CommandOffice();

    // Loads the office; false once it has said why it cannot.
    bool load();
    // The maker of invitations on it; null after a reported failure.
    InvitationMaker* maker();
    OfficeOwner& owner() { return mOwner; }
    // Starts the offices of `pool`'s workers; false once it has said why none could be
    // loaded. An interruption meanwhile is the caller's to report.
    static bool startWorkers(WorkerPool& pool);

private:
    OfficeOwner& mOwner;
    std::unique_ptr<InvitationMaker> mMaker;
};
