// The leader lists and boards on a small league: players just above and below the minimums,
// ties at the cut, a traded player with his combined row.
#include "reports/leaders/LeaderBoards.h"

#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Positions of the boards inside LeaderLists, for just those boards that these tests read. The two
// enums are unscoped so that a name can serve directly as an index, and they reuse numbers: Hits
// and Wins are both 0. A name therefore makes sense only on lists that were loaded for its own
// kind.
enum Batting { Hits = 0, HR = 3, Average = 5, StolenBases = 10, Walks = 11 };
enum Pitching { Wins = 0, WLPct = 1, ERA = 2, Innings = 6, Saves = 9 };

// "name team value" per entry, for readable failures.
QStringList shown(const LeaderList& list)
{
    QStringList rows;
    // The three texts go in with one call of arg, so a percent sign in a name is not taken for a
    // marker of a later text. The number then fills the marker that is left, which gives "Just
    // Above AAA 2 lg1".
    for (const LeaderEntry& entry : list)
        rows << QStringLiteral("%1 %2 %3 lg%4").arg(entry.playerName, entry.teamID, entry.statText).arg(entry.lgIdx);
    return rows;
}

// GoogleTest makes a new fixture for each test, so players added in one test never reach the lists
// of another. AAA stands in league 1 and BBB in league 2, which lets the lg number in the shown
// text tell where an entry's league came from.
class LeaderLists_ : public ::testing::Test {
protected:
    LeaderLists_()
        : db(Database::open(folder.addSeason(QStringLiteral("Leaders"), true)))
        , season(*db)
    {
        season.addTeam("AAA", "Alpha Aces", {{"lgIdx", 1}});
        season.addTeam("BBB", "Beta Bears", {{"lgIdx", 2}});
    }

    // The order of these three fields matters: the database is opened in a season that the folder
    // adds, and the builder is given the open database. They are built from top to bottom and
    // destroyed in reverse.
    TestDataFolder folder;
    std::unique_ptr<Database> db;
    SeasonBuilder season;
};

} // namespace

// Reads what loadLeaders returns before any board is cut, so both rows of Traded Man are still in
// the lists. Men with equal figures keep the order in which they were added, as the three with 2
// home runs show.
TEST_F(LeaderLists_, BattingListsKeepQualifiersInStoredOrderForTies)
{
    // Ten plate appearances qualify.
    season.addBatter(
        "AAA", "Just Above", {{"lgIdx", 1}, {"AB", 8}, {"BB", 1}, {"HBP", 1}, {"H", 3}, {"HR", 2}, {"Avg", 0.375}});
    // 8 + 1 + 0 makes 9 plate appearances, one too few, so his .500 must stay off the averages.
    // The lists of counts have no such minimum, and he keeps his place on HR and Walks.
    season.addBatter(
        "AAA", "Just Below", {{"lgIdx", 1}, {"AB", 8}, {"BB", 1}, {"HBP", 0}, {"H", 4}, {"HR", 2}, {"Avg", 0.5}});
    // His 30 plate appearances are enough, but an average of 0 is left out all the same, and so
    // are counts of 0.
    season.addBatter("BBB", "No Hits", {{"lgIdx", 2}, {"AB", 30}, {"BB", 0}, {"HBP", 0}, {"Avg", 0.0}});
    // He would lead both HR and Average if NoLongerWithTeam did not take him out of the lists.
    season.addBatter("BBB", "Gone Slugger",
        {{"lgIdx", 2}, {"AB", 40}, {"H", 20}, {"HR", 9}, {"Avg", 0.5}, {"NoLongerWithTeam", true}});
    season.addBatter("BBB", "Traded Man", {{"lgIdx", 2}, {"AB", 20}, {"H", 5}, {"HR", 1}, {"Avg", 0.25}});
    // Team 998 holds the combined rows, which are shown under their ActualTeamID. This row is
    // stored with lgIdx 1 but expected as lg2, because the league is that of the club BBB.
    season.addBatter(
        "998", "Traded Man", {{"lgIdx", 1}, {"ActualTeamID", "BBB"}, {"AB", 40}, {"H", 12}, {"HR", 2}, {"Avg", 0.3}});
    // No team is called f/a, so here the row's own lgIdx of 1 stands. His 12 at-bats alone pass
    // the minimum of 10.
    season.addBatter(
        "998", "Released Man", {{"lgIdx", 1}, {"ActualTeamID", "f/a"}, {"AB", 12}, {"H", 1}, {"Avg", 0.083}});

    const LeaderLists lists = loadLeaders(*db, Source::Season, LeaderKind::Batting, {.plateAppearances = 10});

    EXPECT_EQ(shown(lists[HR]),
        QStringList({"Just Above AAA 2 lg1", "Just Below AAA 2 lg1", "Traded Man BBB 2 lg2", "Traded Man BBB 1 lg2"}));
    EXPECT_EQ(shown(lists[Average]),
        QStringList({"Just Above AAA .375 lg1", "Traded Man BBB .300 lg2", "Traded Man BBB .250 lg2",
            "Released Man f/a .083 lg1"}));
    EXPECT_EQ(shown(lists[Walks]), QStringList({"Just Above AAA 1 lg1", "Just Below AAA 1 lg1"}));
    // The five are the two Aces, both rows of Traded Man, and Released Man with his single hit.
    EXPECT_EQ(lists[Hits].size(), 5u);

    // With the minimum at 0 (no games yet) every batter with a rate that is not 0 qualifies.
    const LeaderLists early = loadLeaders(*db, Source::Season, LeaderKind::Batting, {});
    EXPECT_EQ(early[Average].front().playerName, "Just Below");
}

// The lists are made by hand and go straight into cutBoards, so the outcome depends on nothing in
// the fixture's database.
TEST_F(LeaderLists_, BoardsCutByLeagueAndLengthAndSkipARepeatedName)
{
    // Each entry has the same figure, as cutBoards takes the order it is given and does not sort.
    // The last argument marks a combined row, the kind that can be passed over as a repeat.
    const auto entry = [](const char* name, int lgIdx, const char* team = "AAA", bool combined = false) {
        return LeaderEntry{name, team, "1", lgIdx, {}, combined};
    };
    LeaderLists lists;
    // Bob's own row and his combined row.
    lists[HR] = {entry("Ann", 1), entry("Bob", 2), entry("Bob", 2, "AAA", true), entry("Cid", 1), entry("Dan", 1),
        entry("Eve", 1)};
    // Ann's two rows are kept apart by Bob. With all leagues both stay, since a repeat is looked
    // for only in the row just before.
    lists[Average] = {entry("Ann", 1), entry("Bob", 2), entry("Ann", 1, "AAA", true)};
    // Two players of one name on two clubs, next to each other: both lead; the second's combined
    // row repeats him.
    lists[Walks] = {entry("Al Gray", 1), entry("Al Gray", 1, "CCC"), entry("Al Gray", 1, "CCC", true)};

    const auto names = [](const LeaderList& board) {
        QStringList list;
        for (const LeaderEntry& e : board)
            list << e.playerName;
        return list;
    };
    // League 0 stands for all leagues, and rows is the greatest length of a board, with AllLeaders
    // for no limit.
    struct Case {
        int league;
        int rows;
        QStringList hr;
        QStringList average;
        QStringList walks;
    };
    // In the first case HR passes over Bob's combined row and still reaches Cid, so a skipped row
    // does not use up one of the 3 places. In the third, Average gives Ann once: the league has to
    // be cut before repeats are looked for, because only then do her rows meet.
    const Case cases[] = {
        {0, 3, {"Ann", "Bob", "Cid"}, {"Ann", "Bob", "Ann"}, {"Al Gray", "Al Gray"}},
        {0, AllLeaders, {"Ann", "Bob", "Cid", "Dan", "Eve"}, {"Ann", "Bob", "Ann"}, {"Al Gray", "Al Gray"}},
        {1, 3, {"Ann", "Cid", "Dan"}, {"Ann"}, {"Al Gray", "Al Gray"}}, // Ann twice in a row once Bob is out
        {2, 3, {"Bob"}, {"Bob"}, {}},
        {3, 3, {}, {}, {}},
    };
    for (const Case& c : cases) {
        const LeaderLists boards = cutBoards(lists, c.league, c.rows);
        // Both sides are joined to one standard string so that a failure prints the names.
        EXPECT_EQ(names(boards[HR]).join(", ").toStdString(), c.hr.join(", ").toStdString())
            << c.league << " " << c.rows;
        EXPECT_EQ(names(boards[Average]).join(", ").toStdString(), c.average.join(", ").toStdString())
            << c.league << " " << c.rows;
        EXPECT_EQ(names(boards[Walks]).join(", ").toStdString(), c.walks.join(", ").toStdString())
            << c.league << " " << c.rows;
        EXPECT_TRUE(boards[Hits].empty());
    }
}

// Rows with a LahmanPlayerID are told apart by it. The two men named Brian Hunter share name and
// figure but not the ID, so neither is a repeat of the other.
TEST_F(LeaderLists_, TwoMenOfOneNameStandOneAfterTheOtherAndOneMansTwoRowsOnce)
{
    season.addBatter("AAA", "Brian Hunter", {{"lgIdx", 1}, {"LahmanPlayerID", "huntebr01"}, {"SB", 20}});
    season.addBatter("BBB", "Brian Hunter", {{"lgIdx", 2}, {"LahmanPlayerID", "huntebr02"}, {"SB", 20}});
    const qint32 traded
        = season.addBatter("BBB", "Traded Man", {{"lgIdx", 2}, {"LahmanPlayerID", "tradema01"}, {"SB", 9}});
    const qint32 combined = season.addBatter(
        "998", "Traded Man", {{"lgIdx", 2}, {"ActualTeamID", "BBB"}, {"LahmanPlayerID", "tradema01"}, {"SB", 8}});
    // The combined row's ID is known only after that row is added, so the traded row is linked to
    // it afterwards. With 9 and 8 steals the two rows stand next to each other, and the board
    // keeps the first of them, the 9.
    db->execute("UPDATE ZOLTBatters SET CombinedPlayerID = ? WHERE playerID = ?", {combined, traded});
    season.addBatter("AAA", "Hand Made", {{"lgIdx", 1}, {"SB", 5}});
    season.addBatter("BBB", "Hand Made", {{"lgIdx", 2}, {"SB", 4}});

    const LeaderLists lists = loadLeaders(*db, Source::Season, LeaderKind::Batting, {});
    EXPECT_EQ(shown(cutBoards(lists, 0, AllLeaders)[StolenBases]),
        QStringList({"Brian Hunter AAA 20 lg1", "Brian Hunter BBB 20 lg2", "Traded Man BBB 9 lg2",
            "Hand Made AAA 5 lg1", "Hand Made BBB 4 lg2"}))
        << "rows without a Lahman ID are told by their names and teams";
}

// The same ID, name and figure do not make a repeat when neither row is a combined one: each shows
// what he did for another club.
TEST_F(LeaderLists_, OneMansRowsForTwoClubsBothStandWithTheSameFigure)
{
    // A pitcher traded in the year the season was imported from has a row with each club.
    season.addPitcher("CLE", "Bert Blyleven", {{"lgIdx", 1}, {"LahmanPlayerID", "blylebe01"}, {"W", 9}});
    season.addPitcher("MIN", "Bert Blyleven", {{"lgIdx", 1}, {"LahmanPlayerID", "blylebe01"}, {"W", 9}});
    season.addPitcher("MIN", "Other Man", {{"lgIdx", 1}, {"LahmanPlayerID", "otherma01"}, {"W", 8}});

    const LeaderLists lists = loadLeaders(*db, Source::Season, LeaderKind::Pitching, {});
    // The list has exactly three entries, so a limit of 3 and no limit must give the same board. A
    // wrongly dropped row would show in both.
    for (int rows : {3, AllLeaders})
        EXPECT_EQ(shown(cutBoards(lists, 1, rows)[Wins]).join(", ").toStdString(),
            "Bert Blyleven CLE 9 lg1, Bert Blyleven MIN 9 lg1, Other Man MIN 8 lg1")
            << rows;
}

TEST_F(LeaderLists_, OneMansTwoRowsForOneClubBothStandAndHisCombinedRowRepeatsNone)
{
    // A pitcher who starts and relieves has a row for each, and a trade makes him a combined row.
    season.addPitcher("AAA", "Jason Dickson", {{"lgIdx", 1}, {"LahmanPlayerID", "dicksja01"}, {"W", 4}, {"SV", 2}});
    // Only pitcherType sets this row apart from the one above. Club, name, ID, wins and saves are
    // all equal, and still both must stand.
    season.addPitcher("AAA", "Jason Dickson",
        {{"lgIdx", 1}, {"LahmanPlayerID", "dicksja01"}, {"pitcherType", "R"}, {"W", 4}, {"SV", 2}});
    const qint32 traded
        = season.addPitcher("BBB", "Traded Man", {{"lgIdx", 2}, {"LahmanPlayerID", "tradema01"}, {"W", 3}, {"SV", 1}});
    const qint32 combined = season.addPitcher("998", "Traded Man",
        {{"lgIdx", 1}, {"ActualTeamID", "BBB"}, {"LahmanPlayerID", "tradema01"}, {"W", 3}, {"SV", 1}});
    db->execute("UPDATE ZOLTPitchers SET CombinedPlayerID = ? WHERE playerID = ?", {combined, traded});

    const LeaderLists boards = cutBoards(loadLeaders(*db, Source::Season, LeaderKind::Pitching, {}), 0, AllLeaders);
    EXPECT_EQ(shown(boards[Wins]).join(", ").toStdString(),
        "Jason Dickson AAA 4 lg1, Jason Dickson AAA 4 lg1, Traded Man BBB 3 lg2");
    EXPECT_EQ(shown(boards[Saves]).join(", ").toStdString(),
        "Jason Dickson AAA 2 lg1, Jason Dickson AAA 2 lg1, Traded Man BBB 1 lg2");
}

TEST_F(LeaderLists_, AMansRowForTheClubThatHisCombinedRowDoesNotHoldStandsBesideIt)
{
    // A trade joined him to his row already on the club: his combined row holds his old club's
    // row and the traded one, not the row that was there.
    season.addBatter("BBB", "Joined Man", {{"lgIdx", 2}, {"LahmanPlayerID", "joinema01"}, {"H", 30}, {"HR", 5}});
    const qint32 combined = season.addBatter("998", "Joined Man",
        {{"lgIdx", 2}, {"ActualTeamID", "BBB"}, {"LahmanPlayerID", "joinema01"}, {"H", 30}, {"HR", 4}});
    // It is added after the combined row, so the link can be given at once. It also comes second
    // when the two tie on 4 home runs.
    season.addBatter("BBB", "Joined Man",
        {{"lgIdx", 2}, {"LahmanPlayerID", "joinema01"}, {"CombinedPlayerID", combined}, {"H", 1}, {"HR", 4}});

    const LeaderLists boards = cutBoards(loadLeaders(*db, Source::Season, LeaderKind::Batting, {}), 0, AllLeaders);
    // The traded row that his combined row holds is passed over next to it, as ever.
    EXPECT_EQ(shown(boards[Hits]).join(", ").toStdString(), "Joined Man BBB 30 lg2, Joined Man BBB 30 lg2");
    // In order the rows have 5, 4 and 4 home runs. The last is the traded row, which follows the
    // combined row that holds it and is dropped.
    EXPECT_EQ(shown(boards[HR]).join(", ").toStdString(), "Joined Man BBB 5 lg2, Joined Man BBB 4 lg2");
}

TEST_F(LeaderLists_, PitchingListsRankErasLowestFirstAndTestOutsAndDecisions)
{
    // Minimums: 30 outs, 3 decisions.
    season.addPitcher(
        "AAA", "Exactly Enough", {{"lgIdx", 1}, {"W", 2}, {"L", 1}, {"Pct", 0.6667}, {"IPOuts", 30}, {"ERA", 2.45}});
    // 29 outs keep his 1.00 off the ERA board, while his 5 decisions put his 1.000 at the top of
    // W-L Pct. Each rate is tested against its own minimum.
    season.addPitcher(
        "AAA", "One Out Short", {{"lgIdx", 1}, {"W", 5}, {"L", 0}, {"Pct", 1.0}, {"IPOuts", 29}, {"ERA", 1.0}});
    // A winning percentage of 0 does count, unlike a batting average of 0: 0 + 3 decisions meet
    // the minimum and he is shown with .000.
    season.addPitcher(
        "BBB", "Winless", {{"lgIdx", 2}, {"W", 0}, {"L", 3}, {"Pct", 0.0}, {"IPOuts", 100}, {"ERA", 10.5}});
    // Value() stores a null. His 3 decisions would be enough for W-L Pct, so it is the missing
    // rate that keeps him off that board.
    season.addPitcher(
        "BBB", "No Rate", {{"lgIdx", 2}, {"W", 3}, {"L", 0}, {"Pct", Value()}, {"IPOuts", 2}, {"ERA", Value()}});

    const LeaderLists lists = loadLeaders(*db, Source::Season, LeaderKind::Pitching, {.outs = 30, .decisions = 3});

    EXPECT_EQ(shown(lists[ERA]), QStringList({"Exactly Enough AAA 2.45 lg1", "Winless BBB 10.50 lg2"}));
    EXPECT_EQ(shown(lists[WLPct]),
        QStringList({"One Out Short AAA 1.000 lg1", "Exactly Enough AAA .667 lg1", "Winless BBB .000 lg2"}));
    EXPECT_EQ(
        shown(lists[Wins]), QStringList({"One Out Short AAA 5 lg1", "No Rate BBB 3 lg2", "Exactly Enough AAA 2 lg1"}));
    // The digit after the point counts outs, not tenths: 100 outs are 33 innings and 1 out, 29 are
    // 9.2 and 2 are 0.2. A whole number such as 10 has no point.
    EXPECT_EQ(shown(lists[Innings]),
        QStringList(
            {"Winless BBB 33.1 lg2", "Exactly Enough AAA 10 lg1", "One Out Short AAA 9.2 lg1", "No Rate BBB 0.2 lg2"}));
}

TEST_F(LeaderLists_, TournamentReadsOnlyItsOwnTables)
{
    season.addBatter("AAA", "Season Star", {{"lgIdx", 1}, {"HR", 30}});
    season.makeTournament({"AAA"});
    // The row can be found by name only because the batter was added before makeTournament. Its 1
    // against the season's 30 shows which table each load has read.
    season.update("TourneyBatters", "playerName", "Season Star", {{"HR", 1}});

    EXPECT_EQ(loadLeaders(*db, Source::Tournament, LeaderKind::Batting, {})[HR].front().statText, "1");
    EXPECT_EQ(loadLeaders(*db, Source::Season, LeaderKind::Batting, {})[HR].front().statText, "30");
}
