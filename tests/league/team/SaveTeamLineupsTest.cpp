// Saving the edited lineups of a team: every record in one go, a copied lineup added once, a
// save that cannot be done whole leaving the rows as they were, and the next game reading what
// was saved.
#include "league/team/SaveTeamLineups.h"
#include "league/team/LineupEditor.h"

#include "data/roster/Lineups.h"
#include "game/setup/SetupFixture.h"
#include "game/setup/TeamData.h"
#include "support/DatabaseDump.h"

namespace {

class SaveTeamLineupsTest : public SetupFixture {
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        lineups = readTeamLineups(db(), "VIS");
    }

    std::vector<LineupRecord> lineups;
    // Both rosters stay empty, since the drops in these tests bring the player's ID and name with
    // them.
    std::vector<BatterRecord> batters;
    std::vector<PitcherRecord> pitchers;
};

// Finds a record by its LineupID, so the tests do not depend on its place in the vector. An
// unknown ID gives the vector's size, which makes at() throw in the callers instead of reading a
// wrong record.
std::size_t indexOf(const std::vector<LineupRecord>& lineups, qint32 lineupID)
{
    for (std::size_t i = 0; i < lineups.size(); ++i)
        if (lineups[i].lineupID == lineupID)
            return i;
    return lineups.size();
}

} // namespace

TEST_F(SaveTeamLineupsTest, TheNextGameUsesTheSavedLineupDepthChartAndRotation)
{
    LineupEditor editor(lineups, batters, pitchers);
    editor.chooseLineup(visitors.lineupIds[0]);
    editor.drop(1, {visitors.batters.at("C2"), "Backup", 0, true});
    editor.showKind("S");
    editor.drop(1, {visitors.starters[2], "Third", 0, false});
    editor.showKind("D");
    editor.drop(1, {visitors.batters.at("C2"), "Backup", 0, true});
    ASSERT_TRUE(SaveTeamLineups(db(), "VIS", lineups));

    // The game builds its team from the database, so the checks below see what was stored and not
    // the vector edited here.
    ASSERT_FALSE(BuildTeamData(*program, Side::Visitor));
    const std::vector<LineupRecord>& read = game().Visitor.Lineups;
    const LineupRecord& lineup = read.at(indexOf(read, visitors.lineupIds[0]));
    EXPECT_EQ(lineup.playerID[0], visitors.batters.at("C2"));
    EXPECT_EQ(lineup.PlayerType[0], "B");
    EXPECT_EQ(read.at(indexOf(read, visitors.listIds.at("S"))).playerID[0], visitors.starters[2]);
    EXPECT_EQ(read.at(indexOf(read, visitors.depthIds.at("C"))).playerID[0], visitors.batters.at("C2"));
}

TEST_F(SaveTeamLineupsTest, ACopyIsAddedOnceAndUpdatedByTheNextSave)
{
    for (LineupRecord& lineup : lineups)
        if (lineup.LineupType == "L" && lineup.LineupName.trimmed().isEmpty())
            lineup.LineupName = "named";
    LineupEditor editor(lineups, batters, pitchers);
    editor.chooseLineup(visitors.lineupIds[0]);
    ASSERT_EQ(editor.copyLineup(), LineupEditOutcome::Done);
    ASSERT_TRUE(SaveTeamLineups(db(), "VIS", lineups));
    // The save writes the new row's ID back into the record. That lets the second save update this
    // row; with the ID still 0 the record would count as new again.
    const qint32 added = lineups.back().lineupID;
    EXPECT_NE(added, 0);

    lineups.back().playerIDP = visitors.starters[3];
    ASSERT_TRUE(SaveTeamLineups(db(), "VIS", lineups));
    const std::vector<LineupRecord> read = readTeamLineups(db(), "VIS");
    ASSERT_EQ(read.size(), lineups.size());
    EXPECT_EQ(read.back().lineupID, added);
    EXPECT_EQ(read.back().playerIDP, visitors.starters[3]);
    EXPECT_TRUE(read.back().LineupName.endsWith(" (copy)"));
}

TEST_F(SaveTeamLineupsTest, ASaveThatCannotBeDoneWholeWritesNothing)
{
    // The two edits lie on both sides of record 40, whose row is deleted next, so a save that
    // stopped halfway would leave the first of them in the database.
    lineups[0].playerID[0] = visitors.batters.at("IF");
    lineups[62].playerID[0] = visitors.relievers[1];
    db().execute("DELETE FROM Lineups WHERE LineupID = ?", {lineups[40].lineupID});
    // Taken after the DELETE, because the dump must hold the state just before the save.
    const QString before = dumpDatabase(db());
    EXPECT_FALSE(SaveTeamLineups(db(), "VIS", lineups));
    EXPECT_EQ(dumpDatabase(db()), before);

    // Starts from freshly read records, so that the other team's LineupID is the one reason left
    // for the save to fail.
    lineups = readTeamLineups(db(), "VIS");
    lineups[0].lineupID = readTeamLineups(db(), "HOM")[0].lineupID;
    EXPECT_FALSE(SaveTeamLineups(db(), "VIS", lineups)) << "another team's row";
    EXPECT_EQ(dumpDatabase(db()), before);
}
