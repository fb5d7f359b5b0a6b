// The moves of the runners after a manager-decision throw, as a table by play and outcome.
#include "game/running/MgrDecisionRunners.h"

#include "game/codes/Positions.h"
#include "game/codes/ResultCodes.h"
#include "game/engine/GameEngine.h"
#include "game/running/Bases.h"
#include "game/running/ExtraBase.h"
#include "state/game/GameState.h"

#include <QStringList>

#include <array>

namespace {

constexpr int WalkOffInning = 9;

// The cells of the tables: moves separated by blanks, done in order.
//   e     an error: the fielding side's errors + 1 and ErrorInHalfInning set
//   N>M   the runner on base N to base M, with his reached-on-error mark
//   N+    the runner on N scores, batted in, earned unless he reached on an error or two are out
//         after an error in the half-inning
//   N~    the same, not batted in
//   Nu    the runner on N scores, unearned and not batted in
//   Nx    the runner on N is out
//   B>M   the batter to base M, marked as reached on an error on an "ED" play
//   F     ResultCode becomes "F"; F0 only when no run has scored on the play; SF becomes "SF"
//   next  the runner left on first gets his own decision
// A move of a runner from an empty base does nothing.
// Columns: Safe, Safe*, SafeErr, Err, Out, Out*.
struct OutcomeMoves {
    QLatin1StringView play;
    const char* choice; // RunnerChoice; empty where the play does not consult it
    std::array<const char*, 6> moves;
};
constexpr const char* Outcomes[] = {"Safe", "Safe*", "SafeErr", "Err", "Out", "Out*"};

constexpr OutcomeMoves Table[] = {
    {ResultCode::OutfieldSinglePlus, "", {"1>3 B>1", "1>3 B>2", "e 1u B>2", "e 1>3 B>1", "1x B>1", "1x B>2"}},
    {ResultCode::OutfieldSingle, "B",
        {"2+ next", "2+ 1>3 B>2", "e 2+ 1>3 B>2", "e 2u 1>2 B>1", "2x 1>2 B>1", "2x 1>3 B>2"}},
    {ResultCode::OutfieldSingle, "2", {"2+ B>1", "2+ B>2", "e 2+ B>2", "e 2u B>1", "2x B>1", "2x B>2"}},
    {ResultCode::OutfieldSingle, "1", {"1>3 B>1", "1>3 B>2", "e 1u B>2", "e 1>3 B>1", "1x B>1", "1x B>2"}},
    {ResultCode::ErrorD, "B", {"2u next", "2u 1>3 B>2", "e 2u 1>3 B>2", "e 2u 1>2 B>1", "2x 1>2 B>1", "2x 1>3 B>2"}},
    {ResultCode::ErrorD, "2", {"2u B>1", "2u B>2", "e 2u B>2", "e 2u B>1", "2x B>1", "2x B>2"}},
    {ResultCode::ErrorD, "1", {"1>3 B>1", "1>3 B>2", "e 1>3 B>2", "e 1>3 B>1", "1x B>1", "1x B>2"}},
    {ResultCode::OutfieldDouble, "", {"1+ B>2", "1+ B>3", "e 1+ B>3", "e 1u B>2", "1x B>2", "1x B>3"}},
    // A runner scoring from second on an error after a sacrifice fly is earned or not by the same
    // rule for both sides.
    {ResultCode::OutfieldSacrificeFly, "B", {"2>3 next", "2>3 1>2", "e 2~ 1>3", "e 2>3 F", "2x F0", "2x 1>2 F"}},
    {ResultCode::OutfieldSacrificeFly, "2", {"2>3", "2>3", "e 2~", "e 2>3 F", "2x F0", "2x F"}},
    // The runner on first tries for second after the lead runner reached third: on "SafeErr" every
    // runner advances an extra base, so the runner on third (when there is one) scores first.
    {ResultCode::OutfieldSacrificeFly, "1", {"1>2", "1>2", "e 3~ 1>3", "e 1>2 F", "1x F0", "1x F"}},
    {ResultCode::OutfieldFly, "", {"3+ SF", "3+ 2>3 1>2 SF", "e 3+ 2>3 1>2 SF", "e 3u", "3x", "3x 2>3 1>2"}},
};

// The play the tables know it by: "(1+)", "(1)", an "ED" error, "(2)", "(SF)", "(F)".
QString tablePlay(const Play& play)
{
    if (isOneOf(play.ResultCode, {ResultCode::OutfieldSinglePlus, ResultCode::OutfieldSingle}))
        return play.ResultCode;
    if (play.ResultCode == ResultCode::Error && play.ErrorCode == ResultCode::ErrorD)
        return QString(ResultCode::ErrorD);
    return play.ResultCode;
}

bool consultsChoice(const QString& play)
{
    return isOneOf(play, {ResultCode::OutfieldSingle, ResultCode::ErrorD, ResultCode::OutfieldSacrificeFly});
}

class OutcomeHandler {
public:
    OutcomeHandler(GameEngine& engine, Side side)
        : engine_(engine)
        , game_(engine.game())
        , play_(game_.play)
        , side_(side)
        , fielding_(game_.side(opposite(side)))
        , bases_(engine, side)
    {
    }

    void run()
    {
        const QString& outcome = play_.MgrDecisionOutcome;
        if (isOneOf(outcome, {"Out", "Out*"}))
            creditOut();
        else if (isOneOf(outcome, {"SafeErr", "Err"}))
            credit(widenPosition(play_.ErrorFielderPos), &GameFielderEntry::Errors);

        const QString tableKey = tablePlay(play_);
        const int homeRunsBefore = game_.Home.Runs;
        const bool next = apply(mgrDecisionMoves(tableKey, play_.RunnerChoice, outcome));
        if (consultsChoice(tableKey))
            play_.RunnerChoice.clear();
        const bool homeWon = side_ == Side::Home && game_.Home.Runs > homeRunsBefore && game_.Inning >= WalkOffInning
            && game_.Home.Runs > game_.Visitor.Runs;
        if (!next || homeWon)
            return;
        play_.RunnerChoice = QStringLiteral("1");
        engine_.seams().view->labelsChanged();
        ExtraBaseDecision(engine_, side_);
    }

private:
    void creditOut()
    {
        if (UsedPitcherSlot* pitcher = fielding_.currentPitcher()) {
            pitcher->IPOuts = std::int16_t(pitcher->IPOuts + 1);
            // Taken from the pitchers' runners once the batter safe on the play is counted.
            ++play_.RunnersThrownOutOnPlay;
        }
        const QString handled = widenPosition(play_.PlayFielderPos);
        credit(handled, &GameFielderEntry::Assists);
        const int target = play_.MDRunnerTargetBase;
        const QString covering = target == 2 ? QStringLiteral("2B")
            : target == 3                    ? QStringLiteral("3B")
            : target == 4                    ? QStringLiteral("C ")
                                             : handled;
        credit(covering, &GameFielderEntry::PutOuts);
    }

    void credit(const QString& position, std::int16_t GameFielderEntry::*counter)
    {
        if (const auto found = FindGameFielder(fielding_, position)) {
            GameFielderEntry& line = fielding_.GameFielders[*found];
            line.*counter = std::int16_t(line.*counter + 1);
        } else {
            ++game_.SkippedFieldingCredits;
        }
    }

    // Does the moves; true when the trailing runner's decision is to follow.
    bool apply(const QString& moves)
    {
        const bool errorPlay = play_.ResultCode == ResultCode::Error;
        bool next = false;
        for (const QString& move : moves.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int base = move.at(0).digitValue();
            if (base >= 1 && base <= 3 && !bases_.on(base))
                continue; // nobody on that base: nobody moves
            if (move == TextCode("e")) {
                ++fielding_.Errors;
                game_.ErrorInHalfInning = true;
            } else if (move == TextCode("next")) {
                next = true;
            } else if (move == TextCode("F")) {
                play_.ResultCode = ResultCode::Fly;
            } else if (move == TextCode("F0")) {
                if (play_.RunsOnPlay == 0)
                    play_.ResultCode = ResultCode::Fly;
            } else if (move == TextCode("SF")) {
                play_.ResultCode = ResultCode::SacrificeFly;
            } else if (move.startsWith(QLatin1String("B>"))) {
                bases_.batterTo(move.at(2).digitValue(), errorPlay);
            } else if (move.at(1) == QLatin1Char('>')) {
                bases_.move(base, move.at(2).digitValue());
            } else if (move.at(1) == QLatin1Char('x')) {
                bases_.out(base);
            } else if (move.at(1) == QLatin1Char('+')) {
                bases_.score(base, BattedIn);
            } else if (move.at(1) == QLatin1Char('~')) {
                bases_.score(base, NotBattedIn);
            } else if (move.at(1) == QLatin1Char('u')) {
                bases_.score(base, Unearned);
            }
        }
        return next;
    }

    GameEngine& engine_;
    GameState& game_;
    Play& play_;
    Side side_;
    GameSide& fielding_;
    Bases bases_;
};

} // namespace

QString mgrDecisionMoves(const QString& play, const QString& runnerChoice, const QString& outcome)
{
    const bool byChoice = consultsChoice(play);
    for (const OutcomeMoves& row : Table) {
        if (play != row.play || (byChoice && runnerChoice != QLatin1String(row.choice)))
            continue;
        for (std::size_t k = 0; k < row.moves.size(); ++k)
            if (outcome == QLatin1String(Outcomes[k]))
                return QLatin1String(row.moves[k]);
    }
    return {};
}

void MoveMgrDecisionRunners(GameEngine& engine, Side side)
{
    OutcomeHandler(engine, side).run();
}
