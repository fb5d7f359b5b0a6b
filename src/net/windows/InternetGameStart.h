// What each copy does when the start-up of an internet game has ended: the session's game parts
// are made and the lineup window opens on the game the start-up settled, with the side this copy
// manages in front, its chat box, and a game screen that plays over the session. When the game's
// parts go with the session (a connection lost, a time-out answered No), whatever of the game is
// still open closes and the main menu shows again.
#pragma once

#include "game/windows/frmGameLineups.h"

class InternetGame;
class NetSession;
struct InternetLinks;
struct Program;

// The host's game read before anyone is called, as the lineup window reads a new game (both
// teams, the resting pitchers, no lineup in use): the start-up sends what it holds. A team that
// cannot be played is told and the answer is false.
bool loadGameToHost(Program& program);

// `lineupLinks` are the lineup window's own (the game screen's report and settings windows); a
// `gameSeams` given there is kept, its link replaced by the session's.
frmGameLineups* openInternetLineups(Program& program, const InternetLinks& links, LineupWindowLinks lineupLinks);

// The lineup window's own internet controls over the game's parts (plugLineupInternet), its game
// playing over the session's InternetPlay.
void plugInternetGameLineups(frmGameLineups& window, Program& program, NetSession& session, InternetGame& game);
