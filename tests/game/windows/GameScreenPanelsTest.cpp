// What the game screen's panels show for a game state laid out by hand: the line score, the
// field labels, the batting order and the player panels.

#include "game/windows/BattingOrder.h"
#include "game/windows/FieldLabels.h"
#include "game/windows/PlayerPanel.h"
#include "game/windows/ScoreBoard.h"
#include "platform/ui/GridModel.h"
#include "reports/kit/ReportFormat.h"
#include "state/game/GameState.h"
#include "state/gamedata/GameDataState.h"
#include "state/season/LeagueRules.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace gamescreenpanels {

// The values are bit patterns: Left fills the low byte, Right the next one, and Both is their
// union, 255 + 65280 = 65535. The batting order also uses the value itself as a cell's back
// colour, so a change here reaches the colour check further down.
constexpr std::int32_t Left = 255, Right = 65280, Both = 65535;

// Columns 1..10 of a line-score row, joined by "|".
QString inningCells(const GridModel& board, int row)
{
    // Column 0 is left out because it holds the team's name, and columns 11 to 13 hold the totals.
    // Ten cells give nine separators, so a row with nothing in it reads as nine bars, and a
    // figure's place among the bars tells its column.
    QStringList cells;
    for (int col = 1; col <= ScoreBoardInningCols; ++col)
        cells << board.text(row, col);
    return cells.join('|');
}

void setRuns(GameSide& side, const std::vector<int>& runs)
{
    // Innings count from 1 and the list from 0, so {1, 0, 2} puts 1 in the first inning and 2 in
    // the third. An empty list leaves the side as it was built.
    for (std::size_t k = 0; k < runs.size(); ++k)
        side.setRunsInInning(int(k + 1), std::int16_t(runs[k]));
}

TEST(GameScreenLineScore, ShowsTheBlockOfTenInningsInProgress)
{
    // The lists hold the innings already written down, while halfRuns carries the half being
    // played. That half stays blank until a run scores or the third out falls: 0 runs shows
    // nothing with 2 outs, and 0 with 3 outs. The first block heads all ten columns, the later
    // ones only as far as the inning reached, so the 12th gives 11|12. Its visitor row is 3|1: 3
    // from the eleventh entry of the list, 1 from halfRuns.
    const struct {
        const char* name;
        int inning;
        const char* half;
        int outs, halfRuns;
        std::vector<int> visitors, home;
        const char *header, *visitorRow, *homeRow;
    } cases[] = {
        {"top of the first, scoreless", 1, "V", 2, 0, {}, {}, "1|2|3|4|5|6|7|8|9|10", "|||||||||", "|||||||||"},
        {"third out of the first", 1, "V", 3, 0, {}, {}, "1|2|3|4|5|6|7|8|9|10", "0|||||||||", "|||||||||"},
        {"bottom of the third", 3, "H", 1, 0, {1, 0, 2}, {0, 0}, "1|2|3|4|5|6|7|8|9|10", "1|0|2|||||||", "0|0||||||||"},
        {"home run in the bottom of the third", 3, "H", 0, 2, {1, 0, 2}, {0, 0}, "1|2|3|4|5|6|7|8|9|10", "1|0|2|||||||",
            "0|0|2|||||||"},
        {"top of the 11th", 11, "V", 0, 0, std::vector<int>(10, 0), std::vector<int>(10, 0), "11|||||||||", "|||||||||",
            "|||||||||"},
        {"top of the 12th, a run in", 12, "V", 1, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3},
            {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, "11|12||||||||", "3|1||||||||", "3|||||||||"},
        {"bottom of the 41st", 41, "H", 0, 0, std::vector<int>(41, 0), std::vector<int>(40, 0), "41|||||||||",
            "0|||||||||", "|||||||||"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState game;
        game.Visitor.Team.shortName = QStringLiteral("Cubs");
        game.Home.Team.shortName = QStringLiteral("Mets");
        game.Inning = std::uint8_t(c.inning);
        // The result is dereferenced unchecked, so the table may hold only letters that
        // sideFromLetter knows.
        game.HalfInning = *sideFromLetter(QLatin1String(c.half));
        game.Outs = std::uint8_t(c.outs);
        game.HalfInningRuns = std::int16_t(c.halfRuns);
        setRuns(game.Visitor, c.visitors);
        setRuns(game.Home, c.home);
        // Totals that match no sum of the inning lists: the first case has no runs by inning and
        // still expects 5 under R. This ties the total columns to their own fields.
        game.Visitor.Runs = 5;
        game.Home.Errors = 2;
        GridModel board;
        fillScoreBoard(board, game);
        EXPECT_EQ(inningCells(board, 0), QLatin1String(c.header));
        EXPECT_EQ(inningCells(board, 1), QLatin1String(c.visitorRow));
        EXPECT_EQ(inningCells(board, 2), QLatin1String(c.homeRow));
        EXPECT_EQ(board.text(0, 0), "  ");
        EXPECT_EQ(board.text(1, 0), "Cubs");
        EXPECT_EQ(board.text(0, 11) + board.text(0, 12) + board.text(0, 13), "RHE");
        EXPECT_EQ(board.text(1, 11), "5");
        EXPECT_EQ(board.text(2, 13), "2");
    }
}

TEST(GameScreenLineScore, LinesUnderTheBoardFollowTheDefensiveModelAndEffects)
{
    // Both calls below use the same game and data, so the differences between the two sets of
    // lines come from the rules alone.
    GameState game;
    game.Visitor.Team.shortName = QStringLiteral("Cubs");
    game.Home.Team.shortName = QStringLiteral("Mets");
    game.Visitor.DRTotal = 14;
    game.Home.DRTotal = -2;
    // The text brings its own trailing space and another stands before the bracket, hence the two
    // spaces in "10 12  (14)". The Mets have no such text, which leaves "Mets:  (-2)".
    game.Visitor.AutoOutsText = QStringLiteral("10 12 ");
    game.Inning = 7;
    game.Outs = 2;
    LeagueRules rules;
    GameDataState data;
    data.DefEraName = QStringLiteral("Deadball");
    // Both adjustments are set before the first call, which still shows N/A twice: the figure
    // alone is not enough. Once UseYearEffects is on, the year reads -3 while the park's 2 stays
    // hidden.
    data.ParkDefAdjustment = 2;
    data.EraDefAdjustment = -3;

    ScoreBoardLabels labels = scoreBoardLabels(game, rules, data);
    EXPECT_EQ(labels.outs, "Outs: 2");
    EXPECT_EQ(labels.inning, "Inning: 7");
    EXPECT_EQ(labels.autoOuts, "Auto Outs (DR Total):  Cubs: 10 12  (14)  Mets:  (-2)");
    EXPECT_EQ(labels.defAdj, "Def Adj:  Park: N/A  Year: N/A");

    // With an era's chart chosen, the line takes the era's name and keeps the DR totals but drops
    // the list of automatic outs. In the next setting, -1 means on.
    rules.DefChartEraID = 1;
    rules.UseYearEffects = -1;
    labels = scoreBoardLabels(game, rules, data);
    EXPECT_EQ(labels.autoOuts, "Deadball DR Totals: Cubs (14)  Mets (-2)");
    EXPECT_EQ(labels.defAdj, "Def Adj:  Park: N/A  Year: -3");
}

// A lineup whose slot k plays `positions[k - 1]`, named "First Lastk".
void fillLineup(LineupDetails& lineup, const std::vector<const char*>& positions)
{
    // Slots run from 1 to 9 and index 0 is left alone. The list of positions is read unchecked, so
    // it needs at least nine entries. Names, IDs and ratings are built from the slot number, which
    // lets an expected text be traced back to its slot: "Last8 8" can only be slot 8.
    for (int slot = 1; slot <= 9; ++slot) {
        lineup.PlayerName[slot] = QStringLiteral("First Last%1").arg(slot);
        lineup.Position[slot] = QLatin1String(positions[std::size_t(slot - 1)]);
        lineup.PositionRating[slot] = std::int16_t(slot);
        lineup.ErrorRating[slot] = QStringLiteral("B");
        // The remainder keeps the rating between 0 and 5: slot 4 gets 4, slot 6 gets 0 and slot 9
        // gets 3. From slot 6 on it differs from the position rating.
        lineup.RunRating[slot] = std::uint8_t(slot % 6);
        lineup.BuntRating[slot] = QStringLiteral("C");
        lineup.PlayerID[slot] = 100 + slot;
        lineup.PlayerType[slot] = QStringLiteral("B");
        lineup.Bats[slot] = Right;
        lineup.ImageFile[slot] = QStringLiteral("p%1.jpg").arg(slot);
    }
    lineup.PitcherName = QStringLiteral("Ace Pitcher");
    // The pitcher's own ratings, 4 and A, differ from the 9 and B of slot 9, so a label shows
    // which set it was built from.
    lineup.PitcherPositionRating = 4;
    lineup.PitcherErrorRating = QStringLiteral("A");
    lineup.PitcherThrows = Right;
}

// Position codes are two characters wide, which is why catcher and pitcher carry a trailing space.
// In the DH list below, slot 4 is the DH, right field moves to slot 9 and no slot holds a pitcher.
const std::vector<const char*> WithPitcher = {"CF", "SS", "1B", "RF", "LF", "3B", "2B", "C ", "P "};
const std::vector<const char*> WithDH = {"CF", "SS", "1B", "DH", "LF", "3B", "2B", "C ", "RF"};

TEST(GameScreenFieldLabels, NameTheSideInTheFieldWithItsRatings)
{
    // The label keeps what follows the first space, so a suffix such as Jr. stays. Without a space
    // the whole name is kept, and a space at the very end leaves nothing.
    EXPECT_EQ(labelName("Dale Murphy"), "Murphy");
    EXPECT_EQ(labelName("Rafael Ramirez Jr."), "Ramirez Jr.");
    EXPECT_EQ(labelName("Ichiro"), "Ichiro");
    EXPECT_EQ(labelName("Cher "), "");
    EXPECT_EQ(labelName(""), "");

    GameState game;
    game.HalfInning = Side::Visitor; // the home team fields
    LineupDetails& home = game.Home.LineupDetails;
    fillLineup(home, WithPitcher);
    home.CatcherIRating = home.CatcherORating = true;
    home.PitcherTired = true;
    LeagueRules rules;

    auto labels = fielderLabels(game, rules, false);
    // The lambda holds labels by reference, so after each reassignment below it reads the new set.
    // It dereferences the entry unchecked and must be asked only for positions that somebody
    // plays.
    const auto text = [&](FieldLabel label) { return labels[std::size_t(label)]->text; };
    EXPECT_EQ(text(FieldLabel::Catcher), "Last8 8 I") << "the arm rating's O only under the league rule";
    EXPECT_EQ(text(FieldLabel::CentreField), "Last1 1");
    // Two stars go with PitcherTired; further down, PitcherIntermediateTired alone gives one.
    EXPECT_EQ(text(FieldLabel::Pitcher), "Last9** 4") << "the pitcher's slot names him, with his rating as pitcher";
    EXPECT_EQ(labels[std::size_t(FieldLabel::CentreField)]->imageFile, "p1.jpg");

    // Two rules come on together: the first lets the catcher's O appear, the second appends the
    // error rating without a space. The catcher thus reads "8 I OB" and the pitcher "4A".
    rules.CatcherORating = -1;
    rules.UseErrorRatings = -1;
    home.PitcherTired = false;
    home.PitcherIntermediateTired = true;
    labels = fielderLabels(game, rules, false);
    EXPECT_EQ(text(FieldLabel::Catcher), "Last8 8 I OB");
    EXPECT_EQ(text(FieldLabel::Pitcher), "Last9* 4A");

    // Refilling the lineup does not touch the tired flags or the catcher's arm ratings, so the
    // single star is still expected on the pitcher's label.
    fillLineup(home, WithDH);
    // Slot 5 was the left fielder, so this one change both doubles right field (slots 5 and 9) and
    // empties left field, which the last two checks rely on.
    home.Position[5] = QStringLiteral("RF"); // two right fielders: the later slot shows
    labels = fielderLabels(game, rules, true);
    EXPECT_EQ(text(FieldLabel::Pitcher), "Pitcher* 4A") << "under the DH the current pitcher";
    EXPECT_EQ(text(FieldLabel::RightField), "Last9 9B");
    EXPECT_FALSE(labels[std::size_t(FieldLabel::LeftField)]) << "nobody in left keeps the label as it was";
}

TEST(GameScreenFieldLabels, PutTheBatterInTheBoxOfHisHandAndTheRunnersOnTheirBases)
{
    // A batter who hits from both sides takes the box opposite the pitcher's throwing hand: Right
    // puts him in the left box, Left in the right one. A value of 0 is no known hand and gives no
    // box.
    const struct {
        std::int32_t bats, pitcherThrows;
        std::optional<FieldLabel> box;
    } cases[] = {{Left, Right, FieldLabel::LeftBox}, {Right, Left, FieldLabel::RightBox},
        {Both, Right, FieldLabel::LeftBox}, {Both, Left, FieldLabel::RightBox}, {0, Right, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bats);
        GameState game;
        game.HalfInning = Side::Home;
        fillLineup(game.Home.LineupDetails, WithPitcher);
        game.Home.LineupDetails.BatterUp = 4;
        game.Home.LineupDetails.Bats[4] = c.bats;
        // The pitcher's hand is read from the side in the field, here the visitors, because the
        // home team bats.
        game.Visitor.LineupDetails.PitcherThrows = c.pitcherThrows;
        // A base holds the batting slot of its runner, so 2 leads to "Last2". Second base is not
        // set and must yield no label.
        game.Home.LineupDetails.RunnerOnFirst = 2;
        game.Home.LineupDetails.RunnerOnThird = 3;
        const PlayerLabels labels = playerLabels(game);
        EXPECT_EQ(labels.batterBox, c.box);
        // Slot 4 plays right field, so the C is not a position; it matches the bunt rating given
        // by fillLineup. The run rating is 4 % 6 = 4.
        EXPECT_EQ(labels.batter.text, "Last4 C");
        EXPECT_EQ(labels.batterRunRating, 4);
        EXPECT_EQ(labels.runners[0]->text, "Last2 2");
        EXPECT_FALSE(labels.runners[1]);
        EXPECT_EQ(labels.runners[2]->text, "Last3 3");
    }
}

TEST(GameScreenBattingOrder, MarksTheBatterUpAndTheCatchersArm)
{
    LineupDetails lineup;
    fillLineup(lineup, WithPitcher);
    lineup.BatterUp = 9;
    lineup.CatcherIRating = lineup.CatcherORating = true;
    lineup.Bats[2] = Left;
    GridModel visitors, home;
    // Row 0 holds the headings and row k the batter of slot k. The last argument is the league's
    // arm rule; the same lineup goes to both grids, so the O differs by that argument.
    fillBattingOrder(visitors, lineup, Side::Visitor, true);
    fillBattingOrder(home, lineup, Side::Home, false);
    EXPECT_EQ(visitors.text(9, 2), "9>");
    EXPECT_EQ(visitors.text(8, 2), "8");
    EXPECT_EQ(visitors.text(8, 5), "8 I O");
    EXPECT_EQ(home.text(8, 5), "8 I") << "no O without the league's arm rule";
    // The colour of the name cell is the batting hand's value itself. Only slot 2 was changed to
    // Left.
    EXPECT_EQ(visitors.cellBackColor(2, 3), std::uint32_t(Left));
    EXPECT_EQ(visitors.rowKey(1), (QStringList{"101", "B"}));
    // The heading of this column is aligned by side, right for the visitors and centred for the
    // home team.
    EXPECT_EQ(visitors.cellAlignment(0, 4), GridAlign::RightTop);
    EXPECT_EQ(home.cellAlignment(0, 4), GridAlign::CenterCenter);
    EXPECT_EQ(visitors.text(0, 3) + visitors.text(0, 7), "BatterBR");
}

TEST(GameScreenBattingOrder, TooltipAddsThisGameUnlessAnExhibition)
{
    GameSide side;
    PitcherRecord pitcher;
    // Season 4 for 20 plus 2 for 3 in this game makes 6 / 23 = .261; an exhibition shows 4 / 20 =
    // .200 and drops the run batted in. The player is looked up by number and type together, so
    // number 7 as "B" finds nobody and the figures stay blank.
    pitcher.playerID = 7;
    pitcher.AB = 20;
    pitcher.H = 4;
    pitcher.HR = 1;
    side.Pitchers.push_back(pitcher);
    GameBatterEntry line;
    line.PlayerID = 7;
    line.PlayerType = QStringLiteral("P");
    line.AB = 3;
    line.H = 2;
    line.RBI = 1;
    side.GameBatters.push_back(line);
    EXPECT_EQ(playerTipText(side, 7, QStringLiteral("P"), false), "Avg .261 HR 1 RBI 1 SB 0");
    EXPECT_EQ(playerTipText(side, 7, QStringLiteral("P"), true), "Avg .200 HR 1 RBI 0 SB 0");
    EXPECT_EQ(playerTipText(side, 7, QStringLiteral("B"), false), "Avg  HR  RBI  SB ") << "no batter of that number";
}

TEST(GameScreenPlayerPanel, FiguresInTheirFormats)
{
    // Innings are outs divided by three with the remainder after the point: 20 gives 6.2, and 3
    // gives a plain 1. The average is earned runs times 27 over outs, 5 * 27 / 20 = 6.75; with no
    // outs it is 0.00 even after 3 earned runs, so nothing is divided by zero.
    const struct {
        int outs, earned;
        const char *innings, *era;
    } pitching[] = {{0, 3, "0", "0.00"}, {1, 0, "0.1", "0.00"}, {3, 1, "1", "9.00"}, {20, 5, "6.2", "6.75"}};
    for (const auto& c : pitching) {
        EXPECT_EQ(inningsText(c.outs), QLatin1String(c.innings)) << c.outs;
        EXPECT_EQ(eraText(c.earned, c.outs), QLatin1String(c.era)) << c.outs;
    }
    // Hits come first, then at-bats. The zero before the point is dropped, but a perfect average
    // keeps its 1.
    EXPECT_EQ(averageText(0, 12), ".000");
    EXPECT_EQ(averageText(1, 3), ".333");
    EXPECT_EQ(averageText(3, 3), "1.000");
}

TEST(GameScreenPlayerPanel, PitcherInTheFieldCountsThisGameOutsideExhibitions)
{
    GameState game;
    game.HalfInning = Side::Visitor;
    GameSide& home = game.Home;
    home.LineupDetails.PitcherID = 5;
    home.LineupDetails.PitcherName = QStringLiteral("Ace Pitcher");
    home.LineupDetails.PitcherThrows = 0;
    PitcherRecord record;
    record.playerID = 5;
    record.Games = 10;
    record.IPOuts = 100;
    record.ER = 10;
    record.LahmanPlayerID = QStringLiteral("acepi01");
    home.Pitchers.push_back(record);
    // The record is 10 games and 100 outs, and this line adds one game and 20 outs: the replay row
    // shows 11 and 120 outs, which is 40 innings. In the exhibition below, 100 outs alone give
    // 33.1.
    UsedPitcherSlot line;
    line.IPOuts = 20;
    line.ER = 5;
    line.BF = 25;
    home.UsedPitchers.push_back(line);

    PlayerPanel panel = playerPanel(game, Side::Home, false);
    EXPECT_EQ(panel.caption, "Ace Pitcher") << "no hand suffix for a hand of neither kind";
    EXPECT_EQ(panel.headings[1], "IP");
    EXPECT_FALSE(panel.actualRow);
    EXPECT_EQ((*panel.thisGame)[0], "1");
    EXPECT_EQ((*panel.thisGame)[1], "6.2");
    EXPECT_EQ((*panel.thisGame)[7], "6.75");
    EXPECT_EQ((*panel.replay)[0], "11");
    EXPECT_EQ((*panel.replay)[1], "40");
    EXPECT_EQ((*panel.replay)[8], "25");
    EXPECT_FALSE(panel.actual);

    // With these two team totals set, the panel has a row for real-life figures. The line is found
    // by matching its playerID with the record's LahmanPlayerID.
    game.ActualTeamAB = game.ActualTeamIPOuts = 1;
    ActualPitchingUsage real;
    real.playerID = QStringLiteral("acepi01");
    real.G = 33;
    real.ERA = 2.5;
    home.ActualPitchingStats.push_back(real);
    panel = playerPanel(game, Side::Home, true);
    EXPECT_EQ((*panel.replay)[0], "10") << "an exhibition leaves this game out";
    EXPECT_EQ((*panel.replay)[1], "33.1");
    EXPECT_TRUE(panel.actualRow);
    EXPECT_EQ((*panel.actual)[0], "33");
    EXPECT_EQ((*panel.actual)[7], "2.50");
}

// Back on the mound after a reliever's turn, he shows his whole game, once.
TEST(GameScreenPlayerPanel, PitcherBackOnTheMoundShowsHisWholeGame)
{
    GameState game;
    game.HalfInning = Side::Visitor;
    GameSide& home = game.Home;
    home.LineupDetails.PitcherID = 5;
    PitcherRecord record;
    record.playerID = 5;
    record.Games = 10;
    record.IPOuts = 100;
    home.Pitchers.push_back(record);
    const auto turn = [](std::int32_t id, int outs, int earned, int faced) {
        UsedPitcherSlot line;
        line.PitcherID = id;
        line.IPOuts = std::int16_t(outs);
        line.ER = std::int16_t(earned);
        line.BF = std::int16_t(faced);
        return line;
    };
    // Pitcher 5 has two turns, which are added up: 20 + 4 outs make 8 innings, 5 + 1 earned runs
    // make 6, and 6 * 27 / 24 = 6.75, with 25 + 5 batters faced. Pitcher 7's turn between them is
    // left out. Both turns count as one game, so the replay has 10 + 1 games and 124 outs, or 41.1
    // innings.
    home.UsedPitchers = {turn(5, 20, 5, 25), turn(7, 3, 2, 6), turn(5, 4, 1, 5)};

    const PlayerPanel panel = playerPanel(game, Side::Home, false);
    EXPECT_EQ(*panel.thisGame, (PanelRow{"1", "8", "0", "0", "0", "0", "6", "6.75", "30"}));
    EXPECT_EQ((*panel.replay)[0], "11");
    EXPECT_EQ((*panel.replay)[1], "41.1");
}

TEST(GameScreenPlayerPanel, BatterUpAddsHisEarlierLinesOfThisGame)
{
    for (Side side : BothSides) {
        SCOPED_TRACE(int(side));
        GameState game;
        game.HalfInning = side;
        GameSide& team = game.side(side);
        fillLineup(team.LineupDetails, WithPitcher);
        team.LineupDetails.BatterUp = 3;
        team.LineupDetails.Position[3] = QStringLiteral("PH");
        team.LineupDetails.Bats[3] = Left;
        BatterRecord record;
        // This must be the ID that fillLineup gives slot 3, 100 + 3, or the record and the batter
        // up do not meet.
        record.playerID = 103;
        record.AB = 10;
        record.H = 3;
        record.LahmanPlayerID = QStringLiteral("pinch01");
        team.Batters.push_back(record);
        GameBatterEntry active;
        active.PlayerID = 103;
        active.PlayerType = QStringLiteral("B");
        active.BattingSlot = 3;
        active.Active = true;
        active.AB = 2;
        active.H = 1;
        // The copy keeps the player's number and type, so it still counts for him although it lies
        // in another slot and is no longer active. Together the two lines make 2 for 3, .667, and
        // with the season's 3 for 10 they make 5 for 13, .385.
        GameBatterEntry earlier = active;
        earlier.BattingSlot = 6;
        earlier.Active = false;
        earlier.AB = 1;
        earlier.H = 1;
        // A pitcher who batted and left carries the same number: his line is not the batter's.
        GameBatterEntry pitcher = earlier;
        pitcher.PlayerType = QStringLiteral("P");
        pitcher.BattingSlot = 9;
        // Were this line counted too, the at-bats would read 5 instead of 3.
        pitcher.AB = 2;
        team.GameBatters = {earlier, pitcher, active};
        game.ActualTeamAB = game.ActualTeamIPOuts = 1;
        // Two real-life lines under one ID, told apart by their at-bats, show which of them each
        // side's panel picks.
        for (int ab : {100, 200}) {
            ActualBattingUsage real;
            real.playerID = QStringLiteral("pinch01");
            real.AB = std::int16_t(ab);
            team.ActualStats.push_back(real);
        }

        const PlayerPanel panel = playerPanel(game, side, false);
        EXPECT_EQ(panel.caption, "First Last3 PH  (L)");
        EXPECT_EQ((*panel.thisGame)[0], "3");
        EXPECT_EQ((*panel.thisGame)[2], "2");
        EXPECT_EQ((*panel.thisGame)[8], ".667");
        EXPECT_EQ((*panel.replay)[0], "13");
        EXPECT_EQ((*panel.replay)[8], ".385");
        EXPECT_EQ((*panel.actual)[0], side == Side::Visitor ? "100" : "200")
            << "the visitors' panel shows the first real-life line, the home panel the last";
        EXPECT_FALSE(panel.pitcherPicture);
    }
}

} // namespace gamescreenpanels
