// The line score drawn from the game state.
#include "game/windows/ScoreBoard.h"

#include "platform/ui/GridModel.h"
#include "state/game/GameState.h"
#include "state/gamedata/GameDataState.h"
#include "state/season/LeagueRules.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// Rebuilds the line score from the game state at each call, so nothing has to be kept between
// calls. fillScoreBoard finds the block of innings in view, writes its header, then the finished
// half-innings and totals of each side, and last the half-inning in progress. The text lines come
// from scoreBoardLabels, and autoOutsLineWithin makes a narrower form of the defence line through
// the same autoOutsLine, so both share one wording.
constexpr int RunsCol = 11;

void writeNumber(GridModel& board, int row, int col, int value)
{
    board.setText(row, col, QString::number(value));
    board.setCellAlignment(row, col, GridAlign::CenterTop);
}

// The defence line of both sides under the clubs' names given.
QString autoOutsLine(const GameState& game, const LeagueRules& rules, const GameDataState& data,
    const QString& visitorName, const QString& homeName)
{
    const GameSide& v = game.Visitor;
    const GameSide& h = game.Home;
    const auto total = [](std::int16_t dr) { return QStringLiteral(" (") + QString::number(dr) + QLatin1Char(')'); };
    // Under this chart setting the line leaves out both AutoOutsText values and shows only the
    // totals.
    if (rules.DefChartEraID == 1)
        return data.DefEraName + QStringLiteral(" DR Totals: ") + visitorName + total(v.DRTotal) + QStringLiteral("  ")
            + homeName + total(h.DRTotal);
    return QStringLiteral("Auto Outs (DR Total):  ") + visitorName + QStringLiteral(": ") + v.AutoOutsText
        + total(v.DRTotal) + QStringLiteral("  ") + homeName + QStringLiteral(": ") + h.AutoOutsText + total(h.DRTotal);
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
    // An inning of 0 is drawn as the first, which keeps the block arithmetic from going below
    // column 1.
    const int inning = std::max<int>(game.Inning, 1);
    // Integer division finds the block: for inning 13, 12 / 10 * 10 + 1 gives 11.
    const int blockStart = (inning - 1) / ScoreBoardInningCols * ScoreBoardInningCols + 1;
    // The first block shows all its numbers from the start. In inning 13 the header holds only 11,
    // 12 and 13, in columns 1 to 3.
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
            // The current inning is finished for the visitors once the home side bats. In the home
            // half of the 7th, the visitors get innings 1 to 7 here and the home side 1 to 6.
            const bool completed = n < inning || (side == Side::Visitor && n == inning && homeBatting);
            if (completed)
                writeNumber(board, row, n - blockStart + 1, team.runsInInning(n));
        }
        writeNumber(board, row, RunsCol, team.Runs);
        writeNumber(board, row, RunsCol + 1, team.Hits);
        writeNumber(board, row, RunsCol + 2, team.Errors);
    }
    // A half-inning without a run stays blank while it is being played, and the third out then
    // writes its 0.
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
    labels.autoOuts = autoOutsLine(game, rules, data, v.Team.shortName, h.Team.shortName);
    // A rule that is switched off shows N/A, so it cannot be confused with an adjustment of 0.
    const QString park = rules.UseParkEffects != 0 ? QString::number(data.ParkDefAdjustment) : QStringLiteral("N/A");
    const QString year = rules.UseYearEffects != 0 ? QString::number(data.EraDefAdjustment) : QStringLiteral("N/A");
    labels.defAdj = QStringLiteral("Def Adj:  Park: %1  Year: %2").arg(park, year);
    return labels;
}

QString autoOutsLineWithin(
    const GameState& game, const LeagueRules& rules, const GameDataState& data, const QFontMetrics& metrics, int room)
{
    const QString& visitorName = game.Visitor.Team.shortName;
    const QString& homeName = game.Home.Team.shortName;
    QString line = autoOutsLine(game, rules, data, visitorName, homeName);
    // A name within the limit is returned whole, without an ellipsis. Trimming keeps a blank from
    // standing before the ellipsis when the cut falls between two words.
    const auto cut = [](const QString& name, qsizetype letters) {
        return name.size() > letters ? name.left(letters).trimmed() + QChar(0x2026) : name;
    };
    // The full line was tried above, so the limit starts one letter below the longer name. With
    // names of 4 and 8 letters it starts at 7, and the shorter name stays whole until the limit
    // reaches 3. If one letter each is still too wide, that line is returned as it is.
    for (qsizetype letters = std::max(visitorName.size(), homeName.size()) - 1;
         letters > 0 && metrics.horizontalAdvance(line) > room; --letters)
        line = autoOutsLine(game, rules, data, cut(visitorName, letters), cut(homeName, letters));
    return line;
}
