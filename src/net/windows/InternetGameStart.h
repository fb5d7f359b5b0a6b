// What each copy does when the start-up of an internet game has ended: the session's game parts
// are made and the lineup window opens on the game the start-up settled, with the side this copy
// manages in front, its chat box, and a game screen that plays over the session. When the game's
// parts go with the session (a connection lost, a time-out answered No), whatever of the game is
// still open closes and the main menu shows again.
#pragma once

#include "game/seams/GameRandom.h"
#include "game/windows/frmGameLineups.h"

#include <optional>

class InternetGame;
class NetSession;
struct InternetLinks;
struct Program;

// The host's game read before anyone is called, as the lineup window reads a new game (both
// teams, the resting pitchers, no lineup in use): the start-up sends what it holds. A team that
// cannot be played, or a game larger than the start-up can send, is told and the answer is false.
bool loadGameToHost(Program& program);

// How the host's saved game goes on once the start-up has carried it: the chart in force as it
// came back, and where the host's stream stood. The guest goes on from the state it was sent.
struct ResumedGameStart {
    bool chartInForce = true;
    std::optional<GameRandomPosition> random;
};

// The host's saved game (ResumingSavedGame set) read back before anyone is called, so the
// start-up sends where it stood. A file that cannot be read, or a game larger than the start-up
// can send, is told and nothing is answered.
std::optional<ResumedGameStart> resumeGameToHost(Program& program, const LineupWindowLinks& lineupLinks);

// `lineupLinks` are the lineup window's own (the game screen's report and settings windows); a
// `gameSeams` given there is kept, its link replaced by the session's.
frmGameLineups* openInternetLineups(Program& program, const InternetLinks& links, LineupWindowLinks lineupLinks);

// A resumed game at "Done,": the game screen is made where the game stood, over the session's
// game parts, and waits behind the lineup window's resume face: the copy holding lineup control
// (the guest first) may change its side, and its Resume Play sends its lineup and shows its game
// screen; the other copy's shows when that lineup arrives.
frmGameLineups* openInternetResumedGame(
    Program& program, const InternetLinks& links, LineupWindowLinks lineupLinks, const ResumedGameStart& resumed);

// The lineup window's own internet controls over the game's parts (plugLineupInternet), its game
// playing over the session's InternetPlay.
void plugInternetGameLineups(frmGameLineups& window, Program& program, NetSession& session, InternetGame& game);
