// The export run.
#include "transfer/games/ExportRun.h"

#include "transfer/games/GameExportCodec.h"
#include "transfer/games/GameExportFiles.h"
#include "transfer/games/GameExportJournal.h"
#include "transfer/games/SeasonExportRecords.h"

#include "platform/db/Database.h"
#include "platform/db/FlushToDisk.h"
#include "platform/sys/Paths.h"
#include "platform/zip/ZipWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_set>

namespace {

const char* const ExportFileNames[]
    = {ScheduleExportFileName, BatterExportFileName, PitcherExportFileName, PlayerStateExportFileName};

bool isExportFileName(const QString& name)
{
    for (const char* exportName : ExportFileNames)
        if (name.compare(QLatin1String(exportName), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Adds a game's result file; one that is not in the folder (or that would stand in for an export
// file) is listed instead.
void addResultFile(ZipWriter& zip, const QString& folder, const QString& name, QStringList& missing)
{
    if (name.isEmpty() || zip.contains(name))
        return;
    const auto path = isExportFileName(name) ? std::nullopt : findFileIgnoringCase(folder, name);
    if (path)
        zip.addFile(name, *path);
    else
        missing << name;
}

void addLogos(ZipWriter& zip, const QString& folder)
{
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const char* suffix : {".jpg", ".png"})
        for (const QString& file : files)
            if (file.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
                zip.addFile(file, QDir(folder).filePath(file));
}

ExportOutcome failed(const QString& why)
{
    ExportOutcome outcome;
    outcome.failure = why;
    return outcome;
}

QString scheduleTableOf(bool tourneyMode)
{
    return tourneyMode ? QStringLiteral("TourneySchedule") : QStringLiteral("Schedule");
}

QString markSql(bool tourneyMode, int value)
{
    return QStringLiteral("UPDATE %1 SET Exported = %2 WHERE GameID = ?").arg(scheduleTableOf(tourneyMode)).arg(value);
}

// Whether the earlier export's archive holds every game asked for.
bool holdsEveryGame(const PendingGameExport& earlier, const ExportRequest& request)
{
    if (earlier.tourneyMode != request.tourneyMode)
        return false;
    for (const ExportGameEntry& game : request.games)
        if (std::find(earlier.gameIds.begin(), earlier.gameIds.end(), game.GameID) == earlier.gameIds.end())
            return false;
    return true;
}

void reach(const ExportRequest& request, ExportStep step)
{
    if (request.reached)
        request.reached(step);
}

} // namespace

QString exportSeasonFolder(const ExportRequest& request)
{
    return QFileInfo(request.gameResultsFolder).absolutePath();
}

ExportOutcome OpenGameExportFiles(Database& db, const ExportRequest& request, const GameExportProgress& progress)
{
    const QString part = exportPartPath(request.archivePath);
    const QString seasonFolder = exportSeasonFolder(request);
    ExportOutcome outcome;
    const auto failedWith = [&](const QString& why) {
        ExportOutcome failure = failed(why);
        failure.notes = outcome.notes;
        return failure;
    };
    bool journalWritten = false;
    try {
        // An earlier run that was stopped is finished or undone first; what it left of this
        // archive goes.
        const std::optional<PendingGameExport> earlier = readGameExportJournal(seasonFolder);
        const QString finished = FinishInterruptedGameExport(db, seasonFolder);
        if (!finished.isEmpty())
            outcome.notes << finished;
        removeLeftExportPart(request.archivePath);
        // Games that finishing put into the earlier archive are not sent twice.
        std::vector<ExportGameEntry> chosen;
        for (const ExportGameEntry& game : request.games)
            if (db.scalar(QStringLiteral("SELECT IFNULL(Exported, 0) FROM %1 WHERE GameID = ?")
                              .arg(scheduleTableOf(request.tourneyMode)),
                      {game.GameID})
                    .orIfNull(0)
                    .toInt64()
                == 0)
                chosen.push_back(game);
        if (chosen.empty() && !request.games.empty()) {
            if (!earlier || !holdsEveryGame(*earlier, request) || !QFileInfo::exists(earlier->archivePath))
                return failedWith(QStringLiteral("the chosen games have been exported already"));
            outcome.exported = true;
            outcome.archivePath = earlier->archivePath;
            return outcome;
        }

        QString schedule, batters, pitchers, states;
        std::vector<ScheduleExportRecord> records;
        ZipWriter zip;
        std::unordered_set<std::int32_t> gameIds;
        for (const ExportGameEntry& game : chosen)
            gameIds.insert(game.GameID);
        // A game's log rows belong to its mode: a tournament game's number may also be a season game's.
        const GameLogLines lines = readGameLogLines(db, request.tourneyMode, gameIds);
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            const ExportGameEntry& game = chosen[i];
            if (progress.game)
                progress.game(int(i), QStringLiteral("Exporting Game %1 please wait ...").arg(game.text));
            const ScheduleExportRecord record = readScheduleExportRecord(db, request.tourneyMode, game.GameID);
            schedule += exportLine(record);
            records.push_back(record);
            addResultFile(zip, request.gameResultsFolder, record.ResultsFile1, outcome.missingFiles);
            addResultFile(zip, request.gameResultsFolder, record.ResultsFile2, outcome.missingFiles);
            if (const auto found = lines.batters.find(game.GameID); found != lines.batters.end())
                for (const BatterExportRecord& line : found->second)
                    batters += exportLine(line);
            if (const auto found = lines.pitchers.find(game.GameID); found != lines.pitchers.end())
                for (const PitcherExportRecord& line : found->second)
                    pitchers += exportLine(line);
        }
        for (const PlayerStateExportRecord& state : readPlayerStates(db, request.tourneyMode, records))
            states += exportLine(state);
        if (progress.game)
            progress.game(int(chosen.size()), QString());

        const QByteArray files[] = {schedule.toUtf8(), batters.toUtf8(), pitchers.toUtf8(), states.toUtf8()};
        // What the other copy will read must read here first.
        const ImportedGameFiles check
            = readGameExportFiles(files[0], files[1], files[2], request.tourneyMode, files[3]);
        if (check.fault)
            return failedWith(QStringLiteral("the export files do not read back (%1)").arg(check.fault->describe()));
        for (int i = 0; i < 4; ++i)
            zip.addData(QLatin1String(ExportFileNames[i]), files[i]);
        if (request.includeLogos)
            addLogos(zip, request.gameResultsFolder);

        // The record of where the archive goes is written before its part, and goes once the
        // archive is in place: a run stopped anywhere between, the part half written included, is
        // finished or undone at the next start or by the next run, whatever its archive
        // (FinishInterruptedGameExport).
        PendingGameExport pending{request.tourneyMode, request.archivePath, {}};
        for (const ExportGameEntry& game : chosen)
            pending.gameIds.push_back(game.GameID);
        QString why;
        if (!writeGameExportJournal(seasonFolder, pending, why))
            return failedWith(why);
        journalWritten = true;
        reach(request, ExportStep::JournalWritten);
        if (const auto why = zip.write(part, progress.archive)) {
            removeLeftExportPart(request.archivePath);
            removeGameExportJournal(seasonFolder);
            return failedWith(*why);
        }
        // The games are marked as sent once the archive is on the disk: a power cut after the marks
        // must not leave them in an archive that never reached it.
        if (!flushToDisk(part)) {
            removeLeftExportPart(request.archivePath);
            removeGameExportJournal(seasonFolder);
            return failedWith(QStringLiteral("%1 cannot be written to the disk").arg(request.archivePath));
        }
        reach(request, ExportStep::PartWritten);
        {
            Transaction transaction(db);
            for (const ExportGameEntry& game : chosen)
                db.execute(markSql(request.tourneyMode, 1), {game.GameID});
            transaction.commit();
        }
        reach(request, ExportStep::GamesMarked);
        std::error_code error;
        std::filesystem::rename(
            QFile::encodeName(part).constData(), QFile::encodeName(request.archivePath).constData(), error);
        if (error) {
            Transaction transaction(db);
            for (const ExportGameEntry& game : chosen)
                db.execute(markSql(request.tourneyMode, 0), {game.GameID});
            transaction.commit();
            removeLeftExportPart(request.archivePath);
            removeGameExportJournal(seasonFolder);
            return failedWith(
                QStringLiteral("%1: %2").arg(request.archivePath, QString::fromLocal8Bit(error.message())));
        }
        // The record goes only once the archive's name is on the disk.
        (void)flushToDisk(QFileInfo(request.archivePath).absolutePath());
        reach(request, ExportStep::ArchiveInPlace);
        removeGameExportJournal(seasonFolder);
        outcome.archivePath = request.archivePath;
    } catch (const std::exception& error) {
        if (journalWritten) {
            // The marks rolled back, or stand with the part: the record decides which, now or, when
            // that fails too, at the next run.
            try {
                // The failure below is what the person is told; what this did is told by it too.
                (void)FinishInterruptedGameExport(db, seasonFolder);
            } catch (const std::exception&) {
            }
        }
        if (!QFileInfo::exists(gameExportJournalPath(seasonFolder)))
            removeLeftExportPart(request.archivePath);
        return failedWith(QString::fromUtf8(error.what()));
    }
    outcome.exported = true;
    return outcome;
}
