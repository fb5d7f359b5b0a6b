// The pitcher's stamina throw.
#include "game/tiring/Stamina.h"

#include "game/engine/GameEngine.h"
#include "game/narrative/Narrative.h"
#include "game/play/PitcherSheet.h"
#include "game/play/ResultFrame.h"
#include "program/Program.h"

namespace {

// Decides whether the fielding side's pitcher owes a stamina throw, puts up the chart for it and
// applies the outcome. CheckPitcherStamina picks the sheet, putInForce lays it out and may request
// the throw, and settle judges the roll and hands back to the pitcher's chart. The pitcher's
// condition lives in two flags of his LineupDetails, read through staminaState and written through
// setState. JudgeStaminaThrow touches no game state: it turns numbers into a judgement, and settle
// does the writing.
constexpr int NeverBeaten = 10; // a rating of 10 is never beaten from below
constexpr int HighRating = 24; // from here the tired band reaches one number further down
constexpr double InternetThrowPause = 1.5;
constexpr int StaminaColumns = 33;

bool inTiredBand(int roll, int tired)
{
    // Ratings 23 and 24 share the same limit: 23 - 3 and 24 - 4 both give 20.
    return roll <= tired - (tired < HighRating ? 3 : 4);
}

bool inIntermediateBand(int roll, int tired)
{
    // The lower edge is one above the limit of inTiredBand, so the bands neither overlap nor leave
    // a gap: 23 gives 21 to 22, 24 gives 21 to 23. Change the offsets in both functions together.
    return roll >= tired - (tired < HighRating ? 2 : 3) && roll <= tired - 1;
}

void setState(LineupDetails& pitching, PitcherStaminaState state)
{
    // Both flags are written each time, so at most one is set afterwards and Fresh clears both.
    pitching.PitcherTired = state == PitcherStaminaState::Tired;
    pitching.PitcherIntermediateTired = state == PitcherStaminaState::IntermediateTired;
}

} // namespace

PitcherStaminaState staminaState(const LineupDetails& pitching)
{
    if (pitching.PitcherTired)
        return PitcherStaminaState::Tired;
    if (pitching.PitcherIntermediateTired)
        return PitcherStaminaState::IntermediateTired;
    return PitcherStaminaState::Fresh;
}

StaminaJudgement JudgeStaminaThrow(PitcherStaminaState state, int roll, int tired, int secondWind, bool secondary)
{
    using State = PitcherStaminaState;
    if (state == State::Fresh) {
        // With a tired rating of 20, a roll of 18 tires the pitcher under the plain rule, but
        // under the secondary rule it falls in 18 to 19 and makes him intermediate-tired.
        if (secondary ? inTiredBand(roll, tired) : roll < tired)
            return {State::Tired, 31, "PitcherTired"};
        if (secondary && inIntermediateBand(roll, tired))
            return {State::IntermediateTired, 31, "PitcherIntermediateTired"};
        return {State::Fresh, 31, nullptr};
    }
    // A roll equal to the second-wind rating belongs here, not to the second wind. For a tired
    // pitcher with ratings 20 and 15, 18 makes him intermediate-tired, 16 changes nothing because
    // he is already in that band, and 14 gives the second wind.
    if (secondary && roll >= secondWind) {
        if (state == State::Tired && inIntermediateBand(roll, tired))
            return {State::IntermediateTired, 31, "PitcherIntermediateTired"};
        if (state == State::IntermediateTired && inTiredBand(roll, tired))
            return {State::Tired, 31, "PitcherTired"};
    }
    if (roll < secondWind)
        return {State::Fresh, 32, "Pitcher2ndWind"};
    return {state, 0, nullptr};
}

bool StaminaThrowNeeded(const GameState& game, const LeagueRules& rules)
{
    if (rules.PitcherStamina == 0)
        return false;
    const LineupDetails& pitching = game.fielding().LineupDetails;
    if (!pitching.PitcherTired && pitching.PitcherTiredRating == NeverBeaten)
        return false;
    // With the secondary rule on, a tired pitcher still throws at a second-wind rating of 10,
    // since the roll can move him to intermediate-tired.
    return !(
        pitching.PitcherTired && pitching.PitcherSecondWindRating == NeverBeaten && rules.PitcherStaminaSecondary == 0);
}

void CheckPitcherStamina(GameEngine& engine)
{
    if (!StaminaThrowNeeded(engine.game(), engine.program().rules)) {
        engine.putSheet(ChartSheet::Pitcher);
        return;
    }
    const GameState& game = engine.game();
    if (game.LineupScreenOpen || game.GameIsOver)
        return;
    engine.putSheet(ChartSheet::PitcherStamina);
}

void StaminaSheet::putInForce(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    const Program& program = engine.program();
    const LeagueRules& rules = program.rules;
    engine.keepPreviousChart();
    play.AutoThrown = false;
    ActiveChart& chart = game.activeChart;
    const bool park = rules.UseParkEffects != 0, year = rules.UseYearEffects != 0;
    // Two rows are the minimum, plus one for each effect in use, so both effects give four. The 33
    // columns run from 0 to 32, which makes the second-wind column the last.
    chart.startSheet(2 + int(park) + int(year), StaminaColumns);
    chart.currentRow = 1;
    FillPitcherRow(engine);

    const ResultLabel blank{QStringLiteral(" "), ChartColour::White, 0};
    if (park)
        play.ParkResult = blank;
    if (year)
        play.YearResult = blank;
    if (rules.UseErrorRatings != 0)
        play.ErrorResult = blank;
    if (program.settings.PlayResultDelay > 0)
        play.Result = blank;
    chart.setHeader(ChartSheet::PitcherStamina, play.PitcherModifier, true, rules.BatterBBSORating != 0);

    // When the throw is left to the user, the two pending flags below stay as they are.
    if (!engine.throwsAtOnce())
        return;
    if (engine.seams().net->live())
        engine.seams().pacer->pause(InternetThrowPause, PauseKind::Internet);
    game.StaminaCheckDue = false;
    play.IntentionalWalkPending = false;
    engine.requestAutoThrow();
}

void StaminaSheet::settle(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    const LeagueRules& rules = engine.program().rules;
    ActiveChart& chart = game.activeChart;
    // Columns 31 and 32 are read below, so a narrower grid cannot be the stamina sheet; the roll
    // is then dropped without a judgement.
    if (chart.grid().cols() < StaminaColumns) {
        engine.putSheet(ChartSheet::Pitcher);
        return;
    }
    GameView& view = *engine.seams().view;
    view.labelsChanged();
    LineupDetails& pitching = game.fielding().LineupDetails;
    const StaminaJudgement judged = JudgeStaminaThrow(staminaState(pitching), play.ChartRoll,
        pitching.PitcherTiredRating, pitching.PitcherSecondWindRating, rules.PitcherStaminaSecondary != 0);
    setState(pitching, judged.state);
    if (judged.shownColumn != 0) {
        const QString text = chart.grid().text(1, judged.shownColumn);
        play.Result = ResultLabel{text.isEmpty() ? QStringLiteral(" ") : text,
            chart.grid().cellBackColor(1, judged.shownColumn).value_or(ChartColour::White), 0};
    }
    if (judged.narrative)
        Narrate(engine, judged.narrative);
    // The pause must come before the sheet changes, or the pitcher's chart would replace the
    // stamina result before it had been shown for the delay.
    ResultPause(engine);
    engine.putSheet(ChartSheet::Pitcher);
    view.labelsChanged();
}
