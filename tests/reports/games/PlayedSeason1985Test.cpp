// The game reports of the real 1985 season after its first games were played as play-to plays
// them: one row per played game in date order with its files on disk, the extra-innings marks on
// winners only, the injured lists matching the rows, and every log summing to its season line.
#include "reports/games/GameLogModel.h"
#include "reports/games/GameResultsModel.h"
#include "reports/games/InjuryModel.h"

#include "data/ScheduleDates.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/db/Recordset.h"
#include "program/Program.h"
#include "support/CheckedSeasonRun.h"
#include "support/Real1985Season.h"
#include "support/TestDataFolder.h"
#include "transfer/lahman/road/SeasonRoad.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Serves as the run's limit and as the expected count of posted games, report rows and files, so
// the checks move with it.
constexpr int GamesPlayed = 60;

// Adds up one column of a log, found by its heading. The heading must be one the log has, since
// indexOf gives -1 for an unknown one and that is no valid cell index. A cell that is not a whole
// number counts as 0.
int sumOf(const GameLogModel& log, const QString& heading)
{
    const int column = int(log.headings.indexOf(heading));
    int sum = 0;
    for (const GameLogRow& row : log.rows)
        sum += row.cells[column].toInt();
    return sum;
}

// The season is built and played first, then each report is compared with figures read straight
// from the tables, so a report is never checked against itself.
TEST(PlayedSeason1985, GameReportsAgreeWithThePostedSeason)
{
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    const SeasonRoadOutcome built = buildReal1985Season(*program, QStringLiteral(TARQUEL_TEST_DATA));
    ASSERT_TRUE(built.built) << built.error.toStdString();
    // Set before the run, because the run writes the result files that the report links to.
    program->settings.ResultsFormat = QStringLiteral("H");
    CheckedRunOptions options;
    options.runSeed = 85;
    options.resultFiles = true;
    options.gameLimit = GamesPlayed;
    const CheckedRunResult run = PlayCheckedSeason(*program, options);
    ASSERT_EQ(run.posted, GamesPlayed) << run.endMessage.toStdString();

    Database& db = seasonDatabase(*program);
    const QString results = gameResultsPath(program->app.DataPath, program->season.ActiveSeasonName);
    const GameResultsModel games = buildGameResults(db, Source::Season, results);
    ASSERT_EQ(int(games.games.size()), GamesPlayed);
    int files = 0;
    for (std::size_t at = 0; at < games.games.size(); ++at) {
        const GameResultRow& game = games.games[at];
        // The first row has no row before it. Equal dates pass, since several games share a day.
        if (at > 0)
            EXPECT_LE(scheduleDate(games.games[at - 1].date), scheduleDate(game.date));
        // A game has one winner at most, so the mark may stand on one side but not on both.
        EXPECT_FALSE(game.visitors.contains(" inn)") && game.home.contains(" inn)"));
        for (const ResultFile* file : {&game.file1, &game.file2})
            if (file->linked()) {
                ++files;
                EXPECT_TRUE(QFileInfo::exists(file->path)) << file->path.toStdString();
            }
    }
    // The loop skips a slot without a link, so only this total, 2 * 60 = 120, shows that none is
    // missing.
    EXPECT_EQ(files, 2 * GamesPlayed); // the box score and the score sheet of every game
    // Counted from the schedule itself. Tied games are left out because they have no winner to
    // carry the mark.
    const int extraInnings = db.scalar("SELECT COUNT(*) FROM Schedule WHERE Played <> 0 AND Innings > 9 AND "
                                       "VisitorScore <> HomeScore")
                                 .toLong();
    // Each game adds 0 or 1, the value of the || below, whichever side is marked.
    int marked = 0;
    for (const GameResultRow& game : games.games)
        marked += game.visitors.contains(" inn)") || game.home.contains(" inn)");
    EXPECT_EQ(marked, extraInnings);

    const InjuryModel injuries = buildInjuries(db, Source::Season);
    // The counts agree as long as no injured batter has two rows on one club, which buildInjuries
    // would list once.
    EXPECT_EQ(int(injuries.batters.size()),
        db.scalar("SELECT COUNT(*) FROM ZOLTBatters WHERE InjuredDaysRemaining > 0 AND NoLongerWithTeam = 0").toLong());

    const GameLogSource season{Source::Season, results};
    int lines = 0;
    // Batters who never played are included: their empty logs must sum to a season line of zeros.
    for (auto rs
         = db.openRecordset("SELECT playerID, AB, R, H, HR, RBI, SB, BB, SO FROM ZOLTBatters ORDER BY playerID");
         !rs.eof(); rs.moveNext()) {
        const GameLogModel log = batterGameLog(db, season, rs["playerID"].toLong());
        lines += int(log.rows.size());
        for (const char* field : {"AB", "R", "H", "HR", "RBI", "SB", "BB", "SO"})
            ASSERT_EQ(sumOf(log, field), rs[field].toLong()) << field << " of batter " << rs["playerID"].toLong();
    }
    // Two lineups of nine give at least 18 lines a game, 1080 in all, and substitutes add more.
    // The bound keeps empty logs beside all-zero season lines from passing unnoticed.
    EXPECT_GE(lines, GamesPlayed * 18);
    for (auto rs = db.openRecordset("SELECT playerID, IPOuts, OppHits, OppBB, OppSO, ER FROM ZOLTPitchers"); !rs.eof();
         rs.moveNext()) {
        const GameLogModel log = pitcherGameLog(db, season, rs["playerID"].toLong());
        int outs = 0;
        for (const GameLogRow& row : log.rows) {
            // Innings are written with thirds after the point: "6.2" is 6 * 3 + 2 = 20 outs and
            // "7" is 21. Adding them as decimals would go wrong, so they are turned into outs to
            // match IPOuts.
            const QStringList innings = row.cells[2].split('.');
            outs += innings[0].toInt() * 3 + (innings.size() > 1 ? innings[1].toInt() : 0);
        }
        ASSERT_EQ(outs, rs["IPOuts"].toLong()) << "pitcher " << rs["playerID"].toLong();
        // The log's plain headings stand for the pitcher's Opp fields of the season line.
        ASSERT_EQ(sumOf(log, "H"), rs["OppHits"].toLong());
        ASSERT_EQ(sumOf(log, "SO"), rs["OppSO"].toLong());
        ASSERT_EQ(sumOf(log, "ER"), rs["ER"].toLong());
    }
}

} // namespace
