// Trades in the middle of the real 1985 season: a batter for a pitcher across the leagues, two
// for one, a player traded twice and one traded back twice, with games played between the moves.
// Every moved player's combined row is the sum of all his clubs' logs, he never plays again for a
// club he left, and no combined row is listed as a duplicate.
#include "support/CheckedSeasonRun.h"
#include "support/Real1985Season.h"
#include "support/TestDataFolder.h"

#include "data/roster/PlayerPictureFolder.h"
#include "league/moves/PlayerMoves.h"
#include "league/team/DupePlayers.h"
#include "program/Program.h"
#include "reports/teamstats/TeamStatsModel.h"

#include <gtest/gtest.h>

namespace {

// The name goes into the SQL text through arg(), because SQLite can bind values but not table
// names. The two kinds sit in separate tables, so a playerID means something only together with
// its kind.
QString table(PlayerKind kind)
{
    return kind == PlayerKind::Batter ? "ZOLTBatters" : "ZOLTPitchers";
}

// The team's player of the kind who has batted or pitched most and is still with it.
qint32 regularOf(Database& db, PlayerKind kind, const QString& team)
{
    // Ties on at bats or outs go to the lowest playerID, so the same season gives the same player
    // on each run. Rows marked NoLongerWithTeam are skipped, which lets the test ask twice for
    // Boston's top batter and get the next man once the first has left.
    return db
        .scalar(QStringLiteral("SELECT playerID FROM %1 WHERE teamID = ? AND NoLongerWithTeam = 0 "
                               "ORDER BY %2 DESC, playerID LIMIT 1")
                    .arg(table(kind), kind == PlayerKind::Batter ? "AB" : "IPOuts"),
            {team})
        .toLong();
}

// Finds a player's current row at a club from the ID that stays the same across his rows. The
// NoLongerWithTeam test matters for a man who came back: his older rows at that club still carry
// the same LahmanPlayerID and teamID. The test takes a result of 0 to mean that no such row
// exists.
qint32 rowOnTeam(Database& db, PlayerKind kind, const QString& lahman, const QString& team)
{
    return db
        .scalar(QStringLiteral("SELECT playerID FROM %1 WHERE LahmanPlayerID = ? AND teamID = ? AND "
                               "NoLongerWithTeam = 0")
                    .arg(table(kind)),
            {lahman, team})
        .toLong();
}

QString lahmanOf(Database& db, PlayerKind kind, qint32 id)
{
    return db.scalar(QStringLiteral("SELECT LahmanPlayerID FROM %1 WHERE playerID = ?").arg(table(kind)), {id})
        .toText();
}

// Counts by the row's own playerID, not by the person, so games played under another club's row
// don't raise the count. That makes it usable for showing that a row left behind stays still.
qint64 logLines(Database& db, PlayerKind kind, qint32 id)
{
    return db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PlayerID = ?")
                    .arg(kind == PlayerKind::Batter ? "ZOLTBatterResultsLog" : "ZOLTPitcherResultsLog"),
            {id})
        .toInt64();
}

// `firstRows`: the rows of the players moved whose statistics their first move copied.
QStringList combinedFaults(Database& db, const std::vector<PlayerRef>& firstRows)
{
    // Works from the rows with teamID 998, one per combined player. With no such rows the list
    // comes back empty too, so the test checks separately that some exist.
    QStringList faults;
    const struct {
        PlayerKind kind;
        const char* log;
        QStringList counts;
    } kinds[] = {
        {PlayerKind::Batter, "ZOLTBatterResultsLog", {"AB", "H", "HR", "BB", "SO", "R", "RBI"}},
        {PlayerKind::Pitcher, "ZOLTPitcherResultsLog", {"IPOuts", "W", "L", "SV", "ER", "OppHits", "GS"}},
    };
    for (const auto& k : kinds) {
        for (auto rs = db.openRecordset(
                 QStringLiteral("SELECT playerID, LahmanPlayerID, playerName FROM %1 WHERE teamID = '998'")
                     .arg(table(k.kind)));
             !rs.eof(); rs.moveNext()) {
            const qint32 combined = rs.field(0).toLong();
            QStringList ids;
            // Only IDs of the kind in hand are kept, since they are matched against that kind's
            // table alone.
            for (const PlayerRef& first : firstRows)
                if (first.kind == k.kind)
                    ids << QString::number(first.playerID);
            for (const QString& count : k.counts) {
                const qint64 row
                    = db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE playerID = ?").arg(count, table(k.kind)),
                            {combined})
                          .toInt64();
                // A club row counts toward the combined row in one of two ways: its
                // CombinedPlayerID points there, or it has the same LahmanPlayerID, no link (0),
                // and is among the first rows passed in. Without the second half, the games before
                // a first move would be lost from the sum. The OR picks each row once even if both
                // halves hold. COALESCE turns the NULL of a sum over no lines into 0.
                const qint64 logs
                    = db.scalar(QStringLiteral(
                                    "SELECT COALESCE(SUM(l.%1), 0) FROM %2 l JOIN %3 p ON "
                                    "p.playerID = l.PlayerID WHERE p.CombinedPlayerID = ?1 OR (p.LahmanPlayerID = ?2 "
                                    "AND p.CombinedPlayerID = 0 AND p.playerID IN (%4))")
                                    .arg(count, QLatin1String(k.log), table(k.kind), ids.join(',')),
                            {combined, rs.field(1).toText()})
                          .toInt64();
                if (row != logs)
                    faults << QStringLiteral("%1 %2 %3: combined %4, logs %5")
                                  .arg(table(k.kind), rs.field(2).toText(), count)
                                  .arg(row)
                                  .arg(logs);
            }
        }
    }
    return faults;
}

// Each club's team statistics against its logs: the batters' and pitchers' at bats and hits, the
// pitchers' outs, wins and losses; and its fielders' put-outs against its pitchers' outs.
QStringList teamStatsFaults(Database& db, const QString& dataPath)
{
    QStringList faults;
    RosterLoadRules rules;
    rules.DataPath = dataPath;
    for (auto rs = db.openRecordset(QStringLiteral("SELECT TeamIdx, teamID FROM ZOLTTeams")); !rs.eof();
         rs.moveNext()) {
        const QString team = rs.field(1).toText();
        const TeamStatsModel model = loadTeamStats(db, Source::Season, rules, {rs.field(0).toLong(), team}).model;
        qint64 ab = 0, h = 0, outs = 0, w = 0, l = 0;
        // Pitchers' own batting is kept apart from the batters' lines, so both lists are added
        // here, just as both log tables are added for logAB and logH below.
        for (const auto* lines : {&model.batters, &model.pitcherBatting})
            for (const BattingLine& line : *lines) {
                ab += line.AB;
                h += line.H;
            }
        // Each out has one put-out credited to a fielder, so over a club's games the two totals
        // must agree: 27 outs pitched need 27 put-outs. A fielder missing from the model, such as
        // one traded away, would leave the put-outs short.
        qint64 putOuts = 0;
        for (const FieldingGroup& group : model.fielding)
            for (const FieldingLine& line : group.lines)
                putOuts += line.PO;
        for (const PitchingLine& line : model.pitchers) {
            outs += line.IPOuts;
            w += line.W;
            l += line.L;
        }
        // Sums by the TeamID written in the log line, not by the player's present club. A batter
        // with 200 at bats for one club and 100 for the next gives 200 to the first and 100 to the
        // second.
        const auto logged = [&](const QString& sum, const QString& log) {
            return db
                .scalar(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM %2 WHERE TeamID = ?").arg(sum, log), {team})
                .toInt64();
        };
        const qint64 logAB = logged("AB", "ZOLTBatterResultsLog") + logged("AB", "ZOLTPitcherResultsLog");
        const qint64 logH = logged("H", "ZOLTBatterResultsLog") + logged("H", "ZOLTPitcherResultsLog");
        // Both strings list at bats, hits, outs, wins and losses in the same order, so one
        // comparison covers all five and a fault shows the whole set.
        const QString got = QStringLiteral("%1 %2 %3 %4 %5").arg(ab).arg(h).arg(outs).arg(w).arg(l);
        const QString want = QStringLiteral("%1 %2 %3 %4 %5")
                                 .arg(logAB)
                                 .arg(logH)
                                 .arg(logged("IPOuts", "ZOLTPitcherResultsLog"))
                                 .arg(logged("W", "ZOLTPitcherResultsLog"))
                                 .arg(logged("L", "ZOLTPitcherResultsLog"));
        if (putOuts != outs)
            faults << team + QStringLiteral(": put-outs %1 for %2 outs pitched").arg(putOuts).arg(outs);
        if (got != want)
            faults << team + QStringLiteral(": AB H outs W L shown ") + got + QStringLiteral(", logged ") + want;
    }
    return faults;
}

} // namespace

TEST(MidSeasonTrades, CombinedRowsAreTheSumOfEveryClubsLogs)
{
    // Declared before the program so that it is destroyed after it, and the folder outlasts the
    // program using it.
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    const SeasonRoadOutcome built = buildReal1985Season(*program, QStringLiteral(TARQUEL_TEST_DATA));
    ASSERT_TRUE(built.built) << built.error.toStdString();
    Database& db = *program->season.SeasonDb;
    PlayerPictureFolder pictures(program->app.DataPath);
    int played = 0;
    // Plays the next stretch with its own seed and adds the games posted to `played`, which the
    // season book check needs as a total at the end.
    const auto play = [&](int games, std::uint64_t seed) {
        CheckedRunOptions options;
        options.runSeed = seed;
        options.gameLimit = games;
        const CheckedRunResult run = PlayCheckedSeason(*program, options);
        EXPECT_EQ(run.games, games) << run.endMessage.toStdString();
        played += run.posted;
    };
    struct Moved {
        PlayerKind kind;
        qint32 leftRow;
        qint64 linesAtMove;
    };
    std::vector<Moved> moved;
    const auto trade = [&](PlayerKind kind, qint32 id, const QString& from, const QString& to) {
        // The count is taken before the trade, as the mark that the old row must still show when
        // the season stops.
        moved.push_back({kind, id, logLines(db, kind, id)});
        const ActionResult result = TradePlayer(db, pictures, from, to, {kind, id});
        EXPECT_TRUE(result.ok()) << result.message.toStdString() << " " << from.toStdString() << "->"
                                 << to.toStdString();
        // The move gives the player a new row, so later trades must use the ID returned here. The
        // old row is still read for his LahmanPlayerID after he has left it.
        return rowOnTeam(db, kind, lahmanOf(db, kind, id), to);
    };

    play(80, 11);
    // A batter for a pitcher across the leagues; two for one.
    const qint32 batter = regularOf(db, PlayerKind::Batter, "NYA");
    const qint32 pitcher = regularOf(db, PlayerKind::Pitcher, "SLN");
    const qint32 twiceRow = trade(PlayerKind::Batter, batter, "NYA", "SLN");
    trade(PlayerKind::Pitcher, pitcher, "SLN", "NYA");
    trade(PlayerKind::Batter, regularOf(db, PlayerKind::Batter, "BOS"), "BOS", "DET");
    trade(PlayerKind::Batter, regularOf(db, PlayerKind::Batter, "BOS"), "BOS", "DET");
    const qint32 backRow = trade(PlayerKind::Pitcher, regularOf(db, PlayerKind::Pitcher, "DET"), "DET", "BOS");
    const qint32 inactive = regularOf(db, PlayerKind::Batter, "CHN");
    // This batter isn't traded. He is set inactive while holding a regular's place, and his log
    // must not grow in the 320 games that follow.
    db.execute(QStringLiteral("UPDATE ZOLTBatters SET Inactive = -1 WHERE playerID = ?"), {inactive});
    const qint64 inactiveLines = logLines(db, PlayerKind::Batter, inactive);
    play(80, 12);
    // Traded a second time, and traded back.
    ASSERT_NE(twiceRow, 0);
    // A 0 would mean the earlier trade left no current row at the new club, and the second trade
    // would then have nobody to move.
    ASSERT_NE(backRow, 0);
    trade(PlayerKind::Batter, twiceRow, "SLN", "CAL");
    const qint32 returned = trade(PlayerKind::Pitcher, backRow, "BOS", "DET");
    play(120, 13);
    // Away and back once more: Detroit holds three rows of him, each with games of his.
    ASSERT_NE(returned, 0);
    // The inner trade runs first and its new Boston row is what the outer one sends back. No games
    // come between, so that Boston row is left with no lines of its own.
    trade(PlayerKind::Pitcher, trade(PlayerKind::Pitcher, returned, "DET", "BOS"), "BOS", "DET");
    play(120, 14);
    // Counts current and former rows alike: the one he started on, the one from his first return
    // and the one from his second. It runs after the last stretch so that the third row has had
    // games to play in.
    ASSERT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM ZOLTPitchers WHERE teamID = 'DET' AND LahmanPlayerID = ?"),
                    {lahmanOf(db, PlayerKind::Pitcher, returned)})
                  .toInt64(),
        3);

    std::vector<PlayerRef> firstRows;
    // The row left in each move is passed, later moves included. The query in combinedFaults
    // narrows them to those without a link.
    for (const Moved& m : moved)
        firstRows.push_back({m.kind, m.leftRow});
    EXPECT_EQ(combinedFaults(db, firstRows).join('\n').toStdString(), "");
    // Every row left behind must hold exactly the lines it had at its move, including the rows of
    // players who later returned to the same club.
    for (const Moved& m : moved)
        EXPECT_EQ(logLines(db, m.kind, m.leftRow), m.linesAtMove) << m.leftRow;
    EXPECT_EQ(logLines(db, PlayerKind::Batter, inactive), inactiveLines);
    EXPECT_EQ(SeasonBookFaults(db, played).join('\n').toStdString(), "");
    EXPECT_EQ(teamStatsFaults(db, program->app.DataPath).join('\n').toStdString(), "");
    for (PlayerKind kind : {PlayerKind::Batter, PlayerKind::Pitcher}) {
        // A combined row shares its player's identity with his club rows, so a search for
        // duplicates could easily take it for one.
        const std::vector<DupeRow> rows = readDupeRows(db, kind);
        const std::vector<DupeRow> dupes = kind == PlayerKind::Batter ? FindDupeBatters(rows) : FindDupePitchers(rows);
        for (const DupeRow& dupe : dupes)
            EXPECT_NE(dupe.teamID, "998") << "a combined row listed as a duplicate: " << dupe.playerName.toStdString();
    }
    // Guards against an empty pass: with no combined batter who has at bats, the comparison of
    // sums above would have proved nothing for batters.
    EXPECT_GT(
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM ZOLTBatters WHERE teamID = '998' AND AB > 0")).toInt64(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toText(), "ok");
}
