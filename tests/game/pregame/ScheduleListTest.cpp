// The schedule list on a small season: order by the real date, counts, marks, the tournament
// schedule, the day's grid and the played-in-order rule.
#include "game/pregame/ScheduleList.h"
#include "platform/sys/ColorContrast.h"
#include "support/GameFakes.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include "data/schema/TableSchema.h"
#include "platform/db/DbError.h"
#include "state/roster/TeamListEntry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Handed to GetSchedData as the current day, so the calendar's fallback date does not depend on
// when the test runs.
const QDate Today(2026, 6, 1);

// Gives each test its own season database and an in-memory set of saved games. Tests add rows
// through builder and call read(), which returns where the calendar starts and leaves the list and
// its counts in pregame.
class ScheduleList : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = Database::open(folder.addSeason("Replay", true));
        builder = std::make_unique<SeasonBuilder>(*db);
    }
    ScheduleStart read(bool tourneyMode = false)
    {
        return GetSchedData(pregame, *db, tourneyMode, seasonFolder, files, Today);
    }
    // Builds the path a game's save would have. Putting this key in files.files is enough to make
    // the game count as saved, without touching the disk.
    QString savedGame(qint32 gameId) { return SavedGameFile(seasonFolder.dataPath, "Replay", gameId, false); }
    std::vector<qint32> ids() const
    {
        std::vector<qint32> list;
        for (const auto& entry : pregame.ScheduleList)
            list.push_back(entry.GameID);
        return list;
    }

    // Stays above seasonFolder, whose initializer calls folder.path(): members are initialized in
    // the order they are declared.
    TestDataFolder folder;
    SeasonFolder seasonFolder{folder.path(), "Replay"};
    std::unique_ptr<Database> db;
    std::unique_ptr<SeasonBuilder> builder;
    MemoryGameFiles files;
    PreGame pregame;
};

// A tournament schedule of the older layout: the fields read, then unused fields up to 104.
void makeOlderTourneyTables(Database& db)
{
    // The season's own tables are dropped first so that their older forms can take the same names.
    db.dropTable("TourneySchedule");
    db.dropTable("TourneyTeams");
    TableDef schedule;
    schedule.name = "TourneySchedule";
    schedule.fields = {counterField("GameID"), plainField("GameDate", FieldType::Text, 10),
        longField("VisitorTeamIndex", 0), longField("HomeTeamIndex", 0), integerField("VisitorLineupNbr", 0),
        integerField("HomeLineupNbr", 0), byteField("VisitorScore", 0), byteField("HomeScore", 0),
        yesNoField("Played", false), textField("ResultsFile1", 255, ""), byteField("TourneyRound", 1),
        byteField("NbrOfRounds", 2), byteField("GamesNeededToWin", 4), byteField("SeriesNbr", 1),
        byteField("AdvanceToSeriesNbr", 3), yesNoField("GameNotNeeded", false)};
    // Sixteen fields are defined above, so this adds Unused16 to Unused103. Naming each by the
    // current count keeps the names distinct.
    while (schedule.fieldCount() < 104)
        schedule.fields.push_back(integerField(QStringLiteral("Unused%1").arg(schedule.fieldCount()), 0));
    db.createTable(schedule);
    TableDef teams;
    teams.name = "TourneyTeams";
    teams.fields = {longField("TeamIdx", 0), textField("teamID", 3)};
    // Two real fields and Unused2 to Unused72 make 73. The table stays without rows.
    while (teams.fieldCount() < 73)
        teams.fields.push_back(integerField(QStringLiteral("Unused%1").arg(teams.fieldCount()), 0));
    db.createTable(teams);
}

// Fields not set here keep their defaults, so the game is unplayed, needed and without a save
// until a test changes it.
ScheduleListEntry game(qint32 id, QDate date, qint32 visitor, qint32 home)
{
    ScheduleListEntry entry;
    entry.GameID = id;
    entry.GameDate = date;
    entry.VisitorTeamIndex = visitor;
    entry.HomeTeamIndex = home;
    return entry;
}

} // namespace

TEST_F(ScheduleList, GamesComeInTheOrderOfTheirRealDatesWithTheirCountsAndMarks)
{
    // The rows go in out of date order, and 01/02/1986 would come first if the dates were sorted
    // as plain text, so the expected list can only come from the year being taken into account.
    const auto late = builder->addScheduledGame("04/09/1985", 1, 2, {{"Played", true}, {"ResultsFile1", "g1.htm"}});
    const auto nextYear = builder->addScheduledGame("01/02/1986", 3, 4);
    const auto sameDay = builder->addScheduledGame("04/09/1985", 3, 4, {{"Played", true}, {"ResultsFile1", " "}});
    const auto firstToPlay = builder->addScheduledGame("10/01/1985", 1, 3, {{"VisitorLineupNbr", 7}});
    const auto early = builder->addScheduledGame("04/08/1985", 2, 4, {{"Played", true}});
    files.files[savedGame(firstToPlay)] = "saved";

    const ScheduleStart start = read();

    // The two games of 04/09/1985 tie on date and come in the order they were added.
    EXPECT_EQ(ids(), (std::vector<qint32>{early, late, sameDay, firstToPlay, nextYear}));
    EXPECT_EQ(pregame.ListedGameCount(), 5);
    // Three games are marked played: early, late and sameDay. The other two make up the unplayed
    // count below.
    EXPECT_EQ(pregame.ListedPlayedCount, 3);
    EXPECT_EQ(pregame.UnplayedRegularCount, 2);
    // The calendar opens on the first unplayed game, not on the first game listed, and the day
    // number follows it: 1 October 1985 is day 274.
    EXPECT_EQ(start.calendarDate, QDate(1985, 10, 1));
    EXPECT_EQ(start.FirstUnplayedDateText, "10/01/1985");
    EXPECT_TRUE(start.gameLeftToPlay);
    EXPECT_EQ(pregame.GameDayNbr, QDate(1985, 10, 1).dayOfYear());
    const auto& played = pregame.ScheduleList[1];
    // The bare file name stored in the row becomes a file URL into the season's results folder.
    EXPECT_TRUE(played.ResultsLink.startsWith("file:///"));
    EXPECT_TRUE(played.ResultsLink.endsWith("/DATA08/Replay/Game Results/g1.htm")) << played.ResultsLink.toStdString();
    EXPECT_EQ(pregame.ScheduleList[2].ResultsLink, "") << "a single blank names no file";
    EXPECT_TRUE(pregame.ScheduleList[3].SavedGameExists);
    EXPECT_EQ(pregame.ScheduleList[3].VisitorLineupNbr, 7);
    EXPECT_FALSE(pregame.ScheduleList[0].SavedGameExists);
    EXPECT_TRUE(pregame.ScheduleInDateOrder);

    // A date typed by hand as m/d/yyyy is read, but ordered by its text: after 04/08/1985.
    const auto typed = builder->addScheduledGame("4/7/1985", 2, 3);
    // Reading again rebuilds the list in the same pregame. The typed game is the earliest by date
    // but lands last, even behind January 1986.
    read();
    EXPECT_EQ(ids(), (std::vector<qint32>{early, late, sameDay, firstToPlay, nextYear, typed}));
    // The flag tells callers that list order and date order no longer agree, so they cannot take
    // the first entry for the earliest game.
    EXPECT_FALSE(pregame.ScheduleInDateOrder);
}

// The list reads only the fields it shows; a schedule lacking one is refused where the game reads
// it, and one without games is not.
TEST_F(ScheduleList, AScheduleLackingAFieldTheListReadsIsRefusedOnlyByAGame)
{
    db->execute("ALTER TABLE Schedule DROP COLUMN ResultsFile1");
    // The schedule is still empty, so no row is there from which the dropped field would be read.
    EXPECT_NO_THROW(read());
    builder->addScheduledGame("04/09/1985", 1, 2);
    // Caught by hand, not with EXPECT_THROW, because the error's code and the field named in its
    // message are checked as well.
    try {
        read();
        ADD_FAILURE() << "a game without its results file was listed";
    } catch (const DbError& error) {
        EXPECT_EQ(error.code(), DbErrorCode::FieldNotFound);
        EXPECT_TRUE(error.message().contains("ResultsFile1")) << error.message().toStdString();
    }
}

TEST_F(ScheduleList, NoGameLeftToPlayPutsTheCalendarOnTheLastGameOrToday)
{
    builder->addScheduledGame("04/09/1985", 1, 2, {{"Played", true}});
    // Leaves three stale entries in the list. The read of an empty schedule must clear them, which
    // the count of 0 below confirms.
    pregame.ScheduleList.resize(3);
    db->execute("DELETE FROM Schedule");
    ScheduleStart start = read();
    // With no game at all there is no date to take from the schedule, so the day passed in is
    // used.
    EXPECT_EQ(start.calendarDate, Today);
    EXPECT_FALSE(start.gameLeftToPlay);
    EXPECT_EQ(pregame.ListedGameCount(), 0);

    builder->addScheduledGame("04/09/1985", 1, 2, {{"Played", true}});
    builder->addScheduledGame("04/12/1985", 1, 2, {{"Played", true}});
    start = read();
    // With games on the schedule but all of them played, the calendar goes to the last one, 12
    // April, and not to Today.
    EXPECT_EQ(start.calendarDate, QDate(1985, 4, 12));
    EXPECT_FALSE(start.gameLeftToPlay);
    EXPECT_EQ(start.FirstUnplayedDateText, "");
}

TEST_F(ScheduleList, TheTournamentScheduleSkipsUnknownTeamsAndGamesNotNeeded)
{
    makeOlderTourneyTables(*db);
    // Inserts one schedule row from the three fixed fields plus the extra ones given, with one
    // question mark for each name so that names, marks and values stay in step. A field left out
    // takes its table default, such as 3 for AdvanceToSeriesNbr. An extra must not repeat a fixed
    // field, or its column would be named twice.
    auto add = [&](const char* date, int visitor, int home, const Fields& fields) {
        Fields row{{"GameDate", date}, {"VisitorTeamIndex", visitor}, {"HomeTeamIndex", home}};
        row.insert(row.end(), fields.begin(), fields.end());
        QStringList names, marks;
        Params values;
        for (const auto& [name, value] : row) {
            names << name;
            marks << "?";
            values.push_back(value);
        }
        db->execute("INSERT INTO TourneySchedule (" + names.join(",") + ") VALUES (" + marks.join(",") + ")", values);
    };
    // The four rows cover a played game not needed, an unplayed one not needed, one whose visitors
    // have index 0, and an ordinary unplayed game.
    add("10/01/1985", 1, 2, {{"Played", true}, {"GameNotNeeded", true}});
    add("10/02/1985", 1, 2, {{"GameNotNeeded", true}});
    add("10/03/1985", 0, 2, {});
    add("10/04/1985", 1, 2, {});

    const ScheduleStart start = read(true);
    // Reading in tournament mode brings the older tables up to date: two fields are added to the
    // 104 of the schedule and eight to the 73 of the teams.
    EXPECT_EQ(db->fieldCount("TourneySchedule"), 106);
    EXPECT_EQ(db->fieldCount("TourneyTeams"), 81);
    // Only the index of 0 is left out. Teams 1 and 2 are listed although TourneyTeams was created
    // empty, and games not needed stay in this list; it is the day's grid that skips them.
    EXPECT_EQ(pregame.ListedGameCount(), 3) << "the game of an unknown team is not listed";
    EXPECT_EQ(pregame.ListedPlayedCount, 1);
    // The game of 10/04 is still unplayed, but tournament games do not enter the regular count.
    EXPECT_EQ(pregame.UnplayedRegularCount, 0);
    EXPECT_EQ(start.calendarDate, QDate(1985, 10, 4)) << "a game not needed is never the first to play";
    // Entry 2 is the game of 10/04, since the row of 10/03 was skipped.
    EXPECT_EQ(pregame.ScheduleList[2].AdvanceToSeriesNbrL, 0) << "an appended field reads as 0";
    EXPECT_EQ(pregame.ScheduleList[2].AdvanceToSeriesNbr, 3);

    // A second read finds the fields already there and must not append them again.
    read(true);
    EXPECT_EQ(db->fieldCount("TourneySchedule"), 106);
    EXPECT_EQ(db->fieldCount("TourneyTeams"), 81);
}

// Club names that contain %1 or %2 would be altered if a name were put into a text and arg() then
// called on the result, since arg() replaces such markers wherever they stand.
TEST(ScheduledDay, ClubNamesAreShownAsTheyAre)
{
    const QDate day(1985, 5, 1);
    // The last two numbers of each entry are the wins and losses the grid shows, so 3 and 2 become
    // "(3-2)".
    const std::vector<TeamListEntry> teams
        = {{1, 1, "AAA", 0, "The %2 Club", "A", 3, 2}, {1, 2, "BBB", 0, "Nine %1", "B", 1, 4}};
    PreGame pregame;
    pregame.ScheduleList.push_back(game(1, day, 1, 2));
    auto played = game(2, day, 2, 1);
    played.Played = true;
    played.VisitorScore = 5;
    played.HomeScore = 3;
    pregame.ScheduleList.push_back(played);
    GridModel grid;
    ListScheduledGames(grid, pregame, day, false, teams);
    // An unplayed game shows the record after a blank. A played one shows the runs directly after
    // the name, as in row 2, where the clubs have also changed sides.
    EXPECT_EQ(grid.text(1, 2), "The %2 Club (3-2)");
    EXPECT_EQ(grid.text(1, 5), "Nine %1 (1-4)");
    EXPECT_EQ(grid.text(2, 2), "Nine %1(5)");
    EXPECT_EQ(grid.text(2, 5), "The %2 Club(3)");
}

TEST(ScheduledDay, TheGridListsTheDaysGamesWithRecordsScoresAndMarks)
{
    const QDate day(1985, 5, 1);
    const std::vector<TeamListEntry> teams
        = {{1, 1, "AAA", 0, "Anchors", "A", 3, 2}, {1, 2, "BBB", 0, "Bisons", "B", 1, 4}};
    PreGame pregame;
    // This game and the last one lie a day to either side, so a listing that ignored the date
    // would move the rows checked below.
    pregame.ScheduleList.push_back(game(1, day.addDays(-1), 1, 2));
    auto played = game(2, day, 1, 2);
    played.Played = true;
    played.VisitorScore = 5;
    played.HomeScore = 3;
    played.SavedGameExists = true; // a file left over
    pregame.ScheduleList.push_back(played);
    auto saved = game(3, day, 2, 1);
    saved.SavedGameExists = true;
    saved.HomeLineupNbr = 12;
    pregame.ScheduleList.push_back(saved);
    pregame.ScheduleList.push_back(game(4, day.addDays(1), 1, 2));

    GridModel grid;
    ListScheduledGames(grid, pregame, day, false, teams);
    // Thirteen rows are the least the grid has, even for two games; it grows only past ten.
    EXPECT_EQ(grid.rows(), 13);
    EXPECT_EQ(grid.cols(), 10);
    EXPECT_EQ(grid.text(0, 2), "Visitors");
    EXPECT_EQ(grid.colWidth(2), 2700);
    EXPECT_EQ(grid.colWidth(7), 1);
    // The played row has 0 in columns 0 and 3, where an unplayed game has its team indexes. Column
    // 7 carries the game's ID and column 9 the saved-game mark, which a played game keeps when its
    // file is still there.
    const QStringList playedRow = {"0", "0", "Anchors(5)", "0", "0", "Bisons(3)", "05/01/1985", "2", "", "Y"};
    const QStringList savedRow = {"2", "0", "Bisons (1-4)", "1", "12", "Anchors (3-2)", "05/01/1985", "3", "", "Y"};
    for (int col = 0; col < 10; ++col) {
        EXPECT_EQ(grid.text(1, col), playedRow[col]) << "column " << col;
        EXPECT_EQ(grid.text(2, col), savedRow[col]) << "column " << col;
    }
    // The names of a played game have their own colour, different from those of an unplayed one.
    EXPECT_EQ(grid.cellForeColor(1, 2), 0xFFFF80u);
    EXPECT_EQ(grid.cellForeColor(2, 5), 0xFFFFFFu);
    // Both name colours and the grid's default text colour must stand out from the background by a
    // ratio of at least 4.
    for (std::uint32_t text : {*grid.cellForeColor(1, 2), *grid.cellForeColor(2, 5), grid.foreColor()})
        EXPECT_GE(contrastRatio(text, grid.backColor()), 4.0) << std::hex << text << " reads on the grid";
    EXPECT_EQ(grid.text(3, 2), "");
    EXPECT_TRUE(pregame.HasSavedGames) << "only the unplayed game's file counts";

    // Removes game 3, the only unplayed one with a save. The played game's leftover file stays in
    // the list, so this shows that the flag is worked out anew at each listing and is not merely
    // left set.
    pregame.ScheduleList.erase(pregame.ScheduleList.begin() + 2);
    ListScheduledGames(grid, pregame, day, false, teams);
    EXPECT_FALSE(pregame.HasSavedGames);

    // A day without games puts the notice in both team columns of row 1 and must clear what the
    // earlier listing left in the other cells.
    ListScheduledGames(grid, pregame, day.addDays(5), false, teams);
    EXPECT_EQ(grid.text(1, 2), "None scheduled");
    EXPECT_EQ(grid.text(1, 5), "None scheduled");
    EXPECT_EQ(grid.text(1, 0), "");
}

// After a game of a run: the grid ends as a new listing would, and a view hears only of the cells
// that changed.
TEST(ScheduledDay, RelistingSetsOnlyTheChangedCellsAndRefusesADayThatNoLongerFits)
{
    const QDate day(1985, 5, 1);
    std::vector<TeamListEntry> teams = {{1, 1, "AAA", 0, "Anchors", "A", 3, 2}, {1, 2, "BBB", 0, "Bisons", "B", 1, 4},
        {1, 3, "CCC", 0, "Comets", "C", 2, 2}};
    PreGame pregame;
    pregame.ScheduleList = {game(1, day, 1, 2), game(2, day, 3, 1)};
    GridModel grid;
    ListScheduledGames(grid, pregame, day, false, teams);

    auto& first = pregame.ScheduleList[0];
    first.Played = -1;
    first.VisitorScore = 4;
    first.HomeScore = 2;
    // The records are changed along with the score, as after a real game. Anchors also play in
    // game 2, so their new 4-2 has to appear there.
    teams[0].W = 4; // the winner's record, shown on the other game
    teams[1].L = 5;
    std::vector<std::pair<int, int>> changed;
    // Notes only the first cell of each signal, which is enough while the grid reports its changes
    // cell by cell.
    QObject::connect(&grid, &QAbstractItemModel::dataChanged,
        [&](const QModelIndex& at, const QModelIndex&) { changed.emplace_back(at.row(), at.column()); });
    // A reset would make a view redraw everything. It is noted as a cell that cannot exist, so a
    // relisting done through a reset fails the comparison below.
    QObject::connect(&grid, &QAbstractItemModel::modelReset, [&] { changed.emplace_back(-1, -1); });
    ASSERT_TRUE(RelistScheduledGames(grid, pregame, day, false, teams));

    // A grid listed from nothing is the measure: the relisted one must match it in text and colour
    // in every cell.
    GridModel fresh;
    ListScheduledGames(fresh, pregame, day, false, teams);
    for (int row = 0; row < fresh.rows(); ++row)
        for (int col = 0; col < fresh.cols(); ++col) {
            EXPECT_EQ(grid.text(row, col), fresh.text(row, col)) << row << "," << col;
            EXPECT_EQ(grid.cellForeColor(row, col), fresh.cellForeColor(row, col)) << row << "," << col;
        }
    // One cell may signal twice, once for its text and once for its colour. Sorting and dropping
    // repeats leaves each cell once, in the order of the expected list.
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    // The played game's hidden team columns (its lineups were 0 already), both names (text and
    // colour), and the record of the team that played it in the other game.
    const std::vector<std::pair<int, int>> expected = {{1, 0}, {1, 2}, {1, 3}, {1, 5}, {2, 5}};
    // Game 1 changes from "Anchors (3-2)" to "Anchors(4)" and from "Bisons (1-4)" to "Bisons(2)",
    // and its team columns go from 1 and 2 to 0. In game 2 only the home record changes, from 3-2
    // to 4-2. The fifth loss of Bisons shows nowhere, because their only game now shows runs.
    EXPECT_EQ(changed, expected);

    const auto shown = grid.text(2, 2);
    // Nine more games on top of the two make eleven, one more than the grid has room for without
    // growing.
    for (int extra = 3; extra <= 11; ++extra)
        pregame.ScheduleList.push_back(game(extra, day, 2, 3));
    EXPECT_FALSE(RelistScheduledGames(grid, pregame, day, false, teams)) << "eleven games need another row";
    EXPECT_EQ(grid.text(2, 2), shown) << "a grid that cannot be brought up to date is left as it was";
}

TEST(ScheduledDay, TheGridGrowsPastTenGamesAndSkipsGamesNotNeeded)
{
    const QDate day(1985, 10, 5);
    // Ten games still fit the smallest grid, and each one beyond adds a row: 13, 14 and 15 rows.
    for (int games : {10, 11, 12}) {
        PreGame pregame;
        for (int k = 1; k <= games; ++k)
            pregame.ScheduleList.push_back(game(k, day, 1, 2));
        auto notNeeded = game(99, day, 1, 2);
        notNeeded.GameNotNeeded = true;
        pregame.ScheduleList.push_back(notNeeded);
        GridModel grid;
        // The tournament layout has 17 columns instead of 10. The list of teams is empty, so the
        // listing must also cope with indexes it finds no club for.
        ListScheduledGames(grid, pregame, day, true, {});
        EXPECT_EQ(grid.rows(), 13 + std::max(0, games - 10)) << games << " games";
        EXPECT_EQ(grid.cols(), 17);
        // Games fill the rows from 1 upwards, so the last one stands in the row of its own number
        // with its ID in column 7.
        EXPECT_EQ(grid.text(games, 7), QString::number(games));
        EXPECT_EQ(grid.text(games + 1, 7), "") << "the game not needed is not listed";
    }
}

TEST(ScheduledDay, ATeamPlaysItsGamesInDateOrder)
{
    const QDate day(1985, 5, 10);
    // Game 1 is the only needed game before the day under test, so clubs 5 and 6 are the only ones
    // that can be held back. Games 2 and 3 share a day and club 2.
    std::vector<ScheduleListEntry> schedule = {game(1, day.addDays(-2), 5, 6), game(2, day, 1, 2), game(3, day, 2, 3)};
    auto notNeeded = game(4, day.addDays(-1), 7, 8);
    notNeeded.GameNotNeeded = true;
    schedule.push_back(notNeeded);
    // Each case asks whether two clubs may meet on a date. The pairs need not be on the schedule
    // themselves: 5-9 and 9-6 each hold one club with an earlier game, which shows that either
    // side alone is enough to block.
    const struct {
        int visitor, home;
        QDate date;
        bool mayPlay;
    } cases[] = {
        {5, 9, day, false}, // the visitors' earlier game is unplayed
        {9, 6, day, false}, // so is the home team's
        {2, 3, day, true}, // games of one day never block each other
        {3, 1, day.addDays(-2), true}, // nothing earlier than the first day
        {7, 8, day, true}, // a game not needed blocks nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckGamesInOrder(schedule, c.visitor, c.home, c.date), c.mayPlay) << c.visitor << "-" << c.home;
    // Once game 1 is played, the pair refused in the first case is allowed, so it was the unplayed
    // game that blocked and not its date alone.
    schedule[0].Played = true;
    EXPECT_TRUE(CheckGamesInOrder(schedule, 5, 9, day));
}
