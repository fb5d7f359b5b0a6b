// The computer manager's relief pitcher.
#include "game/cm/Relief.h"

#include "game/cm/CmChange.h"
#include "game/cm/PitcherLimits.h"
#include "game/cm/PitcherPace.h"
#include "game/cm/PlayerAvailability.h"
#include "game/cm/PositionCheck.h"
#include "game/cm/ReliefSearchMemo.h"
#include "game/codes/TextCode.h"
#include "game/engine/GameEngine.h"
#include "game/lineup/PlayerLookup.h"
#include "game/setup/ActualUsageRule.h"
#include "platform/sys/Paths.h"
#include "program/Program.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr int CloseRuns = 3;
constexpr int LateInning = 7;
constexpr int MiddleInning = 5;
constexpr int VisitorsLongReliefInning = 6;
constexpr int StartersKeptForRotation = 5;
constexpr int ListEntries = 5;

bool onList(const LineupRecord* list, std::int32_t playerID)
{
    if (list == nullptr || playerID == 0)
        return false;
    for (int k = 0; k < ListEntries; ++k)
        if (list->playerID[std::size_t(k)] == playerID)
            return true;
    return false;
}

// With actual usage the search is made first among the pitchers below their real pace of relief
// games who have relieved in real life; then, everyone at his pace, among those who have relieved
// who are on neither the relief nor the closer list (the games of the pitchers the season left out
// go to the bullpen's others); then among all who have relieved, and last among everyone.
enum class Usage { BelowPace, Others, Relieved, Anyone };

class ReliefSearch {
public:
    ReliefSearch(GameEngine& engine, Side side, const ReliefRequest& request)
        : engine_(engine)
        , side_(side)
        , team_(engine.game().side(side))
        , request_(request)
        , lists_(FirstPitcherLists(team_))
        , closers_(lists_.closers)
        , relievers_(lists_.relievers)
        , actualUsage_(ActualUsageInForce(engine.game(), engine.program().rules))
        , memo_(engine.reliefSearchMemo(side))
    {
        memo_.keepFor(team_);
    }

    std::int32_t run()
    {
        for (const Usage usage : {Usage::BelowPace, Usage::Others, Usage::Relieved, Usage::Anyone}) {
            if (!actualUsage_ && usage != Usage::Anyone)
                continue;
            usage_ = usage;
            closersSpared_ = actualUsage_ && !saveAtStake();
            if (const std::int32_t chosen = runSteps())
                return chosen;
        }
        // Nobody may pitch the half-inning without a pitcher: when nobody passes the test he comes
        // from those fit to pitch, rested or not.
        if (request_.need == ReliefNeed::Missing) {
            test_ = AvailabilityTest::Relaxed;
            closersSpared_ = false;
            tryRows([](const RankedPitcher&, int) { return true; });
        }
        return chosen_;
    }

private:
    std::int32_t runSteps()
    {
        const GameState& game = engine_.game();
        const int margin = std::abs(team_.Runs - game.side(opposite(side_)).Runs);
        const bool closeAndLate = margin <= CloseRuns && game.Inning >= LateInning && !team_.CloserSituation;
        const bool starterIn = team_.UsedPitchers.size() <= 1;
        const bool spareStarters = team_.AvailableStarters > 2;
        if (team_.CloserSituation) {
            const bool drawn = tryOne(request_.drawnCloser, true);
            if (!drawn && !tryList(closers_, true))
                tryRows([](const RankedPitcher& c, int) { return c.reliever; });
        } else if (closeAndLate) {
            // The second closer is the setup man, below his pace of relief games.
            const bool setUp = actualUsage_ && closers_ && tryOne(closers_->playerID[1], false);
            if (!setUp && !tryList(relievers_, false))
                tryRows([](const RankedPitcher& c, int) { return c.reliever; });
        } else if (starterIn && spareStarters && early()) {
            tryRows([](const RankedPitcher& c, int starterRank) {
                return c.starter && starterRank > StartersKeptForRotation;
            });
        } else if (game.Inning >= MiddleInning || !starterIn) {
            bool firstRelieverSeen = false;
            if (!tryList(relievers_, false))
                tryRows([&](const RankedPitcher& c, int starterRank) {
                    if (c.reliever && !firstRelieverSeen) {
                        firstRelieverSeen = true;
                        return false;
                    }
                    return !c.starter || (spareStarters && starterRank > StartersKeptForRotation);
                });
        }
        if (chosen_ == 0) {
            closersSpared_ = closersSpared_ && (request_.need == ReliefNeed::Wanted || usage_ != Usage::Anyone);
            tryRows([&](const RankedPitcher& c, int) { return !c.starter || spareStarters; });
        }
        return chosen_;
    }

    // A closer situation with the side ahead (the position check calls one in the 9th when it
    // trails too).
    bool saveAtStake() const { return team_.CloserSituation && team_.Runs > engine_.game().side(opposite(side_)).Runs; }

    // Early enough for long relief: before the 5th for the home side; for the visitors before the
    // 5th while the home team bats, or before the 6th while they bat themselves.
    bool early() const
    {
        const GameState& game = engine_.game();
        if (side_ == Side::Home || game.battingSide() == Side::Home)
            return game.Inning < MiddleInning;
        return game.Inning < VisitorsLongReliefInning;
    }

    // With actual usage a pitcher is passed over for his real usage: outside a save situation a
    // listed closer at his pace of relief games without a save is kept for the saves, and the
    // search's usage passes over a pitcher at his pace, one who never relieved, and in its turn a
    // listed one. The closers a save situation calls for are not.
    bool passedOverForUsage(std::int32_t playerID, bool forSave)
    {
        if (!actualUsage_ || forSave)
            return false;
        const Pace* pace = paceOf(playerID);
        if (pace == nullptr)
            return false;
        if (closersSpared_ && pace->closer && pace->relief.atPaceWithoutSaves)
            return true;
        if (usage_ == Usage::Anyone)
            return false;
        return pace->relief.neverRelieved || (usage_ == Usage::BelowPace && pace->relief.atReliefPace)
            || (usage_ == Usage::Others && pace->listed);
    }

    // A pitcher's pace checks and lists, worked out the first time the search asks: nothing they
    // read changes while it runs. Null for a pitcher not on the side.
    struct Pace {
        std::int32_t playerID;
        ReliefPace relief;
        bool closer;
        bool listed;
    };
    const Pace* paceOf(std::int32_t playerID)
    {
        for (const Pace& pace : paces_)
            if (pace.playerID == playerID)
                return &pace;
        const PitcherRecord* pitcher = FindPitcher(team_, playerID);
        if (pitcher == nullptr)
            return nullptr;
        if (paces_.empty())
            paces_.reserve(team_.Pitchers.size());
        const bool closer = onList(closers_, playerID);
        paces_.push_back({playerID, memo_.paceOf(team_, std::size_t(pitcher - team_.Pitchers.data())), closer,
            closer || onList(relievers_, playerID)});
        return &paces_.back();
    }

    bool tryOne(std::int32_t playerID, bool fromCloserList)
    {
        if (playerID == 0 || passedOverForUsage(playerID, fromCloserList && saveAtStake()))
            return false;
        if (CheckPitcherAvailable(engine_, side_, playerID, test_) != Unavailable::None)
            return false;
        chosen_ = playerID;
        team_.CloserIn = fromCloserList;
        return true;
    }

    bool tryList(const LineupRecord* list, bool closers)
    {
        if (list == nullptr)
            return false;
        for (int k = 0; k < ListEntries && list->playerID[std::size_t(k)] != 0; ++k)
            if (tryOne(list->playerID[std::size_t(k)], closers))
                return true;
        return false;
    }

    // The table's rows in rank order that `wanted` lets through; it is told each starter's rank
    // among the starters (0 for others).
    template <typename Wanted> bool tryRows(Wanted wanted)
    {
        // Ranked the first time a search of the game reaches the table: most end on a list.
        int starterRank = 0;
        for (const RankedPitcher& c : memo_.ranking(team_)) {
            if (c.starter)
                ++starterRank;
            if (wanted(c, c.starter ? starterRank : 0) && tryOne(c.playerID, false))
                return true;
        }
        return false;
    }

    GameEngine& engine_;
    const Side side_;
    GameSide& team_;
    const ReliefRequest request_;
    const PitcherLists lists_;
    const LineupRecord* const closers_;
    const LineupRecord* const relievers_;
    const bool actualUsage_;
    ReliefSearchMemo& memo_;
    Usage usage_ = Usage::Anyone;
    AvailabilityTest test_ = AvailabilityTest::Strict;
    // With actual usage the closers at their pace are kept for save situations: outside one they
    // come in only when a pitcher is needed and nobody else can.
    bool closersSpared_ = false;
    std::int32_t chosen_ = 0;
    std::vector<Pace> paces_;
};

// The real saves of the side's pitcher `playerID`, by his real-life line; 0 without one.
int realSaves(const GameSide& team, std::int32_t playerID)
{
    const PitcherRecord* pitcher = FindPitcher(team, playerID);
    const ActualPitchingUsage* line = pitcher ? RealPitchingLine(team, *pitcher) : nullptr;
    return line ? std::max<int>(line->SV, 0) : 0;
}

// One line of the closer log: "05/10/1985, Home, HOM, name, Inning:9, Outs:1, Score: VIS:2, HOM:3".
void logCloser(GameEngine& engine, Side side, const QString& name)
{
    Program& program = engine.program();
    const GameState& game = engine.game();
    const QString path = joinPath(program.app.DataPath,
        QStringLiteral("Data08\\") + program.season.ActiveSeasonName + QStringLiteral("\\CloserLog.txt"));
    const QString line = program.pregame.GameDate.toString(QStringLiteral("MM/dd/yyyy"))
        + (side == Side::Home ? QStringLiteral(", Home, ") : QStringLiteral(", Visitor, "))
        + game.side(side).Team.teamID + QStringLiteral(", ") + name + QStringLiteral(", Inning:")
        + QString::number(game.Inning) + QStringLiteral(", Outs:") + QString::number(game.Outs)
        + QStringLiteral(", Score: ") + game.Visitor.Team.teamID + QLatin1Char(':') + QString::number(game.Visitor.Runs)
        + QStringLiteral(", ") + game.Home.Team.teamID + QLatin1Char(':') + QString::number(game.Home.Runs)
        + QStringLiteral("\r\n");
    GameFiles& files = *engine.seams().files;
    QByteArray text = files.read(path).value_or(QByteArray());
    text += line.toUtf8();
    (void)files.write(path, text); // a tester's log: a line it cannot keep costs the game nothing
}

// The slot the new pitcher bats in: 10 under the DH rule, else the first slot of "P ", "PH" or
// "PR"; 0 when there is none.
int pitcherSlot(const LineupRecord& lineup, bool useDH)
{
    if (useDH)
        return 10;
    for (int slot = 1; slot <= 9; ++slot) {
        const QString& position = lineup.Position[std::size_t(slot - 1)];
        if (position == TextCode("P ") || position == TextCode("PH") || position == TextCode("PR"))
            return slot;
    }
    return 0;
}

} // namespace

std::int32_t DrawCloser(GameEngine& engine, Side side)
{
    const GameSide& team = engine.game().side(side);
    if (!ActualUsageInForce(engine.game(), engine.program().rules))
        return 0;
    // The club's saves, and each of its pitchers with his own: the listed closers first.
    int clubSaves = 0;
    for (const ActualPitchingUsage& line : team.ActualPitchingStats)
        clubSaves += std::max<int>(line.SV, 0);
    std::vector<std::pair<std::int32_t, int>> savers;
    const auto add = [&](std::int32_t playerID) {
        const auto known
            = std::find_if(savers.begin(), savers.end(), [&](const auto& saver) { return saver.first == playerID; });
        if (known != savers.end())
            return;
        if (const int saves = realSaves(team, playerID); saves > 0)
            savers.emplace_back(playerID, saves);
    };
    // One who has pitched in the game is no longer drawn, nor are his saves.
    const auto pitched = [&](std::int32_t playerID) {
        return std::any_of(team.UsedPitchers.begin(), team.UsedPitchers.end(),
            [&](const UsedPitcherSlot& used) { return used.PitcherID == playerID; });
    };
    if (const LineupRecord* list = FirstLineupOfType(team, QStringLiteral("C")))
        for (int k = 0; k < ListEntries && list->playerID[std::size_t(k)] != 0; ++k)
            add(list->playerID[std::size_t(k)]);
    for (const PitcherRecord& pitcher : team.Pitchers)
        if (pitcher.pitcherType == TextCode("R"))
            add(pitcher.playerID);
    for (const auto& [playerID, saves] : savers)
        if (pitched(playerID))
            clubSaves -= saves;
    std::erase_if(savers, [&](const auto& saver) { return pitched(saver.first); });
    if (savers.empty() || clubSaves <= 0)
        return 0;
    const int roll = RandomPercent(*engine.seams().random);
    int upTo = 0;
    for (const auto& [playerID, saves] : savers) {
        upTo += saves;
        if (roll * clubSaves <= 100 * upTo)
            return playerID;
    }
    return 0; // the saves of pitchers no longer on the roster: the closer list decides
}

std::int32_t ChooseReliever(GameEngine& engine, Side side, const ReliefRequest& request)
{
    const GameState& game = engine.game();
    const GameSide& team = game.side(side);
    if ((game.HalfInning == Side::Visitor && game.Outs == 3) || int(team.UsedPitchers.size()) >= MaxPitchersPerGame)
        return 0;
    return ReliefSearch(engine, side, request).run();
}

bool NewPitcher(GameEngine& engine, Side side, NextChart next, ReliefNeed need)
{
    GameState& game = engine.game();
    Program& program = engine.program();
    GameSide& team = game.side(side);
    const std::int32_t reliever
        = ChooseReliever(engine, side, {team.CloserSituation ? DrawCloser(engine, side) : 0, need});
    LineupRecord* lineup = LineupInUse(team);
    if (reliever == 0 || lineup == nullptr)
        return false;
    const bool useDH = program.pregame.UseDH;
    const int slot = pitcherSlot(*lineup, useDH);
    if (slot == 0)
        return false;
    const FoundPlayer found = LookupPlayerName(team, reliever, QStringLiteral("P"));
    const QString role
        = side == Side::Home ? QStringLiteral("as the new pitcher.") : QStringLiteral(" as the new pitcher.");
    if (!ConfirmComputerMove(engine, side, found.name, PitcherHandMark(found.hand), role)) {
        ValidatePositions(engine, side, ComputerMayChange::No);
        CheckPitcherLimit(engine, side, ComputerMayChange::No);
        return false;
    }
    if (team.CloserIn && program.app.VQMFunctionsMode)
        logCloser(engine, side, found.name);
    lineup->playerIDP = reliever;
    if (!useDH) {
        lineup->playerID[std::size_t(slot - 1)] = reliever;
        lineup->Position[std::size_t(slot - 1)] = QStringLiteral("P ");
        lineup->PlayerType[std::size_t(slot - 1)] = QStringLiteral("P");
    }
    team.DefenseChanged = true;
    RecordComputerChange(engine, side, slot, next == NextChart::Put);
    if (next == NextChart::Put)
        PutChartAfterChange(engine, side);
    if (game.GameIsOver)
        game.InGameLineupChange = false;
    return true;
}
