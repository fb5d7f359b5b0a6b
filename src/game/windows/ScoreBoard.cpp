// The line score drawn from the game state.
#include "game/windows/ScoreBoard.h"

#include "platform/ui/GridModel.h"
#include "state/game/GameState.h"
#include "state/gamedata/GameDataState.h"
#include "state/season/LeagueRules.h"

namespace {

constexpr int RunsCol = 11;

void writeNumber(GridModel& board, int row, int col, int value)
{
    board.setText(row, col, QString::number(value));
    board.setCellAlignment(row, col, GridAlign::CenterTop);
}

} // namespace

void fillScoreBoard(GridModel& board, const GameState& game)
{
    board.clear();
    board.setRows(ScoreBoardRows);
    board.setCols(ScoreBoardCols);
    board.setFixedRows(1);
    board.setFixedCols(1);
    board.setText(0, 0, QStringLiteral("  "));
    const int inning = std::max<int>(game.Inning, 1);
    const int blockStart = (inning - 1) / ScoreBoardInningCols * ScoreBoardInningCols + 1;
    const int lastShown = blockStart == 1 ? ScoreBoardInningCols : inning;
    for (int n = blockStart; n <= lastShown; ++n)
        writeNumber(board, 0, n - blockStart + 1, n);
    const char* totals[] = {"R", "H", "E"};
    for (int k = 0; k < 3; ++k) {
        board.setText(0, RunsCol + k, QLatin1String(totals[k]));
        board.setCellAlignment(0, RunsCol + k, GridAlign::CenterTop);
    }

    const bool homeBatting = game.battingSide() == Side::Home;
    for (Side side : BothSides) {
        const GameSide& team = game.side(side);
        const int row = side == Side::Visitor ? 1 : 2;
        board.setText(row, 0, team.Team.shortName);
        board.setCellAlignment(row, 0, GridAlign::LeftTop);
        for (int n = blockStart; n <= inning; ++n) {
            const bool completed = n < inning || (side == Side::Visitor && n == inning && homeBatting);
            if (completed)
                writeNumber(board, row, n - blockStart + 1, team.runsInInning(n));
        }
        writeNumber(board, row, RunsCol, team.Runs);
        writeNumber(board, row, RunsCol + 1, team.Hits);
        writeNumber(board, row, RunsCol + 2, team.Errors);
    }
    if (game.Outs >= 3 || game.HalfInningRuns > 0)
        writeNumber(board, homeBatting ? 2 : 1, inning - blockStart + 1, game.HalfInningRuns);
}

ScoreBoardLabels scoreBoardLabels(const GameState& game, const LeagueRules& rules, const GameDataState& data)
{
    const GameSide& v = game.Visitor;
    const GameSide& h = game.Home;
    ScoreBoardLabels labels;
    labels.outs = QStringLiteral("Outs: %1").arg(game.Outs);
    labels.inning = QStringLiteral("Inning: %1").arg(game.Inning);
    const auto total = [](std::int16_t dr) { return QStringLiteral(" (") + QString::number(dr) + QLatin1Char(')'); };
    if (rules.DefChartEraID == 1)
        labels.autoOuts = data.DefEraName + QStringLiteral(" DR Totals: ") + v.Team.shortName + total(v.DRTotal)
            + QStringLiteral("  ") + h.Team.shortName + total(h.DRTotal);
    else
        labels.autoOuts = QStringLiteral("Auto Outs (DR Total):  ") + v.Team.shortName + QStringLiteral(": ")
            + v.AutoOutsText + total(v.DRTotal) + QStringLiteral("  ") + h.Team.shortName + QStringLiteral(": ")
            + h.AutoOutsText + total(h.DRTotal);
    const QString park = rules.UseParkEffects != 0 ? QString::number(data.ParkDefAdjustment) : QStringLiteral("N/A");
    const QString year = rules.UseYearEffects != 0 ? QString::number(data.EraDefAdjustment) : QStringLiteral("N/A");
    labels.defAdj = QStringLiteral("Def Adj:  Park: %1  Year: %2").arg(park, year);
    return labels;
}
