// The steal decision, the stolen-base chart and the steal play.
#include "game/steal/Steal.h"

#include "game/engine/GameEngine.h"
#include "game/narrative/Narrative.h"
#include "game/play/DecisionChoices.h"
#include "game/play/ErrorRatings.h"
#include "game/play/FieldingPlay.h"
#include "game/play/ResultFrame.h"
#include "game/running/Bases.h"
#include "game/running/RunnerAdvance.h"
#include "program/Program.h"

#include <QStringList>

#include <cmath>
#include <utility>

namespace {

// Decides whether a runner tries to steal, lays out the chart of the attempt and settles the throw
// on it. StealDecision picks the base from the runners on, then asks a person or weighs a computer
// roll against a threshold. The choice travels in the shared Play as StealTarget, StealRunRating
// and StealChartColumn, so these must be set before the sheet "S" is put in force.
// StealSheet::putInForce builds the chart from them, and settle turns the rolled cell into a
// result, moves the runners, closes the play and clears the target.
constexpr int ChartColumns = 32;
constexpr int MaxRating = 5;

// With the default rounding mode nearbyint sends halves to the even neighbour: a roll of 50 times
// 1.25 is 62.5 and becomes 62, where std::lround would give 63.
int roundHalfEven(double value)
{
    return int(std::nearbyint(value));
}

// Positive when the side at bat is ahead, negative when it trails.
int lead(const GameState& game, Side batting)
{
    return game.side(batting).Runs - game.side(opposite(batting)).Runs;
}

// One possible attempt. For second and third the rating is already adjusted for the catcher; for
// home it is the runner's own.
struct StealChoice {
    QString target; // "2", "3", "H"
    int rating = 0;
};

// The chart row of a steal of `target` for the rating; 0 for a rating outside 0..5.
int chartRow(const QString& target, int rating)
{
    if (rating < 0 || rating > MaxRating)
        return 0;
    // Each target owns six consecutive rows, one per rating 0..5: second 1..6, third 7..12, home
    // 13..18. A steal of third with rating 3 reads row 7 + 3 = 10.
    const int first = target == QLatin1String("H") ? 13 : target == QLatin1String("3") ? 7 : 1;
    return first + rating;
}

// Stores the choice in Play before putting the sheet, because the sheet reads its target and chart
// row from there.
void putInForce(GameEngine& engine, const StealChoice& choice)
{
    Play& play = engine.game().play;
    play.StealTarget = choice.target;
    play.StealRunRating = QString::number(choice.rating);
    // A rating without a row leaves StealChartColumn as it was.
    if (const int row = chartRow(choice.target, choice.rating))
        play.StealChartColumn = std::uint8_t(row);
    PutStealSheet(engine);
}

// SuccessChance is a fraction, so 0.625 shows as 63%; a rating without a chart row shows 0%.
QString chanceText(const Program& program, const StealChoice& choice)
{
    const int row = chartRow(choice.target, choice.rating);
    const double chance = row != 0 ? program.gameData.StolenBaseChart[row].SuccessChance : 0;
    return QString::number(int(std::lround(chance * 100))) + QLatin1Char('%');
}

// Gives "2B", "3B" or "Home" for the prompts and the chart's label.
QString baseWord(const QString& target)
{
    return target == QLatin1String("H") ? QStringLiteral("Home") : target + QStringLiteral("B");
}

// Asks yes or no about a single steal; any answer but Yes leaves the sheet in force unchanged.
bool askPerson(GameEngine& engine, Side batting, const StealChoice& choice)
{
    const Program& program = engine.program();
    const GameState& game = engine.game();
    // This prompt can also come up for a computer managed side, when the button was pressed or its
    // stealing tendency is outside 1..3; the wording then names the team.
    const bool forComputer = program.settings.AuxChartsAutoClick != 0 && game.Roles.side(batting).Game != 0;
    const QString base = baseWord(choice.target);
    QStringList lines;
    lines << (forComputer ? QStringLiteral("Attempt to steal %1 for computer managed %2?")
                                .arg(base, game.side(batting).Team.shortName)
                          : QStringLiteral("Attempt to steal %1?").arg(base));
    lines << QStringLiteral("RR:") + QString::number(choice.rating);
    if (program.settings.DisplayChances != 0)
        lines << QStringLiteral("Chance for success: ") + chanceText(program, choice);
    lines << QStringLiteral("Click Yes for steal %1 attempt, otherwise Click No.")
                 .arg(choice.target == QLatin1String("H") ? QStringLiteral("home") : base);
    const Prompt prompt{QStringLiteral("StealDecision"), lines.join(QLatin1Char('\n')),
        QStringLiteral("Base Steal Decision"), PromptButtons::YesNo, PromptTone::Question};
    return engine.seams().prompter->ask(prompt) == PromptAnswer::Yes;
}

// Gives a person the last word on a steal the computer has already chosen. It returns true without
// asking when AuxChartsAutoClick is off, in quick play and in spectator mode.
bool confirmedByPerson(GameEngine& engine, Side batting, const StealChoice& choice, bool showRating)
{
    const Program& program = engine.program();
    const GameState& game = engine.game();
    if (program.settings.AuxChartsAutoClick == 0 || game.Modes.QuickPlayActive != 0 || game.Modes.SpectatorMode != 0)
        return true;
    QStringList lines{
        QStringLiteral("The computer managed %1 are attempting a stolen base.").arg(game.side(batting).Team.shortName)};
    // The rating and the chance are left out with runners on first and third, where the caller
    // passes showRating as false.
    if (program.settings.DisplayChances != 0 && showRating)
        lines << QStringLiteral(" RR:") + QString::number(choice.rating)
              << QStringLiteral("Chance for success: ") + chanceText(program, choice);
    lines << QStringLiteral("Click Yes to confirm Computer Manager move, otherwise Click No.");
    const Prompt prompt{QStringLiteral("StealConfirm"), lines.join(QLatin1Char('\n')),
        QStringLiteral("Computer Manager Game Strategy"), PromptButtons::YesNo, PromptTone::Question};
    return engine.seams().prompter->ask(prompt) == PromptAnswer::Yes;
}

// First and third for a person: the choice window offers both steals.
bool chooseSecondOrHome(GameEngine& engine, const StealChoice& second, const StealChoice& home)
{
    const Choice picked = engine.seams().prompter->choose(StealChoiceRequest(second.rating, home.rating));
    // Any other answer from the window calls the steal off before Play is touched.
    if (picked != Choice::Steal2B && picked != Choice::StealHome)
        return false;
    // Marks that the person chose between two steals; resolveSteal sets it back to 0 once the play
    // is over.
    engine.game().play.HumanChoice = -1;
    putInForce(engine, picked == Choice::Steal2B ? second : home);
    return true;
}

// Throws a percentage, bends it by the game situation and steals only when the result is strictly
// above the threshold: against 85, a modified roll of 85 stays and 86 goes. No threshold means no
// attempt.
bool computerSteals(GameEngine& engine, Side batting, StealSituation situation, const StealChoice& choice)
{
    const GameState& game = engine.game();
    const int tendency = game.side(batting).Tendencies.BaseStealing;
    const int roll = RandomPercent(*engine.seams().random);
    // A steal of home uses the bare roll, so inning, score and batter do not influence it.
    const int modified = situation == StealSituation::Home
        ? roll
        : modifiedStealRoll(roll, game, batting, situation == StealSituation::Third);
    const std::optional<int> threshold = stealThreshold(choice.target, tendency, choice.rating);
    return threshold && modified > *threshold;
}

} // namespace

// Names the steal open to the lead runner whose next base is free. Bases loaded, second and third,
// or third alone give Home; second with or without first gives Third. Runners on first and third
// leave two steals open, so that case has a value of its own.
StealSituation stealSituationOf(std::uint8_t first, std::uint8_t second, std::uint8_t third)
{
    if (third != 0 && (second != 0 || first == 0))
        return StealSituation::Home;
    if (second != 0 && third == 0)
        return StealSituation::Third;
    if (first != 0 && second == 0 && third == 0)
        return StealSituation::Second;
    if (first != 0 && third != 0)
        return StealSituation::SecondOrHome;
    return StealSituation::None;
}

int adjustedStealRating(int runRating, bool catcherI, bool catcherO, bool leagueUsesO)
{
    if (runRating >= 1 && catcherI)
        return runRating - 1;
    if (runRating != MaxRating && leagueUsesO && catcherO && !catcherI)
        return runRating + 1;
    return runRating;
}

// Scales the computer's roll, where a higher value makes a steal likelier. The factors apply in
// turn, each rounded before the next: a roll of 80 in the 7th inning with a lead of 1 becomes 100,
// and with BatterUp at 4 then 75.
int modifiedStealRoll(int roll, const GameState& game, Side batting, bool stealOfThird)
{
    const int margin = lead(game, batting);
    const LineupDetails& own = game.side(batting).LineupDetails;
    int value = roll;
    if (game.Inning >= 7 && std::abs(margin) <= 2)
        value = roundHalfEven(value * 1.25);
    if (own.BatterUp == 4)
        value = roundHalfEven(value * 0.75);
    // Trailing by three or more from the 6th inning on, even a roll of 100 falls to 50 for the
    // visitors or 40 for the home side, below the lowest threshold for second (62) and third (71).
    if (margin <= -3 && game.Inning >= 6)
        value = roundHalfEven(value * (batting == Side::Visitor ? 0.5 : 0.4));
    // Tied or one run behind from the 9th inning on, the close-game factor has already applied: a
    // roll of 100 goes to 125 and then to 41, still under the lowest threshold for third.
    if (stealOfThird && (margin == 0 || margin == -1) && game.Inning >= 9 && own.RunnerOnSecond != 0)
        value = roundHalfEven(value * 0.33);
    return std::min(value, 255);
}

// Looks up the roll to beat by target, tendency 1..3 and rating 0..5; nullopt means the computer
// does not try at all.
std::optional<int> stealThreshold(const QString& target, int tendency, int rating)
{
    constexpr int Never = 0;
    // Each row is a tendency and each column a rating. A higher tendency number is more cautious:
    // for rating 3 the roll must beat 73, 85 or 97 with tendency 1, 2 or 3.
    static const int second[3][6]
        = {{Never, 97, 85, 73, 62, 62}, {Never, Never, 97, 85, 73, 62}, {Never, Never, Never, 97, 85, 73}};
    static const int third[3][6]
        = {{Never, 97, 92, 84, 71, 71}, {Never, Never, 97, 92, 84, 71}, {Never, Never, Never, 97, 92, 84}};
    // Home is tried only with rating 4 or 5 at tendency 1, or rating 5 at tendency 2; tendency 3
    // has no entry.
    static const int home[3][6] = {{Never, Never, Never, Never, 92, 92}, {Never, Never, Never, Never, Never, 96},
        {Never, Never, Never, Never, Never, Never}};
    if (tendency < 1 || tendency > 3 || rating < 0 || rating > MaxRating)
        return std::nullopt;
    const auto& table = target == QLatin1String("H") ? home : target == QLatin1String("3") ? third : second;
    const int value = table[tendency - 1][rating];
    return value == Never ? std::nullopt : std::optional<int>(value);
}

// Returns true only when a steal was chosen and its sheet put in force; on false the caller still
// has the sheet it had. The checks run from cheap to intrusive, so a person is prompted only after
// the score, the bases and the computer's roll allow an attempt.
bool StealDecision(GameEngine& engine, bool buttonPressed)
{
    GameState& game = engine.game();
    if (game.GameIsOver != 0) {
        game.InGameLineupChange = 0;
        return false;
    }
    const Side batting = game.battingSide();
    const LineupDetails& own = game.side(batting).LineupDetails;
    const LineupDetails& fielding = game.side(opposite(batting)).LineupDetails;
    // Pressing the button makes the decision a person's even for a computer managed side, and so
    // skips the limit on stealing with a big lead.
    const bool manual = buttonPressed || game.Roles.side(batting).Game == 0;
    if (!manual) {
        const int margin = lead(game, batting);
        // The computer stops stealing when five runs ahead, or four from the 8th inning on.
        if (margin >= 5 || (margin >= 4 && game.Inning >= 8))
            return false;
    }
    game.play.HumanChoice = 0;
    const StealSituation situation = stealSituationOf(own.RunnerOnFirst, own.RunnerOnSecond, own.RunnerOnThird);
    if (situation == StealSituation::None)
        return false;
    // The run rating is read by the lineup slot that the base holds, and the catcher ratings come
    // from the fielding side.
    const auto adjusted = [&](int slot) {
        return adjustedStealRating(own.RunRating[slot], fielding.CatcherIRating != 0, fielding.CatcherORating != 0,
            engine.program().rules.CatcherORating != 0);
    };
    StealChoice choice;
    switch (situation) {
    case StealSituation::Home:
        choice = {QStringLiteral("H"), own.RunRating[own.RunnerOnThird]};
        break;
    case StealSituation::Third:
        choice = {QStringLiteral("3"), adjusted(own.RunnerOnSecond)};
        break;
    default:
        // Covers both Second and SecondOrHome: the runner on first is the default candidate, and
        // the computer considers only him with runners on first and third.
        choice = {QStringLiteral("2"), adjusted(own.RunnerOnFirst)};
        break;
    }
    const int tendency = game.side(batting).Tendencies.BaseStealing;
    // A tendency outside 1..3 has no threshold row, so the decision goes to a person instead.
    if (manual || tendency < 1 || tendency > 3) {
        if (situation == StealSituation::SecondOrHome)
            return chooseSecondOrHome(engine, choice, {QStringLiteral("H"), own.RunRating[own.RunnerOnThird]});
        if (!askPerson(engine, batting, choice))
            return false;
        putInForce(engine, choice);
        return true;
    }
    // The roll comes first, so the confirmation appears only when the computer wants to go.
    if (!computerSteals(engine, batting, situation, choice)
        || !confirmedByPerson(engine, batting, choice, situation != StealSituation::SecondOrHome)) {
        game.play.CompStealChosen = 0;
        return false;
    }
    // Set before the chart is put in force: a steal settled at once lets the next plate
    // appearance's set-up decide a further steal.
    putInForce(engine, choice);
    game.play.CompStealChosen = -1;
    return true;
}

void PutStealSheet(GameEngine& engine)
{
    engine.putSheet(QStringLiteral("S"));
}

// Lays the steal's chart row out as a one-row sheet and, where the settings allow, requests the
// throw at once. It relies on StealTarget and StealChartColumn already being set.
void StealSheet::putInForce(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    const Program& program = engine.program();
    // Has to come before startSheet, which sets up the active chart anew.
    engine.keepPreviousChart();
    play.AutoThrown = 0;
    ActiveChart& chart = game.activeChart;
    chart.startSheet(2, ChartColumns);
    chart.currentRow = 1;
    // The clamp keeps the lookup within the 18 steal rows, even if the column was left at 0.
    const StolenBaseChartRecord& row = program.gameData.StolenBaseChart[std::clamp<int>(play.StealChartColumn, 1, 18)];
    chart.setRowLabel(1, QStringLiteral("Steal of %1 Chart").arg(baseWord(play.StealTarget)));
    // Chart numbers 10..39 map to entries 1..30 of the record, so number 25 takes entry 16; the
    // run rating follows in column 31.
    for (int number = 10; number <= 39; ++number)
        chart.setCell(1, number, row.Roll[number - 9], std::uint32_t(row.RollColor[number - 9]));
    chart.setExtraColumn(1, 31, row.RunRating, ChartColour::White);
    chart.setHeader(QStringLiteral("S"), QString(), false, false);
    const NetLink& net = *engine.seams().net;
    const bool oneClick = program.settings.ComputerMgrAutoClick != 0;
    // In a live network game the throw is automatic only with one-click on and on the machine that
    // holds control, so quick play alone is not enough there; offline either setting suffices.
    const bool atOnce = net.live() ? oneClick && net.holdsControl() : game.Modes.QuickPlayActive != 0 || oneClick;
    if (!atOnce)
        return;
    play.IntentionalWalkPending = 0;
    engine.requestAutoThrow();
}

namespace {

// Reads the rolled cell into ResultCode and StealError; an out adds to Outs.
void classifyStealCell(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    const ActiveChart& chart = game.activeChart;
    const QString text = chart.cellText(1, play.ChartRoll).trimmed();
    const std::uint32_t colour = chart.cellColor(1, play.ChartRoll);
    play.ResultCode.clear();
    play.StealError.clear();
    // The colour is tested along with the text because "E" has two meanings: on green the steal
    // succeeds and the catcher errs as well, while on an uncoloured cell the error decides the
    // play.
    if (colour == ChartColour::Green && (text.isEmpty() || text == QLatin1String("E"))) {
        play.ResultCode = QStringLiteral("SB");
        if (!text.isEmpty()) {
            play.StealError = QStringLiteral("E");
            play.ErrorFielderPos = QStringLiteral("C ");
        }
    } else if (colour == ChartColour::Red) {
        play.ResultCode = text.isEmpty() ? QStringLiteral("CS") : QStringLiteral("PK");
        ++game.Outs;
    } else if (text == QLatin1String("BK")) {
        play.ResultCode = QStringLiteral("BK");
    } else if (text == QLatin1String("E")) {
        const QString& target = play.StealTarget;
        // On a steal of second the shortstop takes the error when the batter is shown left-handed,
        // the second baseman otherwise.
        if (target == QLatin1String("2"))
            play.ErrorFielderPos
                = BatterShownLeft(game, game.battingSide()) ? QStringLiteral("SS") : QStringLiteral("2B");
        else if (target == QLatin1String("3"))
            play.ErrorFielderPos = QStringLiteral("3B");
        else if (target == QLatin1String("H"))
            play.ErrorFielderPos = QStringLiteral("C ");
        // The rating check may clear ErrorFielderPos. A position still there confirms the error,
        // with ResultCode left empty for settle to recognise; a cleared one turns the play into a
        // caught stealing with its out.
        ApplyFielderErrorRating(engine);
        if (!play.ErrorFielderPos.isEmpty()) {
            play.StealError = QStringLiteral("E");
        } else {
            ++game.Outs;
            play.ResultCode = QStringLiteral("CS");
        }
    }
}

// Records the error for the team and, if he is found in the field, for the fielder. Positions are
// two characters wide, so "C" is padded before the lookup.
void chargeError(GameEngine& engine, const QString& position)
{
    GameState& game = engine.game();
    Play& play = game.play;
    const QString fielder = position == QLatin1String("C") ? QStringLiteral("C ") : position;
    play.PlayFielderPos = fielder;
    GameSide& fielding = game.fielding();
    ++fielding.Errors;
    if (const auto found = FindGameFielder(fielding, fielder))
        ++fielding.GameFielders[*found].Errors;
}

// The steal play on the bases, for the side at bat.
void resolveSteal(GameEngine& engine, bool errorOnThrow)
{
    GameState& game = engine.game();
    Play& play = game.play;
    const Side side = game.battingSide();
    Bases bases(engine, side);
    game.side(side).LineupDetails.ScoredOnPlay.fill(0);
    play.RunsOnPlay = play.EarnedRunsOnPlay = play.RBIOnPlay = 0;
    // A copy, since throwError replaces ResultCode with "CSE" while the play is being resolved.
    const QString code = play.ResultCode;
    const bool caught = code == QLatin1String("CS") || code == QLatin1String("PK");
    const bool balk = code == QLatin1String("BK");
    const bool stolen = code == QLatin1String("SB");
    const bool catcherError = stolen && play.StealError == QLatin1String("E");
    const auto throwError = [&] {
        chargeError(engine, play.ErrorFielderPos);
        game.ErrorInHalfInning = -1;
        play.ResultCode = QStringLiteral("CSE");
    };
    const QString& target = play.StealTarget;
    if (target == QLatin1String("2")) {
        // The runner is noted before the bases change; the balk and no-play branches reset him to
        // 0, as neither counts as his steal attempt.
        play.StealRunnerFrom1B = bases.runner(1);
        if (caught) {
            bases.out(1);
        } else if (catcherError) {
            chargeError(engine, QStringLiteral("C "));
            // The runner on third must score first, because the error carries the runner from
            // first all the way to third.
            if (bases.on(3))
                bases.score(3, Unearned);
            bases.move(1, 3);
        } else if (errorOnThrow) {
            throwError();
            bases.move(1, 2);
        } else if (stolen) {
            bases.move(1, 2);
        } else if (balk) {
            play.StealRunnerFrom1B = 0;
            if (bases.on(3))
                bases.score(3, NotBattedIn);
            bases.move(1, 2);
        } else {
            play.StealRunnerFrom1B = 0;
        }
    } else if (target == QLatin1String("3")) {
        play.StealRunnerFrom2B = bases.runner(2);
        if (caught) {
            bases.out(2);
        } else if (catcherError) {
            chargeError(engine, QStringLiteral("C "));
            // The lead runner scores before the one on first moves to third, so no two runners
            // meet on a base.
            bases.score(2, Unearned);
            if (bases.on(1))
                bases.move(1, 3);
        } else if (errorOnThrow) {
            throwError();
            bases.move(2, 3);
        } else if (stolen) {
            bases.move(2, 3);
        } else if (balk) {
            play.StealRunnerFrom2B = 0;
            bases.move(2, 3);
            if (bases.on(1))
                bases.move(1, 2);
        } else {
            play.StealRunnerFrom2B = 0;
        }
    } else if (target == QLatin1String("H")) {
        play.StealRunnerFrom3B = bases.runner(3);
        if (caught) {
            bases.out(3);
        } else if (errorOnThrow) {
            throwError();
            bases.score(3, Unearned);
        } else if (stolen || balk) {
            if (catcherError)
                chargeError(engine, QStringLiteral("C "));
            bases.score(3, NotBattedIn);
            // Runners behind advance only on an error or a balk, the one on second first to free
            // the base; on a plain steal of home they stay.
            if (catcherError || balk) {
                if (bases.on(2))
                    bases.move(2, 3);
                if (bases.on(1))
                    bases.move(1, 2);
            }
            if (balk)
                play.StealRunnerFrom3B = 0;
        } else {
            play.StealRunnerFrom3B = 0;
        }
    }
    play.HumanChoice = 0;
}

// The narrative and animation of the steal play as it happens, before the runners move.
std::pair<const char*, const char*> firstStealEvent(const Play& play, bool errorOnThrow)
{
    const QString& code = play.ResultCode;
    if (code == QLatin1String("SB"))
        return play.StealError.isEmpty() ? std::pair{"SBSafe", "SBSafe"} : std::pair{"SBSafeError", "SBSafeError"};
    // Such a play still has an empty ResultCode here, so the flag is what identifies it.
    if (errorOnThrow)
        return {"SBrror", "SBError"};
    if (code == QLatin1String("CS"))
        return {"SBOut", "SBOut"};
    if (code == QLatin1String("PK"))
        return {"PickOff", "PickOff"};
    if (code == QLatin1String("BK"))
        return {"PitcherResult", nullptr};
    return {nullptr, nullptr};
}

// The second part of the story, told after the runners have moved. The flag is needed because
// ResultCode may be "CSE" by now; a pickoff and a balk have no second part.
const char* stealEvent(const Play& play, bool errorOnThrow)
{
    const QString& code = play.ResultCode;
    if (code == QLatin1String("SB"))
        return play.StealError.isEmpty() ? "SBSafe2" : "SBSafeError2";
    if (errorOnThrow)
        return "SBrror2";
    if (code == QLatin1String("CS"))
        return "SBOut2";
    return nullptr;
}

} // namespace

// Settles the throw in a fixed order: read the cell, show it, tell the first half of the play,
// move the runners, tell the outcome, then close the play and put the next sheet.
void StealSheet::settle(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    play.AnimationName.clear();
    classifyStealCell(engine);
    ShowRolledCell(engine);
    ResultPause(engine);
    // Kept from before resolveSteal, so the narration choices rest on the cell's own result.
    const QString code = play.ResultCode;
    const bool errorOnThrow = code.isEmpty() && play.StealError == QLatin1String("E");
    // A caught stealing from a cell reading "E" can only come from the fielder's rating undoing
    // the error, since a red cell gives "CS" only when empty.
    const bool errorBecameOut
        = code == QLatin1String("CS") && game.activeChart.cellText(1, play.ChartRoll).trimmed() == QLatin1String("E");
    // The runner of a missed squeeze: the pitch and the miss were told with the bunt.
    const bool afterMissedSqueeze = play.FieldingPlayCode == QLatin1String("BuntMiss");
    if (afterMissedSqueeze) {
        // Cleared at once so that a later steal is not taken for the runner of this squeeze.
        play.FieldingPlayCode.clear();
        play.BuntPlayCode.clear();
    }
    // On a pickoff or a balk no pitch reaches the catcher, so its narration and animation are left
    // out.
    if (code != QLatin1String("PK") && code != QLatin1String("BK")) {
        if (!afterMissedSqueeze)
            Narrate(engine, "PitcherThrow");
        if (game.Modes.QuickPlayActive == 0)
            Animate(engine, "PitcherToCatcher");
    }
    const auto [event, animation] = firstStealEvent(play, errorOnThrow);
    // A steal of home has no animation of its own here, except when the runner is picked off.
    if (animation && game.Modes.QuickPlayActive == 0
        && (play.StealTarget != QLatin1String("H") || code == QLatin1String("PK")))
        Animate(engine, animation);
    if (event && !afterMissedSqueeze)
        Narrate(engine, event);
    if (afterMissedSqueeze)
        Narrate(engine, "BuntMiss2");
    if (code.isEmpty() && !errorOnThrow) {
        // A cell that names no play: nothing happened, and the same batter is still up.
        play.StealTarget.clear();
        play.HumanChoice = 0;
        game.activeChart.currentRow = 1;
        PutNextSheet(engine);
        return;
    }
    resolveSteal(engine, errorOnThrow);
    if (const char* event = stealEvent(play, errorOnThrow); event && !afterMissedSqueeze)
        Narrate(engine, event);
    if (errorBecameOut)
        Narrate(engine, "ErrorIsOut");
    // False means the game does not simply go on from here, so no next sheet is put; the steal's
    // target and error are cleared either way.
    const bool open = ClosePlay(engine, {false, true, false});
    play.StealTarget.clear();
    play.StealError.clear();
    if (!open)
        return;
    // A runner who moved up may try again at once: the computer decides afresh for the same batter.
    if (isOneOf(play.ResultCode, {"SB", "CSE", "BK"}))
        play.CompStealChosen = 0;
    game.activeChart.currentRow = 1;
    PutNextSheet(engine);
}
