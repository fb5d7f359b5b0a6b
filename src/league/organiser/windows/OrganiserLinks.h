// The windows and routines of other parts of the program that the league organiser runs.
#pragma once

#include <QString>

#include <functional>
#include <map>

class LeagueOrganiser;
class QWidget;
struct Program;

// Makes a window the organiser opens; the window returns to the organiser through it. A window
// that cannot open (it has told the person why) gives nullptr, and the organiser is back at once.
using OrganiserWindowFactory = std::function<QWidget*(Program& program, LeagueOrganiser& organiser)>;

// A button whose window or routine is missing here stays disabled and does nothing.
struct OrganiserLinks {
    // By window name: frmTeam, frmTeamInfo, frmDupePlayer, frmSetYear, frmScheduler,
    // frmTourneySetup, frmExportGames, frmImportTeam, frmImportGames.
    std::map<QString, OrganiserWindowFactory> windows;
    // The season statistics maintenance of the restart (statistics and schedule results at once)
    // and of the daily reduction.
    std::function<bool(Program&)> RestartLeague;
    std::function<void(Program&)> ReduceRestAndInjuries;
};
