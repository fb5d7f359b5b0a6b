// What the game screen's pop-ups show, without a window: the box score's grids, the lineup details
// grid, the quit question and the bunt and steal choices.

#include "game/play/DecisionChoices.h"
#include "game/windows/BoxScoreGrids.h"
#include "game/windows/QuitQuestion.h"
#include "game/windows/ViewLineupGrid.h"
#include "state/game/GameState.h"

#include <gtest/gtest.h>

namespace popupcontents {

// These tests fill plain game and lineup values in memory, hand them to the functions that make
// the pop-ups' contents, and compare the resulting cells, captions and choices with expected text.
// The small builders below set just the fields the box score tests need and leave the rest at
// their defaults. Row 0 of a grid holds its headings, so data begins at row 1. Several tests fill
// the same grid twice, so a later fill has to replace what an earlier one left.
GameBatterEntry batter(const char* name, const char* position, int slot, int playerID, int atBats = 0)
{
    GameBatterEntry line;
    line.PlayerName = QLatin1String(name);
    line.Position = QLatin1String(position);
    line.BattingSlot = std::uint8_t(slot);
    line.PlayerID = playerID;
    line.AB = std::int16_t(atBats);
    return line;
}

// A fielding line gets no name here. The batting test expects it to be found through the player
// and his position, so both must agree with a batting line for the put-outs to show.
GameFielderEntry fielder(const char* position, int slot, int playerID, int putOuts)
{
    GameFielderEntry line;
    line.Position = QLatin1String(position);
    line.BattingSlot = std::uint8_t(slot);
    line.PlayerID = playerID;
    line.PutOuts = std::int16_t(putOuts);
    return line;
}

// The marks are passed as whole numbers and any value but zero sets the flag, so the -1 used below
// means yes. The order is win, loss, save: pitcher("Closer", 1, 0, 0, -1) is a save.
UsedPitcherSlot pitcher(const char* name, int outs, int win = 0, int loss = 0, int save = 0)
{
    UsedPitcherSlot line;
    line.PitcherName = QLatin1String(name);
    line.IPOuts = std::int16_t(outs);
    line.WinFlag = win != 0;
    line.LossFlag = loss != 0;
    line.SaveFlag = save != 0;
    return line;
}

// The short names are printed by the grids: "Cubs" heads the visitors' batting grid and stands in
// row 1 of the line score, above the home side's row 2.
void nameTeams(GameState& game)
{
    game.Visitor.Team.shortName = QStringLiteral("Cubs");
    game.Home.Team.shortName = QStringLiteral("Mets");
}

TEST(BoxScoreGridsContents, TheLineScoreShowsNineInningsDuringPlayAndEveryInningAfter)
{
    const struct {
        int inning;
        bool afterGame;
        bool homeNinthNotPlayed;
        int cols;
    } cases[] = {
        {4, false, false, 14}, // innings 1..9, then R H E LOB in 10..13
        {11, false, false, 16}, // extra innings widen it during play
        {9, true, true, 14},
        {12, true, false, 17},
    };
    for (const auto& c : cases) {
        GameState game;
        nameTeams(game);
        game.Inning = std::int16_t(c.inning);
        game.HomeNinthNotPlayed = c.homeNinthNotPlayed;
        // Inning 2, three runs: the inning number is also the column, so the 3 is looked for in
        // column 2. The total in Runs is set separately to match.
        game.Visitor.setRunsInInning(2, 3);
        game.Visitor.Runs = 3;
        game.Home.LOB = 5;
        BoxScoreGrids grids;
        BuildBoxScoreGrids(grids, game, false, c.afterGame);
        const GridModel& teams = grids.Teams;
        // Five columns are not innings: the team name and R, H, E, LOB. So 14 columns leave 9
        // innings, and 17 leave 12.
        const int innings = c.cols - 5;
        EXPECT_EQ(teams.cols(), c.cols) << c.inning;
        EXPECT_EQ(teams.text(0, 0), "Teams");
        EXPECT_EQ(teams.text(0, innings), QString::number(innings));
        EXPECT_EQ(teams.text(0, innings + 1), "R");
        EXPECT_EQ(teams.text(0, innings + 4), "LOB");
        EXPECT_EQ(teams.text(1, 0), "Cubs");
        EXPECT_EQ(teams.text(1, 2), "3");
        EXPECT_EQ(teams.text(1, innings + 1), "3");
        EXPECT_EQ(teams.text(2, innings + 4), "5");
        // The check needs a column for an inning still to come. In the 4th, column 5 is empty; in
        // the 11th, column 12 is already R and holds the 3, so the case is passed over.
        if (innings > c.inning)
            EXPECT_EQ(teams.text(1, c.inning + 1), "") << "an inning not reached stays empty";
        // The home side has no runs set in any case, so a ninth that was reached reads "0" and one
        // not played reads "x".
        if (c.inning >= 9)
            EXPECT_EQ(teams.text(2, 9), c.homeNinthNotPlayed ? "x" : "0");
    }
}

TEST(BoxScoreGridsContents, BattingRowsFollowTheSlotsWithTheirFieldingLine)
{
    GameState game;
    nameTeams(game);
    // A reference into the game, so the resize further down changes what the second build sees.
    auto& lines = game.Visitor.GameBatters;
    // The lines are given out of slot order on purpose. They come out by slot, with "Hitter" after
    // "Four" because both bat fourth and he was entered later; the pitcher's slot 10 comes last
    // and slot 11 is not shown.
    lines = {batter("Lead", "CF", 1, 11, 4), batter("Four", "1B", 4, 14, 2), batter("Two", "SS", 2, 12),
        batter("Pitcher", "P ", 10, 99), batter("Hitter", "PH", 4, 15, 1), batter("Lost", "LF", 11, 16)};
    // Player 14 fields at 3B here but bats as 1B above, so his seven put-outs must not appear in
    // his row.
    game.Visitor.GameFielders = {fielder("CF", 1, 11, 3), fielder("3B", 4, 14, 7), fielder("SS", 2, 12, 2)};
    BoxScoreGrids grids;
    const BoxScoreGridLook look = BuildBoxScoreGrids(grids, game, true, false);
    const GridModel& rows = grids.VisitorBatters;
    // One heading and a row for each of the six lines. The line in slot 11 still counts, which
    // leaves row 6 blank.
    ASSERT_EQ(rows.rows(), 7);
    EXPECT_EQ(rows.text(0, 0), "Cubs");
    EXPECT_EQ(rows.text(0, 20), "GDP");
    const char* const order[] = {"Lead", "Two", "Four", "Hitter", "Pitcher", ""};
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(rows.text(row, 0), QLatin1String(order[row - 1])) << "row " << row;
    EXPECT_EQ(rows.text(1, 2), "4");
    EXPECT_EQ(rows.text(1, 16), "3") << "put-outs of his fielding line";
    EXPECT_EQ(rows.text(2, 16), "2");
    EXPECT_EQ(rows.text(3, 16), "") << "no fielding line at his position";
    EXPECT_FALSE(look.VisitorBattersScroll);

    // Adds six copies to the six lines already there, making twelve.
    lines.resize(12, batter("More", "PH", 9, 20));
    EXPECT_TRUE(BuildBoxScoreGrids(grids, game, false, false).VisitorBattersScroll) << "twelve lines scroll";
}

TEST(BoxScoreGridsContents, PitchersCarryTheirMarkOfRecordOnlyAfterTheGame)
{
    GameState game;
    nameTeams(game);
    game.Visitor.UsedPitchers = {pitcher("Starter", 20, 0, -1), pitcher("Closer", 1, 0, 0, -1)};
    // The first man has both a win and a save, to show that the win is the one printed.
    game.Home.UsedPitchers
        = {pitcher("Winner", 0, -1, 0, -1), pitcher("R1", 3), pitcher("R2", 7), pitcher("R3", 9), pitcher("R4", 8)};
    BoxScoreGrids grids;
    BuildBoxScoreGrids(grids, game, false, false);
    EXPECT_EQ(grids.VisitorPitchers.text(1, 0), "Starter");
    const BoxScoreGridLook look = BuildBoxScoreGrids(grids, game, false, true);
    EXPECT_EQ(grids.VisitorPitchers.text(1, 0), "Starter (L)");
    EXPECT_EQ(grids.VisitorPitchers.text(2, 0), "Closer (SV)");
    EXPECT_EQ(grids.HomePitchers.text(1, 0), "Winner (W)") << "the first mark only";
    // Outs become innings by threes, with the remainder after the point: 7 outs give "2.1" and 9
    // give "3". A lone out keeps its zero, "0.1", while no outs give "0".
    const char* const innings[] = {"0", "1", "2.1", "3", "2.2"};
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(grids.HomePitchers.text(row, 1), QLatin1String(innings[row - 1]));
    EXPECT_EQ(grids.VisitorPitchers.text(1, 1), "6.2");
    EXPECT_EQ(grids.VisitorPitchers.text(2, 1), "0.1");
    EXPECT_TRUE(look.HomePitchersScroll);
    EXPECT_EQ(look.HomePitchersExtraWidth, 350);

    // Now the visitors have the five pitchers and the home side the two, which tells the scroll
    // rule apart from the width rule.
    std::swap(game.Visitor.UsedPitchers, game.Home.UsedPitchers);
    const BoxScoreGridLook swapped = BuildBoxScoreGrids(grids, game, false, true);
    EXPECT_TRUE(swapped.VisitorPitchersScroll);
    EXPECT_EQ(swapped.HomePitchersExtraWidth, 0) << "only the home grid grows";
}

TEST(ViewLineupGridContents, ShowsHandsRatingsAndThePitchersRowUnderTheDH)
{
    LineupDetails lineup;
    // The lineup details are indexed by the slot number itself, 1 to 9, not by slot less one.
    for (int slot = 1; slot <= 9; ++slot) {
        lineup.PlayerName[slot] = QStringLiteral("Player %1").arg(slot);
        lineup.Position[slot] = QStringLiteral("%1B").arg(slot);
        lineup.PositionRating[slot] = std::int16_t(slot);
        lineup.RunRating[slot] = 3;
        lineup.BuntRating[slot] = QStringLiteral("A");
    }
    // The first three values are the hand codes expected as (L), (R) and (S); 7 matches none of
    // them, so that name gets no mark.
    lineup.Bats[1] = 255;
    lineup.Bats[2] = 65280;
    lineup.Bats[3] = 65535;
    lineup.Bats[4] = 7;
    lineup.Position[2] = QStringLiteral("C ");
    lineup.Position[9] = QStringLiteral("P ");
    lineup.CatcherIRating = true;
    lineup.CatcherORating = true;
    lineup.PitcherName = QStringLiteral("Ace");
    // Differs from the 9 that slot 9 has as its own rating, so the "2" expected there can come
    // only from the pitcher's rating.
    lineup.PitcherPositionRating = 2;

    GridModel grid;
    FillViewLineupGrid(grid, lineup, false, false);
    EXPECT_EQ(grid.rows(), 10);
    EXPECT_EQ(grid.text(0, 3), "DR");
    EXPECT_EQ(grid.text(1, 1), "Player 1 (L)");
    EXPECT_EQ(grid.text(2, 1), "Player 2 (R)");
    EXPECT_EQ(grid.text(3, 1), "Player 3 (S)");
    EXPECT_EQ(grid.text(4, 1), "Player 4") << "a hand of no known code";
    EXPECT_EQ(grid.text(2, 3), "2 I") << "no O rating without the league's rule";
    EXPECT_EQ(grid.text(9, 3), "2") << "the pitcher in his slot with his pitcher rating";

    // Both switches go on together, so the eleventh row and the added O are checked as a joint
    // result.
    FillViewLineupGrid(grid, lineup, true, true);
    EXPECT_EQ(grid.rows(), 11);
    EXPECT_EQ(grid.text(2, 3), "2 I O");
    EXPECT_EQ(grid.text(10, 1), "Ace");
    EXPECT_EQ(grid.text(10, 2), "P");
    EXPECT_EQ(viewLineupAutoOutsCaption(false, "10 11 "), "Automatic Outs: 10 11 ");
    EXPECT_EQ(viewLineupAutoOutsCaption(true, "10 11 "),
        "Defensive Era Active:  Pitcher Def. Results are derived during Game Play");
}

TEST(QuitQuestionText, NamesWhatASavedGameHoldsUp)
{
    const QString schedule = "Saved game must be completed before advancing to next game date from the schedule.";
    const QString tournament = "Saved game must be completed before advancing to next game date for the tournament.";
    const QString postSeason = "Saved game must be completed before advancing to next game date for the post season.";
    const struct {
        bool exhibition;
        bool tourney;
        const char* type;
        // An exhibition outside a tournament expects no sentence, but the blank before it stays in
        // the text. When both flags are set the tournament's sentence is used, and type "P"
        // selects the post season.
        QString sentence;
    } cases[] = {
        {false, false, " ", schedule},
        {true, false, " ", ""},
        {false, true, "P", postSeason},
        {false, true, "T", tournament},
        {true, true, "D", tournament},
    };
    for (const auto& c : cases) {
        const Prompt question = QuitQuestion(false, c.exhibition, c.tourney, QLatin1String(c.type));
        EXPECT_EQ(question.buttons, PromptButtons::YesNoCancel);
        EXPECT_EQ(question.title, "Tarquel PC Baseball Game Play");
        EXPECT_EQ(question.text,
            "Do you want to save the game in progress?\nClick Yes to save game in progress. " + c.sentence
                + "\nClick No to quit game and do not save game in progress. All game results will be lost.\n"
                  "Click Cancel to resume game.\n");
    }
    const Prompt guest = QuitQuestion(true, false, false, " ");
    EXPECT_EQ(guest.buttons, PromptButtons::YesNo) << "a guest cannot save";
    EXPECT_TRUE(guest.text.startsWith("Are you sure that you want to quit the game?"));
}

TEST(DecisionChoiceRows, EachAnswerPutsItsChartRowInForce)
{
    const struct {
        Choice choice;
        const char* buntRating;
        int runRating;
        // An empty value means the answer puts no row in force. Both lookups run for each case, so
        // a bunt answer must also give no steal row, and the reverse.
        std::optional<int> buntRow;
        std::optional<int> stealRow;
    } cases[] = {
        {Choice::Sacrifice, "A", 0, 1, std::nullopt},
        {Choice::Sacrifice, "B", 0, 2, std::nullopt},
        {Choice::Squeeze, "A", 0, 3, std::nullopt},
        {Choice::Squeeze, "B", 0, 4, std::nullopt},
        {Choice::Squeeze, "C", 0, std::nullopt, std::nullopt},
        {Choice::Steal2B, "A", 0, std::nullopt, 1},
        {Choice::Steal2B, "A", 5, std::nullopt, 6},
        {Choice::StealHome, "A", 5, std::nullopt, 18},
        {Choice::StealHome, "A", 6, std::nullopt, std::nullopt},
        {Choice::Cancel, "A", 3, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BuntChartColumnFor(c.choice, QLatin1String(c.buntRating)), c.buntRow) << int(c.choice);
        EXPECT_EQ(StealChartColumnFor(c.choice, c.runRating), c.stealRow) << int(c.choice) << " " << c.runRating;
    }
    EXPECT_EQ(BuntChoiceRequest("B").banner,
        "Base runners on 1B and 3B. Choose sacrifice bunt or suicide squeeze.\n Batter Bunt Rating: B\n"
        "Click either Sacrifice or Squeeze, otherwise click Cancel.");
    // The runner on first comes first; the two ratings differ, so exchanging them would change the
    // text.
    EXPECT_EQ(StealChoiceRequest(0, 5).banner,
        "Base runners on 1B and 3B. Choose Steal 2B or Steal Home.\n1B Run Rating: 0  3B Run Rating: 5\n"
        "Click either Steal 2B or Steal Home, otherwise click Cancel.");
}

} // namespace popupcontents
