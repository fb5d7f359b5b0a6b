// Putting the pitcher's chart in force.
#include "game/play/PitcherSheet.h"

#include "game/engine/GameEngine.h"
#include "game/play/PitcherChartResult.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"
#include "vocabulary/ChartNumbers.h"
#include "vocabulary/NumberText.h"

#include <algorithm>

namespace {

// Puts the pitcher's chart in force before each throw and then moves the game on as far as it goes
// without the user. putInForce first handles quick play's caption and stop, then restores the
// fielding side's kept chart or builds it row by row, and only then asks for the decisions before
// the pitch, a pending reminder and an automatic throw. Those decisions can call it again from
// within, which nested_ tracks. The throw comes back through settle.
constexpr int StaminaColumnWidth = 425;

int defensiveEraBand(const DefensiveEraData& era, int total)
{
    // The ranges include both ends and the first band that fits wins. A total in a gap or past the
    // last range takes the last band that starts at or below it, and band 1 if none does. With
    // ranges 1 to 10 and 15 to 20, 12 gives band 1 and 30 gives band 2.
    for (int band = 1; band <= DefEraBands; ++band)
        if (era.DefEraStartRange[band] <= total && total <= era.DefEraEndRange[band])
            return band;
    int below = 1;
    for (int band = 1; band <= DefEraBands; ++band)
        if (era.DefEraStartRange[band] <= total)
            below = band;
    return below;
}

void startQuickPlayProgress(GameEngine& engine)
{
    GameState& game = engine.game();
    const PreGame& pregame = engine.program().pregame;
    // The game's ID is remembered, so the caption is sent once a game although this runs each time
    // the chart is put in force.
    if (!game.Modes.QuickPlayActive || game.Modes.QuickPlayCaptionGameID == pregame.CurrentGameID)
        return;
    game.Modes.QuickPlayCaptionGameID = pregame.CurrentGameID;
    engine.seams().view->quickPlayProgress(
        QStringLiteral("Running Quick Play %1 @ %2  %3 - Please Wait ... ")
            .arg(game.Visitor.TeamName, game.Home.TeamName, pregame.GameDate.toString(QStringLiteral("M/d/yyyy"))));
}

// Quick play ends before the first batter of the inning after its stop inning.
void stopQuickPlayAtItsInning(GameEngine& engine)
{
    // With a stop inning of 6 this acts when Inning is 7; 0 means no stop. QuickPlayStopReached
    // keeps it from acting twice, and the roles saved earlier are put back so that the managers
    // are as they were.
    GameState& game = engine.game();
    GameModes& modes = game.Modes;
    if (modes.QuickPlayStopInning == 0 || game.Inning != modes.QuickPlayStopInning + 1 || modes.QuickPlayStopReached
        || (!modes.QuickPlayActive && !modes.SpectatorMode))
        return;
    modes.QuickPlayActive = false;
    modes.SpectatorMode = false;
    game.SkipNextBatterAdvance = false;
    modes.QuickPlayStopReached = true;
    game.Roles = game.SavedRoles;
    engine.seams().view->quickPlayProgress(QString());
    engine.seams().view->labelsChanged();
}

void showPendingReminder(GameEngine& engine)
{
    GameState& game = engine.game();
    if (game.Modes.SpectatorMode)
        return;
    // At most one reminder is shown a call, the rest reminder first; the other stays pending for a
    // later call. The batting reminder also waits while CompMgrSubstitutionMade is set.
    if (game.PitcherRestReminderPending) {
        game.PitcherRestReminderPending = false;
        engine.seams().view->reminder(QStringLiteral("Pitcher Rest Reminder"), game.ReminderText);
    } else if (game.PitcherBattingReminderPending && !game.CompMgrSubstitutionMade) {
        game.PitcherBattingReminderPending = false;
        engine.seams().view->reminder(QStringLiteral("Pitcher Batting Reminder"), game.ReminderText);
    }
}

bool playsByItself(const GameState& game)
{
    const ManagerRoles& roles = game.Roles;
    const bool computerAgainstItself = roles.Visitor.Game && roles.Visitor.Subs && roles.Home.Game && roles.Home.Subs;
    return game.Modes.QuickPlayActive || (computerAgainstItself && game.Modes.SpectatorMode);
}

} // namespace

void SetDefensiveEraCells(GameEngine& engine)
{
    GameState& game = engine.game();
    const DefensiveEraData& era = engine.program().gameData;
    // A reference, so a negative total is raised to 0 in the game's own state and not only for
    // this lookup.
    std::int16_t& total = game.fielding().DRTotal;
    if (total < 0)
        total = 0;
    const int band = defensiveEraBand(era, total);
    const DefEraTexts* texts[] = {&era.DefEraTenValue, &era.DefEraElevenValue, &era.DefEraTwelveValue,
        &era.DefEraThirteenValue, &era.DefEraFourteenValue, &era.DefEraFifteenValue};
    const DefEraColours* colours[] = {&era.DefEraTenColor, &era.DefEraElevenColor, &era.DefEraTwelveColor,
        &era.DefEraThirteenColor, &era.DefEraFourteenColor, &era.DefEraFifteenColor};
    ActiveChart& chart = game.activeChart;
    // The six tables stand in the order of chart numbers 10 to 15, so k = 0 fills 10 and k = 5
    // fills 15, all from the same band.
    for (int k = 0; k < 6; ++k)
        chart.setCell(chart.currentRow, 10 + k, (*texts[k])[band], std::uint32_t((*colours[k])[band]));
}

namespace {

// The game pitcher of the pitching side's PitcherID (taken from its current pitcher's line when 0).
const PitcherRecord* gamePitcher(GameEngine& engine)
{
    GameSide& pitching = engine.game().fielding();
    LineupDetails& lineup = pitching.LineupDetails;
    // The ID found here is also stored in the lineup, so later calls find it set. The pointer
    // returned goes into Pitchers and is good only while that list is unchanged.
    if (lineup.PitcherID == 0 && !pitching.UsedPitchers.empty() && pitching.UsedPitchers.back().PitcherID != 0)
        lineup.PitcherID = pitching.UsedPitchers.back().PitcherID;
    const auto record = std::find_if(pitching.Pitchers.begin(), pitching.Pitchers.end(),
        [&](const PitcherRecord& p) { return p.playerID == lineup.PitcherID; });
    return record == pitching.Pitchers.end() ? nullptr : &*record;
}

int pitcherSheetColumns(const LeagueRules& rules)
{
    return rules.PitcherStamina != 0 ? 33 : 31;
}

void setStaminaColumnWidths(ActiveChart& chart, const LeagueRules& rules)
{
    if (rules.PitcherStamina == 0)
        return;
    chart.grid().setColWidth(31, StaminaColumnWidth);
    chart.grid().setColWidth(32, StaminaColumnWidth);
}

// What the chart is built from, where it may be kept: no window shows it and no defensive era
// fills its cells.
PitcherSheetSource keptSheetSource(GameEngine& engine)
{
    const Program& program = engine.program();
    const LeagueRules& rules = program.rules;
    PitcherSheetSource source;
    // The source returned here has no pitcher, so the chart is neither put back nor kept. The
    // era's cells depend on the fielders' total, which the source does not carry.
    if (engine.game().activeChart.shown || rules.DefChartEraID == 1)
        return source;
    const bool park = rules.UseParkEffects != 0;
    const bool year = rules.UseYearEffects != 0;
    // Must match the size putInForce starts the sheet with: 2 rows with neither effect, 3 with
    // one, 4 with both.
    source.rows = 2 + int(park) + int(year);
    source.cols = pitcherSheetColumns(rules);
    source.pitcher = gamePitcher(engine);
    source.park = park ? &program.gameData : nullptr;
    source.year = year ? &program.gameData : nullptr;
    return source;
}

} // namespace

void FillPitcherRow(GameEngine& engine)
{
    GameState& game = engine.game();
    const LeagueRules& rules = engine.program().rules;
    const PitcherRecord* const record = gamePitcher(engine);
    if (record == nullptr)
        return;
    ActiveChart& chart = game.activeChart;
    const int row = chart.currentRow;
    if (chart.shown)
        chart.setRowLabel(row, record->playerName + QStringLiteral(" (") + record->pitcherType + QLatin1Char(')'));
    int first = 10;
    if (rules.DefChartEraID == 1) {
        SetDefensiveEraCells(engine);
        first = 16;
    }
    // When the era fills 10 to 15, the pitcher's own cells for those numbers are passed over, so
    // that his cell for 16 still lands on column 16.
    const std::size_t skipped = std::size_t(first - FirstChartNumber);
    chart.setCells<std::int32_t>(
        row, first, std::span(record->PitchCell).subspan(skipped), std::span(record->PitchColor).subspan(skipped));
    if (rules.PitcherStamina != 0) {
        chart.setExtraColumn(row, 31, numberText(record->tiredRating), Palette::White);
        chart.setExtraColumn(row, 32, numberText(record->secondWindRating), Palette::White);
        setStaminaColumnWidths(chart, rules);
    }
}

void PitcherSheet::putInForce(GameEngine& engine)
{
    GameState& game = engine.game();
    const Program& program = engine.program();
    const LeagueRules& rules = program.rules;
    // The computer manager's moves put this chart in force again from within; the previous play is
    // the one kept before them.
    if (nested_ == 0)
        engine.keepPreviousChart();
    if (game.GameIsOver)
        return;
    startQuickPlayProgress(engine);
    // Done before the chart is built and the decisions are asked for, so that both already see the
    // restored roles.
    stopQuickPlayAtItsInning(engine);
    game.play.AwaitingRemoteDecision = false;

    const bool park = rules.UseParkEffects != 0;
    const bool year = rules.UseYearEffects != 0;
    ActiveChart& chart = game.activeChart;
    const PitcherSheetSource source = keptSheetSource(engine);
    // One chart is kept for each fielding side, so a change of sides does not push out the other
    // pitcher's chart.
    KeptPitcherSheet& kept = kept_[game.fieldingSide() == Side::Visitor ? 0 : 1];
    if (kept.putBack(chart, source)) {
        setStaminaColumnWidths(chart, rules);
    } else {
        chart.startSheet(2 + int(park) + int(year), pitcherSheetColumns(rules));
        FillPitcherRow(engine);
        if (year)
            chart.setYearEffectRow(program.gameData, park);
        if (park)
            chart.setParkEffectRow(program.gameData);
        chart.setHeader(
            ChartSheet::Pitcher, game.play.PitcherModifier, rules.PitcherStamina != 0, rules.BatterBBSORating != 0);
        kept.keep(chart, source);
    }
    // After the stop the chart is in force, but no decisions, reminder or automatic throw follow
    // from here.
    if (game.Modes.QuickPlayStopReached)
        return;
    game.play.BuntButtonPressed = false;
    ++nested_;
    // When this returns true, this call ends, so it shows no reminder and asks for no throw of its
    // own.
    const bool decided = engine.makePrePitchDecisions();
    --nested_;
    if (decided)
        return;
    showPendingReminder(engine);
    if (playsByItself(game)) {
        engine.seams().sound->stop();
        // Cleared before the automatic throw is asked for, so that no pending intentional walk is
        // carried into it.
        game.play.IntentionalWalkPending = false;
        engine.requestAutoThrow();
    }
}

void PitcherSheet::settle(GameEngine& engine)
{
    SettlePitcherChart(engine);
}
