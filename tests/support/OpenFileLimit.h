// A limit on the files this process holds open, for a test's life: the files open when it is set
// and `room` more. An open beyond fails (EMFILE) as it does under a shell's `ulimit -n`.
#pragma once

#include <QDir>

#include <sys/resource.h>

// The descriptors this process holds open now, from /proc/self/fd.
inline int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size());
}

class OpenFileLimit {
public:
    explicit OpenFileLimit(int room)
    {
        getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = rlim_t(openDescriptors() + room);
        setrlimit(RLIMIT_NOFILE, &limited);
    }
    ~OpenFileLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }
    OpenFileLimit(const OpenFileLimit&) = delete;
    OpenFileLimit& operator=(const OpenFileLimit&) = delete;

private:
    rlimit saved_{};
};
