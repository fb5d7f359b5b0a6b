// A database file SQLite could open only for reading though the program asked to write it.
#include "platform/db/WriteOpenRefusal.h"

#include <QDir>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<QString> writeOpenRefusal(sqlite3* db)
{
    if (sqlite3_db_readonly(db, "main") != 1)
        return std::nullopt;
    const char* file = sqlite3_db_filename(db, "main");
    if (!file || !*file || sqlite3_uri_boolean(file, "immutable", 0))
        return std::nullopt;
    // Closing a descriptor of a file drops every POSIX lock this process holds on it, SQLite's
    // included, so one that opened is kept to the end of the run, one a file.
    static std::mutex guard;
    static std::set<std::pair<dev_t, ino_t>> heldOpen;
    const std::lock_guard<std::mutex> lock(guard);
    struct stat status { };
    if (::stat(file, &status) == 0 && heldOpen.count({status.st_dev, status.st_ino}) != 0)
        return QString();
    errno = 0;
    const int fd = ::open(file, O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
        if (::fstat(fd, &status) == 0)
            heldOpen.insert({status.st_dev, status.st_ino});
        return QString();
    }
    const int refusal = errno;
    if (refusal == EACCES || refusal == EPERM || refusal == EROFS)
        return std::nullopt;
    return QString::fromLocal8Bit(std::strerror(refusal));
}

QString writeOpenRefusalText(const QString& path, const QString& why)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (why.isEmpty())
        return QStringLiteral("\"%1\" could not be opened for writing when the program opened it").arg(shown);
    return QStringLiteral("\"%1\" could not be opened for writing (%2)").arg(shown, why);
}
