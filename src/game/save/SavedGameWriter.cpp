// Writing the saved-game file, version 2.
#include "game/save/SavedGame.h"

#include "game/save/SaveFileLines.h"
#include "game/save/SavedGameExtras.h"
#include "game/save/SavedGameSeal.h"
#include "program/Program.h"
#include "state/game/StoredFlag.h"
#include "vocabulary/ChartNumbers.h"

#include <type_traits>

namespace {

// Writes each field of the extras as a name=value line.
struct ExtrasWriter : ExtraNames {
    // Held by reference, so the line writer must outlive this visitor.
    SaveLineWriter& out;

    // visitGameExtras calls this for a field; the type of the value then picks one of the write
    // overloads below, and with it the form of the text. A field of a new type needs an overload
    // here.
    template <typename N, typename T> void operator()(const N& name, T& value)
    {
        write(prefix + extraName(name), value);
    }
    // A bool visited as a flag goes through storedFlag first, while one visited through the call
    // operator is written as plain 1 or 0.
    template <typename N> void flag(const N& name, bool& value) { write(prefix + extraName(name), storedFlag(value)); }

private:
    void write(const QString& name, const QString& value) { out.name(name).text(value), out.endLine(); }
    void write(const QString& name, ChartSheet value) { write(name, sheetCode(value)); }
    // As a non-template this wins over the integral template below, which would accept a bool too.
    void write(const QString& name, bool value) { out.name(name).number(value ? 1 : 0), out.endLine(); }
    void write(const QString& name, double value) { out.name(name).real(value), out.endLine(); }
    // Takes the integer types without an overload of their own and widens them to 64 bits, so that
    // they share one number call.
    template <typename T> void write(const QString& name, T value) requires std::is_integral_v<T>
    {
        out.name(name).number(std::int64_t(value)), out.endLine();
    }
    // Gives each element a line of its own, numbered from 1 as OneBased is indexed: an array X of
    // 3 becomes X.1, X.2 and X.3. The inner call picks the overload for the element's type.
    template <typename T, int N> void write(const QString& name, OneBased<T, N>& values)
    {
        for (int i = 1; i <= N; ++i)
            write(name + QLatin1Char('.') + QString::number(i), values[i]);
    }
};

// Adds one club's items to the header line without ending it, since the other club and the game's
// own items follow on the same line. The items carry no names, so their order is the format.
void writeHeaderSide(SaveLineWriter& out, const GameSide& s, Side side)
{
    const GameTeamRecord& team = s.Team;
    // Only the colour pair for the side the club plays on is written: Rd for the visitors, Hm for
    // the home club.
    const bool visitors = side == Side::Visitor;
    out.text(team.fullName).text(team.shortName).text(team.teamID).number(s.TeamIdx).number(s.LineupIdx);
    out.number(team.divIdx)
        .number(visitors ? team.RdBackClr : team.HmBackClr)
        .number(visitors ? team.RdForeClr : team.HmForeClr);
    out.text(team.LogoPath).text(team.ImageFile);
    // The record sections further down state no lengths of their own, so these counts are what
    // tells how many batters, pitchers, lineups and box-score lines to expect. They must be taken
    // from the same lists that FormatSavedGame walks.
    out.number(qint64(s.Batters.size())).number(qint64(s.Pitchers.size())).number(qint64(s.Lineups.size()));
    out.number(qint64(s.GameBatters.size())).number(qint64(s.GameFielders.size()));
    out.number(team.W).number(team.L);
    out.number(qint64(s.UsedPitchers.size())).number(qint64(s.RestingPitchers.size()));
    out.number(qint64(s.ActualStats.size())).number(qint64(s.ActualPitchingStats.size()));
    const LineupDetails& d = s.LineupDetails;
    out.number(d.BatterUp).number(d.RunnerOnFirst).number(d.RunnerOnSecond).number(d.RunnerOnThird);
    out.number(s.Runs).number(s.Hits).number(s.Errors).number(s.LOB);
}

// Builds the single header line: visitors, home club, then the game. Only the endLine at the
// bottom closes it.
void writeHeader(SaveLineWriter& out, Program& program)
{
    const GameState& game = program.game;
    const PreGame& pregame = program.pregame;
    writeHeaderSide(out, game.Visitor, Side::Visitor);
    writeHeaderSide(out, game.Home, Side::Home);
    out.flag(storedFlag(game.Home.Team.HomeDH)).number(pregame.GameParkID);
    // An exhibition game gets one blank in place of a date, so that the items after it keep their
    // places.
    out.text(pregame.ExhibitionGame ? QStringLiteral(" ") : pregame.GameDate.toString(QStringLiteral("MM/dd/yyyy")));
    out.number(pregame.GameDayNbr).number(pregame.CurrentGameID).number(pregame.LeagueCount);
    out.number(pregame.SelectedEraID).flag(storedFlag(program.app.InternetHost));
    out.text(program.net.GuestTeamSide).text(program.net.InternetControl);
    out.number(game.ActualTeamAB).number(game.ActualTeamIPOuts);
    out.number(game.Inning).number(game.Outs).number(game.HalfInningRuns).text(sideLetter(game.HalfInning));
    out.text(sheetCode(game.play.SheetCode));
    const ScoreSheet& sheet = game.scoreSheet;
    // The sizes of the five grids, columns before rows. writeScoreSheet later writes their cells
    // in this same grid order and without sizes, so the two lists must stay alike.
    for (const GridModel* grid :
        {&sheet.Teams, &sheet.VisitorBatters, &sheet.VisitorPitchers, &sheet.HomeBatters, &sheet.HomePitchers})
        out.number(grid->cols()).number(grid->rows());
    out.endLine();
}

// Writes ChartCells lines of text and colour, taking both arrays from index 0. readChart expects
// exactly that many lines, so empty cells are written too.
void writeChart(SaveLineWriter& out, const auto& cells, const auto& colours)
{
    for (std::size_t k = 0; k < std::size_t(ChartCells); ++k) {
        out.text(cells[k]).number(colours[k]);
        out.endLine();
    }
}

// Takes 2 + 2 * ChartCells lines: the park's own line, its chart, the era's line, its chart.
void writeBallparkAndEra(SaveLineWriter& out, const GameDataState& data)
{
    out.text(data.ParkStadium).number(data.ParkCapacity).number(data.ParkYearID);
    // A braced list in a range-for needs items of one type, so a field of another type has to be
    // written outside the loop.
    for (auto value : {data.ParkLFFence, data.ParkCFFence, data.ParkRFFence, data.ParkAlleyLF, data.ParkAlleyRF,
             data.ParkDefAdjustment, data.ParkPitcherTiredAdjustment, data.ParkSecondWindAdjustment})
        out.number(value);
    out.text(data.ParkImagePath).text(data.ParkImageLoc);
    // 14 pairs, Top before Left in each: positions 1 to 9, the two batter places, then the three
    // runners.
    for (auto value : {data.ParkPos1Top, data.ParkPos1Left, data.ParkPos2Top, data.ParkPos2Left, data.ParkPos3Top,
             data.ParkPos3Left, data.ParkPos4Top, data.ParkPos4Left, data.ParkPos5Top, data.ParkPos5Left,
             data.ParkPos6Top, data.ParkPos6Left, data.ParkPos7Top, data.ParkPos7Left, data.ParkPos8Top,
             data.ParkPos8Left, data.ParkPos9Top, data.ParkPos9Left, data.ParkPosBatterLTop, data.ParkPosBatterLLeft,
             data.ParkPosBatterRTop, data.ParkPosBatterRLeft, data.ParkPosRunner1BTop, data.ParkPosRunner1BLeft,
             data.ParkPosRunner2BTop, data.ParkPosRunner2BLeft, data.ParkPosRunner3BTop, data.ParkPosRunner3BLeft})
        out.number(value);
    out.endLine();
    // These arrays are indexed from 1, which is why the loop is not a call of writeChart, whose
    // arrays start at 0.
    for (int k = 1; k <= ChartCells; ++k) {
        out.text(data.ParkRoll[k]).number(data.ParkRollColor[k]);
        out.endLine();
    }
    out.number(data.EraId).text(data.EraName).number(data.EraYearID).number(data.EraDefAdjustment);
    out.endLine();
    for (int k = 1; k <= ChartCells; ++k) {
        out.text(data.EraRoll[k]).number(data.EraRollColor[k]);
        out.endLine();
    }
}

// Walks three parallel arrays by the length of the first; the other two must be at least as long.
// A slot without a position still gets its line, because readPositions reads one for each slot.
void writePositions(SaveLineWriter& out, const auto& positions, const auto& ratings, const auto& errors)
{
    for (std::size_t j = 0; j < positions.size(); ++j) {
        out.text(positions[j]).number(ratings[j]).text(errors[j]);
        out.endLine();
    }
}

// Writes what savedgame::readBatter reads, item for item: one long line, then the position lines,
// then the charts against L and R. Nothing in the line names a field, so a swapped or inserted
// item would shift the values after it into wrong fields.
void writeBatter(SaveLineWriter& out, const BatterRecord& b)
{
    out.flag(b.Inactive).flag(b.NoLongerWithTeam).flag(b.CatcherIRating).flag(b.CatcherORating);
    out.number(b.playerID).number(b.runRating).text(b.BuntRating).text(b.DefText).text(b.playerName);
    out.number(b.bats).number(b.InjuredDaysRemaining).text(b.InjuryDate).number(b.InjuryNbrDate);
    out.number(b.InjuredDays).number(b.BBRating).number(b.SORating);
    // Reals and integers alternate in groups because they are written by different calls; each
    // group matches one loop in the reader.
    for (double value : {b.vsLSinglesChance, b.vsLDoublesChance, b.vsLTriplesChance, b.vsLHRChance, b.vsLBBorHBPChance,
             b.vsLSOChance, b.vsRSinglesChance, b.vsRDoublesChance, b.vsRTriplesChance, b.vsRHRChance,
             b.vsRBBorHBPChance, b.vsRSOChance})
        out.real(value);
    for (qint16 value :
        {b.G, b.AB, b.R, b.H, b.Doubles, b.Triples, b.HR, b.RBI, b.SB, b.CS, b.BB, b.SO, b.HBP, b.SH, b.SF, b.GIDP})
        out.number(value);
    for (double value : {b.Avg, b.OBP, b.SLG, b.OPS, b.RC})
        out.real(value);
    for (qint16 value : {b.vsLeftAB, b.vsLeftH, b.vsLeft2B, b.vsLeft3B, b.vsLeftHR, b.vsLeftRBI, b.vsLeftBB, b.vsLeftSO,
             b.vsLeftHBP, b.vsLeftSH, b.vsLeftSF, b.vsLeftGIDP})
        out.number(value);
    for (double value : {b.vsLeftAvg, b.vsLeftOBP, b.vsLeftSLG, b.vsLeftOPS, b.vsLeftRC})
        out.real(value);
    for (qint16 value : {b.vsRightAB, b.vsRightH, b.vsRight2B, b.vsRight3B, b.vsRightHR, b.vsRightRBI, b.vsRightBB,
             b.vsRightSO, b.vsRightHBP, b.vsRightSH, b.vsRightSF, b.vsRightGIDP})
        out.number(value);
    for (double value : {b.vsRightAvg, b.vsRightOBP, b.vsRightSLG, b.vsRightOPS, b.vsRightRC})
        out.real(value);
    out.text(b.ImagePath).text(b.ImageFile).text(b.LahmanPlayerID);
    // Version 2.
    out.number(b.lgIdx).number(b.CombinedPlayerID).text(b.teamID).number(b.vsLPowerRating).number(b.vsRPowerRating);
    out.number(b.SBRating).number(b.IBB).number(b.PositionCount).number(b.GameCounted);
    out.endLine();
    // The record's own line must be ended first: position and chart entries are lines of their
    // own.
    writePositions(out, b.Position, b.PositionRating, b.ErrorRating);
    writeChart(out, b.vsLCell, b.vsLColor);
    writeChart(out, b.vsRCell, b.vsRColor);
}

// The counterpart of savedgame::readPitcher, built like writeBatter but with its own item order;
// DefText, for instance, comes among the version 2 items here and near the front there.
void writePitcher(SaveLineWriter& out, const PitcherRecord& p)
{
    out.flag(p.Inactive).flag(p.NoLongerWithTeam).flag(p.PitchLessRest).flag(p.PitchLessRest2);
    out.number(p.playerID).number(p.runRating).text(p.BuntRating).text(p.playerName).number(p.bats);
    out.number(p.Throws).text(p.pitcherType).number(p.InjuredDaysRemaining).text(p.InjuryDate);
    out.number(p.InjuryNbrDate).number(p.InjuredDays).number(p.BBRating).number(p.SORating);
    out.number(p.tiredRating).number(p.secondWindRating).number(p.PitchedOnDay).number(p.PitcherRestDays);
    // Eight pitching chances, then the six for his batting.
    for (double value : {p.SOChance, p.OutChance, p.RunnerAdvanceChance, p.BBorHBPChance, p.HRReduceChance,
             p.HRIncreaseChance, p.AllowHitChance, p.GreenKChance, p.BatSinglesChance, p.BatDoublesChance,
             p.BatTriplesChance, p.BatHRChance, p.BatBBorHBPChance, p.BatSOChance})
        out.real(value);
    for (qint16 value : {p.Games, p.GS, p.CG, p.SHO, p.SV, p.IPOuts, p.OppHits, p.OppHR, p.ER, p.OppBB, p.OppSO,
             p.OppIBB, p.OppHBP, p.WP, p.OppRuns, p.OppAB, p.BF, p.W, p.L})
        out.number(value);
    for (double value : {p.Pct, p.ERA, p.WHIP, p.OppAvg})
        out.real(value);
    // His batting counts put BB straight after AB, whereas a batter's list has it after CS. The
    // lists cannot be swapped for one another.
    for (qint16 value :
        {p.AB, p.BB, p.R, p.H, p.Doubles, p.Triples, p.HR, p.RBI, p.SB, p.CS, p.SO, p.HBP, p.SH, p.SF, p.GIDP, p.IBB})
        out.number(value);
    for (double value : {p.Avg, p.OBP, p.SLG, p.OPS, p.RC})
        out.real(value);
    out.text(p.ImagePath).text(p.ImageFile).text(p.LahmanPlayerID);
    // Version 2.
    out.number(p.lgIdx).number(p.CombinedPlayerID).text(p.teamID).number(p.PowerRating).number(p.SBRating);
    out.number(p.PitcherAutoOuts).number(p.IPOutsToday).text(p.DefText).number(p.PositionCount);
    out.number(p.TourneyGames).number(p.TourneyPitcherRestDays).number(p.TourneyPitchedOnDay);
    out.endLine();
    writePositions(out, p.Position, p.PositionRating, p.ErrorRating);
    // The pitching chart goes before the batting chart, as readPitcher fills them.
    writeChart(out, p.PitchCell, p.PitchColor);
    writeChart(out, p.BatCell, p.BatColor);
}

// Takes ten lines: one for the lineup itself and one for each of its nine places.
void writeLineup(SaveLineWriter& out, const LineupRecord& l)
{
    out.flag(l.BattingvsL).flag(l.BattingvsR).number(l.lineupID).text(l.DepthType).text(l.LineupType);
    out.text(l.LineupName).number(l.playerIDP);
    out.flag(storedFlag(l.DH)).number(l.GameID); // version 2
    out.endLine();
    for (std::size_t n = 0; n < 9; ++n) {
        out.number(l.playerID[n]).text(l.Position[n]).text(l.PlayerType[n]);
        out.endLine();
    }
}

// Writes 41 numbers after the names and the slot, the two spares included, since readBattingLine
// expects them. The line has no version 2 items and reads the same in both versions.
void writeBattingLine(SaveLineWriter& out, const GameBatterEntry& e)
{
    out.flag(storedFlag(e.Active)).number(e.PlayerID).text(e.PlayerType).text(e.PlayerName).text(e.Position);
    out.number(e.BattingSlot);
    for (qint16 value : {e.AB, e.BB, e.R, e.H, e.Doubles, e.Triples, e.HR, e.RBI, e.SO, e.HBP, e.SH, e.SF, e.GIDP, e.SB,
             e.CS, e.vsLeftAB, e.vsLeftH, e.vsLeft2B, e.vsLeft3B, e.vsLeftHR, e.vsLeftRBI, e.vsLeftBB, e.vsLeftSO,
             e.vsLeftHBP, e.vsLeftSH, e.vsLeftSF, e.vsLeftGIDP, e.vsRightAB, e.vsRightH, e.vsRight2B, e.vsRight3B,
             e.vsRightHR, e.vsRightRBI, e.vsRightBB, e.vsRightSO, e.vsRightHBP, e.vsRightSH, e.vsRightSF, e.vsRightGIDP,
             e.Spare1, e.Spare2})
        out.number(value);
    out.endLine();
}

void writeFieldingLine(SaveLineWriter& out, const GameFielderEntry& e)
{
    out.flag(storedFlag(e.Active)).number(e.PlayerID).text(e.PlayerName).text(e.PlayerType).number(e.BattingSlot);
    // The player's number goes out a second time. readFieldingLine reads and drops it, so without
    // it the seven counts would each be read one item off.
    out.text(e.Position).number(e.PlayerID);
    for (qint16 value : {e.PutOuts, e.Assists, e.DoublePlays, e.Errors, e.OpponentCS, e.OpponentSB, e.PassBalls})
        out.number(value);
    out.number(e.GreatDefensivePlays); // version 2
    out.endLine();
}

// Folds two flags into one item. If both are set the full tiredness wins and gives 1; the
// intermediate one alone gives 2, neither gives 0.
QString tiredCode(const LineupDetails& d)
{
    if (d.PitcherTired)
        return QStringLiteral("1");
    return d.PitcherIntermediateTired ? QStringLiteral("2") : QStringLiteral("0");
}

// Mixes two sources: the results come from the pitcher's slot, the tiredness and its two ratings
// from the side's lineup details. Those three items are therefore repeated on each line of a side,
// and a side without used pitchers writes none of them here.
void writePitcherLine(SaveLineWriter& out, const UsedPitcherSlot& e, const LineupDetails& d)
{
    out.flag(storedFlag(e.WinFlag)).flag(storedFlag(e.LossFlag)).flag(storedFlag(e.SaveFlag)).text(tiredCode(d));
    out.number(d.PitcherTiredRating).number(d.PitcherSecondWindRating).text(e.PitcherName).number(e.PitcherID);
    // OppHBP stands twice, sixth and tenth. The reader stores the first and skips the second.
    for (qint16 value : {e.IPOuts, e.OppHits, e.OppBB, e.OppSO, e.OppHR, e.OppHBP, e.OppRuns, e.ER, e.BF, e.OppHBP})
        out.number(value);
    out.number(e.RunnersOnBase).number(e.StarterRecordIdx).text(e.PitcherType).number(e.InjuredDaysRemaining);
    out.number(e.InjuryDate);
    // Version 2.
    out.number(e.PitcherAutoOuts)
        .flag(storedFlag(e.MustBeReplaced))
        .flag(storedFlag(e.RestReminderShown))
        .flag(storedFlag(e.BattingReminderShown));
    out.endLine();
}

// Guards the division for a player without at-bats, who gets 0 instead of a NaN or an infinity.
// With 3 home runs in 60 at-bats the result is 0.05.
double ratio(double part, double whole)
{
    return whole == 0 ? 0 : part / whole;
}

// Real-life lines: the file keeps them as the original did, and a resumed game reads them again.
void writeActualBatting(SaveLineWriter& out, const ActualBattingUsage& a, const QString& teamID)
{
    out.text(a.playerID).text(teamID).number(a.AB).real(a.OBP).real(a.SLG).real(a.Avg).number(a.HR);
    // Each split takes eight items and states its at-bats both first and last. The third is home
    // runs per at-bat, computed here because the split holds only the two counts.
    for (const ActualSplitFigures* split : {&a.vsLeft, &a.vsRight}) {
        out.number(split->AB).real(split->Avg).real(ratio(split->HR, split->AB)).number(split->HR);
        out.real(split->OBP).real(split->SLG).real(split->OPS).number(split->AB);
    }
    out.number(a.G);
    out.endLine();
    // The positions he played, two characters each; a slot without one is two blanks.
    for (std::size_t j = 0; j < a.FieldingPOS.size(); ++j) {
        // The last argument also cuts a longer text, so the item is exactly two characters wide: C
        // becomes C and a blank.
        out.text(a.FieldingPOS[j].leftJustified(2, QLatin1Char(' '), true)).number(a.FieldingG[j]);
        out.endLine();
    }
}

void writeActualPitching(SaveLineWriter& out, const ActualPitchingUsage& a, const QString& teamID)
{
    out.text(a.playerID).text(teamID);
    for (qint16 value : {a.G, a.GS, a.IPOuts, a.BFP, a.SV, a.W, a.L})
        out.number(value);
    out.real(a.ERA);
    out.endLine();
}

// Puts each cell on its own line, row by row within a grid. The lines hold no row or column, so a
// cell can be placed only with the sizes from the header.
void writeScoreSheet(SaveLineWriter& out, const ScoreSheet& sheet)
{
    for (const GridModel* grid :
        {&sheet.Teams, &sheet.VisitorBatters, &sheet.VisitorPitchers, &sheet.HomeBatters, &sheet.HomePitchers})
        for (int row = 0; row < grid->rows(); ++row)
            for (int col = 0; col < grid->cols(); ++col) {
                out.text(grid->text(row, col));
                out.endLine();
            }
}

// The chart in force, cell by cell: only what a cell holds.
void writeChartInForce(SaveLineWriter& out, const ActiveChart& chart)
{
    const ChartCellGrid& grid = chart.grid();
    auto line = [&](const QString& name, std::int64_t value) {
        out.name(name).number(value);
        out.endLine();
    };
    // Rows and columns are named from 0 in what follows, so the valid indexes end one below these
    // sizes.
    line(QStringLiteral("ActiveChart.Rows"), grid.rows());
    line(QStringLiteral("ActiveChart.Cols"), grid.cols());
    line(QStringLiteral("ActiveChart.CurrentRow"), chart.currentRow);
    for (int col = 0; col < grid.cols(); ++col)
        line(QStringLiteral("ActiveChart.Width.%1").arg(col), grid.colWidth(col));
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col) {
            // Row 2, column 0 gives .2.0, and so a name such as ActiveChart.Text.2.0.
            const QString cell = QStringLiteral(".%1.%2").arg(row).arg(col);
            // Empty texts are left out; an absent line stands for an empty cell.
            if (!grid.text(row, col).isEmpty()) {
                out.name(QStringLiteral("ActiveChart.Text") + cell).text(grid.text(row, col));
                out.endLine();
            }
            // Tests whether the cell has a colour, not its value, so a colour of 0 is still
            // written.
            if (const auto back = grid.cellBackColor(row, col))
                line(QStringLiteral("ActiveChart.Back") + cell, *back);
            if (const auto fore = grid.cellForeColor(row, col))
                line(QStringLiteral("ActiveChart.Fore") + cell, *fore);
            // Unlike text and colours, the alignment is written for each cell: a grid of 10 rows
            // and 4 columns gives 40 such lines.
            line(QStringLiteral("ActiveChart.Align") + cell, int(grid.cellAlignment(row, col)));
        }
}

// The game's state by name.
void writeGameStateLines(SaveLineWriter& out, GameState& game)
{
    // The empty braces fill the ExtraNames base, the second item the writer reference.
    ExtrasWriter extras{{}, out};
    visitGameExtras(extras, game);
    for (Side side : BothSides) {
        const GameSide& s = game.side(side);
        const QString prefix = side == Side::Visitor ? QStringLiteral("Visitor.") : QStringLiteral("Home.");
        // The full length is stored because the fixed section always has RecordedInnings lines a
        // side, however many innings the list holds.
        out.name(prefix + QStringLiteral("RunsByInningCount")).number(qint64(s.RunsByInning.size()));
        out.endLine();
        // Only innings past the fixed section are named here. Index RecordedInnings is inning
        // RecordedInnings + 1, which is why the name adds 1; a shorter list writes none.
        for (std::size_t k = RecordedInnings; k < s.RunsByInning.size(); ++k) {
            out.name(prefix + QStringLiteral("RunsByInning.%1").arg(k + 1)).number(s.RunsByInning[k]);
            out.endLine();
        }
    }
    // The fixed section pads or cuts this list to BetweenInningsSoundCount flags, so its real
    // length is kept here.
    out.name(QStringLiteral("BetweenInningsSoundCount")).number(qint64(game.BetweenInningsSoundPlayed.size()));
    out.endLine();
    writeChartInForce(out, game.activeChart);
}

} // namespace

// Gives the named lines alone, without header, records or seal. Runs of the first RecordedInnings
// innings are not among them, as those belong to the fixed section.
QStringList FormatGameStateLines(GameState& game)
{
    SaveLineWriter out;
    writeGameStateLines(out, game);
    QStringList lines = QString::fromUtf8(out.bytes()).split(QStringLiteral("\r\n"));
    // The last line also ends in CR LF, so the split leaves an empty item behind it.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// Writes the whole file in its fixed order: first line, header, roles, park and era, then each
// kind of record for both sides before the next kind. Those parts are known by place alone, so a
// section cannot be moved or left out; the named lines follow them.
QByteArray FormatSavedGame(Program& program, std::optional<GameRandomPosition> random, float gameTimeSeconds)
{
    GameState& game = program.game;
    SaveLineWriter out;
    out.rawLine(SavedGameFirstLine);
    writeHeader(out, program);
    for (Side side : BothSides) {
        // Three flags a side, all six on one line.
        const SideRoles& roles = game.Roles.side(side);
        out.flag(storedFlag(roles.Lineups)).flag(storedFlag(roles.Subs)).flag(storedFlag(roles.Game));
    }
    out.endLine();
    writeBallparkAndEra(out, program.gameData);
    for (Side side : BothSides)
        for (const BatterRecord& batter : game.side(side).Batters)
            writeBatter(out, batter);
    for (Side side : BothSides)
        for (const PitcherRecord& pitcher : game.side(side).Pitchers)
            writePitcher(out, pitcher);
    for (Side side : BothSides)
        for (const RestingPitcherEntry& resting : game.side(side).RestingPitchers) {
            out.text(resting.playerName).number(resting.playerID).number(resting.RestDaysLeft);
            out.endLine();
        }
    for (Side side : BothSides)
        for (const LineupRecord& lineup : game.side(side).Lineups)
            writeLineup(out, lineup);
    for (Side side : BothSides)
        for (const GameBatterEntry& line : game.side(side).GameBatters)
            writeBattingLine(out, line);
    for (Side side : BothSides)
        for (const GameFielderEntry& line : game.side(side).GameFielders)
            writeFieldingLine(out, line);
    // Each line also needs the lineup details of its own side, for the tiredness items.
    for (Side side : BothSides)
        for (const UsedPitcherSlot& line : game.side(side).UsedPitchers)
            writePitcherLine(out, line, game.side(side).LineupDetails);
    writeScoreSheet(out, game.scoreSheet);
    // Writes the same number of lines for each side, whether or not the innings were played.
    for (Side side : BothSides)
        for (int inning = 1; inning <= RecordedInnings; ++inning) {
            out.number(game.side(side).runsInInning(inning));
            out.endLine();
        }
    for (int k = 0; k < BetweenInningsSoundCount; ++k) {
        const std::size_t i = std::size_t(k);
        // The index is checked before the element is read: a list shorter than
        // BetweenInningsSoundCount is filled up with false.
        out.flag(storedFlag(i < game.BetweenInningsSoundPlayed.size() && game.BetweenInningsSoundPlayed[i]));
        out.endLine();
    }
    for (Side side : BothSides)
        for (const ActualBattingUsage& line : game.side(side).ActualStats)
            writeActualBatting(out, line, game.side(side).Team.teamID);
    for (Side side : BothSides)
        for (const ActualPitchingUsage& line : game.side(side).ActualPitchingStats)
            writeActualPitching(out, line, game.side(side).Team.teamID);
    out.single(gameTimeSeconds);
    out.endLine();

    // Version 2: the rest by name.
    writeGameStateLines(out, game);
    // The header's flag is the home club's own; the league's rule can give the game the DH too.
    out.name(QStringLiteral("UseDH")).number(program.pregame.UseDH ? -1 : 0);
    out.endLine();
    // Seed and draws are written together or not at all.
    if (random) {
        out.name(QStringLiteral("RandomSeed")).unsignedNumber(random->seed);
        out.endLine();
        out.name(QStringLiteral("RandomDraws")).unsignedNumber(random->draws);
        out.endLine();
    }
    // Must come last: the seal counts and hashes the lines written so far, so a line added
    // afterwards would make unsealSavedGame refuse the file.
    return sealSavedGame(out.bytes());
}
