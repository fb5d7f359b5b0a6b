// Recognising, reading and checking a Lahman database.
#include "transfer/lahman/LahmanSource.h"

#include "platform/db/DbError.h"
#include "transfer/lahman/AccessConversion.h"
#include "transfer/lahman/CsvFolderCatalogue.h"
#include "transfer/lahman/SqliteCatalogue.h"
#include "transfer/lahman/StagingCopy.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

LahmanSourceKind recogniseLahmanFile(const QString& chosenFile)
{
    const QFileInfo info(chosenFile);
    if (info.fileName().compare(QLatin1String("Teams.csv"), Qt::CaseInsensitive) == 0)
        return info.isFile() ? LahmanSourceKind::CsvFolder : LahmanSourceKind::Unknown;
    QFile file(chosenFile);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return LahmanSourceKind::Unknown;
    const QByteArray head = file.read(32);
    if (head.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return LahmanSourceKind::Sqlite;
    const QByteArray signature = head.mid(4, 15);
    if (signature == "Standard Jet DB" || signature == "Standard ACE DB")
        return LahmanSourceKind::Access;
    return LahmanSourceKind::Unknown;
}

LahmanSource::LahmanSource(LahmanSourceKind kind, QString chosenFile, std::unique_ptr<Database> staging, int teamCount,
    QStringList warnings, bool hasTeamIdRetro)
    : kind_(kind)
    , chosenFile_(std::move(chosenFile))
    , staging_(std::move(staging))
    , teamCount_(teamCount)
    , warnings_(std::move(warnings))
    , hasTeamIdRetro_(hasTeamIdRetro)
{
}

namespace {

LahmanOpenResult noTeams()
{
    return {LahmanOpenStatus::NoTeams, nullptr, QString::fromLatin1(lahmanNoTeamsMessage)};
}

LahmanOpenResult cannotRead(const QString& chosenFile, const QString& reason)
{
    return {LahmanOpenStatus::CannotRead, nullptr,
        QStringLiteral("The Lahman database \"%1\" cannot be read.").arg(QFileInfo(chosenFile).fileName())
            + QLatin1Char('\n') + reason};
}

QStringList warningsOf(const StagingCopyReport& report)
{
    QStringList warnings;
    for (const auto& table : report.missingTables)
        warnings << QStringLiteral("The Lahman database has no table %1: it is read as empty.").arg(table);
    for (const auto& [table, column] : report.missingColumns)
        warnings << QStringLiteral("The Lahman table %1 has no column %2: it is read as empty.").arg(table, column);
    return warnings;
}

StagingCopyReport copySource(
    LahmanSourceKind kind, const QString& chosenFile, const LahmanOpenOptions& options, Database& staging)
{
    switch (kind) {
    case LahmanSourceKind::CsvFolder: {
        CsvFolderCatalogue source(QFileInfo(chosenFile).absolutePath());
        return copyIntoStaging(source, staging);
    }
    case LahmanSourceKind::Sqlite: {
        SqliteCatalogue source(chosenFile);
        return copyIntoStaging(source, staging);
    }
    case LahmanSourceKind::Access: {
        QTemporaryDir work;
        if (!work.isValid())
            throw LahmanReadError(QStringLiteral("No temporary folder could be made for the conversion."));
        const QString converted = work.filePath(QStringLiteral("lahman.sqlite"));
        AccessConversionRun run;
        run.program
            = options.converterProgram.isEmpty() ? QCoreApplication::applicationFilePath() : options.converterProgram;
        run.whileWaiting = options.whileWaiting;
        convertAccessFile(run, chosenFile, converted);
        SqliteCatalogue source(converted);
        return copyIntoStaging(source, staging);
    }
    case LahmanSourceKind::Unknown:
        break;
    }
    return {};
}

} // namespace

LahmanOpenResult openLahmanSource(const QString& chosenFile, const LahmanOpenOptions& options)
{
    const LahmanSourceKind kind = recogniseLahmanFile(chosenFile);
    if (kind == LahmanSourceKind::Unknown)
        return noTeams();
    try {
        auto staging = Database::create(QStringLiteral(":memory:"));
        // The indexes of a full set sort about 300,000 rows: keep the sorts in memory.
        staging->execute("PRAGMA temp_store = MEMORY");
        staging->execute("PRAGMA cache_size = -131072");
        createStagingTables(*staging);
        const StagingCopyReport report = copySource(kind, chosenFile, options, *staging);
        createStagingIndexes(*staging);
        const int teamCount = int(staging->scalar(QStringLiteral("SELECT count(*) FROM Teams")).toInt64());
        if (teamCount == 0)
            return noTeams();
        const bool hasTeamIdRetro = std::find(report.presentOptionalColumns.begin(),
                                        report.presentOptionalColumns.end(), QStringLiteral("Teams.teamIDretro"))
            != report.presentOptionalColumns.end();
        return {LahmanOpenStatus::Loaded,
            std::make_unique<LahmanSource>(
                kind, chosenFile, std::move(staging), teamCount, warningsOf(report), hasTeamIdRetro),
            QString()};
    } catch (const LahmanReadError& error) {
        return cannotRead(chosenFile, error.message());
    } catch (const DbError& error) {
        return cannotRead(chosenFile, error.message());
    }
}
