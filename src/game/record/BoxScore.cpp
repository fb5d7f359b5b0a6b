// The box score's starting lines, and each settled play recorded in them.
#include "game/record/BoxScore.h"

#include "game/codes/Positions.h"
#include "game/codes/ResultCodes.h"
#include "game/record/PitcherOfRecord.h"
#include "game/record/RunnerPitchers.h"
#include "game/record/RunsCharged.h"
#include "game/record/ScoreMarks.h"
#include "game/record/ThrowReceivers.h"
#include "state/game/GameState.h"

#include <QtDebug>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// Builds each side's opening lines, then adds settled plays to them one at a time. SetupBoxScore
// has to run first, because recording looks lines up by slot or position and does not create them.
// UpdateBoxScore hands the play to a PlayRecorder, which credits the result, then runners thrown
// out, the batter faced and the runs. Ordinary results go through the PlainResults table and
// apply(), while sacrifices, steals, pickoffs and passed balls have methods or branches of their
// own. Recording uses up parts of the play, such as its scorers, thrown-out count and bunt code,
// so one play is recorded once.
constexpr std::int32_t LeftHanded = 255;

template <typename Line>
Line startingLine(std::int32_t id, const QString& name, const QString& type, const QString& position, int slot)
{
    Line line;
    line.PlayerID = id;
    line.PlayerName = name;
    line.PlayerType = type;
    line.Position = position;
    line.BattingSlot = std::uint8_t(slot);
    line.Active = true;
    return line;
}

template <typename Line> std::vector<Line> startingLines(const LineupDetails& lineup, bool useDH)
{
    std::vector<Line> lines;
    // The lineup arrays are read from index 1, so slot numbers serve as indexes unchanged.
    for (int slot = 1; slot <= 9; ++slot)
        lines.push_back(startingLine<Line>(
            lineup.PlayerID[slot], lineup.PlayerName[slot], lineup.PlayerType[slot], lineup.Position[slot], slot));
    // Without the DH no extra line is made, and the pitcher has lines only if he holds one of the
    // nine slots.
    if (useDH)
        lines.push_back(
            startingLine<Line>(lineup.PitcherID, lineup.PitcherName, QStringLiteral("P"), QStringLiteral("P "), 10));
    return lines;
}

// A batting counter and its splits against left- and right-handed pitchers.
struct SplitCounter {
    // Pointers to members let raise() move a total and its matching split together for any
    // counter.
    std::int16_t GameBatterEntry::*total;
    std::int16_t GameBatterEntry::*vsLeft;
    std::int16_t GameBatterEntry::*vsRight;
};

constexpr SplitCounter AtBats{&GameBatterEntry::AB, &GameBatterEntry::vsLeftAB, &GameBatterEntry::vsRightAB};
constexpr SplitCounter Hits{&GameBatterEntry::H, &GameBatterEntry::vsLeftH, &GameBatterEntry::vsRightH};
constexpr SplitCounter Doubles{&GameBatterEntry::Doubles, &GameBatterEntry::vsLeft2B, &GameBatterEntry::vsRight2B};
constexpr SplitCounter Triples{&GameBatterEntry::Triples, &GameBatterEntry::vsLeft3B, &GameBatterEntry::vsRight3B};
constexpr SplitCounter HomeRuns{&GameBatterEntry::HR, &GameBatterEntry::vsLeftHR, &GameBatterEntry::vsRightHR};
constexpr SplitCounter RunsBattedIn{&GameBatterEntry::RBI, &GameBatterEntry::vsLeftRBI, &GameBatterEntry::vsRightRBI};
constexpr SplitCounter Walks{&GameBatterEntry::BB, &GameBatterEntry::vsLeftBB, &GameBatterEntry::vsRightBB};
constexpr SplitCounter StrikeOuts{&GameBatterEntry::SO, &GameBatterEntry::vsLeftSO, &GameBatterEntry::vsRightSO};
constexpr SplitCounter HitByPitch{&GameBatterEntry::HBP, &GameBatterEntry::vsLeftHBP, &GameBatterEntry::vsRightHBP};
constexpr SplitCounter Sacrifices{&GameBatterEntry::SH, &GameBatterEntry::vsLeftSH, &GameBatterEntry::vsRightSH};
constexpr SplitCounter SacrificeFlies{&GameBatterEntry::SF, &GameBatterEntry::vsLeftSF, &GameBatterEntry::vsRightSF};
constexpr SplitCounter GroundedIntoDP{
    &GameBatterEntry::GIDP, &GameBatterEntry::vsLeftGIDP, &GameBatterEntry::vsRightGIDP};

enum class FieldingCredit { None, ErrorCharged, FlyOut, GroundOut, CatcherPutOut, DoublePlay };

// What a plain result code credits: the batter's counters (each by one, with the split), RBI, the
// pitcher's counters (each by one), his outs, the runners he answers for (+1 a batter on base,
// -1 a runner put out), an automatic out of his chart, and the fielders.
struct ResultCredits {
    // Entries beyond a row's own codes keep a null text, which matches() passes over.
    std::array<TextCode, 5> codes;
    // Unfilled places are null and apply() skips them; the same holds for the pitcher's counters.
    std::array<const SplitCounter*, 3> batter;
    // When false, RBIOnPlay is left out of the batter's line, as for an error or a strikeout.
    bool battedIn;
    std::array<std::int16_t UsedPitcherSlot::*, 2> pitcher;
    int outs;
    // apply() looks only at the sign: above zero adds one runner, below zero puts one out.
    int runnersOnBase;
    bool autoOut;
    FieldingCredit fielding;
};

// The first row that lists the code is applied, and only that one. A double, for example, raises
// AB, H and Doubles by one, adds RBIOnPlay, gives the pitcher one hit allowed and one runner, and
// credits no fielder. A home run leaves no batter on base, hence 0 runners. A double play is two
// outs but -1 runner, since one of the two is the batter, who was never counted on base.
const ResultCredits PlainResults[] = {
    {{ResultCode::OutfieldSinglePlus, ResultCode::SingleStar, ResultCode::SinglePlus, ResultCode::OutfieldSingle,
         ResultCode::Single},
        {&AtBats, &Hits}, true, {&UsedPitcherSlot::OppHits}, 0, 1, false, FieldingCredit::None},
    {{ResultCode::OutfieldDouble, ResultCode::DoubleStar, ResultCode::Double}, {&AtBats, &Hits, &Doubles}, true,
        {&UsedPitcherSlot::OppHits}, 0, 1, false, FieldingCredit::None},
    {{ResultCode::Triple}, {&AtBats, &Hits, &Triples}, true, {&UsedPitcherSlot::OppHits}, 0, 1, false,
        FieldingCredit::None},
    {{ResultCode::HomeRun}, {&AtBats, &Hits, &HomeRuns}, true, {&UsedPitcherSlot::OppHits, &UsedPitcherSlot::OppHR}, 0,
        0, false, FieldingCredit::None},
    {{ResultCode::Error}, {&AtBats}, false, {}, 0, 1, false, FieldingCredit::ErrorCharged},
    {{ResultCode::OutfieldFly, ResultCode::Fly}, {&AtBats}, true, {}, 1, 0, true, FieldingCredit::FlyOut},
    {{ResultCode::GroundStar, ResultCode::Ground, ResultCode::FieldersChoice}, {&AtBats}, true, {}, 1, 0, true,
        FieldingCredit::GroundOut},
    {{ResultCode::Strikeout}, {&AtBats, &StrikeOuts}, false, {&UsedPitcherSlot::OppSO}, 1, 0, true,
        FieldingCredit::CatcherPutOut},
    {{ResultCode::DoublePlay}, {&AtBats, &GroundedIntoDP}, true, {}, 2, -1, false, FieldingCredit::DoublePlay},
    {{ResultCode::Walk}, {&Walks}, true, {&UsedPitcherSlot::OppBB}, 0, 1, false, FieldingCredit::None},
    {{ResultCode::HitByPitch}, {&HitByPitch}, true, {&UsedPitcherSlot::OppHBP}, 0, 1, false, FieldingCredit::None},
};

bool matches(const ResultCredits& row, const QString& code)
{
    return std::any_of(
        row.codes.begin(), row.codes.end(), [&](TextCode listed) { return !listed.text.isNull() && code == listed; });
}

// Addition happens in int and is cast back, so the counters must stay within 16 bits.
std::int16_t raised(std::int16_t counter, int by)
{
    return std::int16_t(counter + by);
}

// Records one settled play for the side at bat and the side in the field into `recorded`. A
// batting line that is needed and missing raises std::out_of_range.
class PlayRecorder {
public:
    PlayRecorder(GameState& game, PlayRecorded& recorded)
        : recorded_(recorded)
        , game_(game)
        , play_(game_.play)
        , battingSide_(game_.battingSide())
        , fieldingSide_(opposite(battingSide_))
        , batting_(game_.side(battingSide_))
        , fielding_(game_.side(fieldingSide_))
        , againstLeft_(fielding_.LineupDetails.PitcherThrows == LeftHanded)
    {
    }

    void record()
    {
        notePitcherAtBat();
        // Has to precede the thrown-out loop: a batter who reached is added to the pitcher's
        // runners here before a runner is taken off below.
        creditResult();
        // A runner thrown out on the batter's play: the batter safe on it takes his place.
        for (; play_.RunnersThrownOutOnPlay > 0; --play_.RunnersThrownOutOnPlay)
            runnerPutOut();
        // Plays between pitches, and a Yellow X that left the batter up, face no batter.
        if (!isOneOf(play_.ResultCode,
                {ResultCode::WildPitch, ResultCode::CaughtStealing, ResultCode::CaughtStealingError,
                    ResultCode::PickedOff, ResultCode::PassedBall, ResultCode::StolenBase, ResultCode::Balk,
                    ResultCode::YellowX, ResultCode::YellowXInjury}))
            pitcher().BF = raised(pitcher().BF, 1);
        // Runners get their runs before any pitcher is charged, so a scorer without a batting line
        // stops the recording with the pitchers not yet charged.
        creditRuns();
        play_.RbiForScoreSheet = play_.RBIOnPlay;
        if (play_.RunsOnPlay > 0) {
            // Reached only when creditRuns() has returned; if it throws, the flag stays false.
            recorded_.runsScored = true;
            ChargeRunsToPitchers(
                fielding_.UsedPitchers, play_.RunsOnPlay, play_.EarnedRunsMask, game_.ErrorInHalfInning);
            PitcherOfRecord(game_, play_.RunsOnPlay);
        }
        // Done for scoreless plays too, and after the charging, which works on the same pitcher
        // lines.
        MatchRunnerPitchers(batting_.LineupDetails, fielding_.UsedPitchers);
    }

private:
    void notePitcherAtBat()
    {
        const LineupDetails& lineup = batting_.LineupDetails;
        // The role is tested first, so batter(), which throws when the line is missing, is not
        // called for a side without it.
        if (game_.Roles.side(battingSide_).Lineups && batter().Position == TextCode("P "))
            batting_.PitcherBattedInning = game_.Inning;
        const QString& position = lineup.Position[lineup.BatterUp];
        // The lineup may hold the position in one or two characters, so both forms are accepted.
        // This concerns the batting side's own pitcher, and unlike pitcher() it tolerates there
        // being none.
        if (position == TextCode("P") || position == TextCode("P "))
            if (UsedPitcherSlot* own = batting_.currentPitcher())
                own->BattingReminderShown = false;
    }

    // Results whose credits depend on more of the play than a table row can hold are dispatched
    // first and return. The remaining codes go to the table.
    void creditResult()
    {
        const QString& code = play_.ResultCode;
        if (isOneOf(code, {ResultCode::SacrificeFly, ResultCode::OutfieldSacrificeFly}))
            return sacrificeFly();
        if (code == ResultCode::SacrificeHit)
            return sacrifice();
        if (code == ResultCode::StolenBase)
            return stolenBase();
        // An attempt that ended in an error shares the method but passes false, so no out is
        // recorded for it.
        if (isOneOf(code, {ResultCode::CaughtStealingError, ResultCode::CaughtStealing}))
            return caughtStealing(code == ResultCode::CaughtStealing);
        if (code == ResultCode::PickedOff)
            return pickedOff();
        if (code == ResultCode::PassedBall)
            return add(fielderAt(QStringLiteral("C ")), &GameFielderEntry::PassBalls);
        // A code found in no row, such as a wild pitch or a balk, credits nothing here.
        for (const ResultCredits& row : PlainResults)
            if (matches(row, code)) {
                apply(row);
                if (code == ResultCode::HomeRun)
                    recorded_.homeRun = true;
                return;
            }
    }

    void apply(const ResultCredits& row)
    {
        GameBatterEntry& line = batter();
        for (const SplitCounter* counter : row.batter)
            if (counter)
                raise(line, *counter, 1);
        if (row.battedIn)
            raise(line, RunsBattedIn, play_.RBIOnPlay);
        UsedPitcherSlot& arm = pitcher();
        for (std::int16_t UsedPitcherSlot::*counter : row.pitcher)
            if (counter)
                arm.*counter = raised(arm.*counter, 1);
        // Zero outs is a no-op, so rows for hits and walks need no test.
        pitcherOuts(row.outs);
        if (row.runnersOnBase > 0)
            ++arm.RunnersOnBase;
        else if (row.runnersOnBase < 0)
            runnerPutOut();
        // Both the row and the play must agree: a double play has autoOut false and does not count
        // here even if PitcherChartOut is set.
        if (row.autoOut && play_.PitcherChartOut)
            arm.PitcherAutoOuts = raised(arm.PitcherAutoOuts, 1);
        switch (row.fielding) {
        case FieldingCredit::None:
            break;
        case FieldingCredit::ErrorCharged:
            add(fielderAt(widenPosition(play_.ErrorFielderPos)), &GameFielderEntry::Errors);
            break;
        case FieldingCredit::FlyOut:
            flyOut();
            break;
        case FieldingCredit::GroundOut:
            groundOut();
            break;
        case FieldingCredit::CatcherPutOut:
            add(fielderAt(QStringLiteral("C ")), &GameFielderEntry::PutOuts);
            break;
        case FieldingCredit::DoublePlay:
            doublePlay();
            break;
        }
    }

    void flyOut()
    {
        // The local named catcher is whoever caught the fly, not the man at "C ".
        const QString position = widenPosition(play_.PlayFielderPos);
        GameFielderEntry* catcher = fielderAt(position);
        add(catcher, &GameFielderEntry::PutOuts);
        if (play_.DefenceAutoOut)
            add(catcher, &GameFielderEntry::GreatDefensivePlays);
        // Further credits are for a double-up only. With a fly to "LF", the left fielder has a
        // putout, an assist and a double play, third base a putout and a double play, and the
        // pitcher two outs. If "3B" caught it, he has two putouts, one double play and no assist.
        if (!play_.SqueezeFlyDoubleUp)
            return;
        // The runner doubled off third: a second out.
        pitcherOuts(1);
        runnerPutOut();
        if (position != TextCode("3B"))
            add(catcher, &GameFielderEntry::Assists);
        GameFielderEntry* third = fielderAt(QStringLiteral("3B"));
        add(third, &GameFielderEntry::PutOuts);
        creditDoublePlay({catcher, third});
    }

    void groundOut()
    {
        const QString position = widenPosition(play_.PlayFielderPos);
        const QString& where = play_.AnimationName;
        // The animation name tells where the out was made; any name other than these two means
        // first base.
        const QString covering = where == TextCode("PlayAtSecond") ? QStringLiteral("2B")
            : where == TextCode("PlayAtHome")                      ? QStringLiteral("C ")
                                                                   : QStringLiteral("1B");
        GameFielderEntry* fielder = fielderAt(position);
        // A fielder who makes the out at his own base has no assist. "SS" with PlayAtSecond gives
        // the shortstop an assist and "2B" the putout, while "1B" on a play at first gets the
        // putout alone.
        if (position != covering)
            add(fielder, &GameFielderEntry::Assists);
        if (play_.DefenceAutoOut)
            add(fielder, &GameFielderEntry::GreatDefensivePlays);
        add(fielderAt(covering), &GameFielderEntry::PutOuts);
    }

    void doublePlay()
    {
        const QString position = widenPosition(play_.PlayFielderPos);
        // Stays null when the second baseman fielded the ball himself, and creditDoublePlay()
        // skips it.
        GameFielderEntry* fielder = nullptr;
        if (position != TextCode("2B")) {
            fielder = fielderAt(position);
            add(fielder, &GameFielderEntry::Assists);
        }
        // The out at second and the relay to first are credited the same way wherever the ball was
        // hit. With "1B" fielding, the first baseman has an assist and a putout but a single
        // double play. The pitcher's outs and the runner were already handled by apply().
        GameFielderEntry* second = fielderAt(QStringLiteral("2B"));
        add(second, &GameFielderEntry::PutOuts);
        add(second, &GameFielderEntry::Assists);
        GameFielderEntry* first = fielderAt(QStringLiteral("1B"));
        add(first, &GameFielderEntry::PutOuts);
        creditDoublePlay({fielder, second, first});
    }

    // Each fielder who took part counts the double play once, however often he handled the ball.
    void creditDoublePlay(std::initializer_list<GameFielderEntry*> fielders)
    {
        // Lines are compared by address. The pointers stay good because recording a play adds no
        // fielding lines to the vector.
        std::vector<GameFielderEntry*> credited;
        for (GameFielderEntry* fielder : fielders)
            if (fielder && std::find(credited.begin(), credited.end(), fielder) == credited.end()) {
                credited.push_back(fielder);
                add(fielder, &GameFielderEntry::DoublePlays);
            }
    }

    void sacrificeFly()
    {
        GameBatterEntry& line = batter();
        // With no run batted in, the play counts as an ordinary fly: an at-bat is charged and
        // ResultCode is rewritten, so whoever reads the play afterwards sees Fly. The out and the
        // putout are the same either way.
        if (play_.RBIOnPlay >= 1) {
            raise(line, SacrificeFlies, 1);
        } else {
            raise(line, AtBats, 1);
            play_.ResultCode = ResultCode::Fly;
        }
        raise(line, RunsBattedIn, play_.RBIOnPlay);
        pitcherOuts(1);
        add(fielderAt(widenPosition(play_.PlayFielderPos)), &GameFielderEntry::PutOuts);
    }

    void sacrifice()
    {
        GameBatterEntry& line = batter();
        raise(line, Sacrifices, 1);
        raise(line, RunsBattedIn, play_.RBIOnPlay);
        const QString& bunt = play_.BuntPlayCode;
        // These two bunt results give no out: the pitcher gains a runner instead, and only the
        // error variant charges a fielder.
        if (bunt == ResultCode::SacrificeHitFielded || bunt == ResultCode::SacrificeHitError) {
            // The batter is safe on the bunt: a runner the pitcher answers for.
            ++pitcher().RunnersOnBase;
            if (bunt == ResultCode::SacrificeHitError)
                add(fielderAt(widenPosition(play_.ErrorFielderPos)), &GameFielderEntry::Errors);
        } else {
            pitcherOuts(1);
            const QString position = widenPosition(play_.PlayFielderPos);
            // A first baseman who fields the bunt gets the putout without an assist to himself.
            if (position != TextCode("1B"))
                add(fielderAt(position), &GameFielderEntry::Assists);
            add(fielderAt(QStringLiteral("1B")), &GameFielderEntry::PutOuts);
        }
        // Cleared so that a later sacrifice does not pick up this bunt's outcome.
        play_.BuntPlayCode.clear();
    }

    // The slot of the runner who tried for StealTarget; nothing for any other target.
    std::optional<int> stealRunner() const
    {
        const QString& target = play_.StealTarget;
        if (target == TextCode("2"))
            return play_.StealRunnerFrom1B;
        if (target == TextCode("3"))
            return play_.StealRunnerFrom2B;
        if (target == TextCode("H"))
            return play_.StealRunnerFrom3B;
        return std::nullopt;
    }

    void stolenBase()
    {
        if (const std::optional<int> slot = stealRunner()) {
            // Throws when the slot has no active batting line, whereas caughtStealing() passes
            // over a missing one and goes on.
            GameBatterEntry& runner = lineInSlot(*slot);
            runner.SB = raised(runner.SB, 1);
            AppendRunnerMark(game_.scoreSheet, battingSide_, game_.Inning, *slot, runner.PlayerID, QStringLiteral("s"));
        }
        add(fielderAt(QStringLiteral("C ")), &GameFielderEntry::OpponentSB);
    }

    void caughtStealing(bool out)
    {
        // The attempt counts as CS for the runner even when an error saved him, but the
        // score-sheet mark is added only for an out.
        if (const std::optional<int> slot = stealRunner())
            if (const auto found = FindGameBatter(batting_, *slot)) {
                GameBatterEntry& runner = batting_.GameBatters[*found];
                runner.CS = raised(runner.CS, 1);
                if (out)
                    AppendRunnerMark(
                        game_.scoreSheet, battingSide_, game_.Inning, *slot, runner.PlayerID, QStringLiteral("c"));
            }
        if (out) {
            pitcherOuts(1);
            caughtRunnerPutOut();
            // Follows pitcherOuts() so that the new out is in the figures written. The size of
            // UsedPitchers is the number, counted from 1, of the last pitcher line.
            WriteInningsPitched(game_.scoreSheet, fieldingSide_, fielding_, int(fielding_.UsedPitchers.size()));
        }
        GameFielderEntry* catcher = fielderAt(QStringLiteral("C "));
        // Counted for the failed attempt itself; the assist and the putout below need an actual
        // out.
        add(catcher, &GameFielderEntry::OpponentCS);
        if (out) {
            add(catcher, &GameFielderEntry::Assists);
            putOutAt(StealThrowReceiver(game_, play_.StealTarget));
        }
    }

    void pickedOff()
    {
        pitcherOuts(1);
        caughtRunnerPutOut();
        // Between pitches no batter's mark rewrites the pitcher's line.
        WriteInningsPitched(game_.scoreSheet, fieldingSide_, fielding_, int(fielding_.UsedPitchers.size()));
        const QString receiver = PickoffReceiver(game_, play_.StealTarget);
        // With no receiver known, the pitcher's assist is dropped along with the putout, though
        // the out itself stands.
        if (receiver.isEmpty())
            return;
        add(fielderAt(QStringLiteral("P ")), &GameFielderEntry::Assists);
        putOutAt(receiver);
    }

    // The putout of a runner caught at a base; a base the play does not name credits no one.
    void putOutAt(const QString& receiver)
    {
        if (!receiver.isEmpty())
            add(fielderAt(receiver), &GameFielderEntry::PutOuts);
    }

    void creditRuns()
    {
        LineupDetails& lineup = batting_.LineupDetails;
        for (int k = 1; k <= play_.RunsOnPlay; ++k) {
            // A reference into the lineup, so that the entry can be emptied below. Entries are
            // read from 1: with two runs, ScoredOnPlay[1] and ScoredOnPlay[2].
            std::uint8_t& scorer = lineup.ScoredOnPlay[k];
            // Zero names no scorer. That run goes on no batting line, yet it is still in the
            // RunsOnPlay charged to the pitchers.
            if (scorer == 0)
                continue;
            GameBatterEntry& runner = lineInSlot(scorer);
            runner.R = raised(runner.R, 1);
            AppendRunnerMark(
                game_.scoreSheet, battingSide_, game_.Inning, scorer, runner.PlayerID, QStringLiteral("^"));
            // Emptied only after the run and its mark are entered, so the same runner is not
            // credited again on a later play.
            scorer = 0;
        }
    }

    GameBatterEntry& lineInSlot(int slot)
    {
        const auto found = FindGameBatter(batting_, slot);
        if (!found)
            throw std::out_of_range("no active batting line in the slot");
        return batting_.GameBatters[*found];
    }

    GameBatterEntry& batter() { return lineInSlot(batting_.LineupDetails.BatterUp); }

    UsedPitcherSlot& pitcher()
    {
        // Looked up afresh on each call; without a pitcher line the recording cannot go on, so it
        // throws.
        UsedPitcherSlot* current = fielding_.currentPitcher();
        if (!current)
            throw std::out_of_range("no pitcher line");
        return *current;
    }

    void pitcherOuts(int outs)
    {
        // Returning early also keeps RestReminderShown as it was; only a real out resets it.
        if (outs <= 0)
            return;
        UsedPitcherSlot& arm = pitcher();
        // Innings are kept as outs: a strikeout adds 1 and a double play 2.
        arm.IPOuts = raised(arm.IPOuts, outs);
        arm.RestReminderShown = false;
    }

    void runnerPutOut() { RunnerPutOut(fielding_.UsedPitchers); }

    // The runner of StealTarget, taken off his base, with the runners who stand ahead of him.
    void caughtRunnerPutOut()
    {
        const QString& target = play_.StealTarget;
        // Turns the target base into the one he left; 0 stands for an unnamed target, which falls
        // back to the plain put-out.
        const int from = target == TextCode("2") ? 1 : target == TextCode("3") ? 2 : target == TextCode("H") ? 3 : 0;
        if (from == 0) {
            runnerPutOut();
            return;
        }
        const LineupDetails& lineup = batting_.LineupDetails;
        const std::uint8_t onBase[] = {lineup.RunnerOnFirst, lineup.RunnerOnSecond, lineup.RunnerOnThird};
        // Counts occupied bases beyond the one he left. Caught going to "2" with a man on third
        // only, the loop checks bases 2 and 3 and finds 1 ahead. For "H" it does not run and the
        // count is 0.
        int ahead = 0;
        for (int base = from + 1; base <= 3; ++base)
            ahead += onBase[base - 1] != 0 ? 1 : 0;
        CaughtRunnerPutOut(fielding_.UsedPitchers, lineup, ahead);
    }

    // The total and one split always move by the same amount, so the splits add up to what was
    // raised here. Any pitcher not marked left-handed counts in the right-hand split.
    void raise(GameBatterEntry& line, const SplitCounter& counter, int by)
    {
        line.*counter.total = raised(line.*counter.total, by);
        std::int16_t& split = line.*(againstLeft_ ? counter.vsLeft : counter.vsRight);
        split = raised(split, by);
    }

    // The fielding line at a two-character position; nothing, counted and logged, when nobody
    // plays there, so that no one else is credited.
    GameFielderEntry* fielderAt(const QString& position)
    {
        if (const auto found = FindGameFielder(fielding_, position))
            return &fielding_.GameFielders[*found];
        // Adds up over the whole game, until SetupBoxScore() sets it back to zero.
        ++game_.SkippedFieldingCredits;
        qWarning() << "Box score: nobody fields at" << position << "for result" << play_.ResultCode;
        return nullptr;
    }

    static void add(GameFielderEntry* fielder, std::int16_t GameFielderEntry::*counter)
    {
        // Accepting null lets callers pass the result of fielderAt() straight in.
        if (fielder)
            fielder->*counter = raised(fielder->*counter, 1);
    }

    PlayRecorded& recorded_;
    GameState& game_;
    Play& play_;
    // Members are initialised in the order declared here, and several read earlier ones:
    // fieldingSide_ needs battingSide_, fielding_ needs fieldingSide_, and againstLeft_ needs
    // fielding_. Moving one ahead of what it reads would use a member not yet set.
    const Side battingSide_;
    const Side fieldingSide_;
    GameSide& batting_;
    GameSide& fielding_;
    const bool againstLeft_;
};

} // namespace

void SetupBoxScore(GameState& game, bool useDH)
{
    for (Side s : BothSides) {
        GameSide& side = game.side(s);
        side.GameBatters = startingLines<GameBatterEntry>(side.LineupDetails, useDH);
        side.GameFielders = startingLines<GameFielderEntry>(side.LineupDetails, useDH);
        UsedPitcherSlot starter;
        starter.PitcherName = side.LineupDetails.PitcherName;
        starter.PitcherID = side.LineupDetails.PitcherID;
        // Assigning a fresh one-element list drops pitchers left from before and makes the starter
        // the current one.
        side.UsedPitchers = {starter};
    }
    game.SkippedFieldingCredits = 0;
}

void UpdateBoxScore(GameState& game, PlayRecorded& recorded)
{
    // Reset before anything can throw, so that the flags never carry over from the previous play.
    recorded = PlayRecorded{};
    PlayRecorder(game, recorded).record();
}

QString errorLabelCaption(const QString& position)
{
    // The order is the numbering: the caption is the index plus one, so "SS" at index 5 becomes
    // "E6".
    static const char* const positions[] = {"P ", "C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    // The table holds two-character positions, so a bare "P" or "C" is widened before comparing.
    const QString widened = widenPosition(position);
    for (int k = 0; k < 9; ++k)
        if (widened == QLatin1String(positions[k]))
            return QStringLiteral("E%1").arg(k + 1);
    return {};
}
