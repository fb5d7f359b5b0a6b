// The disk syncs of the process: the executable's fsync, fdatasync and syncfs stand in front of the C
// library's, for every library the process loads.
#include "SyncCount.h"

#include <atomic>
#include <dlfcn.h>

namespace {

std::atomic<long> syncs{0};

using SyncCall = int (*)(int);

SyncCall next(const char* name)
{
    return reinterpret_cast<SyncCall>(dlsym(RTLD_NEXT, name));
}

} // namespace

long diskSyncs()
{
    return syncs.load();
}

extern "C" int fsync(int fd)
{
    static const SyncCall real = next("fsync");
    ++syncs;
    return real(fd);
}

extern "C" int fdatasync(int fd)
{
    static const SyncCall real = next("fdatasync");
    ++syncs;
    return real(fd);
}

extern "C" int syncfs(int fd)
{
    static const SyncCall real = next("syncfs");
    ++syncs;
    return real(fd);
}
