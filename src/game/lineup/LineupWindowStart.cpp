// The lineup window's load and Play checks.
#include "game/lineup/LineupWindowStart.h"

#include "data/RestInjuryReduction.h"
#include "game/codes/TextCode.h"
#include "game/data/DefensiveEra.h"
#include "game/lineup/LineupGrid.h"
#include "game/lineup/LineupWindowState.h"
#include "game/record/BoxScore.h"
#include "game/setup/ActualUsageRule.h"
#include "game/setup/ComputerLineup.h"
#include "game/setup/GameSetup.h"
#include "game/setup/LeagueEraCheck.h"
#include "game/setup/LineupDetailsBuild.h"
#include "game/setup/LineupValidation.h"
#include "game/setup/PitcherRest.h"
#include "game/setup/SetupMessages.h"
#include "game/setup/SideFigures.h"
#include "game/setup/StartingPitcher.h"
#include "game/setup/TeamData.h"
#include "program/Program.h"

namespace {

// The result is false in every case, so a check can show its message and fail in one return
// statement.
bool refuse(Prompter& prompter, const char* id, const QString& text)
{
    prompter.inform(refusalPrompt(QLatin1String(id), text, ChoosePitchersTitle));
    return false;
}

bool inUse(const GameSide& team)
{
    return team.LineupIdx >= 1 && team.LineupIdx <= std::int16_t(team.Lineups.size());
}

// The checks stop at the first failure, so the user sees one message at a time. Passing also
// guarantees that both LineupIdx values are in range, which CheckLineupsForPlay relies on when it
// indexes Lineups.
bool leagueReady(const Program& program, Prompter& prompter)
{
    const GameState& game = program.game;
    const PreGame& pregame = program.pregame;
    if (!inUse(game.Visitor))
        return refuse(prompter, "ChooseVisitorLineup", QStringLiteral("Choose Lineup for Visitor Team"));
    if (!inUse(game.Home))
        return refuse(prompter, "ChooseHomeLineup", QStringLiteral("Choose Lineup for Home Team"));
    if (pregame.LeagueCount == 0)
        return refuse(prompter, "NoLeagueName",
            QStringLiteral("Must define name for league. Go to Work with Leagues and Team Screen."));
    if (auto missing = missingLeagueEra(program.rules, pregame.SelectedEraID)) {
        prompter.inform(*missing);
        return false;
    }
    return true;
}

// The computer's starter of a side; false when it has none, after telling why (or asking whether
// to lower the rest, which a Yes does).
bool computerStarter(Program& program, Side side, Prompter& prompter)
{
    GameSide& team = program.game.side(side);
    // The first saved lineup is put in use before the starter is chosen, and it stays in use even
    // when no starter is found.
    team.LineupIdx = 1;
    const StarterChoice choice = SetStartingPitcher(program.game, side, program.rules);
    if (choice.outcome == StarterOutcome::Chosen)
        return true;
    if (choice.message) {
        // Only NoStarter carries a question; other failures are just reported. A Yes lowers the
        // rest but does not choose again, so the side still counts as having no starter in this
        // load.
        if (choice.outcome == StarterOutcome::NoStarter) {
            if (prompter.ask(*choice.message) == PromptAnswer::Yes)
                ReduceRestAndInjuries(program);
        } else {
            prompter.inform(*choice.message);
        }
    }
    return false;
}

} // namespace

QString LineupWindowCaption(const Program& program)
{
    const PreGame& pregame = program.pregame;
    QString caption = QStringLiteral("Tarquel PC Baseball - ") + program.game.Visitor.TeamName + QStringLiteral(" @ ")
        + program.game.Home.TeamName;
    if (pregame.ExhibitionGame)
        return caption + QStringLiteral(" (Exhibition Game)");
    return caption + QStringLiteral(" (") + pregame.GameDate.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char(')');
}

LineupWindowLoad LoadLineupWindow(Program& program, LineupWindowState& state, Prompter& prompter)
{
    GameState& game = program.game;
    game.ActualTeamAB = 0;
    game.ActualTeamIPOuts = 0;
    // Both sides are cleared before the teams load, so a starter or list choice from an earlier
    // game cannot carry over, even when loading is refused.
    for (Side side : BothSides) {
        GameSide& team = game.side(side);
        team.RestingReleased = false;
        team.StarterID = 0;
        state.chosenListIndex(side) = -1;
    }
    LineupWindowLoad load;
    // A refusal returns before either flag is raised and before any starter is chosen.
    if (auto refused = LoadGameTeams(program)) {
        prompter.inform(*refused);
        return load;
    }
    load.loaded = true;
    load.playEnabled = true;
    // The loop does not stop at a failure: if the first side has no starter, the second is still
    // tried and its own message shown. One failure is enough to disable Play.
    for (Side side : BothSides)
        if (game.Roles.side(side).Lineups && !computerStarter(program, side, prompter))
            load.playEnabled = false;
    // A side whose lineup the computer does not choose starts with none in use. Index 0 makes
    // leagueReady refuse Play until a lineup is chosen, while the computer's sides keep the index
    // computerStarter gave them.
    for (Side side : BothSides)
        if (!game.Roles.side(side).Lineups)
            game.side(side).LineupIdx = 0;
    return load;
}

// Unlike LoadLineupWindow, this loads no teams, chooses no starters and leaves each LineupIdx as
// it is; only the starter and the list choice are cleared.
bool LoadInternetLineupWindow(Program& program, LineupWindowState& state, Prompter& prompter)
{
    for (Side side : BothSides) {
        program.game.side(side).StarterID = 0;
        state.chosenListIndex(side) = -1;
    }
    // The guest's pitchers arrive with their rest but without the lists the host made from it as
    // it loaded the teams; the host's rest in force arrives in their season fields, whatever the
    // guest's own season is doing.
    if (program.app.InternetGuest && !program.pregame.ExhibitionGame)
        GetPitcherRest(program.game, program.pregame.GameDate, program.pregame.GameDayNbr, false);
    // The defensive era is fetched only for a guest playing under DefChartEraID 1; in other cases
    // the load is already complete.
    if (!program.app.InternetGuest || program.rules.DefChartEraID != 1)
        return true;
    auto era = LoadDefensiveEra(*program.CommonDb, program.pregame.SelectedEraID);
    if (!era) {
        prompter.inform(refusalPrompt(
            QStringLiteral("DefensiveEraNotFound"), DefensiveEraNotFound.text, DefensiveEraNotFound.title));
        return false;
    }
    // Assigning through the base type replaces only the DefensiveEraData part of gameData and
    // keeps the rest.
    static_cast<DefensiveEraData&>(program.gameData) = *era;
    return true;
}

LineupPlayCheck CheckLineupsForPlay(Program& program, LineupWindowState& state, GameRandom& random, Prompter& prompter)
{
    LineupPlayCheck check;
    if (!leagueReady(program, prompter))
        return check;
    GameState& game = program.game;
    const bool useDH = program.pregame.UseDH;
    const bool inGameChange = state.inGameChange();
    // Both sides are prepared in full before either is validated, because ValidateLineup is handed
    // the whole game and not just one side.
    for (Side side : BothSides) {
        GameSide& team = game.side(side);
        // The computer picks a lineup only before the game; during a change in play its lineup in
        // use is left as it stands.
        if (!inGameChange && game.Roles.side(side).Lineups) {
            for (const Prompt& notice : SetComputerLineup(program, side, random))
                prompter.inform(notice);
            // GetBatterLineup searches by ID, so the ID is taken from the lineup now in use. The
            // call then gives a lineup without a pitcher the side's starter. SelectedLineupID is
            // shared by both sides and ends up with the last computer side's lineup.
            state.SelectedLineupID = team.Lineups[std::size_t(team.LineupIdx - 1)].lineupID;
            GetBatterLineup(team, state.SelectedLineupID, false, useDH);
        }
        // Details are built after the lineup is settled, since a starter filled in above changes
        // who pitches and, without the DH, who bats ninth.
        GetLineupDetails(program, side);
    }
    const LineupValidationRules rules{
        useDH, program.pregame.ExhibitionGame, inGameChange, ActualUsageInForce(game, program.rules)};
    for (Side side : BothSides) {
        const SideRoles& roles = game.Roles.side(side);
        auto refused = ValidateLineup(game, side, rules);
        // A side the computer runs unseen is left to it, but not a starting lineup naming one man
        // twice, which Play Thru refuses too: a saved lineup may hold his two records on the club.
        const bool namesOneManTwice
            = !inGameChange && refused && refused->message.id == QLatin1String(LineupDuplicatePlayer);
        // All of these must hold to skip a refusal. A side with Lineups but not Subs, or any side
        // while DisplayCompMgrChanges is not 0, is refused like a user's side.
        if (roles.Lineups && roles.Subs && program.settings.DisplayCompMgrChanges == 0 && !namesOneManTwice)
            continue;
        // The first refused side ends the check with passed not set, and showByPosIndex is handed
        // on from the validation. Nothing below has run, so no box score is set up for a refused
        // game.
        if (refused) {
            prompter.inform(refused->message);
            check.refusedSide = side;
            check.showByPosIndex = refused->showByPosIndex;
            return check;
        }
    }
    // Only the start of a game records the starting lineups and sets up the box score; doing so
    // during a change in play would replace the record of who started.
    if (!inGameChange) {
        for (Side side : BothSides)
            game.side(side).StartLineupIdx = game.side(side).LineupIdx;
        SetupBoxScore(game, useDH);
        PostSeasonReload(program, PostSeasonMoment::GameStart);
    }
    check.passed = true;
    return check;
}

LineupPlayCheck CheckOwnLineupForSending(Program& program, Side side, Prompter& prompter)
{
    LineupPlayCheck check;
    GameState& game = program.game;
    // The result of refuse is not needed here, because check still has passed unset. No
    // refusedSide is given, unlike a refusal by the validation below.
    if (!inUse(game.side(side))) {
        if (side == Side::Visitor)
            refuse(prompter, "ChooseVisitorLineup", QStringLiteral("Choose Lineup for Visitor Team"));
        else
            refuse(prompter, "ChooseHomeLineup", QStringLiteral("Choose Lineup for Home Team"));
        return check;
    }
    GetLineupDetails(program, side);
    // The in-change argument is a fixed false, so the lineup is judged by the rules for a starting
    // lineup.
    const LineupValidationRules rules{
        program.pregame.UseDH, program.pregame.ExhibitionGame, false, ActualUsageInForce(game, program.rules)};
    if (auto refused = ValidateLineup(game, side, rules)) {
        prompter.inform(refused->message);
        check.refusedSide = side;
        check.showByPosIndex = refused->showByPosIndex;
        return check;
    }
    check.passed = true;
    return check;
}

bool PlaysWithoutScreen(const Program& program)
{
    // Both sides need Game and Subs as well as a quick play mode; the Lineups role is not
    // consulted. One side without either role is enough to need the screen.
    const ManagerRoles& roles = program.game.Roles;
    return roles.Visitor.Game && roles.Visitor.Subs && roles.Home.Game && roles.Home.Subs
        && program.settings.QuickPlayMode != 0;
}

void PostSeasonReload(Program& program, PostSeasonMoment moment)
{
    const LeagueRules& rules = program.rules;
    // The guest's own season may be in a post season of its own; the game's players are the
    // host's, as they came with the game.
    if (rules.TourneyType != TextCode("P") || program.pregame.PlayToActive || rules.TourneyMode == 0
        || program.app.InternetGuest)
        return;
    program.flags.ShowPostSeasonStats = true;
    // During play only the figures are reloaded; at other moments the players themselves are.
    for (Side side : BothSides) {
        if (moment == PostSeasonMoment::DuringPlay)
            ReloadSideFigures(program, side);
        else
            ReloadSidePlayers(program, side);
    }
    // This comes after the reload so that rest is worked out for the players now in the game.
    // Exhibition games skip it.
    if (!program.pregame.ExhibitionGame)
        GetPitcherRest(program.game, program.pregame.GameDate, program.pregame.GameDayNbr, true);
}
