// Unpacking, checking, importing and restoring season archives.
#include "league/seasons/SeasonArchiveIntake.h"

#include "data/StatsReset.h"
#include "league/seasons/ActiveSeasonHold.h"
#include "league/seasons/ArchiveSchema.h"
#include "league/seasons/ExportFiles.h"
#include "league/seasons/RestoreMark.h"
#include "league/seasons/SeasonDatabaseCheck.h"
#include "league/seasons/SeasonFiles.h"
#include "league/seasons/SeasonNames.h"
#include "league/seasons/SeasonPaths.h"
#include "league/seasons/SeasonRecords.h"
#include "league/seasons/SeasonSavedGames.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseCompanions.h"
#include "platform/db/DatabasePathLimit.h"
#include "platform/db/DbError.h"
#include "platform/db/FlushToDisk.h"
#include "platform/zip/CGUnzipFiles.h"
#include "program/Program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace {

// The pauses of an import after its database copy and at its end.
constexpr double ImportPauseSeconds = 1.333;

// The files of the folder whose names end in one of the endings (without regard to case), in
// alphabetical order.
QStringList filesEndingIn(const QString& folder, const QStringList& endings)
{
    QStringList found;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        for (const QString& ending : endings)
            if (name.endsWith(ending, Qt::CaseInsensitive)) {
                found << name;
                break;
            }
    return found;
}

// The beginnings of the names the games give their result files in any mode: the season's, the
// tournament's or the post season's workbook, score sheet or box score.
QStringList gameResultFilePrefixes()
{
    QStringList prefixes;
    for (const auto& [tourneyMode, tourneyType] :
        {std::pair{false, QString()}, std::pair{true, QStringLiteral("T")}, std::pair{true, QStringLiteral("P")}})
        prefixes << resultFilePrefixes(tourneyMode, tourneyType);
    return prefixes;
}

bool startsWithAny(const QString& name, const QStringList& prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(),
        [&](const QString& prefix) { return name.startsWith(prefix, Qt::CaseInsensitive); });
}

SeasonResult renameOver(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData(), error);
    if (error)
        return SeasonResult::failure(
            QStringLiteral("%1 cannot be replaced: %2").arg(to, QString::fromLocal8Bit(error.message().c_str())));
    return SeasonResult::success();
}

// The archive's database is readied beside the target as "<database>.archive copy XXXXXX".
constexpr char ArchiveCopyInfix[] = ".archive copy ";

// A run killed while it readied that copy left it: it holds nothing the archive does not, and is
// never used again.
void removeStoppedDatabaseCopies(const QString& targetDb)
{
    const QFileInfo target(targetDb);
    const QString prefix = target.fileName() + QLatin1String(ArchiveCopyInfix);
    const QDir folder = target.absoluteDir();
    for (const QString& name : folder.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(name));
}

// The database engine opens no path past its limit, which a long season name unpacked in a deep
// data folder passes: such a database is read under a short name in the import folder. The path
// it has after the rename; as it was when the rename fails, which the check then tells.
QString underShortName(const QString& unpackedDb)
{
    const QDir folder = QFileInfo(unpackedDb).absoluteDir();
    QString renamed = folder.filePath(QStringLiteral("~season.mdb"));
    for (int number = 2; QFileInfo::exists(renamed); ++number)
        renamed = folder.filePath(QStringLiteral("~season %1.mdb").arg(number));
    return QFile::rename(unpackedDb, renamed) ? renamed : unpackedDb;
}

} // namespace

void removeAbandonedArchiveUnpack(const QString& dataPath)
{
    (void)removeFolderTree(importFolderPath(dataPath));
}

SeasonArchiveIntake::SeasonArchiveIntake(Program& program)
    : program_(program)
    , importFolder_(importFolderPath(program.app.DataPath))
{
}

UnpackOutcome SeasonArchiveIntake::unpack(const QString& archivePath)
{
    remaps_ = IdRemaps{};
    unpackedDb_.clear();
    archivePath_ = archivePath;
    UnpackOutcome outcome;
    if (const SeasonResult emptied = removeFolderTree(importFolder_); !emptied.ok()) {
        outcome.error = emptied.error;
        return outcome;
    }
    yieldToEvents();

    CGUnzipFiles unzip;
    unzip.ZipFileName = archivePath;
    unzip.ExtractDir = importFolder_;
    unzip.HonorDirectories = false;
    // What a refused archive unpacked goes at once, as the next unpack would take it away.
    const auto refused = qScopeGuard([this, &outcome] {
        if (!outcome.valid)
            (void)removeFolderTree(importFolder_);
    });
    if (unzip.Unzip() != UnzipResult::Ok) {
        outcome.unzipMessage = unzip.GetLastMessage();
        return outcome;
    }
    const QStringList databases = filesEndingIn(importFolder_, {QStringLiteral(".mdb")});
    if (databases.isEmpty())
        return outcome;
    outcome.database = databases.first();
    unpackedDb_ = importFolder_ + QLatin1Char('/') + databases.first();
    if (isDatabasePathTooLong(unpackedDb_))
        unpackedDb_ = underShortName(unpackedDb_);
    const SeasonDatabaseCheck check = ValidateSeasonDatabase(unpackedDb_);
    outcome.valid = check.valid;
    outcome.failedTable = check.failedTable;
    return outcome;
}

SeasonResult SeasonArchiveIntake::mergeParksAndEras()
{
    try {
        ImportBallparksAndYearEffects(*program_.CommonDb, importFolder_, remaps_);
    } catch (const DbError& error) {
        return SeasonResult::failure(
            QStringLiteral("The archive's ballparks and year effects could not be merged: %1").arg(error.message()));
    }
    return SeasonResult::success();
}

SeasonResult SeasonArchiveIntake::placeDatabase(const QString& targetDb, bool markRestore)
{
    removeStoppedDatabaseCopies(targetDb);
    QTemporaryFile copy(targetDb + QLatin1String(ArchiveCopyInfix) + QStringLiteral("XXXXXX"));
    if (!copy.open())
        return SeasonResult::failure(QStringLiteral("%1 cannot be written.").arg(targetDb));
    copy.close();
    if (SeasonResult copied = copyFileWhole(unpackedDb_, copy.fileName()); !copied.ok())
        return copied;
    QString step = QStringLiteral("The archive's season could not be opened");
    try {
        auto season = Database::open(copy.fileName());
        // The file came from outside: nothing in its schema runs with more than its own rights,
        // and its triggers and views do not run at all; they are dropped before anything is written.
        sqlite3_db_config(season->handle(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(season->handle(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(season->handle(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(season->handle(), SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
        Transaction transaction(*season);
        step = QStringLiteral("The archive's season could not be rid of its triggers and views");
        keepOnlyKnownSchema(*season);
        for (const QString& table : requiredSeasonTables())
            if (season
                    ->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? "
                                            "COLLATE NOCASE"),
                        {table})
                    .toInt64()
                != 1)
                return SeasonResult::failure(
                    QStringLiteral("The archive's season has no plain table %1; it was not taken in.").arg(table));
        step = QStringLiteral("The teams and leagues could not be pointed at the ballparks and year effects");
        ApplyEraIDRemap(*season, remaps_);
        ApplyParkIDRemap(*season, remaps_);
        transaction.commit();
    } catch (const DbError& error) {
        return SeasonResult::failure(step + QStringLiteral(": ") + error.message());
    }
    yieldToEvents();
    // A mark an earlier stopped restore left stays until a restore is finished.
    const bool markedBefore = QFileInfo::exists(targetDb + QLatin1String(RestoreUnfinishedSuffix));
    if (markRestore)
        if (SeasonResult marked = writeRestoreMark(targetDb, archivePath_); !marked.ok())
            return marked;
    const SeasonResult placed = renameOver(copy.fileName(), targetDb);
    if (!placed.ok() && markRestore && !markedBefore)
        removeRestoreMark(targetDb);
    if (placed.ok()) {
        copy.setAutoRemove(false);
        // A run killed while it held the season it replaces left its log: it must not be played
        // into the archive's season.
        removeDatabaseCompanions(targetDb);
    }
    return placed;
}

SeasonResult SeasonArchiveIntake::placeDataSources(const QString& seasonFolder)
{
    const QString note = QDir(importFolder_).filePath(QLatin1String(DataSourcesFileName));
    // An archive without the note leaves the season's own as it is.
    if (!QFileInfo(note).isFile())
        return SeasonResult::success();
    const SeasonResult copied = copyFileWhole(note, QDir(seasonFolder).filePath(QLatin1String(DataSourcesFileName)));
    if (copied.ok())
        return copied;
    return SeasonResult::failure(QStringLiteral("its \"%1\" could not be copied from the archive: %2")
                                     .arg(QLatin1String(DataSourcesFileName), copied.error));
}

SeasonResult SeasonArchiveIntake::importAs(const QString& seasonName)
{
    // The unpacked archive goes whatever befalls the import, as the next unpack would take it away.
    const auto unpacked = qScopeGuard([this] { (void)removeFolderTree(importFolder_); });
    const QString folder = seasonFolderPath(program_.app.DataPath, seasonName);
    if (folder.isEmpty())
        return SeasonResult::failure(QStringLiteral("%1 cannot be a season's folder name.").arg(seasonName));
    // The folder of a season deleted before may hold its archives and nothing of a season.
    const bool folderWasThere = QFileInfo::exists(folder) && !holdsOnlyArchives(folder);
    if (!QDir().mkpath(folder))
        return SeasonResult::failure(seasonFolderNotMadeText(folder));
    // A season that cannot be listed would stay on the disk under a name no list shows.
    const auto refused = [&](const QString& why) {
        QStringList kept;
        if (!folderWasThere)
            (void)removeSeasonFolderKeepingArchives(program_.app.DataPath, seasonName, kept);
        return SeasonResult::failure(why);
    };
    program_.waits().wait(ImportPauseSeconds, false);
    yieldToEvents();
    if (SeasonResult merged = mergeParksAndEras(); !merged.ok())
        return refused(merged.error);
    yieldToEvents();
    if (SeasonResult placed = placeDatabase(seasonDbFilePath(program_.app.DataPath, seasonName)); !placed.ok())
        return refused(placed.error);
    // A folder that was there may hold games saved from a database that is no longer its own.
    removeSeasonSavedGames(program_.app.DataPath, seasonName);
    const SeasonResult noted = placeDataSources(folder);
    try {
        AddSeasonRecord(*program_.CommonDb, seasonName);
    } catch (const DbError& error) {
        return refused(error.message());
    }
    yieldToEvents();
    (void)removeFolderTree(importFolder_);
    yieldToEvents();
    program_.waits().wait(ImportPauseSeconds, false);
    SeasonResult imported = SeasonResult::success();
    if (!noted.ok())
        imported.warning = QStringLiteral("The season was imported, but ") + noted.error;
    return imported;
}

SeasonResult SeasonArchiveIntake::copyGameResults(const QString& seasonName)
{
    const QString results = gameResultsPath(program_.app.DataPath, seasonName);
    if (!QDir().mkpath(results))
        return SeasonResult::failure(QStringLiteral("The folder %1 cannot be made.").arg(results));
    // The game's workbook is written as .xlsx.
    const QStringList endings
        = {QStringLiteral(".htm"), QStringLiteral(".txt"), QStringLiteral(".xls"), QStringLiteral(".xlsx")};
    QStringList restored;
    for (const QString& name : filesEndingIn(importFolder_, endings)) {
        if (name == QLatin1String(BallparkExportFileName) || name == QLatin1String(YearEffectExportFileName)
            || name == QLatin1String(DataSourcesFileName))
            continue;
        if (SeasonResult copied
            = copyFileWhole(importFolder_ + QLatin1Char('/') + name, results + QLatin1Char('/') + name);
            !copied.ok())
            return copied;
        restored << name;
    }
    // The result files of games the restored season has not played go: a game played again under
    // the same name would otherwise find another game's box score or workbook beside its own. A
    // file of a name the games do not write is someone's own and stays.
    const QStringList gameNames = gameResultFilePrefixes();
    QStringList kept;
    for (const QString& name : filesEndingIn(results, endings)) {
        if (restored.contains(name) || !startsWithAny(name, gameNames))
            continue;
        QFile file(results + QLatin1Char('/') + name);
        if (!file.remove() && file.exists())
            kept << QDir::toNativeSeparators(file.fileName());
    }
    SeasonResult copied = SeasonResult::success();
    if (!kept.isEmpty())
        copied.warning = resultFilesKeptText(kept);
    return copied;
}

SeasonResult SeasonArchiveIntake::restoreOnto(const QString& seasonName)
{
    const auto unpacked = qScopeGuard([this] { (void)removeFolderTree(importFolder_); });
    const QString folder = seasonFolderPath(program_.app.DataPath, seasonName);
    if (folder.isEmpty())
        return SeasonResult::failure(QStringLiteral("%1 cannot be a season's folder name.").arg(seasonName));
    ActiveSeasonHold hold(program_, seasonName);
    if (!QDir().mkpath(folder))
        return SeasonResult::failure(seasonFolderNotMadeText(folder));
    yieldToEvents();
    if (SeasonResult merged = mergeParksAndEras(); !merged.ok())
        return merged;
    yieldToEvents();
    const QString database = seasonDbFilePath(program_.app.DataPath, seasonName);
    // Until the result files are in, a mark beside the database tells the next start that the
    // season is the backup's database with the result files it had before.
    if (SeasonResult placed = placeDatabase(database, true); !placed.ok())
        return placed;
    yieldToEvents();
    // A game saved part-way was begun in the database just replaced: resumed, it would play on with
    // that season's rosters, rest and records and be posted into the backup's.
    removeSeasonSavedGames(program_.app.DataPath, seasonName);
    // The note tells the sources of the database just put in place, whatever befalls the results.
    const SeasonResult noted = placeDataSources(folder);
    // The database is in place by now: a failure from here on is no season left as it was.
    SeasonResult copied = copyGameResults(seasonName);
    if (!copied.ok()) {
        QStringList lost{QStringLiteral("The season's database was restored from the archive, but its result files "
                                        "could not all be restored: %1")
                             .arg(copied.error)};
        if (!noted.ok())
            lost << QStringLiteral("The season's database was restored from the archive, but ") + noted.error;
        return SeasonResult::failure(lost.join(QLatin1Char('\n')));
    }
    // The mark goes only once the result files' names and the database's are on the disk.
    (void)flushToDisk(gameResultsPath(program_.app.DataPath, seasonName));
    (void)flushToDisk(folder);
    removeRestoreMark(database);
    // The season is whole without its note, as an import of the archive is: the note is told after.
    if (!noted.ok()) {
        const QString unnoted = QStringLiteral("The season was restored, but ") + noted.error;
        copied.warning = copied.warning.isEmpty() ? unnoted : unnoted + QLatin1Char('\n') + copied.warning;
    }
    (void)removeFolderTree(importFolder_);
    (void)removeFolderTree(folder + QStringLiteral("/Temp"));
    yieldToEvents();
    hold.reopen();
    return copied;
}
