// The pitcher views of the roster grids: charts, chances and statistics, with the marks and the
// rest caption they share.
#include "game/rostergrids/PitcherAvailability.h"
#include "game/rostergrids/RosterFixture.h"
#include "game/rostergrids/RosterViewCore.h"

#include <gtest/gtest.h>

using namespace rostertest;

namespace {

// Checks what the lineup profile puts into grid cells, colours, widths and captions when pitchers
// are listed. Each test fills an in-memory Roster, adjusts player records or settings, passes it
// through build() and reads the resulting grid and companions, building again after each change.
// The loops over tables often share one Roster between cases, so a case has to set again whatever
// an earlier one changed. This list lets the rules common to the three kinds run against each of
// them, while the rest caption is also tested directly, without a grid.
constexpr RosterViewKind PitcherViews[]
    = {RosterViewKind::PitcherChart, RosterViewKind::PitcherProb, RosterViewKind::PitcherStats};

// The input is gathered from the Roster at each call, so edits made since the last build are
// included. The profile is fixed to the lineup one, whose grids have two key columns, the number
// and the kind code.
RosterView build(RosterViewKind kind, const Roster& side)
{
    return buildRosterView(kind, side.input(), lineupRosterProfile());
}

} // namespace

// A pitcher takes two rows here, a text row 285 high and a divider 45 high. Two pitchers therefore
// give 1 + 2 * 2 = 5 grid rows, and RosterRowCount leaves out the header, giving 4.
TEST(RosterPitcherChart, EachPitcherShowsHisChartOnItsColoursAndHisStamina)
{
    Roster side;
    side.pitchers = {pitcher(1, "Pitts"), pitcher(2, "Relly", "R")};
    PitcherRecord& pitts = side.pitchers[0];
    // PitchCell[i] lands in column i + 4. A bracketed "(HR)" is shown as "(hr)", a cell already in
    // lower case stays so, and "HR" without brackets keeps its capitals.
    pitts.PitchCell[0] = "(HR)";
    pitts.PitchCell[1] = "(hr)";
    pitts.PitchCell[2] = "HR";
    pitts.PitchColor[2] = 0x808080;
    // Throws is used directly as a colour: its value becomes the background of the name cell,
    // 65280 from the fixture for Pitts and 255 here for Relly.
    side.pitchers[1].Throws = 255;
    side.settings.PitcherStamina = true;
    RosterView view = build(RosterViewKind::PitcherChart, side);
    const GridModel* g = view.grid.get();

    ASSERT_EQ(g->rows(), 5);
    EXPECT_EQ(view.RosterRowCount, 4);
    EXPECT_EQ(rowTexts(*g, 0, 0, 5), "||Typ|Player|10|11");
    // The chart heads 10 to 39 fill the 30 columns 4 to 33, which leaves 34 and 35 for stamina.
    // Those two show tiredRating and secondWindRating, 20 and 7 in the fixture.
    EXPECT_EQ(rowTexts(*g, 0, 33, 35), "39|T|2");
    EXPECT_EQ(rowTexts(*g, 1, 0, 7), "1|P|S|Pitts|(hr)|(hr)|HR|K");
    EXPECT_EQ(g->rowKey(1), (QStringList{"1", "P"}));
    EXPECT_EQ(g->cellBackColor(1, 3), 65280u);
    EXPECT_EQ(g->cellBackColor(1, 6), 0x808080u);
    EXPECT_EQ(rowTexts(*g, 1, 34, 35), "20|7");
    EXPECT_EQ(g->cellAlignment(1, 35), GridAlign::CenterCenter);
    EXPECT_EQ(rowTexts(*g, 3, 0, 3), "2|P|R|Relly");
    EXPECT_EQ(g->cellBackColor(3, 3), 255u);
    EXPECT_EQ(g->rowHeight(1), 285);
    EXPECT_EQ(g->rowHeight(2), 45);
    EXPECT_EQ(g->cellBackColor(2, 35), 0u);
    // The 36 columns are two keys of 1, the name of 1875 and 33 columns of 375. The last 300 is a
    // fixed extra on top of the columns, so the total is 14552.
    EXPECT_EQ(view.gridWidth, 2 + 1875 + 33 * 375 + 300);
    const RosterCompanions& shown = view.companions;
    EXPECT_FALSE(shown.positionFilter || shown.pitcherBatting || shown.toggleActual || shown.toggleStats);
    EXPECT_FALSE(shown.injuries || shown.pitcherRest);

    // Switching stamina off blanks its two columns but does not remove them, so the column numbers
    // stay the same. Only the black divider gets shorter, ending at column 34 instead of 35.
    side.settings.PitcherStamina = false;
    view = build(RosterViewKind::PitcherChart, side);
    // The pointer has to be taken again, because the assignment above replaced the view that owned
    // the old grid.
    g = view.grid.get();
    EXPECT_EQ(g->cols(), 36);
    EXPECT_EQ(rowTexts(*g, 0, 34, 35), "|");
    EXPECT_EQ(rowTexts(*g, 1, 34, 35), "|");
    EXPECT_EQ(g->cellBackColor(2, 34), 0u);
    EXPECT_FALSE(g->cellBackColor(2, 35));
}

// There is one pitcher for each reason to be refused, plus Fine as the control. Gone and Idle get
// no row at all, yet the rest caption still names them because their appearances are over the
// limit.
TEST(RosterPitcherViews, PitchersWhoCannotComeInKeepTheirRowsWithoutANumber)
{
    Roster side;
    side.pitchers = {pitcher(1, "Used"), pitcher(2, "Rest"), pitcher(3, "Over"), pitcher(4, "Hurt"), pitcher(5, "Fine"),
        pitcher(6, "Gone"), pitcher(7, "Idle")};
    side.pitchers[2].Games = 14;
    side.pitchers[3].InjuredDaysRemaining = 6;
    // With 20 team games, 13 appearances is the highest count still allowed and Over's 14 is the
    // first refused, so these two sit on either side of the limit.
    side.pitchers[4].Games = 13;
    side.pitchers[5].NoLongerWithTeam = -1;
    side.pitchers[5].Games = 30;
    side.pitchers[6].Inactive = -1;
    side.pitchers[6].Games = 20;
    side.usedPitchers = {{.PitcherName = "Used"}};
    // The last number of a resting entry is the one the caption shows in brackets, here Rest(2).
    side.resting = {{"Rest", 2, 2}};
    side.settings.teamGames = 20;
    side.settings.InGameLineupChange = true;

    for (RosterViewKind kind : PitcherViews) {
        // The previous kind left the exhibition flag on and the in-game flag off, so the three
        // flags are put back before the first build.
        side.settings.InGameLineupChange = true;
        side.settings.restingReleased = false;
        side.settings.ExhibitionGame = false;
        RosterView view = build(kind, side);
        EXPECT_EQ(listedNames(*view.grid), "Used|Rest|Over|Hurt|Fine") << int(kind);
        // Four blanks come before the 5: during a game the used, resting, overused and injured
        // pitchers keep their names but lose their numbers.
        EXPECT_EQ(listedNumbers(*view.grid), "||||5") << int(kind);
        EXPECT_EQ(view.companions.injuries, "Injured Players: Hurt(6)") << int(kind);
        EXPECT_EQ(view.companions.pitcherRest, "Pitcher Rest: Rest(2), Over(app), Gone(app), Idle(app)") << int(kind);

        side.settings.InGameLineupChange = false;
        // Outside a game, having been used no longer matters, and the release flag gives Rest his
        // number back. The caption goes on naming him, so being listed there does not by itself
        // mean he cannot be picked.
        side.settings.restingReleased = true;
        view = build(kind, side);
        EXPECT_EQ(listedNumbers(*view.grid), "1|2|||5") << int(kind);
        EXPECT_EQ(view.companions.pitcherRest, "Pitcher Rest: Rest(2), Over(app), Gone(app), Idle(app)") << int(kind);

        side.settings.restingReleased = false;
        // An exhibition drops the injury and appearance rules: Over and Hurt get their numbers
        // back and the injury caption is absent altogether. With the release flag off again, Rest
        // is the only one without a number.
        side.settings.ExhibitionGame = true;
        view = build(kind, side);
        EXPECT_EQ(listedNumbers(*view.grid), "1||3|4|5") << int(kind) << " an exhibition marks only the resting";
        EXPECT_FALSE(view.companions.injuries) << int(kind);
        EXPECT_EQ(view.companions.pitcherRest, "Pitcher Rest: Rest(2)") << int(kind);
    }
}

// A man in both tables who left the game under his batter's record has left it: his pitcher's
// record is not offered. While the batter's record plays he may still come to the mound.
TEST(RosterPitcherViews, AManWhoLeftTheGameUnderHisBatterRecordIsNotOfferedToPitch)
{
    // The two records are tied together by Lahman ID and not by name. With the batter's line
    // inactive, equal IDs blank the pitcher's number, while "wayto02" under the same name leaves
    // it, since that is another man.
    const struct {
        bool active;
        const char* batterLahmanID;
        const char* numbers;
    } cases[] = {
        {false, "wayto01", "|2"},
        {true, "wayto01", "1|2"},
        {false, "wayto02", "1|2"},
    };
    for (const auto& c : cases) {
        Roster side;
        side.batters = {batter(20, "Two Way")};
        side.batters[0].LahmanPlayerID = QString::fromLatin1(c.batterLahmanID);
        side.pitchers = {pitcher(1, "Two Way"), pitcher(2, "Other")};
        side.pitchers[0].LahmanPlayerID = QStringLiteral("wayto01");
        // The game line carries the batter's own number, 20, and not the pitcher's 1, so the
        // pitcher's record can be ruled out only by way of the batter's record.
        side.battingLines
            = {{.PlayerID = 20, .PlayerType = "B", .PlayerName = "Two Way", .Position = "SS", .Active = c.active}};
        side.settings.InGameLineupChange = true;
        for (RosterViewKind kind : PitcherViews)
            EXPECT_EQ(listedNumbers(*build(kind, side).grid), c.numbers)
                << int(kind) << (c.active ? " still playing" : " left") << " " << c.batterLahmanID;
    }
}

TEST(RosterPitcherViews, AppearancesAboveTheLimitMarkAPitcherAsOverused)
{
    // The pairs straddle the limit: 6 of 10 passes and 7 does not, while 3 of 3 passes and 3 of 4
    // does not. In tourney mode the tourney counts replace the regular ones, so 14 of 20 regular
    // games is ignored when the tourney count is 13. An exhibition lifts the limit for regular
    // games but not in tourney mode.
    const struct {
        int teamGames, games;
        bool tourneyMode;
        int tourneyTeamGames, tourneyGames;
        bool exhibition, overused;
    } cases[] = {
        {20, 13, false, 0, 0, false, false},
        {20, 14, false, 0, 0, false, true},
        {10, 6, false, 0, 0, false, false},
        {10, 7, false, 0, 0, false, true},
        {3, 3, false, 0, 0, false, false},
        {4, 3, false, 0, 0, false, true},
        {20, 14, false, 0, 0, true, false},
        {20, 14, true, 20, 13, false, false},
        {0, 0, true, 20, 14, true, true},
        {0, 0, true, 3, 3, false, false},
    };
    for (const auto& c : cases) {
        Roster side;
        side.pitchers = {pitcher(1, "Pitts")};
        side.pitchers[0].Games = std::int16_t(c.games);
        side.pitchers[0].TourneyGames = std::int16_t(c.tourneyGames);
        side.settings.teamGames = c.teamGames;
        side.settings.TourneyMode = c.tourneyMode;
        side.settings.teamTourneyGames = c.tourneyTeamGames;
        side.settings.ExhibitionGame = c.exhibition;
        const RosterView view = build(RosterViewKind::PitcherChart, side);
        const auto where = testing::Message() << c.games << " of " << c.teamGames << ", " << c.tourneyGames << " of "
                                              << c.tourneyTeamGames << (c.exhibition ? " exhibition" : "");
        // With a single pitcher in the grid, a withheld number leaves the joined text empty. The
        // caption check below tells that apart from a pitcher who is not listed.
        EXPECT_EQ(listedNumbers(*view.grid), c.overused ? "" : "1") << where;
        EXPECT_EQ(
            view.companions.pitcherRest, c.overused ? std::optional<QString>("Pitcher Rest: Pitts(app)") : std::nullopt)
            << where;
    }
}

TEST(RosterPitcherViews, TheRestCaptionNamesTheRestingThenTheOverused)
{
    Roster side;
    side.pitchers = {pitcher(1, "A"), pitcher(2, "B"), pitcher(3, "C"), pitcher(4, "D")};
    side.settings.teamGames = 10;
    const struct {
        int restingCount;
        int overusedCount; // from the last pitcher backwards
        std::optional<QString> caption;
    } cases[] = {
        {2, 1, "Pitcher Rest: A(2), B(1), D(app)"},
        {0, 2, "Pitcher Rest: C(app), D(app)"},
        {1, 0, "Pitcher Rest: A(2)"},
        {0, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        // The Roster is shared by all cases, so the resting list is emptied here and every
        // pitcher's Games is written again below, including the zeros.
        side.resting.clear();
        const RestingPitcherEntry entries[] = {{"A", 1, 2}, {"B", 2, 1}};
        for (int i = 0; i < c.restingCount; ++i)
            side.resting.push_back(entries[i]);
        // Nine of 10 games is over the limit. With overusedCount 2 the test i >= 2 marks C and D;
        // with 0 it is i >= 4 and marks nobody.
        for (int i = 0; i < 4; ++i)
            side.pitchers[size_t(i)].Games = i >= 4 - c.overusedCount ? 9 : 0;
        EXPECT_EQ(pitcherRestCaption(side.input()), c.caption) << c.restingCount << " " << c.overusedCount;
    }
}

TEST(RosterPitcherProb, ColumnsFollowTheRealLifeTotalsAndStamina)
{
    Roster side;
    side.pitchers = {pitcher(1, "Pitts"), pitcher(2, "Relly")};
    // The first eleven columns, 0 to 10, do not change. Both totals add three real-life columns
    // and two for stamina, 11 + 3 + 2 = 16; otherwise only the two are added, giving 13. When just
    // one total is present, the last column is 1110 wide instead of 390 and the stripe reaches it
    // even without stamina.
    const struct {
        qint32 ab, outs;
        bool stamina;
        int cols, staminaCol, lastStriped, lastWidth;
    } cases[] = {
        {500, 4000, true, 16, 14, 15, 390},
        {500, 4000, false, 16, -1, 13, 390},
        {0, 0, false, 13, -1, 10, 390},
        {0, 0, true, 13, 11, 12, 390},
        {500, 0, false, 13, -1, 12, 1110},
        {500, 0, true, 13, 11, 12, 1110},
    };
    for (const auto& c : cases) {
        side.settings.ActualTeamAB = c.ab;
        side.settings.ActualTeamIPOuts = c.outs;
        side.settings.PitcherStamina = c.stamina;
        const RosterView view = build(RosterViewKind::PitcherProb, side);
        const GridModel& g = *view.grid;
        const auto where = testing::Message() << c.ab << "/" << c.outs << " " << c.stamina;
        ASSERT_EQ(g.cols(), c.cols) << where;
        if (c.ab > 0 && c.outs > 0)
            EXPECT_EQ(rowTexts(g, 0, 11, 13), "Actual W|Actual L|Actual ERA") << where;
        if (c.stamina) {
            EXPECT_EQ(rowTexts(g, 0, c.staminaCol, c.staminaCol + 1), "T|2") << where;
            EXPECT_EQ(rowTexts(g, 1, c.staminaCol, c.staminaCol + 1), "20|7") << where;
        } else {
            EXPECT_EQ(rowTexts(g, 0, c.cols - 2, c.cols - 1), "|") << where;
        }
        EXPECT_EQ(g.cellBackColor(2, c.lastStriped), 0xC0C0C0u) << where;
        if (c.lastStriped + 1 < c.cols)
            EXPECT_FALSE(g.cellBackColor(2, c.lastStriped + 1)) << where;
        EXPECT_EQ(g.colWidth(c.cols - 1), c.lastWidth) << where;
    }
}

TEST(RosterPitcherProb, ChancesAndRealLifeRecordUnderTheSidesOwnHeaders)
{
    Roster side;
    side.pitchers = {pitcher(1, "Pitts"), pitcher(2, "Relly")};
    PitcherRecord& pitts = side.pitchers[0];
    pitts.LahmanPlayerID = "pittp01";
    pitts.SOChance = 0.2;
    pitts.OutChance = 0.5;
    pitts.GreenKChance = 0.01;
    pitts.BBorHBPChance = 0.1;
    pitts.AllowHitChance = 0.15;
    pitts.HRIncreaseChance = 1;
    // The real-life line is matched to Pitts by playerID. Its ERA is left unset and shows as 0.00,
    // and as there is no second line the row below him keeps these three columns blank.
    side.actualPitching.resize(1);
    side.actualPitching[0].playerID = "pittp01";
    side.actualPitching[0].W = 12;
    side.actualPitching[0].L = 9;
    side.settings.ActualTeamAB = 500;
    side.settings.ActualTeamIPOuts = 4000;
    const RosterView visitors = build(RosterViewKind::PitcherProb, side);
    const GridModel& g = *visitors.grid;

    EXPECT_EQ(rowTexts(g, 0, 2, 10),
        "Typ|Player|Chrt % SO|Chrt % GO/FO|Chrt % GrnK|Chrt % BB/HP|Chrt % Hit|Chrt % HR-|Chrt % HR+");
    // Chances are printed with three decimals and no leading zero, so 0.2 becomes .200, but a
    // whole 1 stays 1.000. The ERA has two decimals and keeps its zero.
    EXPECT_EQ(rowTexts(g, 1, 0, 13), "1|P|S|Pitts|.200|.500|.010|.100|.150|.000|1.000|12|9|0.00");
    EXPECT_EQ(rowTexts(g, 2, 11, 13), "||");
    EXPECT_EQ(g.cellAlignment(0, 3), GridAlign::LeftTop);
    EXPECT_EQ(g.cellAlignment(1, 3), GridAlign::LeftTop);
    EXPECT_EQ(g.cellAlignment(1, 4), GridAlign::RightTop);
    EXPECT_EQ(g.cellBackColor(1, 3), 65280u);

    // Only header wording depends on the side: the home grid spells out GreenK and BB/HBP where
    // the visitors' has GrnK and BB/HP. The player rows must match cell for cell.
    side.settings.side = Side::Home;
    const RosterView home = build(RosterViewKind::PitcherProb, side);
    EXPECT_EQ(rowTexts(*home.grid, 0, 6, 7), "Chrt % GreenK|Chrt % BB/HBP");
    for (int row = 1; row < 3; ++row)
        EXPECT_EQ(rowTexts(*home.grid, row, 0, 15), rowTexts(g, row, 0, 15));
}

TEST(RosterPitcherStats, EachPitcherShowsHisLineWithInningsFromOuts)
{
    Roster side;
    side.pitchers = {pitcher(1, "Pitts"), pitcher(2, "B"), pitcher(3, "C"), pitcher(4, "D")};
    PitcherRecord& pitts = side.pitchers[0];
    pitts.W = 5;
    pitts.L = 3;
    pitts.Pct = 0.625;
    pitts.ERA = 3.5;
    pitts.WHIP = 1.25;
    pitts.Games = 10;
    pitts.GS = 8;
    pitts.CG = 1;
    pitts.SHO = 1;
    // 137 outs are 45 full innings and 2 outs over, shown as 45.2, so the digit after the point
    // counts outs and is not a decimal fraction. The other pitchers cover 0, 1 and 3 outs: "0",
    // "0.1" and "1", with no ".0" on whole innings.
    pitts.IPOuts = 137;
    pitts.OppHits = 40;
    pitts.OppBB = 12;
    pitts.OppSO = 30;
    pitts.OppRuns = 20;
    pitts.ER = 18;
    pitts.OppHR = 4;
    pitts.OppHBP = 2;
    pitts.BF = 200;
    pitts.PitcherAutoOuts = 3;
    side.pitchers[1].IPOuts = 0;
    side.pitchers[2].IPOuts = 1;
    side.pitchers[3].IPOuts = 3;
    side.settings.PitcherStamina = true;
    RosterView view = build(RosterViewKind::PitcherStats, side);
    const GridModel* g = view.grid.get();

    ASSERT_EQ(g->cols(), 28);
    EXPECT_EQ(rowTexts(*g, 0, 2, 25), "Typ|Player|W|L|Pct|ERA|WHIP|G|GS|CG|SV|SHO|IP|H|BB|SO|R|ER|HR|HBP|BF|AO|T|2");
    EXPECT_EQ(g->cellAlignment(0, 3), GridAlign::LeftTop);
    EXPECT_EQ(g->cellAlignment(0, 18), GridAlign::CenterCenter);
    EXPECT_EQ(g->cellAlignment(0, 19), GridAlign::RightTop) << "ER";
    EXPECT_EQ(rowTexts(*g, 1, 0, 25), "1|P|S|Pitts|5|3|.625|3.50|1.25|10|8|1|0|1|45.2|40|12|30|20|18|4|2|200|3|20|7");
    EXPECT_EQ(columnTexts(*g, 14), "45.2|0|0.1|1");
    EXPECT_EQ(g->cellAlignment(1, 14), GridAlign::RightTop);
    EXPECT_EQ(g->cellAlignment(1, 24), GridAlign::CenterCenter);
    EXPECT_EQ(g->cellBackColor(2, 26), 0xC0C0C0u);
    EXPECT_EQ(g->colWidth(25), 500);
    EXPECT_EQ(g->colWidth(26), 1);
    EXPECT_EQ(g->colWidth(27), 1);
    // The 22 columns of 500 are 4 to 25. The total also allows 375 for each of the last two
    // columns, although both are only 1 wide.
    EXPECT_EQ(view.gridWidth, 2 + 375 + 1875 + 22 * 500 + 2 * 375 + 350);

    side.settings.PitcherStamina = false;
    view = build(RosterViewKind::PitcherStats, side);
    g = view.grid.get();
    EXPECT_EQ(rowTexts(*g, 0, 24, 25), "|");
    EXPECT_EQ(rowTexts(*g, 1, 24, 25), "|");
    EXPECT_EQ(g->cellBackColor(2, 25), 0xC0C0C0u);
    EXPECT_FALSE(g->cellBackColor(2, 26));
}

TEST(RosterPitcherStats, ChosenRealLifeLinesShowADashForAutomaticOuts)
{
    Roster side;
    side.pitchers = {pitcher(1, "Pitts"), pitcher(2, "Relly")};
    side.pitchers[0].LahmanPlayerID = "pittp01";
    side.pitchers[0].PitcherAutoOuts = 3;
    side.pitchers[1].PitcherAutoOuts = 4;
    side.actualPitching.resize(1);
    // The reference is taken after the resize, since growing the vector later could leave it
    // dangling.
    ActualPitchingUsage& line = side.actualPitching[0];
    line.playerID = "pittp01";
    line.W = 20;
    line.ERA = 2.456;
    line.G = 35;
    line.IPOuts = 700;
    line.H = 150;
    line.BFP = 900;
    side.settings.PitcherStamina = true;
    side.settings.options.ShowActualStats = true;

    RosterView view = build(RosterViewKind::PitcherStats, side);
    EXPECT_EQ(rowTexts(*view.grid, 1, 4, 9), "20|0|.000|2.46|0.00|35");
    EXPECT_EQ(rowTexts(*view.grid, 1, 14, 15), "233.1|150");
    // The real-life line replaces the figures, but it has no automatic outs, hence the dash.
    // Stamina still comes from the pitcher's own record. Relly has no matching line and keeps his
    // own 4.
    EXPECT_EQ(rowTexts(*view.grid, 1, 22, 25), "900|-|20|7");
    EXPECT_EQ(view.grid->text(2, 23), "4") << "no real-life line";

    side.settings.options.ShowActualStats = false;
    view = build(RosterViewKind::PitcherStats, side);
    EXPECT_EQ(view.grid->text(1, 23), "3");
}
