// The unattended set-up of a game.
#include "game/setup/GameSetup.h"

#include "game/data/DefensiveEra.h"
#include "game/data/LeagueLeaders.h"
#include "game/record/BoxScore.h"
#include "game/setup/ActualUsageRule.h"
#include "game/setup/ChartCellCheck.h"
#include "game/setup/CmTendencies.h"
#include "game/setup/ComputerLineup.h"
#include "game/setup/LeagueEraCheck.h"
#include "game/setup/LineupDetailsBuild.h"
#include "game/setup/LineupValidation.h"
#include "game/setup/PitcherRest.h"
#include "game/setup/RunMemory.h"
#include "game/setup/SetupMessages.h"
#include "game/setup/StartingPitcher.h"
#include "game/setup/TeamData.h"
#include "program/Program.h"

namespace {

// The refusals that mean the lineup cannot be played at all; the others break a rule the
// computer manager's own choice may break when nobody is rested.
bool unplayable(const Prompt& refusal)
{
    // Only these four ids end the set-up. A refusal with any other id is noted by chooseLineups in
    // the status and the game goes on.
    return refusal.id == QLatin1String(LineupPlayerMissing) || refusal.id == QLatin1String(LineupPositionMissing)
        || refusal.id == QLatin1String(LineupDuplicatePlayer) || refusal.id == QLatin1String(LineupIncomplete);
}

// The available pitcher (healthy, active, with the team) with the fewest days of rest left,
// starters before relievers, the first in roster order on a tie.
const PitcherRecord* leastTiredPitcher(const GameSide& side, bool tourneyMode)
{
    // An entry in RestingPitchers takes precedence over the pitcher's own record. The record's
    // days are read only when no entry has his ID, from the tourney or the regular field according
    // to the mode.
    const auto restLeft = [&](const PitcherRecord& pitcher) -> int {
        for (const RestingPitcherEntry& entry : side.RestingPitchers)
            if (entry.playerID == pitcher.playerID)
                return entry.RestDaysLeft;
        return tourneyMode ? pitcher.TourneyPitcherRestDays : pitcher.PitcherRestDays;
    };
    const PitcherRecord* best = nullptr;
    // The starters' pass returns before a reliever is looked at, so a starter with 4 days left is
    // taken ahead of a reliever with 0.
    for (const bool starters : {true, false}) {
        for (const PitcherRecord& pitcher : side.Pitchers) {
            if ((pitcher.pitcherType == QLatin1String("S")) != starters || pitcher.InjuredDaysRemaining > 0
                || pitcher.Inactive != 0 || pitcher.NoLongerWithTeam != 0)
                continue;
            // The strict comparison keeps the earlier man on a tie: with 3, 2 and 2 days left in
            // roster order, the second pitcher is chosen.
            if (!best || restLeft(pitcher) < restLeft(*best))
                best = &pitcher;
        }
        if (best)
            return best;
    }
    // Reached only when both passes found nobody eligible; chooseStarter turns the null into a
    // refusal.
    return nullptr;
}

// Carries one set-up from start to finish. The steps share result_, which gathers status lines as
// they go and takes a refusal from the step that stops the set-up, so an object serves for a
// single run().
class Setup {
public:
    Setup(Program& program, GameRandom& random, const std::function<void()>& reduceRestAndInjuries, RunMemory* memory)
        : program_(program)
        , game_(program.game)
        , random_(random)
        , reduceRestAndInjuries_(reduceRestAndInjuries)
        , memory_(memory)
    {
    }

    UnattendedSetup run()
    {
        startFresh();
        if (auto failed = LoadGameTeams(program_, memory_)) {
            // The && chain stops at the first step that returns false, which has already stored
            // its refusal. Both starters come before the lineups because a computer lineup is
            // picked against the opposing starter's hand.
            result_.refusal = *failed;
        } else if (chooseStarter(Side::Visitor) && chooseStarter(Side::Home) && chooseLineups()) {
            prepareComputerManagers();
            result_.ready = true;
        }
        // Covers each way of failing, from the team load to the lineups, so that PlayToActive does
        // not stay set for a game that cannot start.
        if (!result_.ready)
            program_.pregame.PlayToActive = false;
        return result_;
    }

private:
    // Returns false so that a step can store its refusal and stop the chain in run() with one
    // return statement.
    bool refuse(const Prompt& refusal)
    {
        result_.refusal = refusal;
        return false;
    }

    void note(const Prompt& message) { result_.status << message.text; }

    bool exhibition() const { return program_.pregame.ExhibitionGame; }
    bool tourneyMode() const { return program_.rules.TourneyMode != 0; }

    void rebuildRest()
    {
        if (!exhibition())
            GetPitcherRest(game_, program_.pregame.GameDate, program_.pregame.GameDayNbr, tourneyMode());
    }

    // Clears what an earlier game may have left in the game state, before the teams are loaded and
    // the starters chosen.
    void startFresh()
    {
        game_.ActualTeamAB = game_.ActualTeamIPOuts = 0;
        game_.InGameLineupChange = false;
        for (Side side : BothSides) {
            GameSide& team = game_.side(side);
            team.RestingReleased = false;
            team.StarterID = 0;
        }
    }

    bool chooseStarter(Side side)
    {
        GameSide& team = game_.side(side);
        // Lineup indexes count from 1, so this is the element Lineups[0].
        team.LineupIdx = 1;
        StarterChoice choice = SetStartingPitcher(game_, side, program_.rules);
        if (choice.outcome == StarterOutcome::NoStarter) {
            // The callback may be empty, in which case no days are reduced and no message is
            // added, but the players are still reread and the choice is still tried a second time.
            if (reduceRestAndInjuries_) {
                reduceRestAndInjuries_();
                result_.status << lineupsPrefix(side)
                        + QStringLiteral("No rested starting pitcher: pitcher rest and injury days have been reduced "
                                         "by 1 day.");
            }
            for (Side reread : BothSides)
                ReloadSidePlayers(program_, reread, memory_);
            // Must follow the reload, so that the rest is worked out for the players just read and
            // the second attempt sees it.
            rebuildRest();
            choice = SetStartingPitcher(game_, side, program_.rules);
        }
        // Tested after the retry, so it catches a refusal from either attempt; the message is
        // dereferenced and has to be present with this outcome.
        if (choice.outcome == StarterOutcome::RelieverRefused)
            return refuse(*choice.message);
        if (choice.outcome == StarterOutcome::Chosen)
            return true;

        // Both attempts left the side without a starter, so a tired pitcher is taken. The pointer
        // leads into team.Pitchers and is good only while that list is unchanged, hence the search
        // after the reload.
        const PitcherRecord* tired = leastTiredPitcher(team, tourneyMode());
        if (!tired)
            return refuse(refusalPrompt(QStringLiteral("NoStarter"),
                lineupsPrefix(side) + QStringLiteral("No pitcher is able to start the game."),
                ComputerManagerLineupsTitle));
        // The starter's ID and throwing hand are written together, since here the side's starter
        // is set directly and not by SetStartingPitcher.
        team.StarterID = tired->playerID;
        team.LineupDetails.PitcherThrows = tired->Throws;
        result_.status << lineupsPrefix(side)
                + QStringLiteral("No rested starting pitcher: %1 starts the game although he is not rested.")
                      .arg(tired->playerName);
        return true;
    }

    bool chooseLineups()
    {
        for (Side side : BothSides) {
            // Nobody is at the lineup window to make a lineup: the computer makes both.
            for (const Prompt& notice : SetComputerLineup(program_, side, random_, /*force=*/true, memory_))
                note(notice);
            // Built after the lineup is made, because the details describe the lineup in use.
            GetLineupDetails(program_, side);
        }
        const LineupValidationRules rules{program_.pregame.UseDH, exhibition(), /*inGameLineupChange=*/false,
            ActualUsageInForce(game_, program_.rules)};
        // Validation waits until both lineups exist. A rule broken by the visitors is noted and
        // the home side is still checked; an unplayable lineup returns at once, keeping the notes
        // already made.
        for (Side side : BothSides) {
            if (auto refused = ValidateLineup(game_, side, rules)) {
                if (unplayable(refused->message))
                    return refuse(refused->message);
                note(refused->message);
            }
        }
        // Recorded only once neither side has been refused, so a failed set-up leaves
        // StartLineupIdx as it was.
        for (Side side : BothSides)
            game_.side(side).StartLineupIdx = game_.side(side).LineupIdx;
        SetupBoxScore(game_, program_.pregame.UseDH);
        return true;
    }

    void prepareComputerManagers()
    {
        for (Side side : BothSides) {
            // Either role is enough: a side whose computer manager handles only the substitutions
            // still needs the tendencies and the count.
            const SideRoles& roles = game_.Roles.side(side);
            if (!roles.Game && !roles.Subs)
                continue;
            // A data error in the tendencies is only noted, and the set-up still ends ready.
            if (auto error = GetComputerMgr(game_, seasonDatabase(program_), side, memory_))
                note(*error);
            // With a run's memory, LoadGameScreenData skips its own count and relies on this one.
            CountAvailableStarters(game_, program_.pregame, side);
        }
    }

    Program& program_;
    GameState& game_;
    GameRandom& random_;
    // A reference, not a copy: the caller's function has to outlive the set-up. The same goes for
    // the program and the random source.
    const std::function<void()>& reduceRestAndInjuries_;
    RunMemory* memory_;
    UnattendedSetup result_;
};

} // namespace

std::optional<Prompt> LoadGameTeams(Program& program, RunMemory* memory)
{
    const char* const noBatters[] = {"Visitor Team does not have any batters", "Home Team does not have any batters"};
    const char* const noPitchers[]
        = {"Visitor Team does not have any pitchers", "Home Team does not have any pitchers"};
    Database& season = seasonDatabase(program);
    const bool tourneyMode = program.rules.TourneyMode != 0;
    // Before enough games are played there are no leaders, whatever the last game played had.
    auto leaders
        = memory ? memory->leaders(season, tourneyMode).leaders(season) : LoadLeagueLeaders(season, tourneyMode);
    // Assigns only the LeagueLeadersData base of gameData, leaving its other parts alone. An empty
    // result becomes a default-constructed value.
    static_cast<LeagueLeadersData&>(program.gameData) = std::move(leaders).value_or(LeagueLeadersData());
    for (Side side : BothSides)
        if (auto failed = BuildTeamData(program, side, memory))
            return failed;
    // The visitors are checked completely before the home side: visitors without pitchers are
    // reported even if the home side has no batters.
    for (Side side : BothSides) {
        const GameSide& team = program.game.side(side);
        const int index = side == Side::Visitor ? 0 : 1;
        if (team.Batters.empty())
            return refusalPrompt(QStringLiteral("NoBatters"), QLatin1String(noBatters[index]), ChoosePitchersTitle);
        if (team.Pitchers.empty())
            return refusalPrompt(QStringLiteral("NoPitchers"), QLatin1String(noPitchers[index]), ChoosePitchersTitle);
    }
    for (Side side : BothSides) {
        const GameSide& team = program.game.side(side);
        const bool eraCharts = program.rules.DefChartEraID == 1;
        if (auto damaged = memory ? memory->damagedChart(team, eraCharts) : damagedChartRefusal(team, eraCharts))
            return damaged;
    }
    // The rest is worked out from the pitchers of both sides, so it comes after BuildTeamData; an
    // exhibition skips it.
    if (!program.pregame.ExhibitionGame)
        GetPitcherRest(
            program.game, program.pregame.GameDate, program.pregame.GameDayNbr, program.rules.TourneyMode != 0);
    if (program.rules.DefChartEraID == 1 && !program.season.ErasNotSetUp.isEmpty())
        return refusalPrompt(
            QStringLiteral("DefensiveErasNotSetUp"), program.season.ErasNotSetUp, DefensiveEraNotFound.title);
    if (auto missing = missingLeagueEra(program.rules, program.pregame.SelectedEraID))
        return missing;
    if (program.rules.DefChartEraID == 1) {
        const std::int16_t eraID = program.pregame.SelectedEraID;
        // Without memory, `read` owns the era and `era` points into it, so `read` must stay alive
        // until the copy below. With memory, `read` stays empty and the pointer comes from the
        // memory. Either way null means the era was not found.
        const std::optional<DefensiveEraData> read = memory ? std::nullopt : LoadDefensiveEra(*program.CommonDb, eraID);
        const DefensiveEraData* era = memory ? memory->defensiveEra(*program.CommonDb, eraID) : read ? &*read : nullptr;
        if (!era)
            return unknownDefensiveEra();
        // Checked before the assignment, so a damaged era is refused without overwriting the
        // defensive data in gameData.
        if (auto damaged = memory ? memory->damagedEra(eraID, *era) : damagedEraRefusal(*era))
            return damaged;
        static_cast<DefensiveEraData&>(program.gameData) = *era;
    }
    return std::nullopt;
}

UnattendedSetup SetupUnattendedLineups(
    Program& program, GameRandom& random, const std::function<void()>& reduceRestAndInjuries, RunMemory* memory)
{
    // The temporary Setup lives until the end of this statement, and run() returns the result by
    // value, so nothing returned refers to it.
    return Setup(program, random, reduceRestAndInjuries, memory).run();
}
