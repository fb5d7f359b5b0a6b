// Starting a game from the pre-game windows: reading both teams into the game set-up, presetting
// the manager roles, the checks a game must pass, and clearing what the last game left.
#pragma once

#include "game/pregame/PreGameRefusal.h"
#include "game/pregame/ReadinessChecks.h"
#include "state/game/ManagerRoles.h"
#include "state/game/PreGameState.h"
#include "state/game/Side.h"

#include <QDate>
#include <QString>

#include <optional>

class Database;
struct GameState;
struct LeagueRules;
class RunMemory;

inline const QString SameTeamBothSidesText
    = QStringLiteral("This game has the same team as Visitors and Home, and a team cannot play itself.\n"
                     "Remove the game in the Schedule Editor.");

// What a start works on. savedRoles are the roles the window found when it opened (the game
// settings' defaults): the preset of a team that is neither computer- nor human-managed.
struct PreGameContext {
    GameState& game;
    PreGame& pregame;
    Database& season;
    const LeagueRules& rules;
    ManagerRoles savedRoles;
    RunMemory* memory = nullptr; // a run's memory of the saved lineups; none: they are read
};

// Reads the side's team row (by its TeamIdx) and saved lineups into the set-up and presets the
// side's three roles: all computer for a computer-managed team, all human for an always
// human-managed one, else the saved roles. For the home team also the ballpark (GameParkID, 0
// when none) and the DH rule (UseDH: the league's DH, or the home team's own under the
// home-team DH rule). The scheduled window keeps the team's AlwaysHumanManaged. A team row not
// found exactly once is refused ("Team data error - contact Tarquel") with nothing read, and so
// is a scheduled game whose home team is its visitor (SameTeamBothSidesText).
[[nodiscard]] std::optional<PreGameRefusal> ReadTeam(PreGameContext& context, Side side, PreGameWindow window);

// The scheduled game chosen in the grid.
struct SelectedGame {
    std::int32_t SelVisitorTeamIdx = 0; // 0 for a played game or none chosen
    std::int32_t SelHomeTeamIdx = 0;
    std::int16_t SelVisitorLineupNbr = 0;
    std::int16_t SelHomeLineupNbr = 0;
    std::int32_t SelGameID = 0;
    QDate SelGameDate;
    bool SelSavedGame = false;
    SeriesValues SelSeries; // tournament mode only
};

enum class GameStartOutcome {
    Refused, // refusal says why; the window stays open
    ResumeSavedGame, // the game screen resumes the saved file
    OpenLineups, // the lineup window takes over
};

struct [[nodiscard]] GameStart {
    GameStartOutcome outcome = GameStartOutcome::Refused;
    std::optional<PreGameRefusal> refusal;
};

// Turns the chosen game into the game set-up and checks it: an unplayed game chosen, played in
// date order; a saved game resumes without further checks; otherwise both teams are read, the
// roles chosen on the window apply, the home team needs a ballpark, and each side handed to the
// computer passes its readiness checks (visitor substitutions, visitor lineups, home
// substitutions, home lineups). On success the last game's lineups and box score are cleared.
// GameDayNbr is the day of the year of the game's date. The caller clears InternetHost.
GameStart StartScheduledGame(PreGameContext& context, const SelectedGame& selected, const ManagerRoles& chosenRoles);

// Next on the exhibition window: both teams (already read when chosen) and a ballpark chosen,
// the roles chosen on the window, the readiness checks (visitor lineups, visitor substitutions,
// home lineups, home substitutions); on success the last game is cleared and ExhibitionGame set.
GameStart StartExhibitionGame(PreGameContext& context, const ManagerRoles& chosenRoles);

// "Host Internet Game": the chosen game prepared for two people on two copies, so both sides are
// managed by people and no readiness check runs. The scheduled game: an unplayed game chosen, both
// teams read (the window's roles kept in SavedRoles), the home team's ballpark, played in date
// order; a saved game passes the same checks and is then resumed (InternetResume set). The
// exhibition game: two different teams (the guest's copy refuses one club on both sides) and a
// ballpark (the window's opening roles kept in SavedRoles). On success every role is a person's
// and the last game is cleared.
GameStart HostScheduledGame(PreGameContext& context, const SelectedGame& selected, const ManagerRoles& chosenRoles);
GameStart HostExhibitionGame(PreGameContext& context);

// The question the exhibition window asks when the season has a saved exhibition game.
inline const QString ResumeExhibitionText
    = QStringLiteral("A saved exhibition game file exists. Do you want to resume the saved exhibition game?\n"
                     "Click Yes to resume the saved exhibition game, otherwise Click No.");
inline const QString ResumeExhibitionTitle = QStringLiteral("Play Exibition Game");
