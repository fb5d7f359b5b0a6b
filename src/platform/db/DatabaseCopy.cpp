// A whole, compacted copy of an open database written to a file of its own.
#include "platform/db/DatabaseCopy.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/OpenFileLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstring>

void copyDatabase(Database& source, const QString& copyPath, const QString& copyName)
{
    const bool existed = QFileInfo::exists(copyPath);
    try {
        source.execute(QStringLiteral("VACUUM INTO ?"), {copyPath});
    } catch (const DbError& error) {
        // What SQLite began of the copy is of no use.
        if (!existed)
            QFile::remove(copyPath);
        if (error.code() == DbErrorCode::Damaged || error.code() == DbErrorCode::InUse)
            throw;
        // The error's own text names the source and its journal, which were not at fault.
        const int systemError = sqlite3_system_errno(source.handle());
        const QString why = error.code() == DbErrorCode::DiskFull ? QStringLiteral("the disk is full")
            : isOpenFileLimit(systemError) ? QStringLiteral("the program may open no more files at once: %1")
                                                 .arg(QString::fromLocal8Bit(std::strerror(systemError)))
            : error.code() == DbErrorCode::CannotOpen
            ? QStringLiteral("the disk or its folder would not let it be made")
            : systemError != 0 ? QString::fromLocal8Bit(std::strerror(systemError))
                               : error.message();
        throw DbError(error.code(),
            QStringLiteral("%1 '%2' could not be written (%3)").arg(copyName, QDir::toNativeSeparators(copyPath), why));
    }
}
