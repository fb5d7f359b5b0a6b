// Exports every played, unexported game of a season into one game archive and reads it back the
// way an import would: prints the games, lines and bytes, the time of the run, and whether the
// archive unpacks and its three files read back with as many lines as the season's logs hold.
// The games are marked Exported for good: run it on a copy of a data folder, with no other tool
// working on it.
//     ./build/export_season_benchmark DATA_FOLDER SEASON ARCHIVE [--tourney]
#include "data/SeasonActivation.h"
#include "platform/db/Database.h"
#include "platform/zip/CGUnzipFiles.h"
#include "transfer/games/ExportRun.h"
#include "transfer/games/GameExportFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: export_season_benchmark DATA_FOLDER SEASON ARCHIVE [--tourney]\n");
        return 2;
    }
    const QString dataFolder = args[1];
    const QString season = args[2];
    const bool tourney = args.contains(QStringLiteral("--tourney"));
    try {
        auto db = Database::open(seasonDatabasePath(dataFolder, season));
        ExportRequest request;
        request.tourneyMode = tourney;
        request.games = BuildExportGameList(*db, tourney);
        request.gameResultsFolder = QFileInfo(seasonDatabasePath(dataFolder, season)).dir().filePath("Game Results");
        request.archivePath = args[3];
        // The log rows of the games listed, counted before they are marked.
        const auto logRows = [&](const char* log) {
            return db
                ->scalar(
                    QStringLiteral("SELECT COUNT(*) FROM %1 l JOIN %2 s ON s.GameID = l.GameID WHERE s.Played <> 0 "
                                   "AND IFNULL(s.Exported, 0) = 0 AND l.TourneyGame = ?")
                        .arg(QLatin1String(log),
                            tourney ? QStringLiteral("TourneySchedule") : QStringLiteral("Schedule")),
                    {tourney ? 1 : 0})
                .toInt64();
        };
        const qint64 batterRows = logRows("ZOLTBatterResultsLog");
        const qint64 pitcherRows = logRows("ZOLTPitcherResultsLog");

        QElapsedTimer timer;
        timer.start();
        const ExportOutcome outcome = OpenGameExportFiles(*db, request);
        const qint64 exportMs = timer.elapsed();
        if (!outcome.exported) {
            std::printf("export failed: %s\n", qPrintable(outcome.failure));
            return 1;
        }
        std::printf("games exported        %zu in %lld ms (%lld bytes, %lld result files missing)\n",
            request.games.size(), exportMs, QFileInfo(request.archivePath).size(),
            qlonglong(outcome.missingFiles.size()));

        QTemporaryDir unpacked;
        CGUnzipFiles unzip;
        unzip.HonorDirectories = false;
        timer.restart();
        if (const qint32 result = unzip.Unzip(request.archivePath, unpacked.path()); result != 0) {
            std::printf("unpacking failed: %s\n", qPrintable(unzip.GetLastMessage()));
            return 1;
        }
        const ImportedGameFiles files = ReadGameExportFiles(unpacked.path(), tourney);
        const qint64 readMs = timer.elapsed();
        if (files.fault) {
            std::printf("reading back failed: %s\n", qPrintable(files.fault->describe()));
            return 1;
        }
        std::printf("read back             %zu games, %zu batter lines (log %lld), %zu pitcher lines (log %lld) in "
                    "%lld ms\n",
            files.ImportedGames.size(), files.ImportedBatterLines.size(), batterRows, files.ImportedPitcherLines.size(),
            pitcherRows, readMs);
        const bool whole = files.ImportedGames.size() == request.games.size()
            && qint64(files.ImportedBatterLines.size()) == batterRows
            && qint64(files.ImportedPitcherLines.size()) == pitcherRows;
        std::printf("%s\n", whole ? "every game and line is in the archive" : "the archive LACKS games or lines");
        return whole ? 0 : 1;
    } catch (const std::exception& error) {
        std::printf("error: %s\n", error.what());
        return 1;
    }
}
