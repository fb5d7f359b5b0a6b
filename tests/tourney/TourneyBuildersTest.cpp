// The tournament's team, batter, pitcher and fielding tables, filled from a season's rows of the
// teams placed in the bracket.
#include "tourney/TourneyBuilders.h"

#include "data/OlderLayouts.h"
#include "data/schema/SeasonSchema.h"
#include "platform/db/DbError.h"
#include "support/DatabaseDump.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Builds a season file for each test, with four teams of which two carry figures, runs the table
// builders on a short list of pairings and reads the tables back with SQL. The pairings hold team
// indexes in slot order, and the builders are expected to write rows in that order. Members are
// initialised from top to bottom, so the folder must come before the database, and the database
// before the season and its teams. Each test starts from a new fixture, so rows written by one are
// not seen by another.
class TourneyBuilders : public ::testing::Test {
protected:
    TestDataFolder folder;
    std::unique_ptr<Database> db = Database::open(folder.addSeason("Cup", false));
    SeasonBuilder season{*db};
    qint32 aces = season.addTeam("ACE", "Aces", {{"W", 95}, {"L", 67}, {"Pct", 0.586}, {"RF", 700}, {"lgIdx", 2}});
    qint32 birds = season.addTeam("BRD", "Blue Birds", {{"shortName", "Birds"}, {"W", 90}});
    qint32 cats = season.addTeam("CAT", "Cats");
    qint32 dogs = season.addTeam("DOG", "Dogs");

    QString text(const QString& sql, const Params& params = {}) { return db->scalar(sql, params).toText(); }
    qint64 number(const QString& sql, const Params& params = {}) { return db->scalar(sql, params).toInt64(); }
};

TEST_F(TourneyBuilders, TeamsInSlotOrderWithTheirIdentityAndNothingOfTheirSeason)
{
    CreateTourneyTeams(*db, {{dogs, aces, birds, cats}});

    // group_concat promises no order of its own, so the inner query sorts by rowid, which here
    // stands for the order in which the builder wrote the rows.
    EXPECT_EQ(text("SELECT group_concat(teamID, ' ') FROM (SELECT teamID FROM TourneyTeams ORDER BY rowid)"),
        "DOG ACE BRD CAT");
    auto aceRow = db->openRecordset("SELECT * FROM TourneyTeams WHERE teamID = 'ACE'");
    EXPECT_EQ(aceRow["TeamIdx"].toLong(), aces);
    EXPECT_EQ(aceRow["lgIdx"].toLong(), 2);
    EXPECT_EQ(aceRow["fullName"].toText(), "Aces");
    EXPECT_EQ(text("SELECT shortName FROM TourneyTeams WHERE teamID = 'BRD'"), "Birds");
    // Every maintained field starts at 0; the ten that nothing maintains hold no value.
    const TableDef def = db->tableDef("TourneyTeams");
    for (const QString identity : {"teamID", "TeamIdx", "lgIdx", "fullName", "shortName"})
        EXPECT_FALSE(aceRow[identity].isNull()) << identity.toStdString();
    const QStringList unmaintained = {"SBPct", "IBB", "BS", "SvPct", "BAOpp", "OppIBB", "WP", "BK", "GF", "OppAB"};
    // Walks the table's own definition instead of a fixed list, so a field added later must start
    // at 0 or be named in one of the two lists, or this test fails.
    for (const FieldDef& field : def.fields) {
        if (QStringList{"teamID", "TeamIdx", "lgIdx", "fullName", "shortName"}.contains(field.name))
            continue;
        if (unmaintained.contains(field.name))
            EXPECT_TRUE(aceRow[field.name].isNull()) << field.name.toStdString();
        else
            EXPECT_EQ(aceRow[field.name].toDouble(), 0.0) << field.name.toStdString();
    }
    // The season's row keeps its 95 wins while the copy above starts at 0: the builder must not
    // write to the season's table.
    EXPECT_EQ(number("SELECT W FROM ZOLTTeams WHERE TeamIdx = ?", {aces}), 95);

    // A second set-up replaces the rows.
    CreateTourneyTeams(*db, {{cats, birds}});
    EXPECT_EQ(
        text("SELECT group_concat(teamID, ' ') FROM (SELECT teamID FROM TourneyTeams ORDER BY rowid)"), "CAT BRD");
}

TEST_F(TourneyBuilders, PlayersOfEachSlotWithTheirInjuriesAndRestAndNoStatistics)
{
    const qint32 second = season.addBatter("ACE", "Second", {{"AB", 500}, {"HR", 30}, {"vsLeftAB", 100}});
    const qint32 injured = season.addBatter("ACE", "Injured",
        {{"InjuryDate", "09/20/1985"}, {"InjuryNbrDate", 263}, {"InjuredDays", 15}, {"InjuredDaysRemaining", 4}});
    const qint32 gone = season.addBatter("ACE", "Gone", {{"NoLongerWithTeam", true}, {"InjuryDate", Value()}});
    const qint32 bird = season.addBatter("BRD", "Bird", {{"lgIdx", 2}, {"ActualTeamID", "XYZ"}});
    season.addBatter("CAT", "Not Placed");
    // Added first but numbered last, so that sorting by playerID gives a different result from the
    // order of adding.
    db->execute("UPDATE ZOLTBatters SET playerID = 900 WHERE playerID = ?", {second}); // now the team's last
    const qint32 ace = season.addPitcher(
        "ACE", "Ace", {{"Games", 35}, {"W", 20}, {"PitcherRestDays", 3}, {"PitchedOnDay", 270}, {"IPOutsToday", 21}});
    const qint32 birdPitcher
        = season.addPitcher("BRD", "Bird Arm", {{"InjuryDate", "09/01/1985"}, {"InjuredDaysRemaining", 2}});

    // The Birds take slot 1 although the Aces were added to the season first. The Cats are left
    // out, so their batter must not appear.
    const Pairings pairings{{birds, aces}};
    CreateTourneyBatters(*db, pairings);
    CreateTourneyPitchers(*db, pairings);

    // Slot 1's batters first, then slot 2's, each team's by playerID.
    EXPECT_EQ(number("SELECT COUNT(*) FROM TourneyBatters"), 4);
    EXPECT_EQ(text("SELECT group_concat(playerID, ' ') FROM (SELECT playerID FROM TourneyBatters ORDER BY rowid)"),
        QStringLiteral("%1 %2 %3 900").arg(bird).arg(injured).arg(gone));
    auto row = db->openRecordset("SELECT * FROM TourneyBatters WHERE playerID = ?", {injured});
    EXPECT_EQ(row["InjuryDate"].toText(), "09/20/1985");
    EXPECT_EQ(row["InjuryNbrDate"].toLong(), 263);
    EXPECT_EQ(row["InjuredDays"].toLong(), 15);
    EXPECT_EQ(row["InjuredDaysRemaining"].toLong(), 4);
    EXPECT_EQ(text("SELECT InjuryDate FROM TourneyBatters WHERE playerID = 900"), " "); // season's empty date
    EXPECT_EQ(text("SELECT InjuryDate FROM TourneyBatters WHERE playerID = ?", {gone}), " "); // and a Null one
    // The flag is not carried over: a player marked as gone is still copied with his team, and his
    // flag starts again at 0.
    EXPECT_EQ(number("SELECT NoLongerWithTeam FROM TourneyBatters WHERE playerID = ?", {gone}), 0);
    row = db->openRecordset("SELECT * FROM TourneyBatters WHERE playerID = ?", {bird});
    // teamID decides which slot a player belongs to. ActualTeamID is copied beside it, even when
    // it names another team.
    EXPECT_EQ(row["teamID"].toText(), "BRD");
    EXPECT_EQ(row["ActualTeamID"].toText(), "XYZ");
    EXPECT_EQ(row["playerName"].toText(), "Bird");
    EXPECT_EQ(row["lgIdx"].toLong(), 2);
    // One sum covers seven fields. Had the season's figures come along, the three given to this
    // batter would alone add up to 500 + 30 + 100 = 630.
    EXPECT_EQ(number("SELECT AB + HR + G + vsLeftAB + vsRightAB + Avg + vsRightRC FROM TourneyBatters "
                     "WHERE playerID = 900"),
        0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM TourneyBatters WHERE SBPct IS NULL"), 4);

    EXPECT_EQ(text("SELECT group_concat(playerID, ' ') FROM (SELECT playerID FROM TourneyPitchers ORDER BY rowid)"),
        QStringLiteral("%1 %2").arg(birdPitcher).arg(ace));
    row = db->openRecordset("SELECT * FROM TourneyPitchers WHERE playerID = ?", {ace});
    EXPECT_EQ(row["PitcherRestDays"].toLong(), 3);
    EXPECT_EQ(row["PitchedOnDay"].toLong(), 270);
    // Rest days and the day last pitched carry over, but the 21 outs given for today do not.
    EXPECT_EQ(row["IPOutsToday"].toLong(), 0);
    EXPECT_EQ(row["InjuryDate"].toText(), " ");
    for (const char* zero : {"W", "Games", "IPOuts", "ERA", "PitcherAutoOuts", "AB", "RC"})
        EXPECT_EQ(row[zero].toDouble(), 0.0) << zero;
    for (const char* empty : {"BS", "SvPct", "BK", "SBPct"})
        EXPECT_TRUE(row[empty].isNull()) << empty;
    EXPECT_EQ(text("SELECT InjuryDate FROM TourneyPitchers WHERE playerID = ?", {birdPitcher}), "09/01/1985");

    // A team without players adds none; a new bracket replaces the rows.
    CreateTourneyBatters(*db, {{dogs, birds}});
    // A single name shows both rules: the Dogs have no batters, and the three Aces of the earlier
    // bracket are gone.
    EXPECT_EQ(text("SELECT group_concat(playerName) FROM TourneyBatters"), "Bird");
}

TEST_F(TourneyBuilders, OlderLayoutsAreWidenedOrWrittenAsTheyAre)
{
    // TourneyTeams of 73 fields gains the losers' rounds; TourneyPitchers of 60 stays, and its rows
    // are written without the field it lacks.
    createOlderLayout(*db, tourneyTeamsTable(), 73);
    createOlderLayout(*db, tourneyPitchersTable(), 60);
    season.addPitcher("ACE", "Ace");
    CreateTourneyTeams(*db, {{aces, birds}});
    CreateTourneyPitchers(*db, {{aces, birds}});
    EXPECT_EQ(db->fieldCount("TourneyTeams"), 81);
    // Fields count from 0, so index 80 is the last of the 81: the 73 old fields and 8 added ones.
    EXPECT_EQ(db->tableDef("TourneyTeams").fields[80].name, "LRound4L");
    // The added fields must hold 0 like the older ones, not Null, or the comparison would match
    // neither of the two rows.
    EXPECT_EQ(number("SELECT COUNT(*) FROM TourneyTeams WHERE LRound1W = 0 AND Round1W = 0"), 2);
    EXPECT_EQ(db->fieldCount("TourneyPitchers"), 60);
    EXPECT_EQ(text("SELECT playerName FROM TourneyPitchers"), "Ace");

    // A season without the tables gets them whole; the fielding table keeps what it holds.
    for (const char* table : {"TourneyTeams", "TourneyBatters", "TourneyFieldingStats"})
        db->dropTable(table);
    // Only the batter builder is called here, yet all three dropped tables are there afterwards: a
    // builder creates the missing tournament tables besides its own.
    CreateTourneyBatters(*db, {{aces, birds}});
    EXPECT_EQ(db->fieldCount("TourneyTeams"), 81);
    EXPECT_EQ(db->fieldCount("TourneyBatters"), 67);
    EXPECT_EQ(db->fieldCount("TourneyFieldingStats"), 15);
    // This builder gets no pairings and must keep a row already there, whereas the others replace
    // theirs.
    db->execute("INSERT INTO TourneyFieldingStats (playerID, TeamID, Position) VALUES (5, 'ACE', 'SS')");
    CreateTourneyFieldingStats(*db);
    EXPECT_EQ(number("SELECT COUNT(*) FROM TourneyFieldingStats"), 1);
}

TEST_F(TourneyBuilders, AnUnknownOrRepeatedTeamChangesNothing)
{
    season.addBatter("ACE", "Ace Bat");
    CreateTourneyTeams(*db, {{aces, birds}});
    CreateTourneyBatters(*db, {{aces, birds}});
    // Taken with a valid bracket in place, so the dump shows a failed call that had already
    // deleted the old rows as well as one that had begun to write new ones.
    const QString before = dumpDatabase(*db);
    // The first slot is valid and only the second, 9999, is unknown, so a builder that wrote slot
    // by slot without undoing it would leave the Cats behind.
    EXPECT_THROW(CreateTourneyTeams(*db, {{cats, 9999}}), DbError);
    EXPECT_THROW(CreateTourneyBatters(*db, {{cats, 9999}}), DbError);
    EXPECT_THROW(CreateTourneyPitchers(*db, {{aces, aces}}), DbError);
    EXPECT_EQ(dumpDatabase(*db), before);
}

} // namespace
