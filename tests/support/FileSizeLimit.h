// A limit on the size of the files this process writes, for a test's life: a write beyond it
// fails (EFBIG) as a full disk's does, for a test that cannot fill a disk.
#pragma once

#include <QProcess>

#include <csignal>
#include <sys/resource.h>

// Files this process writes stop growing at `bytes`; a write beyond fails instead of raising the
// signal. The limit is lifted again on leaving.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// A program `child` starts under a limit of `bytes` on the files it writes, as a shell's ulimit -f
// leaves it: the limit set and the signal at its default.
inline void limitChildFileSize(QProcess& child, rlim_t bytes)
{
    child.setChildProcessModifier([bytes] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
}
