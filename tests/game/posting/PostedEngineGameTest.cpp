// Games the engine plays to the end, posted into the season: every "after posting" fact holds,
// whatever the box score records of the game.
#include "EngineGameSeason.h"

#include "game/posting/PostingDriver.h"
#include "support/DatabaseDump.h"

namespace posting_tests {
namespace {

using PostedEngineGame = EngineGameSeason;

// The three seeds play one after another into the same season, so totals carry over from pass to
// pass. Facts about totals are therefore checked as differences from a snapshot taken just before
// the posting.
TEST_F(PostedEngineGame, EveryFactOfAPostedGameHolds)
{
    // Each name serves twice: as a column in the SQL and as the key that picks the matching box
    // score field further down.
    const char* const leagueSums[] = {"AB", "H", "HR", "BB", "SO"};
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        // Each seed gets its own schedule row, because a game already posted is refused a second
        // time.
        const qint32 gameId = SeasonBuilder(db()).addScheduledGame("05/10/1985", visitors.teamIdx, home.teamIdx);
        play(gameId, seed);
        // A column name cannot be a bound parameter, so it is put into the SQL text; the team
        // index is bound.
        const auto teamTotal = [this](qint32 teamIdx, const char* field) {
            return number(QStringLiteral("SELECT %1 FROM ZOLTTeams WHERE TeamIdx = ?").arg(field), {teamIdx});
        };
        // These snapshots have to be read before PostGameStats runs, or the differences below
        // would come out as zero.
        std::map<QString, qint64> before;
        for (const char* field : leagueSums)
            before[field] = number(QStringLiteral("SELECT SUM(%1) FROM ZOLTBatters").arg(field));
        std::map<Side, std::map<QString, qint64>> team;
        for (Side s : BothSides)
            for (const char* field : {"W", "L", "RF", "RA"})
                team[s][field] = teamTotal(game().side(s).TeamIdx, field);
        const qint64 logsBefore = number("SELECT COUNT(*) FROM ZOLTBatterResultsLog")
            + number("SELECT COUNT(*) FROM ZOLTPitcherResultsLog");

        const PostingOutcome outcome = PostGameStats(*program);
        ASSERT_TRUE(outcome.posted()) << outcome.reason.text.toStdString();
        // Must come before the queries and dumps below, which read the database and would miss
        // rows still kept in memory.
        WriteKeptPostingRows(*program);

        const Recordset row
            = db().openRecordset("SELECT Played, VisitorScore, HomeScore FROM Schedule WHERE GameID = ?", {gameId});
        EXPECT_TRUE(row.field(0).toBool());
        EXPECT_EQ(row.field(1).toInteger(), game().Visitor.Runs);
        EXPECT_EQ(row.field(2).toInteger(), game().Home.Runs);
        for (Side s : BothSides) {
            const GameSide& side = game().side(s);
            const GameSide& other = game().side(opposite(s));
            // Either side may win, so only the sum of wins and losses is pinned: it grows by
            // exactly one for each team.
            EXPECT_EQ(teamTotal(side.TeamIdx, "W") + teamTotal(side.TeamIdx, "L"), team[s]["W"] + team[s]["L"] + 1);
            EXPECT_EQ(teamTotal(side.TeamIdx, "RF"), team[s]["RF"] + side.Runs);
            EXPECT_EQ(teamTotal(side.TeamIdx, "RA"), team[s]["RA"] + other.Runs);
        }
        for (const char* field : leagueSums) {
            qint64 played = 0;
            for (Side s : BothSides)
                for (const GameBatterEntry& line : game().side(s).GameBatters)
                    if (line.PlayerType == QLatin1String("B"))
                        played += QLatin1String(field) == QLatin1String("AB") ? line.AB
                            : QLatin1String(field) == QLatin1String("H")      ? line.H
                            : QLatin1String(field) == QLatin1String("HR")     ? line.HR
                            : QLatin1String(field) == QLatin1String("BB")     ? line.BB
                                                                              : line.SO;
            EXPECT_EQ(number(QStringLiteral("SELECT SUM(%1) FROM ZOLTBatters").arg(field)), before[field] + played)
                << field;
        }
        qint64 postedLines = 0;
        for (Side s : BothSides)
            postedLines += qint64(program->gameOver.side(s).PostedBatterLines.size()
                + program->gameOver.side(s).PostedPitcherLines.size());
        EXPECT_EQ(number("SELECT COUNT(*) FROM ZOLTBatterResultsLog")
                + number("SELECT COUNT(*) FROM "
                         "ZOLTPitcherResultsLog"),
            logsBefore + postedLines);
        // Two sides with nine batting lines and one pitching line each give 2 * (9 + 1) = 20.
        // Without this floor, the count above would also hold if nothing had been logged.
        EXPECT_GE(postedLines, 20) << "nine batting lines and a pitcher a side at least";

        const QString posted = dumpDatabase(db());
        EXPECT_FALSE(PostGameStats(*program).posted());
        EXPECT_EQ(dumpDatabase(db()), posted) << "a second posting changes nothing";
    }
}

} // namespace
// A game whose chart no window shows (a play-to run) leaves out only what a person reads of the
// chart, the header's chart numbers and the row labels: it plays and posts as one shown.
TEST_F(PostedEngineGame, AChartShownNowherePlaysAndPostsAsAShownOne)
{
    const qint32 gameId = SeasonBuilder(db()).addScheduledGame("05/10/1985", visitors.teamIdx, home.teamIdx);
    // Taken before the loop, since SeasonDb is pointed at a copy there.
    const QString original = db().path();
    std::map<bool, QString> dumps;
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        const QString copy = original + (shown ? "-shown" : "-hidden");
        // Both passes start from the same untouched season, with the game already scheduled under
        // the same ID. The suffix keeps the targets apart, as VACUUM INTO refuses a file that
        // already has content.
        Database::open(original)->execute("VACUUM INTO ?", {copy});
        program->season.SeasonDb = Database::open(copy);
        // Clears what the previous pass posted, so that the two runs differ only in the shown
        // flag.
        program->gameOver = GameOver{};
        game().activeChart.shown = shown;
        // The same seed in both passes is what makes the dumps comparable.
        play(gameId, 5);
        const ChartCellGrid& chart = game().activeChart.grid();
        EXPECT_EQ(chart.text(0, 1).isEmpty(), !shown) << "the chart number over the first column";
        EXPECT_EQ(chart.text(1, 0).isEmpty(), !shown) << "the first row's label";
        ASSERT_TRUE(PostGameStats(*program).posted());
        WriteKeptPostingRows(*program);
        dumps[shown] = dumpDatabase(db());
    }
    game().activeChart.shown = true;
    EXPECT_EQ(dumps[false], dumps[true]);
}

} // namespace posting_tests
