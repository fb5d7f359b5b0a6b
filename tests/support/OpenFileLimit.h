// A limit on the files this process holds open, for a test's life: the files open when it is set
// and `room` more. An open beyond fails (EMFILE) as it does under a shell's `ulimit -n`.
#pragma once

#include <QDir>

#include <set>

#include <fcntl.h>
#include <sys/resource.h>

// The descriptors this process holds open now, from /proc/self/fd.
inline int openDescriptors()
{
    return int(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size());
}

// The sanitizer build's type checks open a pipe to test whether an object's memory can be read: at
// a limit reached they fail, and a virtual call on a sound object is told as one on a bad object.
// A test whose code under the limit makes such a call skips there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool typeChecksNeedAFreeDescriptor = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool typeChecksNeedAFreeDescriptor = true;
#else
inline constexpr bool typeChecksNeedAFreeDescriptor = false;
#endif
#else
inline constexpr bool typeChecksNeedAFreeDescriptor = false;
#endif

class OpenFileLimit {
public:
    explicit OpenFileLimit(int room)
    {
        getrlimit(RLIMIT_NOFILE, &saved_);
        // An open takes the lowest free descriptor and fails when that is not below the limit: the
        // limit is the free descriptor after the `room` lowest.
        // The listing's own descriptor, closed again, is no longer open.
        std::set<int> open;
        for (const QString& entry :
            QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System))
            if (::fcntl(entry.toInt(), F_GETFD) != -1)
                open.insert(entry.toInt());
        int limit = 0;
        for (int free = 0; open.count(limit) || free++ < room; ++limit) { }
        rlimit limited = saved_;
        limited.rlim_cur = rlim_t(limit);
        setrlimit(RLIMIT_NOFILE, &limited);
    }
    ~OpenFileLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }
    OpenFileLimit(const OpenFileLimit&) = delete;
    OpenFileLimit& operator=(const OpenFileLimit&) = delete;

private:
    rlimit saved_{};
};
