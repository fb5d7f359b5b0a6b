// The score sheet's play marks, runner marks and pitchers' figures.
#include "game/record/ScoreMarks.h"

#include "game/codes/ResultCodes.h"
#include "reports/kit/ReportFormat.h"
#include "state/game/GameState.h"
#include "vocabulary/NumberText.h"

namespace {

constexpr int FirstInningColumn = 6; // inning n stands in column n + 5
constexpr int RowGrowth = 240; // twips a row grows by for each further mark
constexpr int TallRowCountsAs = 240; // a row of TallRow twips or more counts as this much
constexpr int TallRow = 1000;
constexpr int LastRowCounted = 11;
constexpr int ScrollBarHeight = 2880;
constexpr int MaxRbiMarks = 4;

int inningColumn(int inning)
{
    return inning + FirstInningColumn - 1;
}

// The batting grid gets its scroll bar once its rows stand taller than the grid.
void checkScrollBar(GridModel& batters, ScoreSheetGridLook& look)
{
    int total = 0;
    for (int row = 0; row <= LastRowCounted; ++row) {
        const int height = batters.rowHeight(row);
        total += height >= TallRow ? TallRowCountsAs : height;
    }
    if (total > ScrollBarHeight)
        look.VerticalScrollBar = true;
}

void writeBatterCell(GridModel& batters, ScoreSheetGridLook& look, int row, int col, const QString& mark)
{
    const QString text = batters.text(row, col);
    if (text.isEmpty()) {
        batters.setText(row, col, mark);
    } else if (text == TextCode("^") && mark == ResultCode::HomeRun) {
        batters.setText(row, col, QStringLiteral("HR^"));
    } else {
        batters.setText(row, col, text + QLatin1Char(',') + mark);
        look.WordWrap = true;
        batters.setRowHeight(row, batters.rowHeight(row) + RowGrowth);
    }
    batters.setCellAlignment(row, col, GridAlign::CenterTop);
}

void putNumber(GridModel& grid, int row, int col, const QString& text)
{
    grid.setAlignedText(row, col, text, GridAlign::CenterTop);
}

void putNumber(GridModel& grid, int row, int col, int count)
{
    putNumber(grid, row, col, numberText(count));
}

} // namespace

QString scoreSheetMark(const Play& play, bool specialErrorRule)
{
    QString mark = play.SqueezeFlyDoubleUp ? QString(ResultCode::DoublePlay) : play.ResultCode;
    if (mark == ResultCode::Error && specialErrorRule && !play.ErrorCode.isEmpty())
        mark = play.ErrorCode;
    return mark;
}

void AppendRunnerMark(ScoreSheet& sheet, Side batting, int inning, int slot, std::int32_t playerID, const QString& mark)
{
    if (!sheet.kept)
        return;
    GridModel& batters = sheet.batters(batting);
    const auto holds = [&](int row) {
        bool isNumber = false;
        return batters.text(row, 0).toInt(&isNumber) == playerID && isNumber;
    };
    // A pitcher and a batter of one club may carry the same number: the runner's own slot first.
    int row = OneBased<int, 9>::contains(slot) && holds(slot) ? slot : 0;
    for (int other = 1; other <= 9 && row == 0; ++other)
        if (holds(other))
            row = other;
    if (row == 0)
        return;
    const int col = inningColumn(inning);
    batters.setText(row, col, batters.text(row, col) + mark);
}

void WriteInningsPitched(ScoreSheet& sheet, Side side, const GameSide& team, int number)
{
    if (!sheet.kept || number < 1 || std::size_t(number) > team.UsedPitchers.size())
        return;
    putNumber(sheet.pitchers(side), number, 1, inningsText(team.UsedPitchers[std::size_t(number - 1)].IPOuts));
}

namespace {

// Every pitcher's line of the side in the field: the one who settled the play may already have
// been relieved, and runs of the play may be charged to an earlier one.
void writePitchingLines(ScoreSheet& sheet, Side fieldingSide, const GameSide& fielding)
{
    GridModel& pitchers = sheet.pitchers(fieldingSide);
    const int used = int(fielding.UsedPitchers.size());
    for (int row = 1; row <= used; ++row) {
        const UsedPitcherSlot& each = fielding.UsedPitchers[std::size_t(row - 1)];
        WriteInningsPitched(sheet, fieldingSide, fielding, row);
        putNumber(pitchers, row, 2, each.OppHits);
        putNumber(pitchers, row, 3, each.OppBB);
        putNumber(pitchers, row, 4, each.OppSO);
        putNumber(pitchers, row, 5, each.OppRuns);
        putNumber(pitchers, row, 6, each.ER);
    }
}

} // namespace

void MarkScoreSheet(GameState& game, bool specialErrorRule)
{
    Play& play = game.play;
    if (game.GameIsOver || game.Modes.QuickPlayStopReached)
        return;
    if (!game.scoreSheet.kept) {
        play.RbiForScoreSheet = 0;
        return;
    }
    const Side battingSide = game.battingSide();
    const Side fieldingSide = opposite(battingSide);
    const GameSide& batting = game.side(battingSide);
    const GameSide& fielding = game.side(fieldingSide);
    ScoreSheet& sheet = game.scoreSheet;
    GridModel& batters = sheet.batters(battingSide);
    ScoreSheetGridLook& look = sheet.battersLook(battingSide);

    const int slot = batting.LineupDetails.BatterUp;
    const int col = inningColumn(game.Inning);
    if (OneBased<int, 9>::contains(slot)) {
        checkScrollBar(batters, look);
        writeBatterCell(batters, look, slot, col, scoreSheetMark(play, specialErrorRule));
    }

    const int rbi = play.RbiForScoreSheet;
    if (rbi >= 1 && rbi <= MaxRbiMarks)
        if (const auto line = FindGameBatter(batting, slot))
            AppendRunnerMark(sheet, battingSide, game.Inning, slot, batting.GameBatters[*line].PlayerID,
                QString(rbi, QLatin1Char('#')));
    play.RbiForScoreSheet = 0;
    writePitchingLines(sheet, fieldingSide, fielding);
}

void WriteScoreSheetPitching(GameState& game)
{
    if (game.GameIsOver || game.Modes.QuickPlayStopReached || !game.scoreSheet.kept)
        return;
    const Side fieldingSide = opposite(game.battingSide());
    writePitchingLines(game.scoreSheet, fieldingSide, game.side(fieldingSide));
}
