// Putting the batter's chart or the walk/strikeout sub-chart in force.
#include "game/play/BatterSheet.h"

#include "game/codes/TextCode.h"
#include "game/engine/GameEngine.h"
#include "game/play/BatterChartResult.h"
#include "program/Program.h"
#include "vocabulary/ChartNumbers.h"
#include "vocabulary/NumberText.h"

#include <algorithm>
#include <array>

namespace {

// The only value of PitcherThrows that selects a batter's vsR cells. Any other value selects vsL.
constexpr std::int32_t RightHand = 65280;
constexpr int SubChartColumnWidth = 425;

// The chart row of the batter up: his own chart, or a pitcher's batting chart.
struct BatterUpChart {
    // While this is false both pointers below are null, so it has to be tested before they are
    // used.
    bool found = false;
    QString name;
    // The pointers lead into the game's own batter or pitcher records. They own nothing and hold
    // only while those records stay where they are, so the struct is built afresh for each use and
    // not stored.
    const std::array<QString, ChartCells>* cells = nullptr;
    const std::array<qint32, ChartCells>* colours = nullptr;
    QString column31;
    // The default of 40 means no sub-chart, so a batter who was not found is never offered one.
    std::uint8_t BBRating = NoBBSOValue;
    std::uint8_t SORating = NoBBSOValue;
};

BatterUpChart batterUpChart(const GameState& game)
{
    const GameSide& batting = game.batting();
    const LineupDetails& lineup = batting.LineupDetails;
    BatterUpChart chart;
    // The lineup is numbered from 1 to 9. A BatterUp outside that range leaves the chart not found
    // instead of reading past the arrays below.
    if (!OneBased<int, 9>::contains(lineup.BatterUp))
        return chart;
    const std::int32_t id = lineup.PlayerID[lineup.BatterUp];
    // The lineup type decides which list is searched. A pitcher has a single batting chart
    // whatever hand he faces, so his column 31 holds a blank instead of vsR or vsL.
    if (lineup.PlayerType[lineup.BatterUp] == TextCode("P")) {
        const auto p = std::find_if(batting.Pitchers.begin(), batting.Pitchers.end(),
            [id](const PitcherRecord& record) { return record.playerID == id; });
        if (p == batting.Pitchers.end())
            return chart;
        return {true, p->playerName, &p->BatCell.texts(), &p->BatColor, QStringLiteral(" "), p->BBRating, p->SORating};
    }
    const auto b = std::find_if(batting.Batters.begin(), batting.Batters.end(),
        [id](const BatterRecord& record) { return record.playerID == id; });
    if (b == batting.Batters.end())
        return chart;
    const bool againstRight = game.fielding().LineupDetails.PitcherThrows == RightHand;
    return {true, b->playerName, againstRight ? &b->vsRCell.texts() : &b->vsLCell.texts(),
        againstRight ? &b->vsRColor : &b->vsLColor, againstRight ? QStringLiteral("vsR") : QStringLiteral("vsL"),
        b->BBRating, b->SORating};
}

// SetBatterSheet and putInForce both decide by this test, so the modifier must stay in place from
// the one to the other.
bool subChartAsked(const Play& play)
{
    return play.PitcherModifier == TextCode("BB") || play.PitcherModifier == TextCode("SO");
}

void buildBatterSheet(ActiveChart& chart, const BatterUpChart& batter, const Play& play, const LeagueRules& rules,
    bool subChart, bool keep)
{
    chart.startSheet(2, subChart ? 33 : 32);
    // Without a batter the sheet still gets its size and header, but its row stays unfilled.
    if (batter.found) {
        chart.setRowLabel(1, batter.name);
        chart.setCells<qint32>(1, FirstChartNumber, *batter.cells, *batter.colours);
        chart.setExtraColumn(1, 31, batter.column31, ChartColour::White);
        if (subChart) {
            // The rating written to column 32 is read back as text when the throw is settled, so
            // it has to stay a plain number in this cell.
            if (play.PitcherModifier == TextCode("BB"))
                chart.setExtraColumn(1, 32, numberText(batter.BBRating), ChartColour::Yellow);
            else
                chart.setExtraColumn(1, 32, numberText(batter.SORating), ChartColour::Blue, ChartColour::White);
            chart.grid().setColWidth(31, SubChartColumnWidth);
            chart.grid().setColWidth(32, SubChartColumnWidth);
        }
    }
    chart.setHeader(play.SheetCode, play.PitcherModifier, rules.PitcherStamina != 0, rules.BatterBBSORating != 0);
    chart.grid().setText(0, 31, QString());
    // Needs a found batter, since both pointers are dereferenced. The cells, colours and column 31
    // given here are the same three that putInForce searches by, and the grid is kept last, when
    // it is complete.
    if (keep)
        chart.keptBatterSheets().keep(*batter.cells, *batter.colours, batter.column31, chart.grid().keep());
}

} // namespace

void SetBatterSheet(GameEngine& engine)
{
    Play& play = engine.game().play;
    if (subChartAsked(play)) {
        const BatterUpChart chart = batterUpChart(engine.game());
        const std::uint8_t value = play.PitcherModifier == TextCode("BB") ? chart.BBRating : chart.SORating;
        // A rating of 40 or more gives no sub-chart, while 39 does. The modifier is dropped so
        // that a later call goes to the batter's chart, and this call puts up no sheet.
        if (!chart.found || value >= NoBBSOValue) {
            play.BBSOThreshold = NoBBSOValue;
            play.PitcherModifier.clear();
            return;
        }
        engine.putSheet(ChartSheet::WalkStrikeout);
        return;
    }
    engine.putSheet(ChartSheet::Batter);
}

void BatterSheet::putInForce(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    const Program& program = engine.program();
    const bool subChart = subChartAsked(play);
    if (!subChart)
        engine.keepPreviousChart();
    play.AwaitingRemoteDecision = false;
    ActiveChart& chart = game.activeChart;
    const BatterUpChart batter = batterUpChart(game);
    // Where no window shows it, the batter's own chart is built from his cells and column 31 alone.
    const bool keepable = batter.found && !subChart && !chart.shown;
    // keepable guards the dereferences: without a found batter the cell pointers are null.
    const ChartCellGrid::Kept* const kept
        = keepable ? chart.keptBatterSheets().find(*batter.cells, *batter.colours, batter.column31) : nullptr;
    // If nothing was kept, or the kept grid cannot be restored, the sheet is built anew. Restoring
    // skips buildBatterSheet, so the current row is set here.
    if (kept != nullptr && chart.grid().restore(*kept))
        chart.currentRow = 1;
    else
        buildBatterSheet(chart, batter, play, program.rules, subChart, keepable);
    // In an internet game only the walk-or-strikeout chart is thrown at once, and only by the
    // copy that holds control; the batter's own chart waits for its person's press.
    const NetLink& net = *engine.seams().net;
    const bool oneClick = program.settings.ComputerMgrAutoClick != 0;
    const bool atOnce
        = net.live() ? oneClick && subChart && net.holdsControl() : game.Modes.QuickPlayActive || oneClick;
    if (atOnce) {
        play.IntentionalWalkPending = false;
        engine.requestAutoThrow();
    } else if (game.Roles.side(game.battingSide()).Game) {
        play.CompStealChosen = false;
    }
}

void BatterSheet::settle(GameEngine& engine)
{
    // A sub-chart throw that fails asks for the batter's sheet, and the next settle then takes the
    // other branch.
    if (engine.game().play.SheetCode == ChartSheet::WalkStrikeout)
        SettleWalkStrikeoutChart(engine);
    else
        SettleBatterChart(engine);
}
