// The batter views of the roster grids: charts, chances and statistics.
#include "game/rostergrids/RosterFixture.h"
#include "game/rostergrids/RosterViewCore.h"

#include "data/InjuryCountdown.h"

#include <gtest/gtest.h>

using namespace rostertest;

namespace {

// The loops below run a check on each of these kinds where the batter views are meant to agree.
// The enum has no printed name here, so failures stream int(kind) to tell which view broke.
constexpr RosterViewKind BatterViews[]
    = {RosterViewKind::BatterChart, RosterViewKind::BatterProb, RosterViewKind::BatterStats};

// Takes a fresh input from the side at each call, so a test can change a setting or a record and
// build again to see the effect. The returned view holds the grid; a reference or pointer to the
// grid must not outlive it.
RosterView build(RosterViewKind kind, const Roster& side)
{
    return buildRosterView(kind, side.input(), lineupRosterProfile());
}

} // namespace

// Two batters and one pitcher give a header and three blocks of three rows, 1 + 3 * 3 = 10. The
// blocks therefore start at rows 1, 4 and 7, and RosterRowCount leaves the header out.
TEST(RosterBatterChart, BlocksOfThreeRowsCarryKeysChartsRatingsAndASpacer)
{
    Roster side;
    side.batters = {batter(11, "Able"), batter(12, "Baker")};
    // The number comes back below as the back colour of the name cell, on both of the player's
    // text rows.
    side.batters[0].bats = 65535;
    side.batters[0].vsLCell[0] = "HR";
    // Zero is a real colour here, not a sign for "none". cellBackColor answers with an optional,
    // so a black cell (0) and an uncoloured one (empty) are told apart.
    side.batters[0].vsLColor[0] = 0;
    // A rating of 0 must still print as "0" in the RT column of the first row, while the emptied
    // bunt rating leaves the same column of the second row blank.
    side.batters[0].runRating = 0;
    side.batters[0].BuntRating.clear();
    side.pitchers = {pitcher(21, "Pitts")};
    side.settings.options.ShowPitcherBatting = true;
    side.settings.BatterBBSORating = true;
    const RosterView view = build(RosterViewKind::BatterChart, side);
    const GridModel& g = *view.grid;

    ASSERT_EQ(g.rows(), 10);
    EXPECT_EQ(view.RosterRowCount, 9);
    // Four leading columns, thirty chart columns headed 10 to 39 (columns 4 to 33), one for the
    // vsL/vsR label and one for the B/K rating: 4 + 30 + 2 = 36.
    EXPECT_EQ(g.cols(), 36);
    EXPECT_EQ(rowTexts(g, 0, 0, 5), "||RT|Player|10|11");
    EXPECT_EQ(rowTexts(g, 0, 33, 35), "39| |B/K");
    EXPECT_EQ(g.cellAlignment(0, 35), GridAlign::CenterCenter);

    EXPECT_EQ(rowTexts(g, 1, 0, 5), "11|B|0|Able|HR|1");
    // The key is made of the first two cells, the record number and the letter of the table. The
    // second row of a block has both cells blank, so just the first row leads back to a player.
    EXPECT_EQ(g.rowKey(1), (QStringList{"11", "B"}));
    EXPECT_EQ(g.cellBackColor(1, 3), 65535u);
    EXPECT_EQ(g.cellBackColor(1, 4), 0u) << "a stored black cell stays black";
    EXPECT_EQ(g.cellBackColor(1, 5), 0xFF00u);
    EXPECT_EQ(g.cellAlignment(1, 33), GridAlign::CenterCenter);
    EXPECT_EQ(rowTexts(g, 1, 34, 35), "vsL|12");
    EXPECT_EQ(g.cellBackColor(1, 35), 0xFFFFu);
    EXPECT_EQ(rowTexts(g, 2, 0, 4), "|||Able glove|2");
    EXPECT_EQ(g.cellBackColor(2, 3), 65535u);
    EXPECT_EQ(rowTexts(g, 2, 34, 35), "vsR|34");
    // The two ratings of a batter are coloured by their row. The second has a dark back colour, so
    // its text is set to white as well.
    EXPECT_EQ(g.cellBackColor(2, 35), 0xFF0000u);
    EXPECT_EQ(g.cellForeColor(2, 35), 0xFFFFFFu);

    EXPECT_EQ(g.rowHeight(1), 285);
    EXPECT_EQ(g.rowHeight(2), 285);
    // The third row of a block is a thin line between players: 45 high against 285, holding a
    // blank and painted black from column 1 on.
    EXPECT_EQ(g.rowHeight(3), 45);
    EXPECT_EQ(g.text(3, 1), " ");
    EXPECT_EQ(g.cellBackColor(3, 35), 0u);
    EXPECT_EQ(g.cellForeColor(3, 1), 0u);
    EXPECT_FALSE(g.cellBackColor(3, 0)) << "the key column is left alone";

    // The pitcher's block follows the two batters, at row 1 + 2 * 3 = 7. It has no vsL/vsR labels,
    // but its ratings stand in the same last column.
    EXPECT_EQ(rowTexts(g, 7, 0, 4), "21|P|1|Pitts|X");
    EXPECT_EQ(g.cellBackColor(7, 3), 255u) << "a pitcher's batting hand";
    EXPECT_EQ(rowTexts(g, 7, 34, 35), "|5");
    EXPECT_EQ(rowTexts(g, 8, 2, 5), "A|Pitts arm||");
    EXPECT_EQ(rowTexts(g, 8, 34, 35), "|6");

    EXPECT_EQ(g.toolTip(2, 3), "Able glove");
    // The tip of a pitcher's second row sits on column 2 in the chart, where a batter's sits on
    // the name in column 3. The statistics view puts both on column 3.
    EXPECT_EQ(g.toolTip(8, 2), "Pitts arm");
    EXPECT_TRUE(g.toolTip(1, 3).isEmpty());
    EXPECT_EQ(g.colWidth(1), 1);
    EXPECT_EQ(g.colWidth(3), 1875);
    EXPECT_EQ(g.colWidth(35), 375);
    // The 36 columns are the two key columns (2 together), the name at 1875 and 33 others at 375.
    // With the final 300 that makes 14552.
    EXPECT_EQ(view.gridWidth, 2 + 1875 + 33 * 375 + 300);
    EXPECT_TRUE(view.companions.positionFilter);
    EXPECT_TRUE(view.companions.pitcherBatting);
    EXPECT_FALSE(view.companions.toggleActual || view.companions.toggleStats || view.companions.pitcherRest);
}

// The column count does not depend on the rating setting. What changes is the heading, the cell
// text and how far the black spacer reaches: column 34 here, column 35 when the ratings are on.
TEST(RosterBatterChart, WithoutWalkAndStrikeoutRatingsTheLastColumnStaysEmpty)
{
    Roster side;
    side.batters = {batter(11, "Able")};
    const RosterView view = build(RosterViewKind::BatterChart, side);
    const GridModel& g = *view.grid;
    ASSERT_EQ(g.cols(), 36);
    EXPECT_EQ(rowTexts(g, 0, 34, 35), " |");
    EXPECT_EQ(rowTexts(g, 1, 34, 35), "vsL|");
    EXPECT_EQ(g.cellBackColor(3, 34), 0u);
    EXPECT_FALSE(g.cellBackColor(3, 35)) << "the spacer ends where the build's columns ended";
}

// Position codes are two characters wide, so the catcher is "C " with a trailing blank. The filter
// must not be trimmed or have its case folded: "C" and "c " find no batter, while an empty filter
// lists everyone.
TEST(RosterBatterViews, ThePositionFilterMatchesTheTwoCharacterCodeExactly)
{
    Roster side;
    // The catcher's code is his second position, so the filter has to look through the whole list
    // of a batter and not just its first entry.
    side.batters = {batter(1, "Cat", {"1B", "C "}), batter(2, "Short", {"SS"})};
    side.pitchers = {pitcher(9, "Arm")};
    side.settings.options.ShowPitcherBatting = true;
    const struct {
        const char* filter;
        // Arm stands in every expected list because the filter is applied to batters; pitchers
        // shown for their batting pass whatever the filter says.
        const char* listed;
    } cases[] = {{"", "Cat|Short|Arm"}, {"C ", "Cat|Arm"}, {"C", "Arm"}, {"c ", "Arm"}, {"SS", "Short|Arm"}};
    for (RosterViewKind kind : BatterViews) {
        for (const auto& c : cases) {
            side.settings.options.ShowByPosition = c.filter;
            EXPECT_EQ(listedNames(*build(kind, side).grid), c.listed) << int(kind) << " '" << c.filter << "'";
        }
        // With the pitchers switched off and a position nobody plays, the grid shrinks to its
        // header. An empty roster still gives a valid grid of one row, with a RosterRowCount of 0.
        side.settings.options.ShowPitcherBatting = false;
        side.settings.options.ShowByPosition = "LF";
        const RosterView nobody = build(kind, side);
        EXPECT_EQ(nobody.grid->rows(), 1) << int(kind);
        EXPECT_EQ(nobody.RosterRowCount, 0);
        // The side is shared by the three kinds, so this is put back for the next one; otherwise
        // Arm would be missing from its expected lists. The filter needs no reset, as each case
        // sets it.
        side.settings.options.ShowPitcherBatting = true;
    }
}

// Having a row and having a number are separate things. An injured man or one already in the game
// keeps his row but loses the number; an inactive man or one who has left the team gets no row at
// all.
TEST(RosterBatterViews, InjuredAndInGamePlayersKeepTheirRowsWithoutANumber)
{
    Roster side;
    side.batters = {batter(1, "Able"), batter(2, "Baker"), batter(3, "Cole"), batter(4, "Dunn"), batter(5, "Eddy"),
        batter(6, "Fox")};
    side.batters[0].InjuredDaysRemaining = 3;
    // Cole is both injured and in the batting lines. When the exhibition setting lifts the injury
    // rule, he must still be blank because he is in the game, whereas Able gets his number back.
    side.batters[2].InjuredDaysRemaining = 5;
    side.batters[3].Inactive = -1;
    // Dunn's nine days must not show up in the injury list either: being inactive removes him
    // before injuries are looked at. The flag is stored as -1, so it has to be tested as non-zero
    // and not compared with 1.
    side.batters[3].InjuredDaysRemaining = 9;
    side.batters[4].NoLongerWithTeam = -1;
    side.pitchers = {pitcher(9, "Pitts")};
    side.pitchers[0].InjuredDaysRemaining = 4;
    // These lines carry names alone, so the match with the roster records is made by name here.
    side.battingLines = {{.PlayerName = "Baker"}, {.PlayerName = "Cole"}, {.PlayerName = "Pitts"}};
    side.settings.InGameLineupChange = true;

    for (RosterViewKind kind : BatterViews) {
        // Both settings are left true by the end of the previous round, so each kind has to start
        // by clearing them.
        side.settings.options.ShowPitcherBatting = false;
        side.settings.ExhibitionGame = false;
        RosterView view = build(kind, side);
        EXPECT_EQ(listedNames(*view.grid), "Able|Baker|Cole|Fox") << int(kind);
        // One entry for each listed player, empty where the number is withheld: Able is hurt,
        // Baker has batted, Cole is both, and Fox is free to come in as record 6.
        EXPECT_EQ(listedNumbers(*view.grid), "|||6") << int(kind);
        EXPECT_EQ(view.companions.injuries, "Injured Players: Able(3), Cole(5)") << int(kind);

        side.settings.options.ShowPitcherBatting = true;
        view = build(kind, side);
        EXPECT_EQ(listedNumbers(*view.grid), "|||6|") << int(kind) << " the pitcher bats in this game";
        EXPECT_EQ(view.companions.injuries, "Injured Players: Able(3), Cole(5), Pitts(4)") << int(kind);

        side.settings.ExhibitionGame = true;
        view = build(kind, side);
        // In an exhibition injuries do not count, so Able shows 1 again and the injury caption is
        // absent. Baker, Cole and Pitts stay blank because of their batting lines.
        EXPECT_EQ(listedNumbers(*view.grid), "1|||6|") << int(kind);
        EXPECT_FALSE(view.companions.injuries) << int(kind);
    }
    // The exhibition and pitcher settings are still true from the last round, so with the batting
    // lines ignored as well nothing withholds a number and all five listed players show theirs.
    side.settings.InGameLineupChange = false;
    EXPECT_EQ(listedNumbers(*build(RosterViewKind::BatterChart, side).grid), "1|2|3|6|9")
        << "before the game nobody holds a batting line";
}

TEST(RosterBatterViews, AManWhoHasBattedIsMarkedAndHisNamesakeOnlyWhereTheGameTellsThemByName)
{
    // Two Hunters after a trade: the one who has batted may not come back, the other may come in.
    const struct {
        // Given to the first batter, who has the batting line, and also to the pitcher's record.
        // That record belongs to the same man in another table, so it must lose its number too.
        const char* battedID;
        // Given to the second batter, who has no line of his own. If it differs, he is another man
        // and keeps his 2; if it is equal or empty, he cannot be told apart and is blanked.
        const char* benchID;
        // The first and last cases differ in this alone: told by name, the two Hunters count as
        // one man even though their IDs differ.
        RecordsTold told;
        // The numbers of the two batters and the pitcher in row order, so "|2|" means that the
        // second batter alone may come in.
        const char* numbers;
    } cases[] = {
        {"hunterbr01", "hunterbr02", RecordsTold::ByLahmanID, "|2|"},
        {"hunterbr01", "hunterbr01", RecordsTold::ByLahmanID, "||"},
        {"hunterbr01", "", RecordsTold::ByLahmanID, "||"},
        {"hunterbr01", "hunterbr02", RecordsTold::ByName, "||"},
    };
    for (const auto& c : cases) {
        Roster side;
        side.batters = {batter(1, "Brian Hunter", {"CF"}), batter(2, "Brian Hunter", {"LF"})};
        side.batters[0].LahmanPlayerID = c.battedID;
        side.batters[1].LahmanPlayerID = c.benchID;
        side.pitchers = {pitcher(9, "Brian Hunter")};
        side.pitchers[0].LahmanPlayerID = c.battedID;
        // The line points at batter record 1 by number and type. It holds no Lahman ID, so the ID
        // has to be fetched from that record before the others can be compared with it.
        side.battingLines = {{.PlayerID = 1, .PlayerType = "B", .PlayerName = "Brian Hunter"}};
        side.settings.InGameLineupChange = true;
        side.settings.options.ShowPitcherBatting = true;
        side.settings.pitchersTold = c.told;
        for (RosterViewKind kind : BatterViews)
            EXPECT_EQ(listedNumbers(*build(kind, side).grid), c.numbers)
                << int(kind) << " " << c.battedID << " / '" << c.benchID << "' by name "
                << (c.told == RecordsTold::ByName);
    }
}

TEST(RosterInjuredList, APlayerHurtInThisGameIsListedWithTheDaysTheInjuryReportWillShow)
{
    // Hurt today for three more days: recorded with today among them until the game is posted,
    // which counts today off, as the injury report then shows.
    const QDate today(1985, 6, 4);
    Roster side;
    side.batters = {batter(1, "Dwyer"), batter(2, "Older")};
    side.batters[0].InjuryDate = QStringLiteral("06/04/1985");
    side.batters[0].InjuredDays = side.batters[0].InjuredDaysRemaining = 4;
    side.batters[1].InjuryDate = QStringLiteral("05/30/1985");
    side.batters[1].InjuredDays = 9;
    side.batters[1].InjuredDaysRemaining = 5; // as the tables hold it
    side.pitchers = {pitcher(9, "Hurt")};
    side.pitchers[0].InjuryDate = QStringLiteral("06/04/1985");
    side.pitchers[0].InjuredDays = side.pitchers[0].InjuredDaysRemaining = 2;
    // An injury is shown one day shorter when its date is the day of the game. Dwyer and Hurt have
    // this date in their text form; Older was hurt earlier, so his count is left as it is.
    side.settings.gameDate = today;
    side.settings.InGameLineupChange = true;
    side.settings.options.ShowPitcherBatting = true;

    // Counting down on a copy gives the figure that posting the game would leave, 4 - 1 = 3, while
    // the side keeps its 4. The list below must show that same 3 without changing any record.
    BatterRecord posted = side.batters[0];
    countDownInjury(posted, today);
    ASSERT_EQ(posted.InjuredDaysRemaining, 3);
    EXPECT_EQ(
        build(RosterViewKind::BatterChart, side).companions.injuries, "Injured Players: Dwyer(3), Older(5), Hurt(1)");
    // A pitcher view lists the pitchers' injuries alone, with the same day taken off: 2 - 1 = 1.
    EXPECT_EQ(build(RosterViewKind::PitcherChart, side).companions.injuries, "Injured Players: Hurt(1)");
    EXPECT_EQ(listedNumbers(*build(RosterViewKind::BatterChart, side).grid), "||") << "still out of this game";
    // Before a game every injury is listed as the tables hold it.
    side.settings.InGameLineupChange = false;
    EXPECT_EQ(
        build(RosterViewKind::BatterChart, side).companions.injuries, "Injured Players: Dwyer(4), Older(5), Hurt(2)");
}

// The three real-life columns need both totals above zero. Four leading columns, seven chances,
// the label and the rating make 13; the real-life figures make 16 and push the label from column
// 11 to 14.
TEST(RosterBatterProb, ColumnsFollowTheRealLifeTotalsAndTheRatingsRule)
{
    Roster side;
    side.batters = {batter(11, "Able")};
    const struct {
        qint32 ab, outs;
        // Turning the ratings off keeps the last column and empties it. With both totals or
        // neither, it also ends the stripes one column earlier, before the label.
        bool ratings;
        // The expected column count, the column of the vsL/vsR label, the last column with striped
        // rows and the width of the final column. With at bats but no outs the label stays striped
        // without ratings, and the final column is 1110 wide instead of 390.
        int cols, label, lastStriped, lastWidth;
    } cases[] = {
        {500, 4000, true, 16, 14, 14, 390},
        {500, 4000, false, 16, 14, 13, 390},
        {0, 0, false, 13, 11, 10, 390},
        {0, 0, true, 13, 11, 11, 390},
        {500, 0, true, 13, 11, 11, 1110},
        {500, 0, false, 13, 11, 11, 1110},
    };
    for (const auto& c : cases) {
        side.settings.ActualTeamAB = c.ab;
        side.settings.ActualTeamIPOuts = c.outs;
        side.settings.BatterBBSORating = c.ratings;
        const RosterView view = build(RosterViewKind::BatterProb, side);
        const GridModel& g = *view.grid;
        const auto where = testing::Message() << c.ab << "/" << c.outs << " " << c.ratings;
        ASSERT_EQ(g.cols(), c.cols) << where;
        // Without the real-life columns, column 11 is the label column, whose heading is a blank.
        // The heading "Actual Avg " keeps its trailing blank.
        EXPECT_EQ(g.text(0, 11), c.ab > 0 && c.outs > 0 ? "Actual Avg " : " ") << where;
        EXPECT_EQ(rowTexts(g, 0, c.label, c.label + 1), c.ratings ? " |B/K" : " |") << where;
        EXPECT_EQ(g.cellAlignment(0, c.label), GridAlign::LeftTop) << where;
        EXPECT_EQ(rowTexts(g, 1, c.label, c.label + 1), c.ratings ? "vsL|12" : "vsL|") << where;
        EXPECT_EQ(g.text(2, c.label), "vsR") << where;
        EXPECT_EQ(g.cellBackColor(1, c.lastStriped), 0xFFFFFFu) << where;
        EXPECT_EQ(g.cellBackColor(2, c.lastStriped), 0xC0C0C0u) << where;
        // Compared as an optional so that a cell with no colour at all also counts as different
        // from the stripe.
        EXPECT_NE(g.cellBackColor(2, c.lastStriped + 1), std::optional<std::uint32_t>(0xC0C0C0)) << where;
        EXPECT_EQ(g.colWidth(c.cols - 1), c.lastWidth) << where;
        EXPECT_EQ(g.colWidth(4), 1110) << where;
        EXPECT_EQ(g.colWidth(2), 390) << where;
    }
    // Uses the settings left by the last case, at bats without outs. The columns after the name, 4
    // to 12, are then nine of 1110, which gives 12557 in all.
    EXPECT_EQ(build(RosterViewKind::BatterProb, side).gridWidth, 2 + 390 + 1875 + 9 * 1110 + 300);
}

// Chrt % Hit is not stored but added up from the four hit chances. Against left-handers Able has
// .100 + .050 + .010 + .040 = .200, and the pitcher has .100 + .020 + .010 = .130.
TEST(RosterBatterProb, ChancesAsStoredBesideTheRealLifeRatesOfEachHand)
{
    Roster side;
    side.batters = {batter(11, "Able"), batter(12, "Baker")};
    BatterRecord& able = side.batters[0];
    able.LahmanPlayerID = "ablea01";
    able.vsLSinglesChance = 0.100;
    able.vsLDoublesChance = 0.050;
    able.vsLTriplesChance = 0.010;
    able.vsLHRChance = 0.040;
    able.vsLBBorHBPChance = 0.08;
    able.vsLSOChance = 0.2;
    // A chance of exactly 1 prints as 1.000, with its leading digit, while smaller ones drop the
    // zero before the point.
    able.vsRSinglesChance = 1;
    side.batters[1].LahmanPlayerID = "bakerb01";
    side.pitchers = {pitcher(21, "Pitts")};
    side.pitchers[0].BatSinglesChance = 0.1;
    side.pitchers[0].BatDoublesChance = 0.02;
    side.pitchers[0].BatHRChance = 0.01;
    side.actualBatting.resize(2);
    // A decoy standing before the true line: the ID differs from Able's in case alone. A search
    // that ignored case would stop here and show .999 in place of .300.
    side.actualBatting[0].playerID = "ABLEA01";
    side.actualBatting[0].vsLeft.Avg = 0.999;
    side.actualBatting[1].playerID = "ablea01";
    side.actualBatting[1].vsLeft = {.Avg = 0.3, .OBP = 0.35, .SLG = 0.5};
    side.actualBatting[1].vsRight = {.Avg = 0.25, .OBP = 1, .SLG = 0};
    side.settings.ActualTeamAB = 500;
    side.settings.ActualTeamIPOuts = 4000;
    side.settings.BatterBBSORating = true;
    side.settings.options.ShowPitcherBatting = true;
    const RosterView view = build(RosterViewKind::BatterProb, side);
    const GridModel& g = *view.grid;

    // This view has no spacer rows, so three players take two rows each: 1 + 3 * 2 = 7. Baker
    // starts at row 3 and the pitcher at row 5.
    ASSERT_EQ(g.rows(), 7);
    EXPECT_EQ(
        rowTexts(g, 0, 2, 10), "RT|Player|Chrt % Hit|Chrt % HR|Chrt % 1B|Chrt % 2B|Chrt % 3B|Chrt % BB/HP|Chrt % SO");
    EXPECT_EQ(rowTexts(g, 1, 0, 14), "11|B|3|Able|.200|.040|.100|.050|.010|.080|.200|.300|.350|.500|vsL");
    EXPECT_EQ(g.cellAlignment(1, 4), GridAlign::RightTop);
    EXPECT_EQ(rowTexts(g, 2, 0, 14), "||B|Able glove|1.000|.000|1.000|.000|.000|.000|.000|.250|1.000|.000|vsR");
    EXPECT_EQ(rowTexts(g, 3, 11, 13), "||") << "no real-life line";
    EXPECT_EQ(rowTexts(g, 5, 0, 15), "21|P|1|Pitts|.130|.010|.100|.020|.000|.000|.000|||||5");
    // A pitcher has one set of batting chances, not one for each hand, so his second row holds his
    // arm and second rating and leaves the chances blank.
    EXPECT_EQ(rowTexts(g, 6, 0, 15), "||A|Pitts arm||||||||||||6");
    EXPECT_EQ(g.cellBackColor(1, 3), 65280u) << "the name keeps the hand's colour";
    EXPECT_EQ(g.cellBackColor(2, 4), 0xC0C0C0u);
    EXPECT_EQ(g.cellBackColor(1, 15), 0xFFFFu);
    EXPECT_FALSE(view.companions.toggleActual);
}

// A batter takes three rows here, the whole line and one for each hand, and a pitcher two, which
// makes 1 + 3 + 2 = 6. The hand labels therefore stand on the second and third rows, not on the
// first two as in the other views.
TEST(RosterBatterStats, EachBatterShowsHisWholeLineAndHisLinesAgainstEachHand)
{
    Roster side;
    side.batters = {batter(11, "Able")};
    BatterRecord& able = side.batters[0];
    able.G = 10;
    able.AB = 30;
    able.R = 5;
    able.H = 9;
    able.Doubles = 2;
    able.Triples = 1;
    able.HR = 1;
    able.RBI = 4;
    able.BB = 3;
    able.SO = 6;
    able.Avg = 0.3;
    able.OBP = 1;
    able.OPS = 0.8;
    able.SB = 2;
    able.CS = 1;
    able.HBP = 1;
    able.SF = 1;
    able.GIDP = 2;
    able.vsLeftAB = 10;
    able.vsLeftH = 3;
    able.vsLeftAvg = 0.3;
    // Exactly halfway between two tenths, and exact in binary as well, so it fixes the rounding:
    // it must show as 2.3, where rounding half to even would give 2.2.
    able.vsLeftRC = 2.25;
    able.vsRightAB = 20;
    side.pitchers = {pitcher(21, "Pitts")};
    side.pitchers[0].Games = 7;
    side.pitchers[0].AB = 2;
    side.settings.BatterBBSORating = true;
    side.settings.options.ShowPitcherBatting = true;
    RosterView view = build(RosterViewKind::BatterStats, side);
    const GridModel* g = view.grid.get();

    ASSERT_EQ(g->rows(), 6);
    // Four leading columns, 21 figures from G to GIDP, a spare one, the label and the rating: 4 +
    // 21 + 3 = 28.
    ASSERT_EQ(g->cols(), 28);
    EXPECT_EQ(rowTexts(*g, 0, 2, 27),
        "RT|Player|G|AB|R|H|2B|3B|HR|RBI|BB|SO|Avg|OBP|SLG|OPS|RC|SB|CS|HBP|SH|SF|GIDP| | |B/K");
    EXPECT_EQ(rowTexts(*g, 1, 0, 27), "11|B|3|Able|10|30|5|9|2|1|1|4|3|6|.300|1.000|.000|.800|0.0|2|1|1|0|1|2|| |12");
    // Games, runs, stolen bases and caught stealing show a dash in the rows by hand. The other
    // figures print even when they are zero, so a dash means that there is no such figure, not
    // that it is nought.
    EXPECT_EQ(
        rowTexts(*g, 2, 0, 27), "||B|Able glove|-|10|-|3|0|0|0|0|0|0|.300|.000|.000|.000|2.3|-|-|0|0|0|0||vsL|34");
    EXPECT_EQ(rowTexts(*g, 3, 0, 5), "|| | |-|20");
    EXPECT_EQ(rowTexts(*g, 3, 26, 27), "vsR|");
    EXPECT_EQ(g->cellAlignment(2, 4), GridAlign::CenterCenter);
    EXPECT_EQ(g->cellAlignment(2, 5), GridAlign::RightTop);
    EXPECT_EQ(g->cellAlignment(2, 26), GridAlign::RightTop);
    EXPECT_EQ(g->cellBackColor(3, 3), 65280u);
    EXPECT_EQ(rowTexts(*g, 4, 0, 6), "21|P|1|Pitts|7|2|0");
    EXPECT_EQ(rowTexts(*g, 4, 26, 27), "|5");
    EXPECT_EQ(rowTexts(*g, 5, 2, 4), "A|Pitts arm|");
    EXPECT_EQ(rowTexts(*g, 5, 26, 27), "|6");

    EXPECT_EQ(g->cellBackColor(1, 4), 0xFFFFFFu);
    EXPECT_EQ(g->cellBackColor(2, 26), 0xC0C0C0u) << "the label is striped";
    EXPECT_EQ(g->cellBackColor(1, 27), 0xFFFFu);
    EXPECT_EQ(g->cellBackColor(2, 27), 0xFF0000u);
    EXPECT_FALSE(g->cellBackColor(3, 27));
    EXPECT_EQ(g->colWidth(24), 500);
    EXPECT_EQ(g->colWidth(25), 1) << "the spare column is not shown";
    EXPECT_EQ(g->colWidth(26), 375);
    EXPECT_EQ(view.gridWidth, 2 + 375 + 1875 + 22 * 500 + 2 * 375 + 350);
    EXPECT_EQ(g->toolTip(2, 3), "Able glove");
    EXPECT_EQ(g->toolTip(5, 3), "Pitts arm");
    EXPECT_TRUE(g->toolTip(3, 3).isEmpty());
    EXPECT_TRUE(g->toolTip(2, 2).isEmpty());

    side.settings.side = Side::Home;
    side.settings.BatterBBSORating = false;
    view = build(RosterViewKind::BatterStats, side);
    // The old grid belonged to the view just replaced, so the pointer has to be fetched again
    // before it is used.
    g = view.grid.get();
    EXPECT_EQ(g->cellAlignment(2, 26), GridAlign::General) << "the home view leaves the label on the grid's alignment";
    EXPECT_EQ(g->cols(), 28);
    EXPECT_EQ(rowTexts(*g, 0, 26, 27), " |");
    EXPECT_EQ(rowTexts(*g, 1, 26, 27), " |");
    EXPECT_FALSE(g->cellBackColor(2, 26)) << "without the ratings the stripes end before the label";
    EXPECT_EQ(g->cellBackColor(2, 25), 0xC0C0C0u);
}

// The choice is made player by player: whoever has a real-life line shows it, and the others keep
// the figures of the game. The pitcher's batting line is found through his Lahman ID in the same
// list as the batters'.
TEST(RosterBatterStats, ChosenRealLifeLinesReplaceTheGamesFiguresOfPlayersWhoHaveThem)
{
    Roster side;
    side.batters = {batter(11, "Able"), batter(12, "Baker")};
    side.batters[0].LahmanPlayerID = "ablea01";
    side.batters[0].G = 10;
    side.batters[1].G = 20;
    side.pitchers = {pitcher(21, "Pitts")};
    side.pitchers[0].LahmanPlayerID = "pittp01";
    side.pitchers[0].Games = 7;
    side.actualBatting.resize(2);
    side.actualBatting[0].playerID = "ablea01";
    side.actualBatting[0].G = 150;
    side.actualBatting[0].AB = 500;
    side.actualBatting[0].SB = 9;
    side.actualBatting[0].vsLeft.AB = 120;
    side.actualBatting[0].vsRight.AB = 380;
    side.actualBatting[1].playerID = "pittp01";
    side.actualBatting[1].G = 30;
    side.settings.options.ShowPitcherBatting = true;
    side.settings.options.ShowActualStats = true;

    RosterView view = build(RosterViewKind::BatterStats, side);
    EXPECT_EQ(rowTexts(*view.grid, 1, 4, 5), "150|500");
    EXPECT_EQ(view.grid->text(1, 19), "9");
    // The rows by hand are replaced together with the whole line, and their games and runs remain
    // dashes.
    EXPECT_EQ(rowTexts(*view.grid, 2, 4, 6), "-|120|-");
    EXPECT_EQ(rowTexts(*view.grid, 3, 4, 5), "-|380");
    EXPECT_EQ(view.grid->text(4, 4), "20") << "no real-life line";
    EXPECT_EQ(view.grid->text(7, 4), "30") << "a pitcher's real-life batting line";

    side.settings.options.ShowActualStats = false;
    view = build(RosterViewKind::BatterStats, side);
    // The same column with the option off, one entry for each row below the header. The last one
    // is empty because a pitcher's second row has no figures.
    EXPECT_EQ(columnTexts(*view.grid, 4), "10|-|-|20|-|-|7|");
}

TEST(RosterStatsViews, TheStatisticsTogglesFollowThePostSeasonAndTheRealLifeTotals)
{
    Roster side;
    side.batters = {batter(11, "Able")};
    side.pitchers = {pitcher(21, "Pitts")};
    const struct {
        const char* TourneyType;
        bool TourneyMode, PlayToActive;
        qint32 ab, outs;
        // At most one of the two toggles is offered. The real-life one needs both totals and no
        // "P" type; the post-season one needs the "P" type with TourneyMode on and PlayToActive
        // off. Where neither rule is met, both are absent.
        bool actual, postSeason;
    } cases[] = {
        {" ", false, false, 500, 4000, true, false},
        {" ", false, false, 500, 0, false, false},
        {"T", true, false, 500, 4000, true, false},
        {"P", true, false, 500, 4000, false, true},
        {"P", true, true, 500, 4000, false, false},
        {"P", false, false, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        side.settings.TourneyType = c.TourneyType;
        side.settings.TourneyMode = c.TourneyMode;
        side.settings.PlayToActive = c.PlayToActive;
        side.settings.ActualTeamAB = c.ab;
        side.settings.ActualTeamIPOuts = c.outs;
        for (RosterViewKind kind : AllRosterViews) {
            // The toggles belong to the two statistics views. In the other kinds both must be
            // false whatever the case says, which is why the expected value is combined with this.
            const bool stats = kind == RosterViewKind::BatterStats || kind == RosterViewKind::PitcherStats;
            const RosterView view = build(kind, side);
            EXPECT_EQ(view.companions.toggleActual, stats && c.actual) << int(kind) << " " << c.TourneyType;
            EXPECT_EQ(view.companions.toggleStats, stats && c.postSeason) << int(kind) << " " << c.TourneyType;
        }
    }
}
