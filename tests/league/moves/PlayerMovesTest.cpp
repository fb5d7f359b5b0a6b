// A player's release, trade and claim: the rows each move leaves behind, adds and re-points (his
// team row, the combined-statistics row, the row that carries him on, his real-life lines, the
// lineups), the checks that refuse a move, and a fault at any write leaving the season as it was.
#include "league/moves/PlayerMoves.h"

#include "data/roster/Lineups.h"
#include "data/roster/PlayerPictureFolder.h"
#include "league/organiser/FreeAgents.h"
#include "platform/db/DbError.h"
#include "support/DatabaseDump.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A season of three teams; the Cardinals have a shortstop with three fielding lines, a pitcher
// who bats, and a second baseman, all in the lineups.
class MovesSeason {
public:
    // Every test starts from this state, and the expected strings and counts below are worked out
    // from it, so a changed number, line or lineup slot here changes them too. The database is
    // opened in the initialiser list because the season builder needs it.
    MovesSeason()
        : db(Database::open(folder.addSeason("1985 Season", true)))
        , season(*db)
    {
        // The three clubs have different lgIdx values (2, 1 and 3), so a check on a moved row's
        // lgIdx can tell whether it still has the old club's value.
        season.addTeam("SLN", "St. Louis Cardinals", {{"lgIdx", 2}});
        season.addTeam("BOS", "Boston Red Sox", {{"lgIdx", 1}});
        season.addTeam("CHA", "Chicago White Sox", {{"lgIdx", 3}});
        // QFile creates a file but not the folder above it, so the folder has to be there before
        // the picture is opened for writing. The picture is flushed and closed when the local
        // QFile goes out of scope at the end of the constructor.
        QDir().mkpath(pictures.path());
        QFile picture(pictures.path() + "/Smith.jpg");
        picture.open(QIODevice::WriteOnly);
        picture.write("jpeg");

        // These values are picked to show what a move carries over. BBRating is a stored 0, which
        // must not come out as a default; vsL10 and ImageFile should follow him to his new row; AB
        // 537 and H 148 are statistics, which should not.
        ozzie = season.addBatter("SLN", "Ozzie Smith",
            {{"LahmanPlayerID", "smithoz01"}, {"lgIdx", 2}, {"BBRating", 0}, {"AB", 537}, {"H", 148}, {"Pos1", "SS"},
                {"vsL10", "1B"}, {"ImageFile", "Smith.jpg"}});
        // Tudor mirrors this on the pitchers' side: PitcherRestDays and pitch20 go along to a new
        // row, while his 21 wins stay behind.
        tudor = season.addPitcher("SLN", "John Tudor",
            {{"LahmanPlayerID", "tudorjo01"}, {"lgIdx", 2}, {"W", 21}, {"PitcherRestDays", 3}, {"pitch20", "K"}});
        herr = season.addBatter("SLN", "Tom Herr", {{"LahmanPlayerID", "herrto01"}, {"lgIdx", 2}, {"AB", 596}});
        // Tudor gets a batting line as well as a pitching line, so moving a pitcher has to
        // re-point rows in all three real-life tables. Each player has one batting line on the
        // club, since a second one would keep his lines from moving.
        addLine("LahmanBatting", "smithoz01", "SLN");
        addLine("LahmanPitching", "tudorjo01", "SLN");
        addLine("LahmanBatting", "tudorjo01", "SLN");
        addLine("LahmanBatting", "herrto01", "SLN");
        // Fielding lines are kept one per position, so three of them for one man are normal and
        // all have to move together.
        season.addFielding("smithoz01", "SLN", "SS", 158);
        season.addFielding("smithoz01", "SLN", "2B", 2);
        season.addFielding("smithoz01", "SLN", "OF", 1);
        season.addFielding("tudorjo01", "SLN", "P", 36);
        season.addFielding("herrto01", "SLN", "2B", 158);

        readTeamLineups(*db, "SLN");
        // The lowest LineupID is taken as the first lineup, and the second update below reaches
        // the next one by adding 1, so the club's lineups need consecutive numbers.
        const Value first = db->scalar("SELECT min(LineupID) FROM Lineups WHERE teamID = 'SLN'");
        // Smith is named in slot 2 here and in slot 8 of the next lineup, Herr once, and Tudor
        // twice in this one lineup: in slot 9 and as playerIDP. lineupMentions therefore starts at
        // 2, 1 and 2 for them.
        season.update("Lineups", "LineupID", first,
            {{"playerID2", ozzie}, {"PlayerType2", "B"}, {"Position2", "SS"}, {"playerID3", herr}, {"PlayerType3", "B"},
                {"playerID9", tudor}, {"PlayerType9", "P"}, {"playerIDP", tudor}});
        season.update("Lineups", "LineupID", first.toLong() + 1,
            {{"playerID8", ozzie}, {"PlayerType8", "B"}, {"Position8", "SS"}});
    }

    // Writes one real-life line for 1985 with the same club in teamID and ZOLTTeamID; actualTeams
    // reads back the second. A different stint sets apart two lines of one man on one club.
    void addLine(const char* table, const char* lahmanId, const char* teamId, int stint = 1)
    {
        // The table name is put into the text because SQL cannot bind an identifier as a
        // parameter; the values are bound.
        db->execute(QStringLiteral("INSERT INTO %1 (playerID, yearID, stint, teamID, ZOLTTeamID) "
                                   "VALUES (?, 1985, ?, ?, ?)")
                        .arg(QLatin1String(table)),
            {lahmanId, stint, teamId, teamId});
    }

    // Batters and pitchers are numbered in separate tables, so a playerID means nothing without
    // its kind.
    Recordset row(PlayerKind kind, qint32 playerID)
    {
        return db->openRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE playerID = ?").arg(playerTable(kind)), {playerID});
    }
    // Ordered by playerID so that the result is repeatable: a test that reads a field straight
    // from it gets the row with the lowest number, and rows added later by a move come after
    // earlier ones.
    Recordset rowsOf(PlayerKind kind, const QString& teamID)
    {
        return db->openRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE teamID = ? ORDER BY playerID").arg(playerTable(kind)), {teamID});
    }
    // The teams of a player's real-life lines, table by table ("B:SLN F:SLN F:SLN ...").
    QString actualTeams(const QString& lahmanId)
    {
        QStringList teams;
        // The table order fixes the order of the result: batting, then pitching, then fielding.
        // Tudor's lines before any move read "B:SLN P:SLN F:SLN".
        for (const char* table : {"LahmanBatting", "LahmanPitching", "LahmanFielding"}) {
            // An update leaves the rowid alone, so a player's lines keep their order when a move
            // re-points them. A player without lines yields an empty string.
            auto lines = db->openRecordset(
                QStringLiteral("SELECT ZOLTTeamID FROM %1 WHERE playerID = ? ORDER BY rowid").arg(QLatin1String(table)),
                {lahmanId});
            // The letter at index 6 is the first one after "Lahman": B, P or F.
            for (; !lines.eof(); lines.moveNext())
                teams << QString(QLatin1Char(table[6])) + ':' + lines.field(0).toText();
        }
        return teams.join(' ');
    }
    // Every slot of the team's lineups that names the player of that kind, the pitcher slot included.
    int lineupMentions(const QString& teamID, const PlayerRef& player)
    {
        // The lineups are read from the database at each call, so the count shows what the last
        // move wrote.
        int mentions = 0;
        for (const LineupRecord& lineup : readTeamLineups(*db, teamID)) {
            // The type is compared along with the number because a batter and a pitcher can share
            // a number; without it, another man's slot could be counted.
            for (size_t k = 0; k < 9; ++k)
                mentions += lineup.playerID[k] == player.playerID
                    && lineup.PlayerType[k].trimmed() == playerTypeCode(player.kind);
            // The pitcher slot has no type beside it, so it counts only when a pitcher is asked
            // about. A pitcher who bats counts twice in one lineup, once here and once for his
            // batting slot.
            mentions += player.kind == PlayerKind::Pitcher && lineup.playerIDP == player.playerID;
        }
        return mentions;
    }

    // The order of these members matters: the folder must exist before the database is opened in
    // it, the builder takes the open database, and the picture folder takes the folder's path.
    // Destruction runs the other way, so the database goes before the folder.
    TestDataFolder folder;
    std::unique_ptr<Database> db;
    SeasonBuilder season;
    PlayerPictureFolder pictures{folder.path()};
    // Numbers of the players' original St. Louis rows. A trade or release gives a man a new row
    // with a new number, while these go on naming the old one.
    qint32 ozzie = 0;
    qint32 tudor = 0;
    qint32 herr = 0;
};

// The season is a class of its own rather than part of the fixture so that a test can build
// further seasons beside its own, and so that the case tables can take either kind through a
// MovesSeason reference.
class PlayerMovesTest : public ::testing::Test, public MovesSeason { };

TEST_F(PlayerMovesTest, AReleaseLeavesTheTeamRowAddsTwoRowsAndTakesHimOffTheTeam)
{
    // Opened before the release and read after it, so the comparison rests on the recordset
    // keeping the values it was opened with.
    const Recordset before = row(PlayerKind::Batter, ozzie);
    ASSERT_TRUE(ReleasePlayer(*db, pictures, "SLN", {PlayerKind::Batter, ozzie}).ok());

    // The team row keeps everything, his statistics included; only the mark changes.
    const Recordset team = row(PlayerKind::Batter, ozzie);
    // Going through the columns by index covers the whole row, including columns no other check
    // here names.
    for (int i = 0; i < team.fieldCount(); ++i)
        if (team.fieldName(i) != "NoLongerWithTeam")
            EXPECT_EQ(team.field(i), before.field(i)) << team.fieldName(i).toStdString();
    // A set flag is stored as -1, not 1; a player still with his club has 0.
    EXPECT_EQ(team["NoLongerWithTeam"].toFlag(), -1);

    // Team 998 holds the combined-statistics rows and 999 the pool. His 537 at-bats go to the 998
    // row, the 999 row begins at 0, and CombinedPlayerID on the pool row ties the two together.
    auto combined = rowsOf(PlayerKind::Batter, "998");
    ASSERT_EQ(combined.recordCount(), 1);
    EXPECT_EQ(combined["ActualTeamID"].toText(), "f/a");
    EXPECT_EQ(combined["lgIdx"].toByte(), 1);
    EXPECT_EQ(combined["AB"].toInteger(), 537);
    auto agent = rowsOf(PlayerKind::Batter, "999");
    ASSERT_EQ(agent.recordCount(), 1);
    EXPECT_EQ(agent["CombinedPlayerID"].toLong(), combined["playerID"].toLong());
    EXPECT_EQ(agent["lgIdx"].toByte(), 1);
    EXPECT_EQ(agent["vsL10"].toText(), "1B");
    EXPECT_EQ(agent["BBRating"].toByte(), 0) << "the stored value, not the loader's 40";
    EXPECT_EQ(agent["AB"].toInteger(), 0);
    EXPECT_EQ(agent["ImageFile"].toText(), "Smith.jpg");

    // Both lineups that named him no longer do; his team-mates stay. His real-life lines go to
    // the pool with him; the others' stay.
    EXPECT_EQ(lineupMentions("SLN", {PlayerKind::Batter, ozzie}), 0);
    EXPECT_EQ(lineupMentions("SLN", {PlayerKind::Batter, herr}), 1);
    EXPECT_EQ(lineupMentions("SLN", {PlayerKind::Pitcher, tudor}), 2);
    EXPECT_EQ(actualTeams("smithoz01"), "B:999 F:999 F:999 F:999");
    EXPECT_EQ(actualTeams("herrto01"), "B:SLN F:SLN");
}

TEST_F(PlayerMovesTest, AReleasedPitcherLeavesEveryLineupSlotAndThePitcherSlot)
{
    // Tudor stands in slot 9 and in playerIDP of the same lineup; clearing only one of them would
    // leave a count of 1.
    ASSERT_TRUE(ReleasePlayer(*db, pictures, "SLN", {PlayerKind::Pitcher, tudor}).ok());
    EXPECT_EQ(lineupMentions("SLN", {PlayerKind::Pitcher, tudor}), 0);
    EXPECT_EQ(lineupMentions("SLN", {PlayerKind::Batter, ozzie}), 2);
    auto agent = rowsOf(PlayerKind::Pitcher, "999");
    ASSERT_EQ(agent.recordCount(), 1);
    EXPECT_EQ(agent["pitch20"].toText(), "K");
    EXPECT_EQ(agent["PitcherRestDays"].toByte(), 3);
    EXPECT_EQ(agent["W"].toInteger(), 0);
    EXPECT_EQ(rowsOf(PlayerKind::Pitcher, "998")["W"].toInteger(), 21);
    // His batting line goes to the pool too, although he was released as a pitcher.
    EXPECT_EQ(actualTeams("tudorjo01"), "B:999 P:999 F:999");
}

TEST_F(PlayerMovesTest, AClaimAfterAReleaseTakesTheRowItsRealLifeLinesAndTheCombinedRowToTheTeam)
{
    ASSERT_TRUE(ReleasePlayer(*db, pictures, "SLN", {PlayerKind::Batter, ozzie}).ok());
    // Read before the claim, because afterwards the pool has no row to read it from.
    const qint32 agentID = rowsOf(PlayerKind::Batter, "999")["playerID"].toLong();

    ASSERT_TRUE(DraftPlayer(*db, "BOS", {PlayerKind::Batter, agentID}).ok());
    // A claim moves the pool row itself: the number stays the same and only its club and what
    // hangs on it change. No new row is added, unlike a trade.
    auto claimed = row(PlayerKind::Batter, agentID);
    EXPECT_EQ(claimed["teamID"].toText(), "BOS");
    EXPECT_EQ(claimed["lgIdx"].toByte(), 1);
    EXPECT_EQ(claimed["NoLongerWithTeam"].toFlag(), 0);
    // The claim also follows CombinedPlayerID to the 998 row and replaces "f/a" with the new club.
    EXPECT_EQ(rowsOf(PlayerKind::Batter, "998")["ActualTeamID"].toText(), "BOS");
    EXPECT_EQ(actualTeams("smithoz01"), "B:BOS F:BOS F:BOS F:BOS");
    EXPECT_EQ(rowsOf(PlayerKind::Batter, "999").recordCount(), 0);

    // A player no longer in the pool cannot be claimed again.
    const QString before = dumpDatabase(*db);
    const ActionResult again = DraftPlayer(*db, "CHA", {PlayerKind::Batter, agentID});
    EXPECT_EQ(again.message, "Batter database error - contact Tarquel");
    EXPECT_EQ(again.title, "Team Management - Claim/Draft Player");
    EXPECT_EQ(dumpDatabase(*db), before);
}

TEST_F(PlayerMovesTest, ABatterTradedTwiceKeepsOneCombinedRowThatNamesHisLatestTeam)
{
    ASSERT_TRUE(TradePlayer(*db, pictures, "SLN", "BOS", {PlayerKind::Batter, ozzie}).ok());
    auto combined = rowsOf(PlayerKind::Batter, "998");
    ASSERT_EQ(combined.recordCount(), 1);
    const qint32 combinedID = combined["playerID"].toLong();
    EXPECT_EQ(combined["ActualTeamID"].toText(), "BOS");
    EXPECT_EQ(combined["lgIdx"].toByte(), 1);
    // The Boston row is new and starts without at-bats; the 537 from St. Louis are in the combined
    // row it links to.
    auto boston = rowsOf(PlayerKind::Batter, "BOS");
    ASSERT_EQ(boston.recordCount(), 1);
    EXPECT_EQ(boston["CombinedPlayerID"].toLong(), combinedID);
    EXPECT_EQ(boston["lgIdx"].toByte(), 1);
    EXPECT_EQ(boston["AB"].toInteger(), 0);
    EXPECT_EQ(row(PlayerKind::Batter, ozzie)["NoLongerWithTeam"].toFlag(), -1);
    EXPECT_EQ(actualTeams("smithoz01"), "B:BOS F:BOS F:BOS F:BOS") << "all three fielding lines";
    EXPECT_EQ(lineupMentions("SLN", {PlayerKind::Batter, ozzie}), 0);

    // The second trade reuses the combined row: its statistics stay, its team is the newest.
    const qint32 bostonID = boston["playerID"].toLong();
    // Twelve at-bats for Boston differ from both 0 and 537, so the checks below can tell whether
    // the second trade overwrote the combined row or cleared Boston's row.
    db->execute("UPDATE ZOLTBatters SET AB = 12 WHERE playerID = ?", {bostonID});
    ASSERT_TRUE(TradePlayer(*db, pictures, "BOS", "CHA", {PlayerKind::Batter, bostonID}).ok());
    combined = rowsOf(PlayerKind::Batter, "998");
    ASSERT_EQ(combined.recordCount(), 1);
    EXPECT_EQ(combined["ActualTeamID"].toText(), "CHA");
    EXPECT_EQ(combined["AB"].toInteger(), 537);
    auto chicago = rowsOf(PlayerKind::Batter, "CHA");
    ASSERT_EQ(chicago.recordCount(), 1);
    EXPECT_EQ(chicago["CombinedPlayerID"].toLong(), combinedID);
    EXPECT_EQ(chicago["lgIdx"].toByte(), 3);
    EXPECT_EQ(row(PlayerKind::Batter, bostonID)["AB"].toInteger(), 12) << "Boston keeps what he did there";
    EXPECT_EQ(actualTeams("smithoz01"), "B:CHA F:CHA F:CHA F:CHA");
}

TEST_F(PlayerMovesTest, ABatterTradedAndThenReleasedKeepsHisOneCombinedRow)
{
    ASSERT_TRUE(TradePlayer(*db, pictures, "SLN", "BOS", {PlayerKind::Batter, ozzie}).ok());
    const qint32 combinedID = rowsOf(PlayerKind::Batter, "998")["playerID"].toLong();
    const qint32 bostonID = rowsOf(PlayerKind::Batter, "BOS")["playerID"].toLong();
    // 549 is 537 from St. Louis plus 12 for Boston, set by hand as if he had played there. A
    // combined row rebuilt from either club's row alone would show 537 or 12 instead.
    db->execute("UPDATE ZOLTBatters SET AB = 549 WHERE playerID = ?", {combinedID});
    db->execute("UPDATE ZOLTBatters SET AB = 12 WHERE playerID = ?", {bostonID});

    // A second combined row begun from Boston's 12 at-bats would leave his St. Louis season out.
    ASSERT_TRUE(ReleasePlayer(*db, pictures, "BOS", {PlayerKind::Batter, bostonID}).ok());
    auto combined = rowsOf(PlayerKind::Batter, "998");
    ASSERT_EQ(combined.recordCount(), 1);
    EXPECT_EQ(combined["playerID"].toLong(), combinedID);
    EXPECT_EQ(combined["AB"].toInteger(), 549);
    EXPECT_EQ(combined["ActualTeamID"].toText(), "f/a");
    // The new pool row links to the same combined row as his Boston row did, so a later claim can
    // still find it.
    EXPECT_EQ(rowsOf(PlayerKind::Batter, "999")["CombinedPlayerID"].toLong(), combinedID);
}

TEST_F(PlayerMovesTest, ATradeAddsACombinedRowWhenTheLinkedOneIsMissing)
{
    // No row has the number 4242, so the link leads nowhere. The trade has to begin a combined row
    // from the St. Louis row, with its 21 wins, and link Boston's row to that.
    db->execute("UPDATE ZOLTPitchers SET CombinedPlayerID = 4242 WHERE playerID = ?", {tudor});
    ASSERT_TRUE(TradePlayer(*db, pictures, "SLN", "BOS", {PlayerKind::Pitcher, tudor}).ok());
    auto combined = rowsOf(PlayerKind::Pitcher, "998");
    ASSERT_EQ(combined.recordCount(), 1);
    EXPECT_EQ(combined["W"].toInteger(), 21);
    EXPECT_EQ(rowsOf(PlayerKind::Pitcher, "BOS")["CombinedPlayerID"].toLong(), combined["playerID"].toLong());
    // The old club's row keeps even its dead link, as a move changes nothing there but the mark.
    EXPECT_EQ(row(PlayerKind::Pitcher, tudor)["CombinedPlayerID"].toLong(), 4242);
    EXPECT_EQ(lineupMentions("SLN", {PlayerKind::Pitcher, tudor}), 0);
    EXPECT_EQ(actualTeams("tudorjo01"), "B:BOS P:BOS F:BOS");
}

// A pitcher who both starts and relieves has a row for each; a move of either row takes the
// other along, so one man never pitches for two clubs. A namesake of another Lahman ID stays.
TEST_F(PlayerMovesTest, AMoveOfAStartersOrARelieversRowTakesTheMansOtherRowAlong)
{
    // bostonRows lists pitcherType in playerID order, which shows the order the rows were added
    // in: the chosen row first, then its partner. Choosing the reliever therefore gives "R S". A
    // claim keeps the numbers given at the release, so the third case stays "S R".
    const struct {
        const char* name;
        bool relieverChosen;
        bool releaseAndClaim;
        const char* bostonRows;
    } cases[] = {
        {"trade of his starter's row", false, false, "S R"},
        {"trade of his reliever's row", true, false, "R S"},
        {"release of his starter's row, claim of one of his rows in the pool", false, true, "S R"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own season, since the moves of one case would leave nothing on St.
        // Louis for the next.
        MovesSeason t;
        const qint32 starter = t.season.addPitcher(
            "SLN", "Joaquin Andujar", {{"LahmanPlayerID", "andujjo01"}, {"pitcherType", "S"}, {"W", 21}});
        const qint32 reliever = t.season.addPitcher(
            "SLN", "Joaquin Andujar", {{"LahmanPlayerID", "andujjo01"}, {"pitcherType", "R"}, {"SV", 2}});
        // Same name, club and type as the reliever but another Lahman ID, so matching by name
        // would wrongly take him along.
        const qint32 namesake
            = t.season.addPitcher("SLN", "Joaquin Andujar", {{"LahmanPlayerID", "andujjo02"}, {"pitcherType", "R"}});
        // One real-life line serves both of the man's rows, so it may leave only when neither row
        // remains with the club.
        t.addLine("LahmanPitching", "andujjo01", "SLN");
        // The reliever is put in the pitcher slot of all the club's lineups. When the starter's
        // row is the chosen one, this shows that the partner's slots are emptied as well.
        t.db->execute("UPDATE Lineups SET playerIDP = ? WHERE teamID = 'SLN'", {reliever});
        const PlayerRef chosen{PlayerKind::Pitcher, c.relieverChosen ? reliever : starter};

        if (c.releaseAndClaim) {
            ASSERT_TRUE(ReleasePlayer(*t.db, t.pictures, "SLN", chosen).ok());
            auto agents = t.rowsOf(PlayerKind::Pitcher, "999");
            ASSERT_EQ(agents.recordCount(), 2);
            EXPECT_EQ(t.actualTeams("andujjo01"), "P:999");
            // Only the first of the two pool rows is claimed; the empty pool afterwards shows that
            // the other came with it.
            ASSERT_TRUE(DraftPlayer(*t.db, "BOS", {PlayerKind::Pitcher, agents["playerID"].toLong()}).ok());
            EXPECT_EQ(t.rowsOf(PlayerKind::Pitcher, "999").recordCount(), 0);
        } else {
            ASSERT_TRUE(TradePlayer(*t.db, t.pictures, "SLN", "BOS", chosen).ok());
        }

        EXPECT_EQ(t.row(PlayerKind::Pitcher, starter)["NoLongerWithTeam"].toFlag(), -1);
        EXPECT_EQ(t.row(PlayerKind::Pitcher, reliever)["NoLongerWithTeam"].toFlag(), -1);
        EXPECT_EQ(t.row(PlayerKind::Pitcher, namesake)["NoLongerWithTeam"].toFlag(), 0);
        QStringList boston;
        for (auto rows = t.rowsOf(PlayerKind::Pitcher, "BOS"); !rows.eof(); rows.moveNext())
            boston << rows["pitcherType"].toText();
        EXPECT_EQ(boston.join(' '), c.bostonRows);
        // Each row's statistics stay in a combined row of its own, which names his club.
        auto combined = t.db->openRecordset(
            "SELECT sum(W), sum(SV), group_concat(DISTINCT ActualTeamID) FROM ZOLTPitchers WHERE teamID = '998'");
        EXPECT_EQ(combined.field(0).toInteger(), 21);
        EXPECT_EQ(combined.field(1).toInteger(), 2);
        EXPECT_EQ(combined.field(2).toText(), "BOS");
        EXPECT_EQ(t.actualTeams("andujjo01"), "P:BOS") << "no row of his stays to keep his line";
        EXPECT_EQ(t.lineupMentions("SLN", {PlayerKind::Pitcher, reliever}), 0);
    }
}

TEST_F(PlayerMovesTest, RealLifeLinesStayWhenTheyCannotBeTheMovedPlayersAlone)
{
    // In each case the trade itself goes through; only the real-life lines are held back. Lines
    // that cannot be tied to this one man are better left than given to the wrong club.
    const struct {
        const char* name;
        std::function<void(MovesSeason&)> arrange;
        const char* lahmanId;
        const char* lines;
    } cases[] = {
        // Players made by hand have no Lahman ID: a blank one names nobody's lines.
        {"blank Lahman ID",
            [](MovesSeason& t) {
                // With the ID blanked on both sides, a plain comparison of IDs would match this
                // line and move it.
                t.db->execute("UPDATE ZOLTBatters SET LahmanPlayerID = '' WHERE playerID = ?", {t.ozzie});
                t.addLine("LahmanBatting", "", "SLN");
            },
            "", "B:SLN"},
        // A pitcher who also bats under his ID keeps the lines while that twin stays.
        {"twin stays",
            [](MovesSeason& t) {
                // The pitcher shares Smith's Lahman ID and stays on St. Louis, so both have a
                // claim to the same lines.
                t.season.addPitcher("SLN", "Ozzie Pitching", {{"LahmanPlayerID", "smithoz01"}});
            },
            "smithoz01", "B:SLN F:SLN F:SLN F:SLN"},
        // Two batting lines on the team: which one is his is not known.
        {"two lines", [](MovesSeason& t) { t.addLine("LahmanBatting", "smithoz01", "SLN", 2); }, "smithoz01",
            "B:SLN B:SLN F:SLN F:SLN F:SLN"},
    };
    // The two-line case differs only by stint. Its fielding lines stay as well, though several
    // fielding lines alone are no obstacle: in an ordinary trade all three move.
    for (const auto& c : cases) {
        MovesSeason fresh;
        c.arrange(fresh);
        ASSERT_TRUE(TradePlayer(*fresh.db, fresh.pictures, "SLN", "BOS", {PlayerKind::Batter, fresh.ozzie}).ok())
            << c.name;
        EXPECT_EQ(fresh.actualTeams(c.lahmanId), c.lines) << c.name;
        EXPECT_EQ(fresh.actualTeams("herrto01"), "B:SLN F:SLN") << c.name;
    }
}

TEST_F(PlayerMovesTest, MovesThatCannotBeMadeAreRefusedWithNothingWritten)
{
    // Herr's release gives two of the cases their player: his old row, marked as gone, and his row
    // in the pool.
    ASSERT_TRUE(ReleasePlayer(*db, pictures, "SLN", {PlayerKind::Batter, herr}).ok());
    const qint32 herrAgent = rowsOf(PlayerKind::Batter, "999")["playerID"].toLong();
    const QString batterError = "Batter database error - contact Tarquel";
    const QString pitcherError = "Pitcher database error - contact Tarquel";
    const QString teamError = "Team data error - contact Tarquel";
    const struct {
        const char* name;
        std::function<ActionResult(MovesSeason&)> move;
        QString message;
    } cases[] = {
        {"release from a team he is not on",
            [](MovesSeason& t) {
                return ReleasePlayer(*t.db, t.pictures, "BOS", {PlayerKind::Batter, t.ozzie});
            },
            batterError},
        {"release of a player gone already",
            [](MovesSeason& t) {
                return ReleasePlayer(*t.db, t.pictures, "SLN", {PlayerKind::Batter, t.herr});
            },
            batterError},
        {"a batter's number as a pitcher's",
            [](MovesSeason& t) {
                // The kind decides which table is searched, so Herr's number finds no pitcher to
                // release and the message speaks of pitchers.
                return ReleasePlayer(*t.db, t.pictures, "SLN", {PlayerKind::Pitcher, t.herr});
            },
            pitcherError},
        {"trade to a team the season does not have",
            [](MovesSeason& t) {
                return TradePlayer(*t.db, t.pictures, "SLN", "XXX", {PlayerKind::Batter, t.ozzie});
            },
            teamError},
        {"trade to his own team",
            [](MovesSeason& t) {
                // The lower-case spelling of his own club is refused too, with the same message as
                // a club that does not exist.
                return TradePlayer(*t.db, t.pictures, "SLN", "sln", {PlayerKind::Pitcher, t.tudor});
            },
            teamError},
        {"claim of a player not in the pool",
            [](MovesSeason& t) {
                return DraftPlayer(*t.db, "BOS", {PlayerKind::Batter, t.ozzie});
            },
            batterError},
        {"claim for a team the season does not have",
            [herrAgent](MovesSeason& t) {
                // 998 appears as a teamID on the combined rows but is no club. The player is a
                // valid one in the pool, so the team alone is the reason for the refusal.
                return DraftPlayer(*t.db, "998", {PlayerKind::Batter, herrAgent});
            },
            teamError},
    };
    // One dump serves all the cases: a refused move writes nothing, so each case begins from the
    // same season.
    const QString before = dumpDatabase(*db);
    for (const auto& c : cases) {
        const ActionResult result = c.move(*this);
        EXPECT_EQ(result.message, c.message) << c.name;
        EXPECT_FALSE(result.title.isEmpty()) << c.name;
        // A transaction left open by an early return would take in whatever is written next, so
        // the depth must be back at 0 after a refusal.
        EXPECT_EQ(db->transactionDepth(), 0) << c.name;
        EXPECT_EQ(dumpDatabase(*db), before) << c.name;
    }
}

TEST_F(PlayerMovesTest, AFaultAtAnyWriteOfAMoveLeavesTheSeasonAsItWas)
{
    // Herr is in the pool, Smith on Boston after one trade; each write a move makes is refused
    // in turn by a trigger.
    ASSERT_TRUE(ReleasePlayer(*db, pictures, "SLN", {PlayerKind::Batter, herr}).ok());
    const qint32 herrAgent = rowsOf(PlayerKind::Batter, "999")["playerID"].toLong();
    ASSERT_TRUE(TradePlayer(*db, pictures, "SLN", "BOS", {PlayerKind::Batter, ozzie}).ok());
    const qint32 ozzieBoston = rowsOf(PlayerKind::Batter, "BOS")["playerID"].toLong();
    readTeamLineups(*db, "BOS");
    // Smith is put in Boston's lineups so that the second trade has a Lineups row to update. A row
    // trigger fires only when a row is touched; without this, the lineups fault would never occur.
    db->execute("UPDATE Lineups SET playerID4 = ?, PlayerType4 = 'B' WHERE teamID = 'BOS'", {ozzieBoston});

    // A move can write ZOLTBatters more than once, so the WHEN conditions pick out one write each:
    // the mark on the old row, the team on the combined row, the added row, or the change of club
    // in a claim.
    const char* mark = "BEFORE UPDATE ON ZOLTBatters WHEN new.NoLongerWithTeam <> old.NoLongerWithTeam";
    const char* combinedTeam = "BEFORE UPDATE ON ZOLTBatters WHEN new.teamID = '998'";
    const char* addMoved = "BEFORE INSERT ON ZOLTBatters WHEN new.teamID <> '998'";
    const char* claim = "BEFORE UPDATE ON ZOLTBatters WHEN new.teamID <> old.teamID";
    const char* batting = "BEFORE UPDATE ON LahmanBatting";
    const char* fielding = "BEFORE UPDATE ON LahmanFielding";
    const char* lineups = "BEFORE UPDATE ON Lineups";
    const struct {
        const char* name;
        std::function<ActionResult(MovesSeason&)> move;
        // Each entry is the part of a trigger that says when it fires. An entry the move never
        // sets off fails the test, because no error is thrown, so the list has to follow the
        // writes a move really makes. The second trade lists no insert for 998, as it reuses the
        // combined row.
        std::vector<const char*> writes;
    } moves[] = {
        {"release",
            [](MovesSeason& t) {
                return ReleasePlayer(*t.db, t.pictures, "SLN", {PlayerKind::Pitcher, t.tudor});
            },
            {"BEFORE UPDATE ON ZOLTPitchers", "BEFORE INSERT ON ZOLTPitchers WHEN new.teamID = '998'",
                "BEFORE INSERT ON ZOLTPitchers WHEN new.teamID = '999'", "BEFORE UPDATE ON LahmanPitching", batting,
                fielding, lineups}},
        {"first trade",
            [](MovesSeason& t) {
                return TradePlayer(*t.db, t.pictures, "SLN", "CHA", {PlayerKind::Pitcher, t.tudor});
            },
            {"BEFORE UPDATE ON ZOLTPitchers", "BEFORE INSERT ON ZOLTPitchers WHEN new.teamID = '998'",
                "BEFORE INSERT ON ZOLTPitchers WHEN new.teamID = 'CHA'", "BEFORE UPDATE ON LahmanPitching", batting,
                fielding, lineups}},
        {"second trade",
            [ozzieBoston](MovesSeason& t) {
                return TradePlayer(*t.db, t.pictures, "BOS", "CHA", {PlayerKind::Batter, ozzieBoston});
            },
            {mark, combinedTeam, addMoved, batting, fielding, lineups}},
        {"claim",
            [herrAgent](MovesSeason& t) {
                return DraftPlayer(*t.db, "CHA", {PlayerKind::Batter, herrAgent});
            },
            {claim, batting, fielding, combinedTeam}},
    };
    for (const auto& move : moves) {
        for (const char* write : move.writes) {
            // In SQLite, ABORT undoes only the statement that failed and leaves the transaction
            // open. Writes made earlier in the move disappear only if the move rolls them back,
            // which matters most for the late ones such as the lineups.
            db->execute(
                QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(write));
            // Taken with the trigger already in place, so the trigger itself cannot make the two
            // dumps differ.
            const QString before = dumpDatabase(*db);
            // A database fault comes out as an exception, unlike a move that fails its checks,
            // which returns a result with a message.
            EXPECT_THROW((void)move.move(*this), DbError) << move.name << ": " << write;
            EXPECT_EQ(db->transactionDepth(), 0) << move.name << ": " << write;
            EXPECT_EQ(dumpDatabase(*db), before) << move.name << ": " << write;
            // The trigger name is the same each time, so it must be dropped before the next one is
            // created.
            db->execute("DROP TRIGGER refuse");
        }
    }
    // With nothing in the way each is made.
    for (const auto& move : moves) {
        // Converted to std::string because comparing two char pointers would compare addresses,
        // not text.
        if (std::string(move.name) == "first trade")
            continue; // the release took him
        EXPECT_TRUE(move.move(*this).ok()) << move.name;
    }
}

TEST_F(PlayerMovesTest, PlayersMadeFreeAgentsAllAtOnceAreClaimedBackWithTheirRealLifeLines)
{
    // Herr goes to the pool by a single release before the others go all at once, so the claims
    // below meet both kinds of pool row: his is a new one with a new number, while Smith and Tudor
    // keep theirs.
    ASSERT_TRUE(ReleasePlayer(*db, pictures, "SLN", {PlayerKind::Batter, herr}).ok());
    const qint32 herrAgent = rowsOf(PlayerKind::Batter, "999")["playerID"].toLong();
    ASSERT_EQ(MakeAllPlayersFreeAgents(*db), FreeAgentOutcome::Done);
    EXPECT_EQ(actualTeams("smithoz01"), "B:999 F:999 F:999 F:999");
    EXPECT_EQ(actualTeams("tudorjo01"), "B:999 P:999 F:999");
    EXPECT_EQ(rowsOf(PlayerKind::Batter, "998")["ActualTeamID"].toText(), "f/a");
    EXPECT_EQ(lineupMentions("SLN", {PlayerKind::Batter, ozzie}), 0);

    // Smith and Tudor are claimed under their original numbers, since making everyone a free agent
    // moved their own rows to the pool.
    ASSERT_TRUE(DraftPlayer(*db, "SLN", {PlayerKind::Batter, ozzie}).ok());
    ASSERT_TRUE(DraftPlayer(*db, "BOS", {PlayerKind::Pitcher, tudor}).ok());
    ASSERT_TRUE(DraftPlayer(*db, "CHA", {PlayerKind::Batter, herrAgent}).ok());
    EXPECT_EQ(row(PlayerKind::Batter, ozzie)["teamID"].toText(), "SLN");
    // The league index comes from the claiming club: 2 again for Smith back in St. Louis, and 1
    // for Tudor in Boston, who had 2 before.
    EXPECT_EQ(row(PlayerKind::Batter, ozzie)["lgIdx"].toByte(), 2);
    EXPECT_EQ(actualTeams("smithoz01"), "B:SLN F:SLN F:SLN F:SLN");
    EXPECT_EQ(row(PlayerKind::Pitcher, tudor)["lgIdx"].toByte(), 1);
    EXPECT_EQ(actualTeams("tudorjo01"), "B:BOS P:BOS F:BOS");
    // Herr's old row, no longer with any team, is no twin to keep his lines in the pool.
    EXPECT_EQ(actualTeams("herrto01"), "B:CHA F:CHA");
    EXPECT_EQ(rowsOf(PlayerKind::Batter, "998")["ActualTeamID"].toText(), "CHA");
    // Herr's first row still exists, but it was left behind by his release and never entered the
    // pool, so only his pool row could be claimed.
    const ActionResult gone = DraftPlayer(*db, "BOS", {PlayerKind::Batter, herr});
    EXPECT_EQ(gone.message, "Batter database error - contact Tarquel") << "his old row cannot be claimed";
}

} // namespace
