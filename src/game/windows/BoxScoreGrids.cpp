// The box score window's grids.
#include "game/windows/BoxScoreGrids.h"

#include "game/record/ScoreMarks.h"
#include "reports/kit/ReportFormat.h"
#include "state/game/GameState.h"

namespace {

// Rebuilds the line score and both sides' batting and pitching grids from the current game, and
// reports which grids have outgrown their window. BuildBoxScoreGrids calls one fill function per
// grid, and each of those starts by clearing and resizing it, so no text survives from an earlier
// call. Headings and figures are separate lists joined only by position, which means a new column
// has to be added to both and to the column count. The game is only read.
constexpr int RegularInnings = 9;
constexpr int SlotsWithoutDH = 9;
constexpr int SlotsWithDH = 10;
constexpr int BattingRowsWithoutScroll = 12;
constexpr int PitchingRowsWithoutScroll = 5;
constexpr int HomePitchersScrollWidth = 350;
constexpr int TeamsWidth = 1500;
constexpr int NameWidth = 1950;
constexpr int NumberWidth = 450;

// The 20 headings fill columns 1 to 20. Their order must match the figures written by fillBatting:
// position first, then 14 batting figures, then 5 fielding figures.
const char* const BattingHeadings[] = {"POS", "AB", "R", "H", "2B", "3B", "HR", "RBI", "BB", "SO", "SB", "CS", "HBP",
    "SH", "SF", "PO", "A", "DP", "E", "GDP"};
// Innings pitched take column 1 and the eight figures of fillPitching follow in this order.
const char* const PitchingHeadings[] = {"IP", "H", "BB", "SO", "HR", "HBP", "R", "ER", "AO"};

void write(GridModel& grid, int row, int col, const QString& text)
{
    grid.setText(row, col, text);
    // Column 0 holds names and is set left; everything else is centred.
    grid.setCellAlignment(row, col, col == 0 ? GridAlign::LeftTop : GridAlign::CenterTop);
}

void write(GridModel& grid, int row, int col, int number)
{
    write(grid, row, col, QString::number(number));
}

void start(GridModel& grid, int rows, int cols)
{
    grid.clear();
    grid.setRows(rows);
    grid.setCols(cols);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setColWidth(0, cols == BoxScoreBattingCols || cols == BoxScorePitchingCols ? NameWidth : TeamsWidth);
    for (int col = 1; col < cols; ++col)
        grid.setColWidth(col, NumberWidth);
}

void fillLineScore(GridModel& grid, const GameState& game, bool afterGame)
{
    // In the fourth inning of play the grid still has nine inning columns, while in the eleventh
    // it has eleven. After the game the count follows the innings reached, even if there were
    // fewer than nine.
    const bool wide = afterGame || game.Inning > RegularInnings;
    const int innings = wide ? game.Inning : RegularInnings;
    // The five extra columns are the team name and the four totals, so nine innings give 14
    // columns. The three rows are the headings and the two teams.
    start(grid, 3, innings + 5);
    write(grid, 0, 0, QStringLiteral("Teams"));
    for (int inning = 1; inning <= innings; ++inning)
        write(grid, 0, inning, inning);
    const char* const totals[] = {"R", "H", "E", "LOB"};
    for (int i = 0; i < 4; ++i)
        write(grid, 0, innings + 1 + i, QLatin1String(totals[i]));
    for (Side side : BothSides) {
        const GameSide& team = game.side(side);
        const int row = side == Side::Visitor ? 1 : 2;
        write(grid, row, 0, team.Team.shortName);
        // Innings not yet reached stay blank instead of showing 0: in the fourth inning, columns 5
        // to 9 are empty.
        for (int inning = 1; inning <= std::min<int>(game.Inning, innings); ++inning) {
            // The "x" replaces the run count only in the home team's ninth.
            const bool notPlayed = side == Side::Home && inning == RegularInnings && game.HomeNinthNotPlayed;
            write(grid, row, inning, notPlayed ? QStringLiteral("x") : QString::number(team.runsInInning(inning)));
        }
        const int figures[] = {team.Runs, team.Hits, team.Errors, team.LOB};
        for (int i = 0; i < 4; ++i)
            write(grid, row, innings + 1 + i, figures[i]);
    }
}

const GameFielderEntry* fieldingLineOf(const GameSide& team, const GameBatterEntry& batter)
{
    // All four fields must agree, so a fielding line of the same player at another position is not
    // taken. The first match is returned as a pointer into the team's list, null when there is
    // none.
    for (const GameFielderEntry& fielder : team.GameFielders)
        if (fielder.Position == batter.Position && fielder.BattingSlot == batter.BattingSlot
            && fielder.PlayerID == batter.PlayerID && fielder.PlayerType == batter.PlayerType)
            return &fielder;
    return nullptr;
}

bool fillBatting(GridModel& grid, const GameSide& team, int slotCount)
{
    // The grid is sized for every batting line, but only those in slots 1 to slotCount are
    // written. A line in any other slot leaves an empty row at the bottom.
    const int rows = int(team.GameBatters.size()) + 1;
    start(grid, rows, BoxScoreBattingCols);
    write(grid, 0, 0, team.Team.shortName);
    for (int col = 1; col < BoxScoreBattingCols; ++col)
        write(grid, 0, col, QLatin1String(BattingHeadings[col - 1]));
    int row = 0;
    // Going through the slots outside and the lines inside gathers everyone who batted in a slot
    // together, in the order they are stored.
    for (int slot = 1; slot <= slotCount; ++slot)
        for (const GameBatterEntry& line : team.GameBatters) {
            if (line.BattingSlot != slot)
                continue;
            ++row;
            write(grid, row, 0, line.PlayerName);
            write(grid, row, 1, line.Position);
            const int figures[] = {line.AB, line.R, line.H, line.Doubles, line.Triples, line.HR, line.RBI, line.BB,
                line.SO, line.SB, line.CS, line.HBP, line.SH, line.SF};
            // Batting figures occupy columns 2 to 15 and fielding starts at 16; adding a figure
            // here moves that start.
            for (int i = 0; i < 14; ++i)
                write(grid, row, 2 + i, figures[i]);
            // A batter without a fielding line keeps columns 16 to 20 blank, which sets him apart
            // from a fielder with zeros.
            if (const GameFielderEntry* fielding = fieldingLineOf(team, line)) {
                const int fieldingFigures[] = {fielding->PutOuts, fielding->Assists, fielding->DoublePlays,
                    fielding->Errors, fielding->GreatDefensivePlays};
                for (int i = 0; i < 5; ++i)
                    write(grid, row, 16 + i, fieldingFigures[i]);
            }
        }
    // The count includes the heading row: 11 lines make 12 rows and fit, 12 lines make 13 and need
    // the scroll bar.
    return rows > BattingRowsWithoutScroll;
}

QString recordMark(const UsedPitcherSlot& pitcher)
{
    // Only one mark is returned, and a win is tested before a loss and a save.
    if (pitcher.WinFlag)
        return QStringLiteral(" (W)");
    if (pitcher.LossFlag)
        return QStringLiteral(" (L)");
    if (pitcher.SaveFlag)
        return QStringLiteral(" (SV)");
    return QString();
}

bool fillPitching(GridModel& grid, const GameSide& team, bool afterGame)
{
    const int rows = int(team.UsedPitchers.size()) + 1;
    start(grid, rows, BoxScorePitchingCols);
    write(grid, 0, 0, team.Team.shortName);
    for (int col = 1; col < BoxScorePitchingCols; ++col)
        write(grid, 0, col, QLatin1String(PitchingHeadings[col - 1]));
    int row = 0;
    for (const UsedPitcherSlot& pitcher : team.UsedPitchers) {
        ++row;
        write(grid, row, 0, pitcher.PitcherName + (afterGame ? recordMark(pitcher) : QString()));
        write(grid, row, 1, inningsText(pitcher.IPOuts));
        const int figures[] = {pitcher.OppHits, pitcher.OppBB, pitcher.OppSO, pitcher.OppHR, pitcher.OppHBP,
            pitcher.OppRuns, pitcher.ER, pitcher.PitcherAutoOuts};
        for (int i = 0; i < 8; ++i)
            write(grid, row, 2 + i, figures[i]);
    }
    // Again with the heading counted, four pitchers make five rows and fit, while a fifth brings
    // the scroll bar.
    return rows > PitchingRowsWithoutScroll;
}

} // namespace

BoxScoreGridLook BuildBoxScoreGrids(BoxScoreGrids& grids, const GameState& game, bool useDH, bool afterGame)
{
    const int slotCount = useDH ? SlotsWithDH : SlotsWithoutDH;
    BoxScoreGridLook look;
    fillLineScore(grids.Teams, game, afterGame);
    look.VisitorBattersScroll = fillBatting(grids.VisitorBatters, game.Visitor, slotCount);
    look.VisitorPitchersScroll = fillPitching(grids.VisitorPitchers, game.Visitor, afterGame);
    look.HomeBattersScroll = fillBatting(grids.HomeBatters, game.Home, slotCount);
    look.HomePitchersScroll = fillPitching(grids.HomePitchers, game.Home, afterGame);
    // Only this grid is widened for its scroll bar; the other three report just the need for one.
    look.HomePitchersExtraWidth = look.HomePitchersScroll ? HomePitchersScrollWidth : 0;
    return look;
}
