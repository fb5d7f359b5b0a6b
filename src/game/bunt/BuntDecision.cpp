// The bunt decision: before a plate appearance, on the Bunt button, and after a two-strike foul.
#include "game/bunt/BuntDecision.h"

#include "game/bunt/BuntSheet.h"
#include "game/codes/ResultCodes.h"
#include "game/engine/GameEngine.h"
#include "game/narrative/Narrative.h"
#include "game/play/DecisionChoices.h"
#include "game/play/ResultFrame.h"
#include "game/play/WhoDecides.h"
#include "program/Program.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Runs by which the batting side leads, negative when it trails: 3 runs against 5 gives -2. The
// score rules in modifiedBuntRoll and BuntDecision all read this sign.
int lead(const GameState& game, Side batting)
{
    return game.side(batting).Runs - game.side(opposite(batting)).Runs;
}

// Returns a reference into the game state, not a copy. BatterUp is clamped to 1..9, so a value of
// 0 reads the rating of the first batter instead of an entry outside the order.
const QString& batterRating(const GameState& game, Side batting)
{
    const LineupDetails& own = game.side(batting).LineupDetails;
    return own.BuntRating[std::clamp<int>(own.BatterUp, 1, 9)];
}

// The bunt chart row for the type and the batter's rating; a rating outside "A" and "B" keeps
// the row in force.
void setChartRow(GameState& game, Side batting, const QString& buntType)
{
    if (const int row = buntChartRow(buntType, batterRating(game, batting)))
        game.play.BuntChartColumn = std::uint8_t(row);
}

// Picks the wording of askPerson's question. First and third has no form of its own, because
// chooseAtFirstAndThird asks through the choice window.
enum class Form { Sacrifice, Squeeze, TwoStrikes };

// Asks the yes or no question. The caller sets the chart row first, since the chance shown is read
// from BuntChartColumn; with the row of another bunt type in force the person would see the wrong
// chance.
bool askPerson(GameEngine& engine, Side batting, Form form)
{
    const Program& program = engine.program();
    const GameState& game = engine.game();
    // A computer managed side still gets here after the Bunt button, or when its tendency lies
    // outside 1..3. The text then names the team the person is deciding for.
    const bool forComputer = program.settings.AuxChartsAutoClick != 0 && game.Roles.side(batting).Game;
    const QString team = game.side(batting).Team.shortName;
    QStringList lines;
    switch (form) {
    case Form::Sacrifice:
        lines << (forComputer ? QStringLiteral("Attempt sacrifice bunt for computer managed %1?").arg(team)
                              : QStringLiteral("Attempt sacrifice bunt?"));
        break;
    case Form::Squeeze:
        lines << (forComputer ? QStringLiteral("Attempt suicide squeeze bunt for computer managed %1?").arg(team)
                              : QStringLiteral("Attempt suicide squeeze bunt?"));
        break;
    case Form::TwoStrikes:
        lines << (forComputer
                ? QStringLiteral("There are two strikes on batter. Attempt another bunt for computer managed %1?")
                      .arg(team)
                : QStringLiteral("There are two strikes on batter. Attempt another bunt?"));
        break;
    }
    lines << QStringLiteral("Batter Bunt Rating: ") + batterRating(game, batting);
    if (program.settings.DisplayChances != 0) {
        // SuccessChance is a fraction and is shown as a whole percentage, halves rounded up: 0.625
        // is shown as 63%. The clamp keeps an unset row of 0 inside the chart's rows 1..4.
        const double chance
            = program.gameData.BuntChart[std::clamp<int>(game.play.BuntChartColumn, 1, 4)].SuccessChance;
        lines << QStringLiteral("Chance for success: %1%").arg(std::lround(chance * 100));
    }
    lines << (form == Form::Sacrifice ? QStringLiteral("Click Yes to try for sacrifice bunt, otherwise Click No.")
            : form == Form::Squeeze   ? QStringLiteral("Click Yes to try for suicide squeeze, otherwise Click No.")
                                      : QStringLiteral("Click Yes to attempt another bunt, otherwise Click No."));
    const Prompt prompt{QStringLiteral("BuntDecision"), lines.join(QLatin1Char('\n')), QStringLiteral("Bunt Decision"),
        PromptButtons::YesNo, PromptTone::Question};
    return engine.seams().prompter->ask(prompt) == PromptAnswer::Yes;
}

// A person confirms the computer's bunt when strategies are to be confirmed and someone watches.
bool confirmedByPerson(GameEngine& engine, Side batting)
{
    // With nobody to ask, the computer's bunt stands. When the question is put, any answer but Yes
    // turns the bunt down just as a failed roll would.
    if (engine.program().settings.AuxChartsAutoClick == 0 || PlayUnattended(engine))
        return true;
    const QString text = QStringLiteral("The computer managed %1 are attempting a bunt.\n"
                                        "Click Yes to confirm Computer Manager move, otherwise Click No.")
                             .arg(engine.game().side(batting).Team.shortName);
    const Prompt prompt{QStringLiteral("BuntConfirm"), text, QStringLiteral("Computer Manager Game Strategy"),
        PromptButtons::YesNo, PromptTone::Question};
    return engine.seams().prompter->ask(prompt) == PromptAnswer::Yes;
}

// BuntSheet::putInForce builds the chart from BuntChartColumn and BuntType, so both are stored
// before the sheet is requested.
void putBunt(GameEngine& engine, Side batting, const QString& buntType)
{
    setChartRow(engine.game(), batting, buntType);
    engine.game().play.BuntType = buntType;
    PutBuntSheet(engine);
}

// Clearing SecondBuntAttempt lets CloseBuntPlay move on to the next sheet. BuntTypeAtThrow is left
// alone, so retriedBuntType can still find the kind of bunt that went foul.
void giveUp(Play& play)
{
    play.SecondBuntAttempt = false;
    play.BuntType.clear();
}

// A foul not tried again leaves no bunt pending, yet the Bunt button still reaches the two-strike
// question before the next pitch: a Yes then tries the bunt that went foul (the kind of the last
// throw), or, after a throw in between, the bunt the bases call for. With no kind the bunt chart
// would move nobody on its result.
QString retriedBuntType(const GameState& game, Side batting)
{
    const Play& play = game.play;
    if (!play.BuntType.isEmpty())
        return play.BuntType;
    if (play.BuntTypeAtThrow == TextCode("S") || play.BuntTypeAtThrow == TextCode("Z"))
        return play.BuntTypeAtThrow;
    const LineupDetails& own = game.side(batting).LineupDetails;
    switch (buntSituationOf(own.RunnerOnFirst, own.RunnerOnSecond, own.RunnerOnThird)) {
    case BuntSituation::None:
        return {};
    case BuntSituation::Squeeze:
        return QStringLiteral("Z");
    // A plain sacrifice and first and third both end here, so the retry at first and third is a
    // sacrifice.
    default:
        return QStringLiteral("S");
    }
}

// The chart row must be set already, as twoStrikeForm does. SecondBuntAttempt tells CloseBuntPlay
// to leave the new bunt sheet in force, and BuntPlayCode keeps its two-strike value, by which
// classifyBuntCell recognises a further foul as the strikeout.
bool tryAgain(GameEngine& engine, const QString& buntType)
{
    engine.game().play.BuntType = buntType;
    engine.game().play.SecondBuntAttempt = true;
    PutBuntSheet(engine);
    return true;
}

bool twoStrikeForm(GameEngine& engine, Side batting, bool computer, bool foulShown)
{
    GameState& game = engine.game();
    Play& play = game.play;
    const QString buntType = retriedBuntType(game, batting);
    if (buntType.isEmpty())
        return false;
    // BuntSheet::settle has already narrated the pitch when the foul comes straight from its
    // throw. Reached any other way, the pitch is told and shown here first.
    if (!foulShown) {
        Narrate(engine, "PitcherThrow");
        Animate(engine, "PitcherThrow");
    }
    Animate(engine, "BuntFoul");
    Narrate(engine, "BuntFoul");
    // Done before any question, because askPerson reads the chance from this row and tryAgain puts
    // the sheet in force without setting it.
    setChartRow(game, batting, buntType);
    const int tendency = game.side(batting).Tendencies.Bunting;
    if (computer) {
        int roll = RandomPercent(*engine.seams().random);
        if (game.CompBuntedThisHalf)
            roll = ScaledRoll(roll, 0.5);
        if (tendency == 3) {
            giveUp(play);
            return false;
        }
        // A tendency outside 1..3 passes both tests and drops through to the person's question
        // below.
        if (tendency == 1 || tendency == 2) {
            const std::optional<int> threshold
                = buntThreshold(QStringLiteral("2K"), tendency, batterRating(game, batting));
            // The roll must be higher than the threshold, not equal to it: for tendency 1 and
            // rating "A" the threshold is 85, so 85 gives up and 86 goes on. The person is asked
            // to confirm only once the roll has won.
            if (!threshold || roll <= *threshold || !confirmedByPerson(engine, batting)) {
                giveUp(play);
                return false;
            }
            return tryAgain(engine, buntType);
        }
    }
    // Between two machines the batting side's own machine asks; the other waits for its answer.
    NetLink& net = *engine.seams().net;
    // Nothing is given up on this path: BuntType stays as it is while the other machine decides.
    if (net.live() && LeftToOpponent(engine, batting, false))
        return false;
    if (!askPerson(engine, batting, Form::TwoStrikes)) {
        giveUp(play);
        if (net.live())
            net.send(QStringLiteral("GPS,"));
        return false;
    }
    NoticeToOpponent(engine, "Opponent pending second Bunt attempt");
    return tryAgain(engine, buntType);
}

// The computer's roll for `situation` against the threshold of `kind`; a tendency outside 1..3
// leaves the decision to a person (nothing returned).
std::optional<bool> computerBunts(GameEngine& engine, Side batting, BuntSituation situation, const QString& kind)
{
    const GameState& game = engine.game();
    const int tendency = game.side(batting).Tendencies.Bunting;
    // The roll is drawn before the tendency is checked, so a random number is used up even when
    // the decision then goes to a person.
    const int roll = modifiedBuntRoll(RandomPercent(*engine.seams().random), game, batting, situation);
    if (tendency < 1 || tendency > 3)
        return std::nullopt;
    const std::optional<int> threshold = buntThreshold(kind, tendency, batterRating(game, batting));
    // A batter rated neither "A" nor "B" has no threshold, so the answer is a plain no, which
    // callers must keep apart from the empty result that hands the decision to a person.
    return threshold && roll > *threshold && confirmedByPerson(engine, batting);
}

// Any pick other than the two bunts leaves the play unchanged. HumanChoice is set only here, and
// the chart row follows from the bunt picked, not from the bases.
bool chooseAtFirstAndThird(GameEngine& engine, Side batting)
{
    const Choice picked = engine.seams().prompter->choose(BuntChoiceRequest(batterRating(engine.game(), batting)));
    if (picked != Choice::Sacrifice && picked != Choice::Squeeze)
        return false;
    engine.game().play.HumanChoice = true;
    putBunt(engine, batting, picked == Choice::Sacrifice ? QStringLiteral("S") : QStringLiteral("Z"));
    return true;
}

} // namespace

// Arguments are zero for an empty base. Third alone, second and third, and bases loaded all give
// Squeeze; only first and third with second empty gives FirstAndThird.
BuntSituation buntSituationOf(std::uint8_t first, std::uint8_t second, std::uint8_t third)
{
    if (third == 0)
        return first != 0 || second != 0 ? BuntSituation::Sacrifice : BuntSituation::None;
    if (second != 0 || first == 0)
        return BuntSituation::Squeeze;
    return BuntSituation::FirstAndThird;
}

// Raising the roll makes a bunt likelier, since it must exceed a threshold. A roll of 80 in a tied
// 7th with the pitcher batting ninth and none out becomes 100, then 150 for a sacrifice, which
// beats every threshold. Each step works on the value already rounded, so changing the order of
// the factors can change the result.
int modifiedBuntRoll(int roll, const GameState& game, Side batting, BuntSituation situation)
{
    const bool squeeze = situation == BuntSituation::Squeeze;
    const int margin = lead(game, batting);
    const LineupDetails& own = game.side(batting).LineupDetails;
    const int up = std::clamp<int>(own.BatterUp, 1, 9);
    int value = roll;
    const auto scale = [&value](double factor) { value = std::min(ScaledRoll(value, factor), 255); };
    if (game.Inning >= 7 && std::abs(margin) <= 2)
        scale(squeeze ? 1.15 : 1.25);
    if (own.Position[up] == TextCode("P "))
        scale(squeeze ? 1.3 : 1.5);
    if (up >= 3 && up <= 5)
        scale(0.67);
    if (margin <= -3 && game.Inning >= 6)
        scale(0.4);
    if (!squeeze && (margin == -1 || margin == 0) && game.Inning >= 9 && own.RunnerOnSecond != 0)
        scale(0.33);
    // Adds to the factor for trailing late: three runs behind in the 9th, a roll of 100 goes to 40
    // and then to 27.
    if (margin <= -2 && game.Inning >= 9)
        scale(0.67);
    if (game.CompBuntedThisHalf)
        scale(0.5);
    // First and third is left out although its bunt is also a sacrifice. Tendency 3 needs no
    // factor, because BuntDecision has already refused it with one out.
    if (situation == BuntSituation::Sacrifice && game.Outs == 1) {
        const int tendency = game.side(batting).Tendencies.Bunting;
        if (tendency == 1)
            scale(0.85);
        else if (tendency == 2)
            scale(0.66);
    }
    return value;
}

// Rows are tendencies 1..3, columns ratings "A" and "B". A squeeze at tendency 2 with rating "B"
// gives 94, so 95 is the lowest roll that bunts. A kind other than "Z" or "2K" uses the sacrifice
// table.
std::optional<int> buntThreshold(const QString& kind, int tendency, const QString& rating)
{
    constexpr int Never = 0;
    static const int sacrifice[3][2] = {{70, 85}, {80, 90}, {88, 96}};
    static const int squeeze[3][2] = {{80, 90}, {86, 94}, {95, 98}};
    static const int twoStrikes[3][2] = {{85, 94}, {94, 98}, {Never, Never}};
    if (tendency < 1 || tendency > 3 || (rating != TextCode("A") && rating != TextCode("B")))
        return std::nullopt;
    const auto& table = kind == TextCode("Z") ? squeeze : kind == TextCode("2K") ? twoStrikes : sacrifice;
    const int value = table[tendency - 1][rating == TextCode("A") ? 0 : 1];
    // Never is turned into an empty result, because a returned 0 would be beaten by every roll.
    return value == Never ? std::nullopt : std::optional<int>(value);
}

// Rows 1 and 2 are the sacrifice for "A" and "B", rows 3 and 4 the squeeze: "Z" with "B" gives 2 +
// 2 = 4.
int buntChartRow(const QString& buntType, const QString& rating)
{
    const int byRating = rating == TextCode("A") ? 1 : rating == TextCode("B") ? 2 : 0;
    if (byRating == 0)
        return 0;
    if (buntType == TextCode("S"))
        return byRating;
    if (buntType == TextCode("Z"))
        return 2 + byRating;
    return 0;
}

bool BuntDecision(GameEngine& engine, bool buttonPressed, bool foulShown)
{
    GameState& game = engine.game();
    Play& play = game.play;
    if (game.GameIsOver) {
        game.InGameLineupChange = false;
        return false;
    }
    const Side batting = game.battingSide();
    const bool computerManaged = game.Roles.side(batting).Game;
    const bool computer = computerManaged && !buttonPressed;
    const int tendency = game.side(batting).Tendencies.Bunting;
    const int margin = lead(game, batting);
    const LineupDetails& own = game.side(batting).LineupDetails;
    // Holds even after the Bunt button for a computer managed side; a side run by a person may
    // still bunt with two out.
    if (game.Outs >= 2 && computerManaged)
        return false;
    // Cases where the computer does not even roll, such as trailing by four from the 5th, leading
    // by five at any time, or the home side from the 9th with a runner on third and no more than
    // one run behind. The button skips these tests.
    if (computer
        && ((game.Outs == 1 && tendency == 3) || (game.Inning >= 5 && margin <= -4) || margin >= 5
            || (game.Inning >= 8 && margin >= 4)
            || (batting == Side::Home && game.Inning >= 9 && own.RunnerOnThird != 0 && margin > -2)))
        return false;
    // Comes before the look at the bases, because a retry takes its kind from the bunt that went
    // foul where that is known.
    if (play.BuntPlayCode == ResultCode::BuntTwoStrikeFoul)
        return twoStrikeForm(engine, batting, computer, foulShown);

    const BuntSituation situation = buntSituationOf(own.RunnerOnFirst, own.RunnerOnSecond, own.RunnerOnThird);
    if (situation == BuntSituation::None)
        return false;
    if (situation == BuntSituation::FirstAndThird) {
        if (!computerManaged)
            return chooseAtFirstAndThird(engine, batting);
        const std::optional<bool> bunts = computerBunts(engine, batting, situation, QStringLiteral("S"));
        if (!bunts)
            return chooseAtFirstAndThird(engine, batting);
        if (!*bunts)
            return false;
        play.HumanChoice = false;
        putBunt(engine, batting, QStringLiteral("S"));
        return true;
    }
    const QString buntType = situation == BuntSituation::Sacrifice ? QStringLiteral("S") : QStringLiteral("Z");
    play.HumanChoice = false;
    // Set ahead of the decision so that askPerson shows the chance for this bunt type and batter.
    setChartRow(game, batting, buntType);
    if (computer) {
        const std::optional<bool> bunts = computerBunts(engine, batting, situation, buntType);
        // An empty result falls through to the person's question below.
        if (bunts) {
            if (!*bunts)
                return false;
            putBunt(engine, batting, buntType);
            return true;
        }
    }
    if (!askPerson(engine, batting, situation == BuntSituation::Sacrifice ? Form::Sacrifice : Form::Squeeze))
        return false;
    putBunt(engine, batting, buntType);
    return true;
}

bool BuntBeforePitch(GameEngine& engine)
{
    GameState& game = engine.game();
    const LineupDetails& batting = game.batting().LineupDetails;
    const bool runnerOn = batting.RunnerOnFirst != 0 || batting.RunnerOnSecond != 0 || batting.RunnerOnThird != 0;
    // After a two-strike foul the decision has already been run from ResolveBuntPlay, so it is not
    // offered again here.
    if (!game.Roles.side(game.battingSide()).Game || !runnerOn || game.play.CompStealChosen
        || game.CompMgrSubstitutionMade || game.play.BuntPlayCode == ResultCode::BuntTwoStrikeFoul
        || !engine.hasSheet(ChartSheet::Bunt) || game.GameLoading)
        return false;
    return BuntDecision(engine, false);
}
