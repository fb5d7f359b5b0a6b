// The steal decision before a plate appearance: whether a runner goes, and for which base.
#include "game/steal/StealDecision.h"

#include "game/codes/TextCode.h"
#include "game/engine/GameEngine.h"
#include "game/play/DecisionChoices.h"
#include "game/setup/ActualUsageRule.h"
#include "game/steal/StealSheet.h"
#include "game/steal/StealSuccess.h"
#include "program/Program.h"

#include <QStringList>

#include <cmath>
#include <iterator>

namespace {

constexpr int MaxRating = 5;

// Steal attempts per time on first base (1B + BB + HBP) of a runner of run rating 0 to 5 when his
// club follows the BaseStealing tendency 1, 2 or 3 in all its steal decisions: the mean of four
// replays each of the 1985 and 1998 seasons with every club in the class, the computer managing
// from actual usage. They differ by rating much more than by season.
constexpr double ClassAttemptRates[3][6] = {
    {0.011, 0.084, 0.199, 0.323, 0.494, 0.534},
    {0.0005, 0.011, 0.088, 0.185, 0.327, 0.480},
    {0.0005, 0.0006, 0.012, 0.082, 0.191, 0.288},
};

int roundHalfEven(double value)
{
    return int(std::nearbyint(value));
}

int lead(const GameState& game, Side batting)
{
    return game.side(batting).Runs - game.side(opposite(batting)).Runs;
}

struct StealChoice {
    QString target; // "2", "3", "H"
    int rating = 0;
};

// The chart row of a steal of `target` for the rating; 0 for a rating outside 0..5.
int chartRow(const QString& target, int rating)
{
    if (rating < 0 || rating > MaxRating)
        return 0;
    const int first = target == TextCode("H") ? 13 : target == TextCode("3") ? 7 : 1;
    return first + rating;
}

// The successes of the rows of the target's base by rating.
StealRowSuccesses rowSuccesses(const Program& program, const QString& target)
{
    StealRowSuccesses successes{};
    for (int rating = 0; rating <= MaxRating; ++rating)
        successes[size_t(rating)] = program.gameData.StolenBaseChart[chartRow(target, rating)].SuccessChance;
    return successes;
}

// The batting side's era's scale of the steals' success.
double successScale(const GameState& game)
{
    return game.side(game.battingSide()).StealSuccessScale;
}

// The row the steal is thrown on: the runner's, or under the era's scale of success the next one
// for its share of steals (a percent throw, thrown only then).
int thrownRow(GameEngine& engine, const StealChoice& choice)
{
    const StealRowShift shift
        = stealRowShift(rowSuccesses(engine.program(), choice.target), choice.rating, successScale(engine.game()));
    if (shift.share > 0 && RandomPercent(*engine.seams().random) <= int(std::lround(100 * shift.share)))
        return chartRow(choice.target, shift.rating);
    return chartRow(choice.target, choice.rating);
}

void putInForce(GameEngine& engine, const StealChoice& choice)
{
    Play& play = engine.game().play;
    play.StealTarget = choice.target;
    play.StealRunRating = QString::number(choice.rating);
    if (chartRow(choice.target, choice.rating) != 0)
        play.StealChartColumn = std::uint8_t(thrownRow(engine, choice));
    PutStealSheet(engine);
}

QString chanceText(const Program& program, const GameState& game, const StealChoice& choice)
{
    const double chance = chartRow(choice.target, choice.rating) != 0
        ? expectedStealSuccess(rowSuccesses(program, choice.target), choice.rating, successScale(game))
        : 0;
    return QString::number(int(std::lround(chance * 100))) + QLatin1Char('%');
}

bool askPerson(GameEngine& engine, Side batting, const StealChoice& choice)
{
    const Program& program = engine.program();
    const GameState& game = engine.game();
    const bool forComputer = program.settings.AuxChartsAutoClick != 0 && game.Roles.side(batting).Game;
    const QString base = stealBaseWord(choice.target);
    QStringList lines;
    lines << (forComputer ? QStringLiteral("Attempt to steal %1 for computer managed %2?")
                                .arg(base, game.side(batting).Team.shortName)
                          : QStringLiteral("Attempt to steal %1?").arg(base));
    lines << QStringLiteral("RR:") + QString::number(choice.rating);
    if (program.settings.DisplayChances != 0)
        lines << QStringLiteral("Chance for success: ") + chanceText(program, game, choice);
    lines << QStringLiteral("Click Yes for steal %1 attempt, otherwise Click No.")
                 .arg(choice.target == TextCode("H") ? QStringLiteral("home") : base);
    const Prompt prompt{QStringLiteral("StealDecision"), lines.join(QLatin1Char('\n')),
        QStringLiteral("Base Steal Decision"), PromptButtons::YesNo, PromptTone::Question};
    return engine.seams().prompter->ask(prompt) == PromptAnswer::Yes;
}

bool confirmedByPerson(GameEngine& engine, Side batting, const StealChoice& choice, bool showRating)
{
    const Program& program = engine.program();
    const GameState& game = engine.game();
    if (program.settings.AuxChartsAutoClick == 0 || game.Modes.QuickPlayActive || game.Modes.SpectatorMode)
        return true;
    QStringList lines{
        QStringLiteral("The computer managed %1 are attempting a stolen base.").arg(game.side(batting).Team.shortName)};
    if (program.settings.DisplayChances != 0 && showRating)
        lines << QStringLiteral(" RR:") + QString::number(choice.rating)
              << QStringLiteral("Chance for success: ") + chanceText(program, game, choice);
    lines << QStringLiteral("Click Yes to confirm Computer Manager move, otherwise Click No.");
    const Prompt prompt{QStringLiteral("StealConfirm"), lines.join(QLatin1Char('\n')),
        QStringLiteral("Computer Manager Game Strategy"), PromptButtons::YesNo, PromptTone::Question};
    return engine.seams().prompter->ask(prompt) == PromptAnswer::Yes;
}

// First and third for a person: the choice window offers both steals.
bool chooseSecondOrHome(GameEngine& engine, const StealChoice& second, const StealChoice& home)
{
    const Choice picked = engine.seams().prompter->choose(StealChoiceRequest(second.rating, home.rating));
    if (picked != Choice::Steal2B && picked != Choice::StealHome)
        return false;
    engine.game().play.HumanChoice = true;
    putInForce(engine, picked == Choice::Steal2B ? second : home);
    return true;
}

// The tendency this decision follows: the side's own, or with actual usage the class drawn for the
// club's real attempts; 0 for no steal.
int decidingTendency(GameEngine& engine, Side batting)
{
    const GameSide& side = engine.game().side(batting);
    int timesOnFirst = 0;
    std::array<double, 3> classRates{};
    for (int rating = 0; rating < 6; ++rating) {
        const int count = side.ActualTimesOnFirst[rating + 1];
        timesOnFirst += count;
        for (size_t k = 0; k < classRates.size(); ++k)
            classRates[k] += count * ClassAttemptRates[k][rating];
    }
    if (!ActualUsageInForce(engine.game(), engine.program().rules) || timesOnFirst <= 0)
        return side.Tendencies.BaseStealing;
    for (double& rate : classRates)
        rate *= side.StealScale / timesOnFirst;
    const double realRate = double(side.ActualStealAttempts) / timesOnFirst;
    return StealTendencyForRate(realRate, classRates, RandomPercent(*engine.seams().random));
}

bool computerSteals(GameEngine& engine, Side batting, StealSituation situation, const StealChoice& choice)
{
    const GameState& game = engine.game();
    const int tendency = decidingTendency(engine, batting);
    if (tendency == 0)
        return false;
    const int roll = RandomPercent(*engine.seams().random);
    const int modified = situation == StealSituation::Home
        ? roll
        : modifiedStealRoll(roll, game, batting, situation == StealSituation::Third);
    const std::optional<int> threshold = stealThreshold(choice.target, tendency, choice.rating);
    return threshold && modified > *threshold;
}

} // namespace

int StealTendencyForRate(double realRate, const std::array<double, 3>& classRates, int roll)
{
    constexpr int Classes = 3;
    if (realRate >= classRates[0])
        return 1;
    for (int upper = 0; upper < Classes; ++upper) {
        const double lowerRate = upper + 1 < Classes ? classRates[size_t(upper + 1)] : 0;
        if (realRate < lowerRate || classRates[size_t(upper)] <= lowerRate)
            continue;
        const double share = (realRate - lowerRate) / (classRates[size_t(upper)] - lowerRate);
        const int lower = upper + 1 < Classes ? upper + 2 : 0; // below the last class: no steal
        return roll <= int(std::lround(100 * share)) ? upper + 1 : lower;
    }
    return 0;
}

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

int modifiedStealRoll(int roll, const GameState& game, Side batting, bool stealOfThird)
{
    const int margin = lead(game, batting);
    const LineupDetails& own = game.side(batting).LineupDetails;
    int value = roll;
    if (game.Inning >= 7 && std::abs(margin) <= 2)
        value = roundHalfEven(value * 1.25);
    if (own.BatterUp == 4)
        value = roundHalfEven(value * 0.75);
    if (margin <= -3 && game.Inning >= 6)
        value = roundHalfEven(value * (batting == Side::Visitor ? 0.5 : 0.4));
    if (stealOfThird && (margin == 0 || margin == -1) && game.Inning >= 9 && own.RunnerOnSecond != 0)
        value = roundHalfEven(value * 0.33);
    return std::min(value, 255);
}

std::optional<int> stealThreshold(const QString& target, int tendency, int rating)
{
    constexpr int Never = 0;
    static const int second[3][6]
        = {{Never, 97, 85, 73, 62, 62}, {Never, Never, 97, 85, 73, 62}, {Never, Never, Never, 97, 85, 73}};
    static const int third[3][6]
        = {{Never, 97, 92, 84, 71, 71}, {Never, Never, 97, 92, 84, 71}, {Never, Never, Never, 97, 92, 84}};
    static const int home[3][6] = {{Never, Never, Never, Never, 92, 92}, {Never, Never, Never, Never, Never, 96},
        {Never, Never, Never, Never, Never, Never}};
    if (tendency < 1 || tendency > 3 || rating < 0 || rating > MaxRating)
        return std::nullopt;
    const auto& table = target == TextCode("H") ? home : target == TextCode("3") ? third : second;
    const int value = table[tendency - 1][rating];
    return value == Never ? std::nullopt : std::optional<int>(value);
}

bool StealDecision(GameEngine& engine, bool buttonPressed)
{
    GameState& game = engine.game();
    if (game.GameIsOver) {
        game.InGameLineupChange = false;
        return false;
    }
    const Side batting = game.battingSide();
    const LineupDetails& own = game.side(batting).LineupDetails;
    const LineupDetails& fielding = game.side(opposite(batting)).LineupDetails;
    const bool manual = buttonPressed || !game.Roles.side(batting).Game;
    if (!manual) {
        const int margin = lead(game, batting);
        if (margin >= 5 || (margin >= 4 && game.Inning >= 8))
            return false;
    }
    game.play.HumanChoice = false;
    const StealSituation situation = stealSituationOf(own.RunnerOnFirst, own.RunnerOnSecond, own.RunnerOnThird);
    if (situation == StealSituation::None)
        return false;
    const auto adjusted = [&](int slot) {
        return adjustedStealRating(own.RunRating[slot], fielding.CatcherIRating, fielding.CatcherORating,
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
        choice = {QStringLiteral("2"), adjusted(own.RunnerOnFirst)};
        break;
    }
    const int tendency = game.side(batting).Tendencies.BaseStealing;
    if (manual || tendency < 1 || tendency > 3) {
        if (situation == StealSituation::SecondOrHome)
            return chooseSecondOrHome(engine, choice, {QStringLiteral("H"), own.RunRating[own.RunnerOnThird]});
        if (!askPerson(engine, batting, choice))
            return false;
        putInForce(engine, choice);
        return true;
    }
    if (!computerSteals(engine, batting, situation, choice)
        || !confirmedByPerson(engine, batting, choice, situation != StealSituation::SecondOrHome)) {
        game.play.CompStealChosen = false;
        return false;
    }
    // Set before the chart is put in force: a steal settled at once lets the next plate
    // appearance's set-up decide a further steal.
    putInForce(engine, choice);
    game.play.CompStealChosen = true;
    return true;
}

bool StealBeforePitch(GameEngine& engine)
{
    GameState& game = engine.game();
    const LineupDetails& batting = game.batting().LineupDetails;
    const bool runnerOn = batting.RunnerOnFirst != 0 || batting.RunnerOnSecond != 0 || batting.RunnerOnThird != 0;
    if (!game.Roles.side(game.battingSide()).Game || !runnerOn || game.play.CompStealChosen
        || !engine.hasSheet(ChartSheet::Steal) || game.GameLoading)
        return false;
    return StealDecision(engine, false);
}
