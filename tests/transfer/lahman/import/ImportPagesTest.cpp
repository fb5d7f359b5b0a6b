// The wizard's logic: the list of clubs, duplicate season IDs, the options page's checks and
// summary, and finding an existing season whatever the case of its name.
#include "ImportFixture.h"

#include "support/TestDataFolder.h"
#include "transfer/lahman/LahmanSource.h"

// Two sources feed this test: the 1985 files, for a club whose Retrosheet code differs from its
// Lahman ID (ML4 becomes MIL), and a hand-filled staging database, for the first year that is
// listed.
TEST(ImportPages, ClubsOfTheTwentiethCenturyOnAreListedUnderTheirRetrosheetCodes)
{
    auto opened = openLahmanSource(lahman1985Folder() + "/Teams.csv");
    ASSERT_EQ(opened.status, LahmanOpenStatus::Loaded);
    const LahmanTeamList list = LoadLahmanTeams(*opened.source);
    ASSERT_EQ(list.size(), 26u);
    const auto milwaukee
        = std::find_if(list.begin(), list.end(), [](const LahmanTeamEntry& e) { return e.teamID == "ML4"; });
    ASSERT_NE(milwaukee, list.end());
    EXPECT_EQ(milwaukee->SeasonTeamID, "MIL");
    EXPECT_EQ(lahmanTeamLine(*milwaukee), "1985 Milwaukee Brewers (MIL - AL)     Wins: 71   Losses: 90");
    // The list begins with Atlanta; the 1985 import test relies on this when it expects the
    // Braves' caption first.
    EXPECT_EQ(list[0].teamID, "ATL");
    EXPECT_EQ(list[0].divID, "W");

    StagingFixture staging;
    // The two rows stand on either side of the limit: 1900 is dropped and 1901 kept, so one entry
    // is left and early[0] is BLA.
    staging.addTeam(1900, "NL", "BRO");
    staging.addTeam(1901, "AL", "BLA", "");
    // Setting the division to Null in SQL lets the last check show that a Null divID reaches the
    // list as empty text.
    staging.db().execute("UPDATE Teams SET divID = NULL WHERE teamID = 'BLA'");
    const LahmanTeamList early = LoadLahmanTeams(staging.db(), true);
    ASSERT_EQ(early.size(), 1u);
    EXPECT_EQ(early[0].SeasonTeamID, "BLA"); // no Retrosheet code: the Lahman ID
    EXPECT_EQ(early[0].divID, "");
}

TEST(ImportPages, DuplicateSeasonIdsAreFoundWithoutRegardToCaseAndReplaced)
{
    // Entries are numbered from 1 while the vector counts from 0, so entry 1 is NYA, 2 is BOS, 3
    // is nya and 4 is BOS.
    LahmanTeamList list(4);
    const char* ids[] = {"NYA", "BOS", "nya", "BOS"};
    for (int i = 0; i < 4; ++i) {
        list[size_t(i)].SeasonTeamID = ids[i];
        list[size_t(i)].yearID = 1950 + i;
        list[size_t(i)].name = QStringLiteral("Club %1").arg(i);
    }
    // Lines in the order of the list of teams for import: entries 2, 3, 1, 4.
    auto pair = CheckDuplicateTeamIDs(list, {2, 3, 1, 4});
    // Read in line order the IDs are BOS, nya, NYA, BOS. The first line is compared with all later
    // ones before the second line gets its turn, so BOS (entries 2 and 4) is reported ahead of the
    // nya/NYA pair, although that pair stands closer together.
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->entry1, 2);
    EXPECT_EQ(pair->entry2, 4);
    ApplyDupeTeamIDs(list, *pair, "BOS", "BO2");
    pair = CheckDuplicateTeamIDs(list, {2, 3, 1, 4});
    ASSERT_TRUE(pair);
    // entry1 is the one that comes first among the lines, not the one with the lower number: entry
    // 3 stands above entry 1.
    EXPECT_EQ(pair->entry1, 3);
    EXPECT_EQ(pair->entry2, 1);
    ApplyDupeTeamIDs(list, *pair, "NY2", "NYA");
    EXPECT_FALSE(CheckDuplicateTeamIDs(list, {2, 3, 1, 4}));

    // The text follows the order of the numbers given and keeps a comma and space after its last
    // club. Entry 3 is index 2, hence "1952 Club 2".
    EXPECT_EQ(MarkSelectedTeams(list, {3, 1}), "1952 Club 2, 1950 Club 0, ");
    EXPECT_EQ((std::vector<bool>{list[0].Selected, list[1].Selected, list[2].Selected, list[3].Selected}),
        (std::vector<bool>{true, false, true, false}));

    const struct {
        const char* id1;
        const char* id2;
        const char* message; // empty: accepted
        int box;
    } dialog[] = {
        {"", "", "Please specify Team ID.", 1}, {"F/A", "XYZ", "Invalid Team ID.", 1},
        {"ABC", "", "Please specify Team ID.", 2}, {"ABC", "999", "Invalid Team ID.", 2},
        {"ABC", "998", "Invalid Team ID.", 2},
        {"NYA", "NYA", "", 0}, // two equal IDs pass here; the next Next finds them again
    };
    // The first box is checked before the second, so two empty boxes are reported as box 1. Box 0
    // stands here for no problem.
    for (const auto& c : dialog) {
        const auto problem = CheckDupeTeamIDs(c.id1, c.id2);
        EXPECT_EQ(problem ? problem->message : QString(), c.message) << c.id1 << "/" << c.id2;
        EXPECT_EQ(problem ? problem->box : 0, c.box) << c.id1 << "/" << c.id2;
    }
    EXPECT_EQ(teamCountCaption(0), "");
    EXPECT_EQ(teamCountCaption(1), "1 team for import");
    EXPECT_EQ(teamCountCaption(26), "26 teams for import");
}

TEST(ImportPages, OptionsPageChecksItsBoxesInOrder)
{
    // Several rows have more than one bad box, and the message shows which check runs first: name,
    // then Min IP, then Min AB. Empty filters pass, and a name of exactly 20 characters is still
    // accepted.
    const struct {
        const char* name;
        const char* minIP;
        const char* minAB;
        const char* message; // empty: the page passes
        const char* field;
    } cases[] = {
        {"", "x", "x", "Please specify a Season Name", "txtLeagueName"},
        {"   ", "30", "50", "Please specify a Season Name", "txtLeagueName"},
        {"a/b", "30", "50",
            "\"a/b\" cannot be a Season Name: the season's folder takes its name, so it cannot hold / or \\ or a "
            "control character, nor be \".\", \"..\" or \"Import\".",
            "txtLeagueName"},
        {"..", "30", "50",
            "\"..\" cannot be a Season Name: the season's folder takes its name, so it cannot hold / or \\ or a "
            "control character, nor be \".\", \"..\" or \"Import\".",
            "txtLeagueName"},
        {"A name of twenty-one", "30", "50", "", ""},
        {"A name of twenty-one!", "30", "50", "A Season Name has at most 20 characters.", "txtLeagueName"},
        {"O'Neill's", "30", "50", "", ""},
        {"League1", "3x", "x", "Invalid Min IP Filter", "txtMinIP"},
        {"League1", "30", "abc", "Invalid Min AB Filter", "txtMinAB"},
        {"League1", "", "", "", ""},
        {"League1", "30", "50", "", ""},
    };
    for (const auto& c : cases) {
        ImportOptionsPage page;
        page.txtLeagueName = c.name;
        page.txtMinIP = c.minIP;
        page.txtMinAB = c.minAB;
        const auto problem = checkImportOptionsPage(page);
        EXPECT_EQ(problem ? problem->message : QString(), c.message) << c.name << " " << c.minIP << " " << c.minAB;
        EXPECT_EQ(problem ? problem->field : QString(), c.field);
        if (problem)
            EXPECT_EQ(problem->title, " Import Stats from Lahman Database");
    }

    ImportOptionsPage page;
    LahmanImportOptions options = importOptionsFromPage(page);
    // The box takes innings and the option holds outs, three to an inning: 30 innings become 90.
    EXPECT_EQ(options.ImportMinIPOuts, 90);
    EXPECT_EQ(options.ImportMinAB, 50);
    EXPECT_TRUE(options.ImportSetTeamColors);
    // "0" and an empty box both turn a filter off: each gives 0, which the summary words as
    // "None".
    page.txtMinIP = "0";
    page.txtMinAB = "";
    page.chkFreeAgents = true;
    options = importOptionsFromPage(page);
    EXPECT_EQ(options.ImportMinIPOuts, 0);
    EXPECT_EQ(options.ImportMinAB, 0);
    EXPECT_TRUE(options.MakeFreeAgents);
    const ImportOptionsSummary summary = importOptionsSummary(page);
    EXPECT_EQ(summary.lblLeagueName, "Season Name: League1");
    EXPECT_EQ(summary.lblIPFilter, "Min IP Filter: None");
    EXPECT_EQ(summary.lblABFilter, "Min AB Filter: None");
    EXPECT_EQ(summary.lblColors, "Set Team Colors: Yes");
    EXPECT_EQ(summary.lblIncludeYear, "Include Year in Team Name: No");
    EXPECT_EQ(summary.lblFreeAgents, "Make Players Free Agents: Yes");
}

TEST(ImportPages, AnExistingSeasonIsFoundWhateverTheCaseOfItsName)
{
    TestDataFolder folder;
    folder.addSeason("League1", false);
    // A folder without a season database: its spelling is still taken over for the name, but
    // databaseExists stays false.
    QDir().mkpath(folder.data08() + "/Old Folder");
    auto program = folder.makeProgram();

    SeasonTarget target = CheckSeasonExists(*program, "league1");
    EXPECT_EQ(target.seasonName, "League1");
    EXPECT_TRUE(target.databaseExists);
    // Differing in dots at its end, the name is the listed season's, whose folder a disk formatted
    // FAT would give it.
    target = CheckSeasonExists(*program, "League1.");
    EXPECT_EQ(target.seasonName, "League1");
    EXPECT_TRUE(target.databaseExists);
    target = CheckSeasonExists(*program, "OLD FOLDER");
    EXPECT_EQ(target.seasonName, "Old Folder");
    EXPECT_FALSE(target.databaseExists);
    // With nothing to match, the name comes back as it was typed.
    target = CheckSeasonExists(*program, "New");
    EXPECT_EQ(target.seasonName, "New");
    EXPECT_FALSE(target.databaseExists);
}
