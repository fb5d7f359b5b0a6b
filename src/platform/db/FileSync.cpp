// The process-wide choice of whether database writes wait for the disk.
#include "platform/db/FileSync.h"

#include <atomic>

namespace {
std::atomic<bool> fileSync{true};
}

void setDatabaseFileSync(bool on)
{
    fileSync = on;
}

bool databaseFileSync()
{
    return fileSync;
}
