// The export run.
#include "transfer/games/ExportRun.h"

#include "transfer/games/GameExportCodec.h"
#include "transfer/games/GameExportFiles.h"
#include "transfer/games/SeasonExportRecords.h"

#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/zip/ZipWriter.h"

#include <QDir>
#include <QFile>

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

} // namespace

ExportOutcome OpenGameExportFiles(Database& db, const ExportRequest& request, const GameExportProgress& progress)
{
    const QString part = request.archivePath + QStringLiteral(".part");
    ExportOutcome outcome;
    try {
        QString schedule, batters, pitchers, states;
        std::vector<ScheduleExportRecord> records;
        ZipWriter zip;
        std::unordered_set<std::int32_t> gameIds;
        for (const ExportGameEntry& game : request.games)
            gameIds.insert(game.GameID);
        // A game's log rows belong to its mode: a tournament game's number may also be a season game's.
        const GameLogLines lines = readGameLogLines(db, request.tourneyMode, gameIds);
        for (std::size_t i = 0; i < request.games.size(); ++i) {
            const ExportGameEntry& game = request.games[i];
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
            progress.game(int(request.games.size()), QString());

        const QByteArray files[] = {schedule.toUtf8(), batters.toUtf8(), pitchers.toUtf8(), states.toUtf8()};
        // What the other copy will read must read here first.
        const ImportedGameFiles check
            = readGameExportFiles(files[0], files[1], files[2], request.tourneyMode, files[3]);
        if (check.fault)
            return failed(QStringLiteral("the export files do not read back (%1)").arg(check.fault->describe()));
        for (int i = 0; i < 4; ++i)
            zip.addData(QLatin1String(ExportFileNames[i]), files[i]);
        if (request.includeLogos)
            addLogos(zip, request.gameResultsFolder);

        if (const auto why = zip.write(part, progress.archive)) {
            QFile::remove(part);
            return failed(*why);
        }

        Transaction transaction(db);
        const QString mark
            = QStringLiteral("UPDATE %1 SET Exported = 1 WHERE GameID = ?")
                  .arg(request.tourneyMode ? QStringLiteral("TourneySchedule") : QStringLiteral("Schedule"));
        for (const ExportGameEntry& game : request.games)
            db.execute(mark, {game.GameID});
        std::error_code error;
        std::filesystem::rename(std::filesystem::path(QFile::encodeName(part).toStdString()),
            std::filesystem::path(QFile::encodeName(request.archivePath).toStdString()), error);
        if (error) {
            QFile::remove(part);
            return failed(QStringLiteral("%1: %2").arg(request.archivePath, QString::fromLocal8Bit(error.message())));
        }
        transaction.commit();
    } catch (const std::exception& error) {
        QFile::remove(part);
        return failed(QString::fromUtf8(error.what()));
    }
    outcome.exported = true;
    return outcome;
}
