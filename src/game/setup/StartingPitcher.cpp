// The starting pitcher of a side.
#include "game/setup/StartingPitcher.h"

#include "game/codes/TextCode.h"
#include "game/setup/ActualUsageRule.h"
#include "game/setup/LineupValidation.h"
#include "game/setup/SetupMessages.h"
#include "state/game/GameState.h"
#include "state/season/LeagueRules.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Starts over a season are compared with the real-life starts per game of a 154-game season.
constexpr double RealLifeSeasonGames = 154;
// The usage rule applies once the team has played this many games.
constexpr int UsageRuleFromGames = 4;

const PitcherRecord* findPitcher(const GameSide& side, std::int32_t id)
{
    for (const PitcherRecord& pitcher : side.Pitchers)
        if (pitcher.playerID == id)
            return &pitcher;
    return nullptr;
}

const PitcherRecord* findReliever(const GameSide& side, std::int32_t id)
{
    for (const PitcherRecord& pitcher : side.Pitchers)
        if (pitcher.playerID == id && pitcher.pitcherType == TextCode("R"))
            return &pitcher;
    return nullptr;
}

// Resting under this record or another of the same man's, as the lineup check sees it.
bool isResting(const GameSide& side, const PitcherRecord& pitcher)
{
    return RestingEntryOf(side, pitcher) != nullptr;
}

bool isResting(const GameSide& side, std::int32_t id)
{
    const PitcherRecord* pitcher = findPitcher(side, id);
    return pitcher && isResting(side, *pitcher);
}

Prompt relieverRefusal(Side side, const QString& name, bool scheduled)
{
    const QString text = scheduled
        ? QStringLiteral("Starting pitcher in scheduled lineup %1 is reliever and cannot be used as Starting "
                         "Pitcher.\nGo to Team Management screen to update scheduled starting pitcher.")
        : QStringLiteral("Saved starting rotation pitcher %1 is reliever and cannot be used as Starting Pitcher.\n"
                         "Go to Team Management screen to update saved Starting Rotation.");
    return refusalPrompt(
        QStringLiteral("RelieverAsStarter"), lineupsPrefix(side) + text.arg(name), ComputerManagerLineupsTitle);
}

Prompt reduceRestQuestion(Side side)
{
    return questionPrompt(QStringLiteral("ReducePitcherRest"),
        lineupsPrefix(side)
            + QStringLiteral("Computer Manager cannot resolve Starting Pitcher. Would you like to Reduce Pitcher Rest "
                             "by 1 day?\nClick Yes to Reduce Pitcher Rest, otherwise Click No. If you choose No, you "
                             "can go to Work with Leagues or Teams screen to Reduce Pitcher Rest."),
        ComputerManagerLineupsTitle);
}

// More starts than in real life: with the club's real games, once his starts (over all his
// records) reach his real starts' share of the club's games so far, this one included; without
// them, once he has more starts per game than his real ones per 154 games and the club has played
// a few games.
bool overUsed(const GameSide& side, const PitcherRecord& pitcher)
{
    const ActualPitchingUsage* line = RealPitchingLine(side, pitcher);
    if (!line)
        return false;
    if (side.ActualTeamGames > 0)
        return AtPace(PitcherGamesOf(side, pitcher).starts, line->GS, side.SeasonGamesPlayed, side.ActualTeamGames);
    const double realLife = line->GS / RealLifeSeasonGames;
    const int games = side.SeasonGamesPlayed;
    return realLife > 0 && games >= UsageRuleFromGames && double(pitcher.GS) / games > realLife;
}

// His starts over the share of his real starts that the club's games so far call for; without
// real starts, or the club's real games, as far over as can be.
double startsAgainstReal(const GameSide& side, const PitcherRecord& pitcher)
{
    const ActualPitchingUsage* line = RealPitchingLine(side, pitcher);
    if (!line || line->GS <= 0 || side.ActualTeamGames <= 0)
        return std::numeric_limits<double>::max();
    return PitcherGamesOf(side, pitcher).starts * double(side.ActualTeamGames)
        / (double(line->GS) * (side.SeasonGamesPlayed + 1));
}

StarterChoice chosen(std::int32_t id, std::int16_t scheduledLineupIdx)
{
    return {StarterOutcome::Chosen, id, std::nullopt, scheduledLineupIdx};
}

} // namespace

StarterChoice ChooseStartingPitcher(const GameState& game, Side which, const LeagueRules& rules)
{
    const GameSide& side = game.side(which);
    StarterChoice choice;
    std::int32_t scheduledStarter = 0;
    if (side.LineupNbr != 0 && rules.IgnoreSchedLineups == 0) {
        for (size_t k = 0; k < side.Lineups.size(); ++k)
            if (side.Lineups[k].lineupID == side.LineupNbr) {
                choice.scheduledLineupIdx = std::int16_t(k + 1);
                scheduledStarter = side.Lineups[k].playerIDP;
                break;
            }
    }

    // Under actual usage a reliever with real starts may start where a person names him, as he may
    // when the rotation gives nobody and at Play.
    const bool usageRule = ActualUsageInForce(game, rules);
    const auto refusedReliever = [&](std::int32_t id) {
        const PitcherRecord* reliever = findReliever(side, id);
        return reliever && !(usageRule && ReliefStarterByRealStarts(side, *reliever)) ? reliever : nullptr;
    };
    if (scheduledStarter != 0) {
        const bool resting = isResting(side, scheduledStarter);
        if (const PitcherRecord* reliever = refusedReliever(scheduledStarter)) {
            choice.outcome = StarterOutcome::RelieverRefused;
            choice.message = relieverRefusal(which, reliever->playerName, true);
            return choice;
        }
        const PitcherRecord* pitcher = findPitcher(side, scheduledStarter);
        // A lineup stored before a move may still name the row the move marked gone.
        if (!resting && pitcher && pitcher->InjuredDaysRemaining <= 0 && pitcher->Inactive == 0
            && pitcher->NoLongerWithTeam == 0)
            return chosen(scheduledStarter, choice.scheduledLineupIdx);
    }

    const auto rotation = std::find_if(side.Lineups.begin(), side.Lineups.end(),
        [](const LineupRecord& lineup) { return lineup.LineupType == TextCode("S"); });
    if (rotation != side.Lineups.end()) {
        for (size_t slot = 0; slot < 5; ++slot) {
            const std::int32_t id = rotation->playerID[slot];
            if (id == 0)
                break; // an empty slot ends the rotation
            const bool resting = isResting(side, id);
            if (const PitcherRecord* reliever = refusedReliever(id)) {
                choice.outcome = StarterOutcome::RelieverRefused;
                choice.message = relieverRefusal(which, reliever->playerName, false);
                return choice;
            }
            const PitcherRecord* pitcher = findPitcher(side, id);
            if (resting || !pitcher || pitcher->InjuredDaysRemaining > 0 || pitcher->Inactive != 0
                || pitcher->NoLongerWithTeam != 0
                || (usageRule && (overUsed(side, *pitcher) || PitcherPastClubShare(side, *pitcher, true))))
                continue;
            return chosen(id, choice.scheduledLineupIdx);
        }
    }

    // Any rested starter; with actual usage first one who has started fewer games than in real
    // life, then a reliever without a starter's record who has, then the starter least over his
    // real starts who has not had his share as a player of two clubs.
    const bool tourneyMode = rules.TourneyMode != 0;
    const auto fit = [&](const PitcherRecord& pitcher) {
        const int rest = tourneyMode ? pitcher.TourneyPitcherRestDays : pitcher.PitcherRestDays;
        return rest == 0 && pitcher.InjuredDaysRemaining <= 0 && pitcher.Inactive == 0 && pitcher.NoLongerWithTeam == 0
            && !isResting(side, pitcher);
    };
    std::vector<const PitcherRecord*> rested;
    for (const PitcherRecord& pitcher : side.Pitchers)
        if (pitcher.pitcherType == TextCode("S") && fit(pitcher))
            rested.push_back(&pitcher);
    const PitcherRecord* starter = nullptr;
    if (usageRule) {
        for (const PitcherRecord* pitcher : rested)
            if (!PitcherPastClubShare(side, *pitcher, true) && !overUsed(side, *pitcher))
                return chosen(pitcher->playerID, choice.scheduledLineupIdx);
        for (const PitcherRecord& pitcher : side.Pitchers)
            if (ReliefStarterByRealStarts(side, pitcher) && fit(pitcher) && !overUsed(side, pitcher)
                && !PitcherPastClubShare(side, pitcher, true))
                return chosen(pitcher.playerID, choice.scheduledLineupIdx);
        for (const PitcherRecord* pitcher : rested)
            if (!PitcherPastClubShare(side, *pitcher, true)
                && (!starter || startsAgainstReal(side, *pitcher) < startsAgainstReal(side, *starter)))
                starter = pitcher;
    }
    if (!starter && !rested.empty())
        starter = rested.front();
    if (starter)
        return chosen(starter->playerID, choice.scheduledLineupIdx);

    choice.outcome = StarterOutcome::NoStarter;
    choice.message = reduceRestQuestion(which);
    return choice;
}

StarterChoice SetStartingPitcher(GameState& game, Side which, const LeagueRules& rules)
{
    const StarterChoice choice = ChooseStartingPitcher(game, which, rules);
    GameSide& side = game.side(which);
    if (choice.scheduledLineupIdx != 0)
        side.LineupIdx = choice.scheduledLineupIdx;
    if (side.LineupNbr == 0 || rules.IgnoreSchedLineups != 0)
        side.LineupNbr = 0;
    if (choice.outcome == StarterOutcome::Chosen) {
        side.StarterID = choice.starterID;
        if (const PitcherRecord* starter = findPitcher(side, choice.starterID))
            side.LineupDetails.PitcherThrows = starter->Throws;
    }
    return choice;
}

QString ProbableStartersText(const GameState& game, const LeagueRules& rules)
{
    QString pieces[2];
    for (Side which : BothSides) {
        const StarterChoice choice = ChooseStartingPitcher(game, which, rules);
        const PitcherRecord* starter
            = choice.outcome == StarterOutcome::Chosen ? findPitcher(game.side(which), choice.starterID) : nullptr;
        const QString tba = which == Side::Visitor ? QStringLiteral("TBA") : QStringLiteral(" TBA");
        pieces[which == Side::Visitor ? 0 : 1] = starter
            ? QStringLiteral("%1(%2-%3)")
                  .arg(starter->playerName, QString::number(starter->W), QString::number(starter->L))
            : tba;
    }
    return pieces[0] + QStringLiteral(" vs ") + pieces[1];
}
