#pragma once

// One worker process of a batch: zozaveved-make started by itself with a hidden option. It
// loads an office of its own (one office per process is all LibreOfficeKit allows), then
// makes the invitations it is sent on standard input, one at a time, and answers each on
// standard output (see WorkerProtocol). It ends when its input ends.
#include "batch/TestHooks.h"

class OfficeOwner;

class BatchWorker {
public:
    // The hidden option that starts one, and the variable that names its office profile.
    static const char* const Option;
    static const char* const ProfileVariable;

    // The office is `office`'s, loaded here.
    static int serve(OfficeOwner& office, const TestHooks& hooks = {});
};
