// The league organiser's names and division lists: reading them and saving them.
#include "OrganiserFixture.h"

#include "league/organiser/AlignmentLoading.h"
#include "league/organiser/AlignmentSave.h"
#include "platform/db/DbError.h"

namespace {

// A season with two leagues, four divisions and six teams, and helpers that read rows back as
// short texts. Tests load names and lists, change them in memory, save them, and compare the
// stored rows.
class Alignment : public OrganiserFixture {
protected:
    Alignment()
    {
        season.addLeague(1, "American League", "AL");
        season.addLeague(2, "National League", "NL");
        // The division's number decides its league: 1 and 2 belong to league 1, 5 and 6 to league
        // 2. The tests also use 7, which falls in league 2.
        season.addDivision(1, "East", 1);
        season.addDivision(2, "West", 1);
        season.addDivision(5, "East", 2);
        season.addDivision(6, "West", 2);
        // The trailing spaces are deliberate: the list entry must read Boston Red Sox (BOS)
        // without them.
        bos = season.addTeam("BOS", "Boston Red Sox   ", {{"divIdx", 1}, {"lgIdx", 1}});
        nya = season.addTeam("NYA", "New York Yankees", {{"divIdx", 1}, {"lgIdx", 1}});
        cal = season.addTeam("CAL", "California Angels", {{"divIdx", 2}, {"lgIdx", 1}});
        atl = season.addTeam("ATL", "Atlanta Braves", {{"divIdx", 5}, {"lgIdx", 2}});
        // Divisions 0 and 13 lie just outside the lists, which run from 1 to 12, so these two
        // teams test both ends of the range.
        season.addTeam("OLD", "Old Timers", {{"divIdx", 0}, {"lgIdx", 1}});
        season.addTeam("BIG", "Too Far", {{"divIdx", 13}, {"lgIdx", 1}});
        // One batter and one pitcher each for the team that moves, one that stays and one that
        // stands in no list.
        for (const char* team : {"CAL", "BOS", "OLD"}) {
            season.addBatter(team, QLatin1String(team) + " Batter", {{"lgIdx", 1}});
            season.addPitcher(team, QLatin1String(team) + " Pitcher", {{"lgIdx", 1}});
        }
    }

    LeagueNames loadNames()
    {
        LeagueNames names;
        LoadLeagueNames(*db, names);
        LoadDivisionNames(*db, names);
        return names;
    }
    // "divIdx/lgIdx" of a team row.
    QString placeOf(const QString& teamId)
    {
        auto rs = db->openRecordset("SELECT divIdx, lgIdx FROM ZOLTTeams WHERE teamID = ?", {teamId});
        return rs["divIdx"].toText() + "/" + rs["lgIdx"].toText();
    }
    // UNION ALL keeps equal rows, so a batter and a pitcher both in league 1 give two entries; a
    // plain UNION would merge them and hide a missing player.
    QStringList playerLeagues(const QString& teamId)
    {
        return column("SELECT lgIdx FROM ZOLTBatters WHERE teamID = ?1 UNION ALL "
                      "SELECT lgIdx FROM ZOLTPitchers WHERE teamID = ?1",
            {teamId});
    }
    QStringList leagueRows()
    {
        return column("SELECT lgIdx || ':' || lgName || ':' || shortName FROM Leagues ORDER BY lgIdx");
    }
    QStringList divisionRows()
    {
        return column("SELECT divIdx || ':' || divName || ':' || lgIdx FROM Divisions ORDER BY divIdx");
    }

    qint32 bos = 0, nya = 0, cal = 0, atl = 0;
};

// Names are stored at the row's number less one. League 2 has two rows and the later one wins;
// league 4 and division 13 have no place in the arrays and are passed over, but league 4 still
// counts towards the 4 rows.
TEST_F(Alignment, NamesComeFromTheRowsOfTheirNumbersAndEveryRowIsCounted)
{
    season.addLeague(4, "Fourth", "FO");
    season.addLeague(2, "Later National", "LN");
    season.addDivision(13, "Nowhere", 3);
    LeagueNames names;
    // No row has the number 3, so this text must survive: the loader fills the places it has rows
    // for and does not clear the others.
    names.lgName[2] = "kept";

    EXPECT_EQ(LoadLeagueNames(*db, names), 4);
    LoadDivisionNames(*db, names);

    EXPECT_EQ(names.lgName, (std::array<QString, 3>{"American League", "Later National", "kept"}));
    EXPECT_EQ(names.shortName, (std::array<QString, 3>{"AL", "LN", ""}));
    EXPECT_EQ(names.divName[0], "East");
    EXPECT_EQ(names.divName[5], "West");
    EXPECT_EQ(names.divName[11], "");
}

TEST_F(Alignment, EachTeamStandsInTheListOfItsDivision)
{
    const TeamAlignments alignments = readTeamAlignments(*db, 0);

    EXPECT_EQ(alignments.TeamRowCount, 6); // the teams of divisions 0 and 13 count, unlisted
    EXPECT_EQ(alignments.lists[0],
        (std::vector<AlignedTeam>{{"Boston Red Sox (BOS)", bos}, {"New York Yankees (NYA)", nya}}));
    EXPECT_EQ(alignments.lists[1], (std::vector<AlignedTeam>{{"California Angels (CAL)", cal}}));
    EXPECT_EQ(alignments.lists[4], (std::vector<AlignedTeam>{{"Atlanta Braves (ATL)", atl}}));
    // The three lists checked above hold 2 + 1 + 1 = 4 teams, so a total of 4 proves the other
    // nine are empty.
    int listed = 0;
    for (const auto& list : alignments.lists)
        listed += int(list.size());
    EXPECT_EQ(listed, 4);
}

// The mode is passed as -1 for a tournament and 0 otherwise. Atlanta's stored division is 5 and
// California's is 2, yet both stand in the first list.
TEST_F(Alignment, InTournamentModeEveryTournamentTeamStandsInTheFirstList)
{
    season.makeTournament({"ATL", "CAL"});

    const TeamAlignments alignments = readTeamAlignments(*db, -1);

    EXPECT_EQ(alignments.TeamRowCount, 2);
    EXPECT_EQ(alignments.lists[0].size(), 2u);
    for (int list = 1; list < 12; ++list)
        EXPECT_TRUE(alignments.lists[list].empty()) << "list " << list + 1;
}

TEST_F(Alignment, AMovedTeamTakesItsNewDivisionAndLeagueWithItsPlayers)
{
    TeamAlignments alignments = readTeamAlignments(*db, 0);
    // List index 6 is division 7, and so league 2. The entry must be copied before its old list is
    // cleared, or the team would be lost from both.
    alignments.lists[6].push_back(alignments.lists[1].front()); // California from division 2 to 7
    alignments.lists[1].clear();

    const AlignmentSaveResult result = SaveLeagueChanges(*db, loadNames(), alignments.lists, true);

    ASSERT_TRUE(result.saved);
    EXPECT_EQ(placeOf("CAL"), "7/2");
    EXPECT_EQ(playerLeagues("CAL"), QStringList({"2", "2"}));
    EXPECT_EQ(placeOf("BOS"), "1/1");
    EXPECT_EQ(playerLeagues("BOS"), QStringList({"1", "1"}));
    // A team in no list, and its players, are left alone.
    EXPECT_EQ(placeOf("OLD"), "0/1");
    // Teams are written in the order of the lists, and California now stands in the last one that
    // holds a team.
    EXPECT_EQ(result.lastTeamID, "CAL");
    EXPECT_EQ(result.LeagueRowCount, 2);
}

// Covers each outcome for a name box in one save: a changed row, a new row, a deleted row, and a
// number with two rows that is not touched even though its box is empty.
TEST_F(Alignment, NameBoxesAddChangeOrDeleteTheRowsOfTheirNumbers)
{
    season.addLeague(3, "Third", "TL");
    season.addLeague(3, "Third again", "T2"); // two rows: league 3 is left as stored
    LeagueNames names = loadNames();
    names.lgName[0] = "Junior Circuit";
    names.shortName[0] = "JC";
    names.lgName[1] = ""; // deleted, although its ID box holds text
    names.lgName[2] = "";
    names.divName[1] = ""; // division 2 holds California: deleted, its team still written
    names.divName[6] = "Central"; // new row of league 2
    names.divName[0] = "Atlantic";

    const TeamAlignments alignments = readTeamAlignments(*db, 0);
    const AlignmentSaveResult result = SaveLeagueChanges(*db, names, alignments.lists, true);

    ASSERT_TRUE(result.saved);
    EXPECT_EQ(leagueRows(), QStringList({"1:Junior Circuit:JC", "3:Third:TL", "3:Third again:T2"}));
    EXPECT_EQ(divisionRows(), QStringList({"1:Atlantic:1", "5:East:2", "6:West:2", "7:Central:2"}));
    // Four league rows were stored, numbered 1, 2, 3 and 3. Deleting league 2 leaves three.
    EXPECT_EQ(result.LeagueRowCount, 3);
    EXPECT_EQ(placeOf("CAL"), "2/1");
    // California is in division 2 and Atlanta in league 2, which have both lost their names. This
    // is reported in the result and does not stop the save.
    EXPECT_TRUE(result.unnamedTeams);
}

TEST_F(Alignment, ANewLeagueNameAddsItsRowWithTheID)
{
    LeagueNames names = loadNames();
    names.lgName[2] = "Federal League";
    names.shortName[2] = "FL";

    const AlignmentSaveResult result = SaveLeagueChanges(*db, names, readTeamAlignments(*db, 0).lists, true);

    EXPECT_EQ(leagueRows(), QStringList({"1:American League:AL", "2:National League:NL", "3:Federal League:FL"}));
    EXPECT_EQ(result.LeagueRowCount, 3);
    EXPECT_FALSE(result.unnamedTeams);
}

TEST_F(Alignment, TeamsInUnnamedDivisionsOrLeagues)
{
    const LeagueNames named = loadNames();
    // Boston stands in division 1 of league 1. Below, one name at a time is emptied, to show that
    // either missing name is enough for a warning.
    DivisionLists lists;
    lists[0].push_back({"Boston Red Sox (BOS)", bos});
    EXPECT_FALSE(teamsInUnnamedDivisionOrLeague(named, lists));

    LeagueNames noDivision = named;
    noDivision.divName[0] = "";
    EXPECT_TRUE(teamsInUnnamedDivisionOrLeague(noDivision, lists));
    LeagueNames noLeague = named;
    noLeague.lgName[0] = "";
    EXPECT_TRUE(teamsInUnnamedDivisionOrLeague(noLeague, lists));
    // Unnamed divisions without teams are no concern.
    EXPECT_FALSE(teamsInUnnamedDivisionOrLeague(named, DivisionLists{}));
}

TEST_F(Alignment, AListedTeamWithoutItsRowSavesNothing)
{
    TeamAlignments alignments = readTeamAlignments(*db, 0);
    alignments.lists[6].push_back(alignments.lists[1].front());
    alignments.lists[1].clear();
    // The row goes after the lists were read, so they still hold an ID that no longer has a team.
    db->execute("DELETE FROM ZOLTTeams WHERE teamID = 'NYA'");
    LeagueNames names = loadNames();
    names.lgName[0] = "Renamed";

    const AlignmentSaveResult result = SaveLeagueChanges(*db, names, alignments.lists, true);

    // A missing team is reported through the result, with its ID, and not by an exception. The
    // renamed league and California's move are dropped along with it.
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.missingTeamIdx, nya);
    EXPECT_EQ(placeOf("CAL"), "2/1");
    EXPECT_EQ(leagueRows().front(), "1:American League:AL");
}

TEST_F(Alignment, AFailedWriteLeavesTheOldNamesAndAlignment)
{
    TeamAlignments alignments = readTeamAlignments(*db, 0);
    alignments.lists[6].push_back(alignments.lists[1].front());
    alignments.lists[1].clear();
    LeagueNames names = loadNames();
    names.lgName[0] = "Renamed";
    // Moving California changes its pitcher's league too, so the save has to write to this table
    // and fails there.
    failWritesTo("ZOLTPitchers");

    EXPECT_THROW((void)SaveLeagueChanges(*db, names, alignments.lists, true), DbError);

    EXPECT_EQ(leagueRows().front(), "1:American League:AL");
    EXPECT_EQ(placeOf("CAL"), "2/1");
    // Both entries are still 1: the batter's league is as before too, although his table accepts
    // writes.
    EXPECT_EQ(playerLeagues("CAL"), QStringList({"1", "1"}));
}

// Tournament lists hold every team in the first list, whatever its real division. Saving them as
// an alignment would put Atlanta in division 1 of league 1, so the last argument is false and its
// place stays 5/2.
TEST_F(Alignment, WithoutTheAlignmentOnlyTheNamesAreWritten)
{
    season.makeTournament({"ATL", "CAL"});
    const TeamAlignments tourney = readTeamAlignments(*db, -1);
    LeagueNames names = loadNames();
    names.divName[0] = "Bracket";

    const AlignmentSaveResult result = SaveLeagueChanges(*db, names, tourney.lists, false);

    ASSERT_TRUE(result.saved);
    EXPECT_EQ(divisionRows().front(), "1:Bracket:1");
    EXPECT_EQ(placeOf("ATL"), "5/2");
    EXPECT_EQ(placeOf("CAL"), "2/1");
}

} // namespace
