// A game between two ready teams with recipe charts, opened on the game screen: for the game
// screen's tests and for trying the screen out by hand, until the pre-game windows open games.
#pragma once

#include "support/GameReadyTeam.h"
#include "support/TestDataFolder.h"

#include "game/seams/GameSeams.h"
#include "game/windows/GameScreenLinks.h"
#include "program/Services.h"
#include "state/game/ManagerRoles.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <vector>

class frmGame;
struct Program;

class FixtureGame {
public:
    // A season "Replay" with the visitors "VIS" (Visiting Club) at the home team "HOM" (Home
    // Club, in park 3) on 10 May 1985; both teams carry the league-average recipe charts. The
    // program gets the recording services of the data folder, or the services given.
    FixtureGame();
    explicit FixtureGame(Services services);
    ~FixtureGame();

    Program& program() { return *program_; }
    TestDataFolder& folder() { return folder_; }

    // Sets the game up with the computer's lineups for both sides (throws from `setupSeed`) and
    // the given roles, and opens the game screen on it with `seams`. The screen deletes itself
    // when it closes; the pointer then reads null. One still open goes with the fixture.
    QPointer<frmGame> open(
        const ManagerRoles& roles, GameSeams seams, GameScreenLinks links = {}, std::uint64_t setupSeed = 1);

    // The home team's league, with the first year effect of the common database as its era: a
    // game under year effects needs one.
    void giveHomeLeagueAnEra();

    GameReadyTeam visitors;
    GameReadyTeam home;

private:
    void setUp(Services services);

    TestDataFolder folder_;
    std::unique_ptr<Program> program_;
    // The screens opened: those still open go before the program they show.
    std::vector<QPointer<frmGame>> screens_;
};
