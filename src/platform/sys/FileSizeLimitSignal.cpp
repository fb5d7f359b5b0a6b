// Writes past a limit on the size of files (ulimit -f) told as failures, not ended by a signal.
#include "platform/sys/FileSizeLimitSignal.h"

#include <csignal>

void failWritesPastFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
