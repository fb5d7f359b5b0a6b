/*
 * Picks out the errors of exhausted file descriptors and words them for the user.
 */
#include "platform/db/OpenFileLimit.h"

#include <QDir>

#include <cerrno>
#include <cstring>

bool isOpenFileLimit(int systemError)
{
    return systemError == EMFILE || systemError == ENFILE;
}

QString openFileLimitText(const QString& path, int systemError)
{
    // Both markers are filled in one pass, so a "%2" inside the path stays as written.
    return QStringLiteral("The database file \"%1\" cannot be opened: the program may open no more files at once "
                          "(%2). Start the program again with a higher limit on open files (ulimit -n)")
        .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(systemError)));
}
