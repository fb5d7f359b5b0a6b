// Safe compaction: VACUUM INTO a temporary file, check it, then rename it over the original.
#include "platform/db/Compaction.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

CompactResult failed(const QString& tempPath, const QString& error)
{
    QFile::remove(tempPath);
    return {false, error};
}

} // namespace

CompactResult compactDatabase(const QString& path, const QString& tempPath)
{
    if (!QFileInfo(path).isFile())
        return {false, QStringLiteral("Could not find file '%1'.").arg(path)};
    if (QFileInfo::exists(tempPath) && !QFile::remove(tempPath))
        return {false, QStringLiteral("Cannot remove the old copy '%1'.").arg(tempPath)};
    try {
        {
            auto source = Database::open(path);
            source->execute(QStringLiteral("VACUUM INTO ?"), {tempPath});
        }
        {
            auto copy = Database::open(tempPath);
            const QString check = copy->scalar(QStringLiteral("PRAGMA integrity_check")).toText();
            if (check != QLatin1String("ok"))
                return failed(tempPath, QStringLiteral("The compacted copy of '%1' is damaged: %2").arg(path, check));
        }
    } catch (const DbError& error) {
        return failed(tempPath, error.message());
    }
    std::error_code code;
    std::filesystem::rename(
        std::filesystem::path(tempPath.toStdString()), std::filesystem::path(path.toStdString()), code);
    if (code)
        return failed(
            tempPath, QStringLiteral("Cannot replace '%1': %2").arg(path, QString::fromStdString(code.message())));
    return {true, QString()};
}
