#include "base/FileSizeLimit.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t beyondLimit = 0;

void noteBeyondLimit(int)
{
    beyondLimit = 1;
}

}  // namespace

void FileSizeLimit::watch()
{
    struct sigaction handler = {};
    handler.sa_handler = noteBeyondLimit;
    sigemptyset(&handler.sa_mask);
    // The write that went too far returns with its error.
    handler.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &handler, nullptr);
}

bool FileSizeLimit::reached()
{
    return beyondLimit != 0;
}

void FileSizeLimit::clear()
{
    beyondLimit = 0;
}
