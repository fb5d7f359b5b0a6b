// A team's saved lineups: creation, loading, the GameID field of older tables, clearing and
// taking a player out.
#include "RosterFixture.h"

#include "data/roster/LineupSlots.h"
#include "data/roster/Lineups.h"
#include "state/game/GameState.h"
#include "state/roster/LineupKind.h"
#include "state/roster/RosterState.h"

namespace {

// Runs the saved lineups through their life: rows made on a team's first load, read back into
// records, cleared in memory, and changed when a player leaves. The tests lean on the creation
// order, in which the team's lowest LineupID is record 0, the depth charts start at index 50 and
// the two pitcher lists are at 60 and 61. Most of them therefore load the team once before
// updating its rows by SQL.
class Lineups : public RosterFixture {
protected:
    qint64 rowCount(const QString& teamId)
    {
        // Counts by plain SQL, because readTeamLineups would itself create rows for a team without
        // them.
        return db->scalar("SELECT count(*) FROM Lineups WHERE teamID = ?", {teamId}).toInt64();
    }
};

TEST_F(Lineups, AFirstLoadCreatesTheTeamsRowsInOrder)
{
    const auto lineups = readTeamLineups(*db, "AAA");
    // 50 lineups, 10 depth charts and one row each of types S, R and C make 63.
    ASSERT_EQ(lineups.size(), 63u);
    for (size_t i = 0; i < 50; ++i)
        EXPECT_EQ(lineups[i].LineupType, "L");
    // Shortstop comes before third base here. The order fixes the indexes other tests use: 1B is
    // 50 + 1 = 51 and CF is 50 + 6 = 56.
    const char* depth[] = {"C ", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH", "PH"};
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(lineups[50 + i].LineupType, "D");
        EXPECT_EQ(lineups[50 + i].DepthType, depth[i]);
    }
    EXPECT_EQ(lineups[60].LineupType, "S");
    EXPECT_EQ(lineups[61].LineupType, "R");
    EXPECT_EQ(lineups[62].LineupType, "C");
    EXPECT_EQ(lineups[62].DepthType, "  ");
    // Rising IDs are what lets other tests find record 0 with min(LineupID).
    for (size_t i = 1; i < lineups.size(); ++i)
        EXPECT_LT(lineups[i - 1].lineupID, lineups[i].lineupID);
    // An empty slot is player 0, a position of two blanks and a type of one blank.
    EXPECT_EQ(lineups[0].playerID[0], 0);
    EXPECT_EQ(lineups[0].Position[0], "  ");
    EXPECT_EQ(lineups[0].PlayerType[0], " ");
    EXPECT_EQ(lineups[0].GameID, 0);

    EXPECT_EQ(readTeamLineups(*db, "AAA").size(), 63u); // the second load creates nothing
    EXPECT_EQ(rowCount("AAA"), 63);
}

TEST_F(Lineups, AnEmptyCodeGetsNoRows)
{
    CreateTeamLineups(*db, "");
    EXPECT_TRUE(readTeamLineups(*db, "").empty());
    // The count covers the whole table, so a row stored under any other code would show too.
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Lineups").toInt64(), 0);
}

TEST_F(Lineups, GameIDIsAddedOnlyWhereItIsMissing)
{
    // An older table of 35 fields gains GameID; its rows then read 0.
    TableDef older = db->tableDef("Lineups");
    // The step below drops the last field, so the test holds only while GameID is that field.
    ASSERT_EQ(older.fields.back().name, "GameID");
    older.fields.pop_back();
    db->execute("DROP TABLE Lineups");
    db->createTable(older);
    // One row is enough to keep the load from creating the usual set, hence the single lineup
    // expected below.
    db->execute("INSERT INTO Lineups (teamID, LineupType, playerID1) VALUES ('AAA', 'L', 7)");
    ASSERT_EQ(db->fieldCount("Lineups"), 35);
    auto lineups = readTeamLineups(*db, "AAA");
    EXPECT_EQ(db->fieldCount("Lineups"), 36);
    ASSERT_EQ(lineups.size(), 1u);
    EXPECT_EQ(lineups[0].GameID, 0);
    EXPECT_EQ(lineups[0].playerID[0], 7);

    // A table that has GameID among more fields is left as it is.
    db->appendField("Lineups", FieldDef{"LaterField", FieldType::Long});
    EXPECT_NO_THROW(readTeamLineups(*db, "AAA"));
    EXPECT_EQ(db->fieldCount("Lineups"), 37);
}

TEST_F(Lineups, StoredSlotsLoadWithTheirWidthsAndTheDHMark)
{
    readTeamLineups(*db, "AAA");
    const Value first = db->scalar("SELECT min(LineupID) FROM Lineups");
    // The values are stored as a user's table may hold them: "C" without padding and a hand as
    // true. They load as "C " and -1.
    season.update("Lineups", "LineupID", first,
        {{"LineupName", "Versus lefties"}, {"BattingvsL", true}, {"playerID1", 11}, {"Position1", "C"},
            {"PlayerType1", "B"}, {"playerID9", 19}, {"Position9", "DH"}, {"PlayerType9", "B"}, {"playerIDP", 40},
            {"GameID", 123}});
    const auto lineups = readTeamLineups(*db, "AAA");
    EXPECT_EQ(lineups[0].LineupName, "Versus lefties");
    EXPECT_EQ(lineups[0].BattingvsL, -1);
    EXPECT_EQ(lineups[0].BattingvsR, 0);
    EXPECT_EQ(lineups[0].Position[0], "C ");
    EXPECT_EQ(lineups[0].Position[8], "DH");
    EXPECT_EQ(lineups[0].PlayerType[8], "B");
    // The mark comes from the DH in the ninth slot, as this name says nothing about one. The
    // untouched next lineup has no mark.
    EXPECT_TRUE(lineups[0].DH);
    EXPECT_EQ(lineups[0].playerIDP, 40);
    EXPECT_EQ(lineups[0].GameID, 123);
    EXPECT_FALSE(lineups[1].DH);
}

// A trade or release empties the designated hitter's place; the lineup stays one with the DH
// while its name says so and it has no pitcher's place.
TEST_F(Lineups, ADHLineupKeepsItsKindWhenARosterMoveEmptiesTheDHsPlace)
{
    // Batters 11 to 18 fill the first eight slots. The ninth holds batter 19, or pitcher 40 when
    // its position is "P". A removed value of 0 takes nobody out. Once 19 is gone, only the name
    // can tell: DH must stand as a word of its own, in either case, with no denial before it
    // ("No", "Non", "Not", "without", "w/o", "w/out") or "less" after it. "w/DH" affirms it, and
    // "NoDH" does not. A ninth slot still held by a pitcher or a PH gives false whatever the name
    // says.
    const struct {
        const char* name;
        const char* ninth; // the ninth slot's position, of a pitcher for "P"
        qint32 removed;
        bool dh;
    } cases[] = {
        {"#1 vs Left DH", "DH", 19, true},
        {"#1 vs Right DH (copy)", "DH", 19, true},
        {"#1 vs Left DH", "DH", 0, true},
        {"#1 vs Left No DH", "DH", 19, false},
        {"Versus lefties", "DH", 19, false},
        {"#1 vs Left DH", "P", 11, false},
        {"#1 vs Left No DH", "P", 19, false},
        {"#1 vs Left DH", "PH", 0, false},
        // Names a person gives; a lineup saved without the pitcher has the same emptied place.
        {"vs L (DH)", "DH", 19, true},
        {"vs lefties, dh", "DH", 19, true},
        {"vs L (No DH)", "DH", 19, false},
        {"vs Left Non DH", "DH", 19, false},
        {"Not DH", "DH", 19, false},
        {"vs L without DH", "DH", 19, false},
        {"vs L w/o DH", "DH", 19, false},
        {"vs L NoDH", "DH", 19, false},
        {"vs L without the DH", "DH", 19, false},
        {"vs L w/out DH", "DH", 19, false},
        {"vs L/No DH", "DH", 19, false},
        {"vs L w/DH", "DH", 19, true},
        {"vs L DH-less", "DH", 19, false},
        {"vs L Non-DH", "DH", 19, false},
    };
    readTeamLineups(*db, "AAA");
    const Value first = db->scalar("SELECT min(LineupID) FROM Lineups");
    for (const auto& c : cases) {
        const bool pitcher = QLatin1String(c.ninth) == QLatin1String("P");
        // The cases share one row, so all nine slots are written again each time; the previous
        // case may have emptied one of them.
        Fields row{{"LineupName", c.name}, {"BattingvsL", true}, {"playerID9", pitcher ? 40 : 19},
            {"Position9", c.ninth}, {"PlayerType9", pitcher ? "P" : "B"}};
        const char* fielders[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
        for (int slot = 1; slot <= 8; ++slot) {
            // Slot 1 gets player 11 and slot 8 player 18, so 19 is found in the ninth slot only.
            row.emplace_back(QStringLiteral("playerID%1").arg(slot), 10 + slot);
            row.emplace_back(QStringLiteral("Position%1").arg(slot), fielders[slot - 1]);
            row.emplace_back(QStringLiteral("PlayerType%1").arg(slot), "B");
        }
        season.update("Lineups", "LineupID", first, row);
        if (c.removed != 0)
            RemovePlayerFromLineups(*db, "AAA", c.removed, "B");
        // The mark is taken from a fresh load, after the removal has reached the stored row.
        EXPECT_EQ(readTeamLineups(*db, "AAA")[0].DH, c.dh) << c.name << " " << c.ninth << " " << c.removed;
    }
}

// The name's words are read one by one: half of a character pair left alone in one word (a text
// no season file nor peer gives, only one made in memory) neither hides the others nor joins them.
TEST(LineupKind, AStrayHalfOfACharacterPairInTheNameLeavesTheOtherWordsRead)
{
    // D800 is the first half of a surrogate pair, here with no second half after it.
    const QChar stray(char16_t(0xD800));
    // Set apart by a blank, the stray half is a word of its own and DH is still read. In front of
    // "o" it makes a word that is not "No", so DH counts. Joined to the end of DH it makes a word
    // that is not DH, so the answer is false.
    const struct {
        QString name;
        bool dh;
    } cases[] = {
        {QStringLiteral("vs L DH ") + stray, true},
        {stray + QStringLiteral("o DH"), true},
        {QStringLiteral("vs L No DH ") + stray, false},
        {QStringLiteral("vs L DH") + stray, false},
    };
    // Eight fielders, an empty ninth slot and no pitcher: the state a removed designated hitter
    // leaves behind, in which the name decides.
    LineupRecord lineup;
    lineup.LineupType = QStringLiteral("L");
    const char* fielders[] = {"C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    for (std::size_t k = 0; k < 8; ++k) {
        lineup.playerID[k] = qint32(11 + k);
        lineup.Position[k] = QLatin1String(fielders[k]);
        lineup.PlayerType[k] = QStringLiteral("B");
    }
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        lineup.LineupName = cases[k].name;
        EXPECT_EQ(hasDesignatedHitter(lineup), cases[k].dh) << "case " << k;
    }
}

TEST_F(Lineups, ClearingTheListKeepsTypesOfSlotsAndSides)
{
    RosterState roster;
    roster.TeamLineups = readTeamLineups(*db, "AAA");
    roster.LineupCount = qint16(roster.TeamLineups.size());
    // This reference is used again after ClearLineups, so the test relies on the records being
    // reset in place. Were the vector emptied or reallocated, the reference would dangle.
    auto& first = roster.TeamLineups[0];
    first.playerID[2] = 5;
    first.Position[2] = "SS";
    first.PlayerType[2] = "B";
    first.BattingvsR = -1;
    first.DH = true;
    first.LineupName = "Name";
    first.playerIDP = 9;
    ClearLineups(roster);
    // The ID goes to 0 as well, so a cleared record no longer points at a stored row.
    EXPECT_EQ(first.lineupID, 0);
    EXPECT_EQ(first.LineupType, " ");
    EXPECT_EQ(first.playerID[2], 0);
    EXPECT_EQ(first.Position[2], "  ");
    EXPECT_EQ(first.LineupName, "");
    EXPECT_FALSE(first.DH);
    EXPECT_EQ(first.playerIDP, 0);
    // These two fields outlive the clearing: a slot can have player 0 and still carry type "B".
    EXPECT_EQ(first.PlayerType[2], "B");
    EXPECT_EQ(first.BattingvsR, -1);
}

TEST_F(Lineups, RemovingAPlayerClearsEverySlotOfHisKindAndAPitchersLineupPitcher)
{
    readTeamLineups(*db, "AAA");
    readTeamLineups(*db, "BBB");
    const Value lineup = db->scalar("SELECT min(LineupID) FROM Lineups WHERE teamID = 'AAA'");
    const Value firstBase = db->scalar("SELECT LineupID FROM Lineups WHERE teamID = 'AAA' AND DepthType = '1B'");
    const Value rotation = db->scalar("SELECT LineupID FROM Lineups WHERE teamID = 'AAA' AND LineupType = 'S'");
    const Value otherTeam = db->scalar("SELECT min(LineupID) FROM Lineups WHERE teamID = 'BBB'");
    // Batter 33 twice and pitcher 33 (another player: the two tables count apart) once, and as
    // the lineup's pitcher.
    const Fields battingOrder{{"playerID2", 21}, {"Position2", "1B"}, {"PlayerType2", "B"}, {"playerID3", 33},
        {"Position3", "SS"}, {"PlayerType3", "B"}, {"playerID4", 33}, {"Position4", "P"}, {"PlayerType4", "P"},
        {"playerID7", 33}, {"Position7", "DH"}, {"PlayerType7", "B"}, {"playerIDP", 33}};
    season.update("Lineups", "LineupID", lineup, battingOrder);
    // The other team gets the same batting order, so a removal that forgot the team would be seen
    // there.
    season.update("Lineups", "LineupID", otherTeam, battingOrder);
    // Batter 33 stands second here, behind 44, so clearing him moves nobody.
    season.update("Lineups", "LineupID", firstBase,
        {{"playerID1", 44}, {"PlayerType1", "B"}, {"playerID2", 33}, {"PlayerType2", "B"}});
    season.update("Lineups", "LineupID", rotation,
        {{"playerID1", 12}, {"PlayerType1", "P"}, {"playerID2", 33}, {"PlayerType2", "P"}});

    // The result counts rows, not slots: batter 33 leaves slots 3 and 7 of the batting order and
    // slot 2 of the 1B chart, three slots in two rows.
    EXPECT_EQ(RemovePlayerFromLineups(*db, "AAA", 33, "B"), 2);
    auto rows = readTeamLineups(*db, "AAA");
    const LineupRecord& batting = rows[0];
    for (size_t slot : {2, 6}) {
        EXPECT_EQ(batting.playerID[slot], 0) << "slot " << slot + 1;
        EXPECT_EQ(batting.Position[slot], "  ");
        EXPECT_EQ(batting.PlayerType[slot], " ");
    }
    EXPECT_EQ(batting.playerID[1], 21);
    EXPECT_EQ(batting.playerID[3], 33); // the pitcher of the same number stays
    // The lineup's pitcher is a number from the pitchers' table, so removing a batter leaves it.
    EXPECT_EQ(batting.playerIDP, 33);
    EXPECT_EQ(rows[51].DepthType, "1B");
    EXPECT_EQ(rows[51].playerID[0], 44);
    EXPECT_EQ(rows[51].playerID[1], 0);
    EXPECT_EQ(rows[60].playerID[1], 33);
    EXPECT_EQ(readTeamLineups(*db, "BBB")[0].playerID[2], 33); // another team's rows stay

    // Again two rows: the batting order, which loses both slot 4 and its pitcher, and the
    // rotation.
    EXPECT_EQ(RemovePlayerFromLineups(*db, "AAA", 33, "P"), 2);
    rows = readTeamLineups(*db, "AAA");
    EXPECT_EQ(rows[0].playerID[3], 0);
    EXPECT_EQ(rows[0].Position[3], "  ");
    EXPECT_EQ(rows[0].playerIDP, 0);
    EXPECT_EQ(rows[60].playerID[0], 12);
    EXPECT_EQ(rows[60].playerID[1], 0);
    EXPECT_EQ(readTeamLineups(*db, "BBB")[0].playerIDP, 33);
    // Nothing is left to clear, so a repeated removal changes no row and returns 0.
    EXPECT_EQ(RemovePlayerFromLineups(*db, "AAA", 33, "P"), 0);
}

TEST_F(Lineups, APlayerTakenOutOfADepthChartOrPitcherListLeavesTheNextOneFirst)
{
    readTeamLineups(*db, "AAA");
    const Value lineup = db->scalar("SELECT min(LineupID) FROM Lineups WHERE teamID = 'AAA'");
    // The condition goes into the SQL text as it stands, so it is meant for fixed literals that
    // pick out one row.
    const auto listOf = [&](const char* where) {
        return db->scalar(
            QStringLiteral("SELECT LineupID FROM Lineups WHERE teamID = 'AAA' AND %1").arg(QLatin1String(where)));
    };
    // Builds the numbered fields for a list of players. The counter moves on only in the second
    // push, so an ID and its type share a number: {33, 44} gives playerID1 and PlayerType1, then
    // playerID2 and PlayerType2.
    const auto slotsOf = [](const char* type, std::initializer_list<int> ids) {
        Fields fields;
        int k = 1;
        for (int id : ids) {
            fields.push_back({QStringLiteral("playerID%1").arg(k), Value(id)});
            fields.push_back({QStringLiteral("PlayerType%1").arg(k++), Value(QString::fromLatin1(type))});
        }
        return fields;
    };
    season.update("Lineups", "LineupID", lineup,
        {{"playerID1", 33}, {"Position1", "CF"}, {"PlayerType1", "B"}, {"playerID2", 21}, {"Position2", "1B"},
            {"PlayerType2", "B"}});
    season.update("Lineups", "LineupID", listOf("DepthType = 'CF'"), slotsOf("B", {33, 44, 55}));
    season.update("Lineups", "LineupID", listOf("LineupType = 'S'"), slotsOf("P", {33, 12, 13, 14, 15}));
    season.update("Lineups", "LineupID", listOf("LineupType = 'R'"), slotsOf("P", {12, 33, 16}));

    // Batter 33 and pitcher 33 are different players, so each kind needs its own call.
    RemovePlayerFromLineups(*db, "AAA", 33, "B");
    RemovePlayerFromLineups(*db, "AAA", 33, "P");
    const auto rows = readTeamLineups(*db, "AAA");
    // Copies the first IDs of a row for comparison with a plain list. The count must not exceed
    // the number of slots.
    const auto players = [](const LineupRecord& row, size_t count) {
        return std::vector<qint32>(row.playerID.begin(), row.playerID.begin() + long(count));
    };
    // The batting order keeps its place for the position he played.
    EXPECT_EQ(players(rows[0], 2), (std::vector<qint32>{0, 21}));
    EXPECT_EQ(rows[0].Position[1], "1B");
    const LineupRecord& centre = rows[56];
    ASSERT_EQ(centre.DepthType, "CF");
    // The chart was 33, 44, 55. Those behind him move up one place and the freed place at the end
    // is emptied.
    EXPECT_EQ(players(centre, 4), (std::vector<qint32>{44, 55, 0, 0}));
    EXPECT_EQ(centre.PlayerType[0], "B");
    // Types move with their players: the third slot held a "B" before and is blank now.
    EXPECT_EQ(centre.PlayerType[2], " ");
    EXPECT_EQ(players(rows[60], 5), (std::vector<qint32>{12, 13, 14, 15, 0}));
    EXPECT_EQ(rows[60].PlayerType[3], "P");
    EXPECT_EQ(rows[60].PlayerType[4], " ");
    // A gap in the middle closes too: 12, 33, 16 becomes 12, 16, while 12 stays where it was.
    EXPECT_EQ(players(rows[61], 3), (std::vector<qint32>{12, 16, 0}));
}

} // namespace

namespace {

// The slot arrays of LineupDetails are used from 1 to 9, unlike those of LineupRecord, which start
// at 0. Clearing removes what is shown of a player but keeps PlayerID and Bats, so the slot still
// knows who is in it.
TEST(LineupSlots, ClearingKeepsPlayersAndSides)
{
    LineupDetails details;
    for (int slot = 1; slot <= 9; ++slot) {
        details.PlayerName[slot] = "Al Dunn";
        details.Position[slot] = "SS";
        details.BuntRating[slot] = "A";
        details.ErrorRating[slot] = "B";
        details.PositionRating[slot] = 2;
        details.RunRating[slot] = 4;
        details.PlayerID[slot] = 100 + slot;
        details.Bats[slot] = 255;
    }
    details.CatcherIRating = details.CatcherORating = true;
    details.PitcherName = "Ed Arm";
    ClearLineupSlots(details);
    for (int slot = 1; slot <= 9; ++slot) {
        EXPECT_EQ(details.PlayerName[slot], "");
        EXPECT_EQ(details.Position[slot], "  ");
        EXPECT_EQ(details.BuntRating[slot], "");
        // The error rating is cleared to one blank, whereas the name and the bunt rating become
        // empty texts.
        EXPECT_EQ(details.ErrorRating[slot], " ");
        EXPECT_EQ(details.PositionRating[slot] + details.RunRating[slot], 0);
        EXPECT_EQ(details.PlayerID[slot], 100 + slot);
        EXPECT_EQ(details.Bats[slot], 255);
    }
    EXPECT_FALSE(details.CatcherIRating || details.CatcherORating);
    // The pitcher's name belongs to no slot and survives.
    EXPECT_EQ(details.PitcherName, "Ed Arm");
}

} // namespace
