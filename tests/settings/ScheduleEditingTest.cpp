// Schedule rows in date order, games added on consecutive days, the day grid and the report.
#include "ScheduleRig.h"
#include "data/roster/RosterLoading.h"
#include "platform/ui/GridModel.h"
#include "settings/schedule/ScheduleDay.h"
#include "settings/schedule/ScheduleReport.h"
#include "settings/schedule/ScheduleRows.h"

#include <gtest/gtest.h>

// Month and day may be written with one digit or two, and a text that names no real day gives an
// invalid date.
TEST(ScheduleDates, TextAndDate)
{
    EXPECT_EQ(scheduleDateText(QDate(1985, 4, 8)), "04/08/1985");
    EXPECT_EQ(scheduleDate("04/08/1985"), QDate(1985, 4, 8));
    EXPECT_EQ(scheduleDate("4/8/1985"), QDate(1985, 4, 8));
    EXPECT_FALSE(scheduleDate("13/08/1985").isValid());
    EXPECT_FALSE(scheduleDate("").isValid());
    // The written form read by hand, any other as the general parser reads it.
    for (const char* text : {"02/29/1984", "02/29/1985", "00/10/1985", "04/31/1985", "12/31/0999", "04/08/0000",
             " 4/08/1985", "04/08/1985 ", "04-08-1985", "4/08/1985", "04/8/1985", "0a/08/1985"}) {
        const QString trimmed = QString::fromLatin1(text).trimmed();
        // The expected value comes from Qt's own parser, first with two-digit fields and then with
        // the looser form. Two invalid dates compare equal, so the refused texts pass through the
        // same check as the accepted ones: 02/29/1984 is a day, 02/29/1985 is not.
        QDate parsed = QDate::fromString(trimmed, QStringLiteral("MM/dd/yyyy"));
        if (!parsed.isValid())
            parsed = QDate::fromString(trimmed, QStringLiteral("M/d/yyyy"));
        EXPECT_EQ(scheduleDate(QString::fromLatin1(text)), parsed) << text;
    }
}

// The count includes the first day: 7 games from December 30 end on January 5. The team indexes 1
// and 2 are mere fillers, as only the dates are looked at.
TEST(ConsecutiveGames, RunAcrossMonthAndYearEnds)
{
    const auto dates = [](QDate first, int count) {
        QStringList texts;
        for (const NewGame& game : consecutiveGames(first, count, 1, 2))
            texts << game.GameDate;
        return texts;
    };
    EXPECT_EQ(dates(QDate(1985, 6, 29), 3), (QStringList{"06/29/1985", "06/30/1985", "07/01/1985"}));
    EXPECT_EQ(dates(QDate(1985, 12, 30), 7),
        (QStringList{
            "12/30/1985", "12/31/1985", "01/01/1986", "01/02/1986", "01/03/1986", "01/04/1986", "01/05/1986"}));
}

namespace {

// GoogleTest builds a new fixture for each test, so every test here starts with its own rig and
// four clubs. The team list has to be loaded in the constructor, since teams() only hands out what
// the program already holds.
struct ScheduleEditingTest : ::testing::Test, ScheduleRig {
    ScheduleEditingTest()
        : ScheduleRig({"AAA", "BBB", "CCC", "DDD"})
    {
        LoadAllTeams(*program);
    }
    const std::vector<TeamListEntry>& teams() const { return program->roster.TeamList; }
    // Reads as many cells as the grid has columns, so a comparison with a list also checks the
    // number of columns.
    QStringList gridRow(const GridModel& grid, int row)
    {
        QStringList cells;
        for (int col = 0; col < grid.cols(); ++col)
            cells << grid.text(row, col);
        return cells;
    }
};

} // namespace

TEST_F(ScheduleEditingTest, RowsComeInTheOrderOfTheirDatesAcrossTheYearEnd)
{
    // These three games take the GameIDs 1 to 3, and the two added after them get 4 and 5. The
    // expected order relies on that.
    addScheduledGames(db(), consecutiveGames(QDate(1985, 12, 30), 3, teamIdx["AAA"], teamIdx["BBB"]));
    addGame("12/29/1985", "CCC", "DDD");
    addGame("01/01/1986", "DDD", "CCC", true);
    const std::vector<ScheduledGame> schedule = readSchedule(db());
    QStringList order;
    for (const ScheduledGame& game : schedule)
        order << game.GameDate + QLatin1Char('#') + QString::number(game.GameID);
    // Sorted as text, 01/01/1986 would come before 12/29/1985, so the rows must be ordered by real
    // date. Games of the same day follow their GameID, here 3 before 5.
    EXPECT_EQ(order, (QStringList{"12/29/1985#4", "12/30/1985#1", "12/31/1985#2", "01/01/1986#3", "01/01/1986#5"}));
    // A played game is stored as -1, not 1, so a test for it should compare with 0.
    EXPECT_EQ(schedule[4].Played, -1);
    EXPECT_EQ(schedule[4].date, QDate(1986, 1, 1));
    EXPECT_EQ(countUnplayedGames(db()), 4);
    // Without a valid wanted date the first game's day is chosen, and a valid one is kept. With an
    // empty schedule the last argument wins, even over a valid wanted date.
    EXPECT_EQ(scheduleCalendarDate(schedule, QDate(), QDate(2024, 1, 1)), QDate(1985, 12, 29));
    EXPECT_EQ(scheduleCalendarDate(schedule, QDate(1986, 1, 1), QDate(2024, 1, 1)), QDate(1986, 1, 1));
    EXPECT_EQ(scheduleCalendarDate({}, QDate(1986, 1, 1), QDate(2024, 1, 1)), QDate(2024, 1, 1));

    EXPECT_TRUE(deleteScheduledGames(db(), {4}));
    // One of the rows gone: none of them is deleted.
    EXPECT_FALSE(deleteScheduledGames(db(), {1, 4}));
    // Five games less the deleted number 4 leave four, so game 1 survived the refused call
    // although its own row existed.
    EXPECT_EQ(scheduleRows(), 4);
    DeleteAllScheduleRows(db());
    EXPECT_EQ(scheduleRows(), 0);
}

TEST_F(ScheduleEditingTest, TheDayGridListsTheDaysGamesAndGrowsPastTen)
{
    GridModel grid;
    std::vector<ScheduledGame> schedule;
    // A day without games returns 0 yet still fills the first row with a notice under both clubs.
    EXPECT_EQ(ListGamesForDate(grid, schedule, teams(), QDate(1985, 4, 8)), 0);
    EXPECT_EQ(grid.rows(), SchedGridDesignRows);
    EXPECT_EQ(gridRow(grid, 0), (QStringList{"", "", "Visitors", "", "", "Home", "", "", "Status"}));
    EXPECT_EQ(grid.text(1, SchedVisitorNameCol), "None scheduled");
    EXPECT_EQ(grid.text(1, SchedHomeNameCol), "None scheduled");

    // This game of the day before takes GameID 1, so the first game of April 8 shows 2 in its row.
    // It also must not appear in that day's list.
    addScheduledGames(db(), consecutiveGames(QDate(1985, 4, 7), 1, teamIdx["CCC"], teamIdx["DDD"]));
    for (int game = 0; game < 11; ++game)
        addGame("04/08/1985", "AAA", "BBB", game == 0);
    addGame("04/09/1985", "BBB", "AAA");
    // The schedule is a snapshot, so it has to be read again after games are added.
    schedule = readSchedule(db());
    EXPECT_EQ(ListGamesForDate(grid, schedule, teams(), QDate(1985, 4, 8)), 11);
    // One heading row, 11 games and one empty row at the end make 13.
    EXPECT_EQ(grid.rows(), 13);
    EXPECT_EQ(gridRow(grid, 1),
        (QStringList{QString::number(teamIdx["AAA"]), "0", "Club AAA", QString::number(teamIdx["BBB"]), "0", "Club BBB",
            "04/08/1985", "2", "Played"}));
    EXPECT_EQ(grid.text(11, SchedStatusCol), "Un-played");
    EXPECT_EQ(grid.text(12, SchedGameIdCol), "");

    EXPECT_EQ(ListGamesForDate(grid, schedule, teams(), QDate(1985, 4, 9)), 1);
    // Going back to a day with one game shrinks the grid again, and row 2 must not keep a game of
    // the longer day.
    EXPECT_EQ(grid.rows(), SchedGridDesignRows);
    EXPECT_EQ(grid.text(2, SchedVisitorNameCol), "");
}

TEST_F(ScheduleEditingTest, ReportCountsRoadAndHomeGamesAgainstEachOpponent)
{
    // AAA, BBB and CCC play each other three times at home and three away; DDD has no game.
    const QStringList three = {"AAA", "BBB", "CCC"};
    // Each club is host to two others three times, which gives 6 home games, and likewise 6 on the
    // road. One of each three is marked as played, and the totals show that the report counts
    // played and unplayed games alike.
    for (const QString& home : three)
        for (const QString& visitor : three)
            if (home != visitor)
                for (int game = 0; game < 3; ++game)
                    addGame("05/01/1985", visitor, home, game == 0);
    GridModel grid;
    const auto listOrder = teamsInStoredOrder(db(), teams());
    BuildScheduleReport(db(), listOrder, grid);
    // The size allows every club its own row and up to three more, plus the heading: 4 * 4 + 1 =
    // 17. Only opponents with games get a row, so the blocks close up, at rows 1, 4, 7 and 10, and
    // the rows left over stay empty.
    EXPECT_EQ(grid.rows(), 4 * 4 + 1);
    EXPECT_EQ(gridRow(grid, 0), (QStringList{"Team Name", "Abbrev", "Road", "Home"}));
    EXPECT_EQ(gridRow(grid, 1), (QStringList{"Club AAA", "AAA", "6", "6"}));
    EXPECT_EQ(gridRow(grid, 2), (QStringList{"      Versus", "BBB", "3", "3"}));
    EXPECT_EQ(gridRow(grid, 3), (QStringList{"      Versus", "CCC", "3", "3"}));
    EXPECT_EQ(gridRow(grid, 4), (QStringList{"Club BBB", "BBB", "6", "6"}));
    EXPECT_EQ(gridRow(grid, 7), (QStringList{"Club CCC", "CCC", "6", "6"}));
    EXPECT_EQ(gridRow(grid, 10), (QStringList{"Club DDD", "DDD", "0", "0"}));
    EXPECT_EQ(grid.text(11, 0), "");

    // A team against itself: a road game, on a line of its own.
    for (int game = 0; game < 4; ++game)
        addGame("05/02/1985", "DDD", "DDD");
    addGame("05/02/1985", "AAA", "DDD");
    BuildScheduleReport(db(), listOrder, grid);
    // The game at DDD raises the road games of AAA from 6 to 7 and adds an opponent row to its
    // block, which moves the later clubs down by one: DDD goes from row 10 to row 11.
    EXPECT_EQ(gridRow(grid, 1), (QStringList{"Club AAA", "AAA", "7", "6"}));
    EXPECT_EQ(gridRow(grid, 4), (QStringList{"      Versus", "DDD", "1", "0"}));
    // The four games against itself count once each, as road games. The single home game is the
    // visit of AAA.
    EXPECT_EQ(gridRow(grid, 11), (QStringList{"Club DDD", "DDD", "4", "1"}));
    EXPECT_EQ(gridRow(grid, 12), (QStringList{"      Versus", "AAA", "0", "1"}));
    EXPECT_EQ(gridRow(grid, 13), (QStringList{"      Versus", "DDD", "4", "0"}));
}
