// A 1985 season of two game-ready clubs in one league, with the main menu's windows registered:
// the main window's tests that open a window from the menu and need little in it.
#pragma once

#include "MainWindowRig.h"

#include "app/MainMenuWindows.h"
#include "support/GameReadyTeam.h"
#include "support/SeasonBuilder.h"

inline void addTwoClubSeason(MainWindowRig& rig)
{
    auto db = Database::open(rig.folder.addSeason("1985", true));
    SeasonBuilder season(*db);
    season.addLeague(1, "American League", "AL");
    addGameReadyTeam(*db, "BAL", "Baltimore Orioles", {{"lgIdx", 1}});
    addGameReadyTeam(*db, "BOS", "Boston Red Sox", {{"lgIdx", 1}});
    registerMainMenuWindows(*rig.window);
}
