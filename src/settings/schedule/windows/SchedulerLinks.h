// The windows and routines of other parts of the program that the schedule editor returns to or
// runs.
#pragma once

#include <functional>

class QWidget;
struct Program;

// A link left empty is not available: its button stays disabled, or its question is not asked.
struct SchedulerLinks {
    // Cancel when the leagues window opened the editor (OpenedFromLeagues set): rebuild its
    // division lists, enable it and give it the focus.
    std::function<void()> returnToLeagues;
    // Cancel otherwise: reload the scheduled-games window's schedule and team list, list its
    // games, enable and show it. Without either link Cancel returns to the main menu.
    std::function<void()> returnToScheduledGames;
    // "Setup Tournament": shows the tournament set-up, which shows and enables the editor again
    // when it ends.
    std::function<void(QWidget* editor)> openTourneySetup;
    // The season statistics maintenance that resets every team's and player's statistics.
    std::function<void(Program&)> ResetLeagueStats;
};
