// The starts of a scheduled and of an exhibition game.
#include "game/pregame/GameStart.h"

#include "data/roster/Lineups.h"
#include "game/data/GameRosters.h"
#include "game/pregame/ScheduleList.h"
#include "game/setup/RunMemory.h"
#include "game/setup/TeamSetupRow.h"
#include "platform/db/Database.h"
#include "state/game/GameState.h"
#include "state/season/LeagueRules.h"

namespace {

// Refusals carry the title of the window that asked, so checks shared by both windows go through
// here.
QString titleOf(PreGameWindow window)
{
    return window == PreGameWindow::Scheduled ? ScheduledGameTitle : ExhibitionGameTitle;
}

GameStart refused(const QString& text, const QString& title)
{
    return {GameStartOutcome::Refused, PreGameRefusal{text, title}};
}

GameStart refused(const PreGameRefusal& refusal)
{
    return {GameStartOutcome::Refused, refusal};
}

// The checks of one side whose role is the computer's, in the window's order.
std::optional<PreGameRefusal> checkSide(PreGameContext& context, PreGameWindow window, Side side)
{
    // Each check runs only if its role is the computer's; for a person's role the lambda returns
    // nothing, which counts as passed. They are lambdas so that the second check does not run once
    // the first has refused.
    const GameSide& team = context.game.side(side);
    const SideRoles& roles = context.game.Roles.side(side);
    const bool useDH = context.pregame.UseDH;
    const auto depth = [&]() -> std::optional<PreGameRefusal> {
        return roles.Subs ? CheckDepthCharts(side, team.Lineups, useDH) : std::nullopt;
    };
    const auto lineups = [&]() -> std::optional<PreGameRefusal> {
        return roles.Lineups ? CheckCompLineups(window, side, team.Lineups, useDH, team.LineupNbr) : std::nullopt;
    };
    // The order decides which message the user sees. A side failing both checks is refused for its
    // depth charts in the scheduled window and for its lineups in the exhibition window.
    if (window == PreGameWindow::Scheduled) {
        if (auto failed = depth())
            return failed;
        return lineups();
    }
    if (auto failed = lineups())
        return failed;
    return depth();
}

// Stops at the first refusal, so one problem is reported at a time. It relies on the roles,
// lineups and UseDH already being set for this game.
std::optional<PreGameRefusal> checkReadiness(PreGameContext& context, PreGameWindow window)
{
    for (Side side : BothSides)
        if (auto failed = checkSide(context, window, side))
            return failed;
    return std::nullopt;
}

// Callers run this after their last check, so a refused start leaves the previous game's lineups
// and rosters in place.
void clearLastGame(PreGameContext& context)
{
    ClearGameLineups(context.game);
    ClearGameRosters(context.game);
    context.pregame.PlayToActive = false;
    context.game.InGameLineupChange = false;
    // A side's shortage of pitchers dealt with in the last game is not this game's.
    for (Side side : BothSides)
        context.game.side(side).UnrestedPitchersUsed = false;
}

} // namespace

std::optional<PreGameRefusal> ReadTeam(PreGameContext& context, Side side, PreGameWindow window)
{
    GameSide& team = context.game.side(side);
    // Reset before anything can be refused, so a failed read cannot leave the ballpark of a
    // previously chosen home team behind.
    if (side == Side::Home)
        context.pregame.GameParkID = 0;
    // Posted, such a game would give the club both sides' lines and its players each twice over.
    if (side == Side::Home && window == PreGameWindow::Scheduled && team.TeamIdx == context.game.Visitor.TeamIdx)
        return PreGameRefusal{SameTeamBothSidesText, titleOf(window)};
    // The row comes either from the run's memory or from the database. The optional has to stay in
    // scope for the whole function, because in the second case the row pointer points into it.
    const std::optional<TeamSetupRow> read
        = context.memory ? std::nullopt : readTeamSetupRow(context.season, team.TeamIdx);
    const TeamSetupRow* row = context.memory ? context.memory->team(context.season, team.TeamIdx)
        : read                               ? &*read
                                             : nullptr;
    if (!row)
        return PreGameRefusal{QStringLiteral("Team data error - contact Tarquel"), titleOf(window)};

    // Must be set before TakeTeamLineups below, which finds the lineups by this teamID.
    team.Team.teamID = row->teamID;
    const bool alwaysHuman = row->AlwaysHumanManaged;
    if (window == PreGameWindow::Scheduled)
        team.Team.AlwaysHumanManaged = alwaysHuman;
    if (side == Side::Home) {
        const LeagueRules& rules = context.rules;
        context.pregame.GameParkID = row->ParkID;
        // HomeDH is refreshed only while the home-team rule is on; otherwise it keeps its earlier
        // value, which the next expression then ignores. With LeagueDH 0, HometeamDH 1 and a home
        // team that uses the DH, UseDH is true for both sides; the visitor's own setting plays no
        // part.
        if (rules.HometeamDH != 0)
            team.Team.HomeDH = row->HomeDH;
        context.pregame.UseDH = rules.LeagueDH != 0 || (rules.HometeamDH != 0 && team.Team.HomeDH);
    }

    SideRoles& roles = context.game.Roles.side(side);
    // The computer flag is tested first, so it wins if a row has both flags set. The local
    // alwaysHuman is used because the exhibition window does not copy the flag into the team.
    if (row->ComputerManaged)
        roles = {true, true, true};
    else if (alwaysHuman)
        roles = {false, false, false};
    else
        roles = context.savedRoles.side(side);

    TakeTeamLineups(team.Lineups, context.season, team.Team.teamID, context.memory);
    return std::nullopt;
}

namespace {

// The chosen row's teams, lineups, game and date become the game's.
void takeSelectedGame(PreGameContext& context, const SelectedGame& selected)
{
    // Everything is copied before any check, so a refused start still leaves the chosen game's
    // teams, date and ID in the set-up.
    GameState& game = context.game;
    PreGame& pregame = context.pregame;
    // Cleared here so that a flag from an earlier start does not carry over; the callers set it
    // again when the chosen game is a saved one.
    pregame.ResumingSavedGame = false;
    game.Visitor.TeamIdx = selected.SelVisitorTeamIdx;
    game.Home.TeamIdx = selected.SelHomeTeamIdx;
    game.Visitor.LineupNbr = selected.SelVisitorLineupNbr;
    game.Home.LineupNbr = selected.SelHomeLineupNbr;
    pregame.CurrentGameID = selected.SelGameID;
    pregame.GameDate = selected.SelGameDate;
    // Outside tournament mode Series is left untouched, as the selection carries no series values
    // then.
    if (context.rules.TourneyMode != 0)
        pregame.Series = selected.SelSeries;
}

} // namespace

GameStart StartScheduledGame(PreGameContext& context, const SelectedGame& selected, const ManagerRoles& chosenRoles)
{
    GameState& game = context.game;
    PreGame& pregame = context.pregame;
    takeSelectedGame(context, selected);

    // A zero index means a played game or no choice, so this comes before anything that looks the
    // teams up.
    if (selected.SelVisitorTeamIdx == 0 || selected.SelHomeTeamIdx == 0)
        return refused(QStringLiteral("Please select un-played game"), ScheduledGameTitle);
    // Placed ahead of the saved-game branch, so a saved game must also be next in order before it
    // can be resumed.
    if (!CheckGamesInOrder(
            pregame.ScheduleList, selected.SelVisitorTeamIdx, selected.SelHomeTeamIdx, selected.SelGameDate))
        return refused(QStringLiteral("Scheduled games must be played sequentially"), ScheduledGameTitle);

    if (selected.SelSavedGame) {
        // The saved file carries the game's state and its roles.
        clearLastGame(context);
        pregame.ExhibitionGame = false;
        pregame.ResumingSavedGame = true;
        return {GameStartOutcome::ResumeSavedGame};
    }

    pregame.InternetResume = false;
    // ReadTeam compares the home team with the visitor's TeamIdx, which takeSelectedGame has
    // already filled in for both sides.
    for (Side side : BothSides)
        if (auto failed = ReadTeam(context, side, PreGameWindow::Scheduled))
            return refused(*failed);
    // Must follow the reads: ReadTeam presets each side's roles, and would overwrite the choices
    // made on the window if they were applied earlier.
    game.Roles = chosenRoles;
    // GameParkID was filled by the home team's read just above; 0 means that team has no ballpark.
    if (pregame.GameParkID == 0)
        return refused(QStringLiteral("Home Team does not have a ballpark defined.\n"
                                      "Go to Organize Teams and choose ballpark for Home Team."),
            ScheduledGameTitle);
    // Counts from 1, so 1 March is day 60, or 61 in a leap year; the highest value, 366, fits the
    // 16-bit field.
    pregame.GameDayNbr = std::int16_t(selected.SelGameDate.dayOfYear());
    // Depends on the steps above: the roles choose which checks run, and the lineups and UseDH
    // from ReadTeam are what they examine.
    if (auto failed = checkReadiness(context, PreGameWindow::Scheduled))
        return refused(*failed);

    clearLastGame(context);
    pregame.ExhibitionGame = false;
    return {GameStartOutcome::OpenLineups};
}

// Reads no team itself. The window must have called ReadTeam for both sides when they were chosen,
// or the checks would judge lineups from another choice.
GameStart StartExhibitionGame(PreGameContext& context, const ManagerRoles& chosenRoles)
{
    GameState& game = context.game;
    // Applied before the checks because checkReadiness looks at these roles; a refusal leaves them
    // in place.
    game.Roles = chosenRoles;
    if (game.Visitor.TeamIdx == 0)
        return refused(QStringLiteral("Please select Visitor team"), ExhibitionGameTitle);
    if (game.Home.TeamIdx == 0)
        return refused(QStringLiteral("Please select Home team"), ExhibitionGameTitle);
    if (context.pregame.GameParkID == 0)
        return refused(QStringLiteral("Please select ball park"), ExhibitionGameTitle);
    // Reset before the readiness checks, which pass LineupNbr on to CheckCompLineups; a number
    // taken from a scheduled game would otherwise be used here.
    game.Visitor.LineupNbr = game.Home.LineupNbr = 0;
    if (auto failed = checkReadiness(context, PreGameWindow::Exhibition))
        return refused(*failed);

    clearLastGame(context);
    context.pregame.ExhibitionGame = true;
    return {GameStartOutcome::OpenLineups};
}

namespace {

// Relies on the default roles being a person's; ReadTeam uses false for a person and true for the
// computer.
constexpr ManagerRoles PeopleManageBothSides{};

} // namespace

// Here the teams and the ballpark are checked before the playing order, the reverse of
// StartScheduledGame. A game that is out of order and has no ballpark is refused for the ballpark
// here, and for the order there.
GameStart HostScheduledGame(PreGameContext& context, const SelectedGame& selected, const ManagerRoles& chosenRoles)
{
    GameState& game = context.game;
    PreGame& pregame = context.pregame;
    takeSelectedGame(context, selected);
    if (selected.SelVisitorTeamIdx == 0 || selected.SelHomeTeamIdx == 0)
        return refused(QStringLiteral("Please select un-played game"), ScheduledGameTitle);
    for (Side side : BothSides)
        if (auto failed = ReadTeam(context, side, PreGameWindow::Scheduled))
            return refused(*failed);
    if (pregame.GameParkID == 0)
        return refused(QStringLiteral("Home Team does not have a ballpark defined.\n"
                                      "Go to Organize Teams and choose ballpark for Home Team."),
            ScheduledGameTitle);
    if (!CheckGamesInOrder(
            pregame.ScheduleList, selected.SelVisitorTeamIdx, selected.SelHomeTeamIdx, selected.SelGameDate))
        return refused(QStringLiteral("Scheduled games must be played sequentially"), ScheduledGameTitle);
    pregame.GameDayNbr = std::int16_t(selected.SelGameDate.dayOfYear());
    // The window's choices are kept aside because Roles is overwritten on the next line, which
    // also discards the presets ReadTeam made.
    game.SavedRoles = chosenRoles;
    game.Roles = PeopleManageBothSides;
    clearLastGame(context);
    pregame.ExhibitionGame = false;
    const bool resume = selected.SelSavedGame;
    // Both flags take the value either way, so hosting a fresh game also clears an InternetResume
    // left by an earlier one.
    pregame.ResumingSavedGame = resume;
    pregame.InternetResume = resume;
    return {resume ? GameStartOutcome::ResumeSavedGame : GameStartOutcome::OpenLineups};
}

// Like StartExhibitionGame it expects both teams to have been read when they were chosen, but it
// leaves LineupNbr alone and runs no readiness check.
GameStart HostExhibitionGame(PreGameContext& context)
{
    GameState& game = context.game;
    if (game.Visitor.TeamIdx == 0)
        return refused(QStringLiteral("Please select Visitor team"), ExhibitionGameTitle);
    if (game.Home.TeamIdx == 0)
        return refused(QStringLiteral("Please select Home team"), ExhibitionGameTitle);
    // The guest's copy refuses a start whose two sides are one club, so it is never offered.
    if (game.Visitor.TeamIdx == game.Home.TeamIdx)
        return refused(QStringLiteral("A team cannot play itself in an Internet game. Please select different "
                                      "Visitor and Home teams"),
            ExhibitionGameTitle);
    if (context.pregame.GameParkID == 0)
        return refused(QStringLiteral("Please select ball park"), ExhibitionGameTitle);
    // There are no roles chosen on the window to keep here, so the ones found when it opened are
    // stored.
    game.SavedRoles = context.savedRoles;
    game.Roles = PeopleManageBothSides;
    clearLastGame(context);
    context.pregame.ExhibitionGame = true;
    // Cleared by hand because this path does not go through takeSelectedGame; a flag left by a
    // resumed game would otherwise still be set.
    context.pregame.ResumingSavedGame = false;
    context.pregame.InternetResume = false;
    return {GameStartOutcome::OpenLineups};
}
