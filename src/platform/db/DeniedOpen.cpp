// A database file its permissions keep this user from opening.
#include "platform/db/DeniedOpen.h"

#include <QDir>

#include <cerrno>
#include <cstring>

// Tells a permission refusal from other system errors, and words the message for it from the same
// errno value.
bool isDeniedOpen(int systemError)
{
    return systemError == EACCES || systemError == EPERM;
}

QString deniedOpenText(const QString& path, int systemError)
{
    // Both values go in with one arg call, so a "%2" within the path stays as it is.
    return QStringLiteral("The database file \"%1\" cannot be opened: this user may not read and write it (%2). "
                          "Give this user the right to read and write the file and its folder (their owner can), "
                          "then try again")
        .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(systemError)));
}
