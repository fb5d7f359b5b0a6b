// What the lineup window does around a person choosing the lineups: loading both teams for a new
// game with the computer's starting pitchers, the checks of Play, and the post-season reload.
// Messages go through the prompter given; the window shows the rest.
#pragma once

#include "state/game/Side.h"

#include <QString>

#include <optional>

class GameRandom;
class Prompter;
struct LineupWindowState;
struct Program;

// "Tarquel PC Baseball - Visitors @ Home (05/10/1985)", or " (Exhibition Game)" at the end.
QString LineupWindowCaption(const Program& program);

// The window's load for a new game: the real-life totals and released resting pitchers cleared,
// no list entry chosen and no starter for either side, both teams loaded (LoadGameTeams), then
// for each side whose lineups the computer makes its starting pitcher with lineup 1 in use; a
// human side starts with no lineup in use. A computer side without a starter is told (a reliever
// named to start) or asked whether to lower everyone's rest by a day (ReduceRestAndInjuries on
// Yes), and Play is then not possible. Answers false when the teams could not be loaded (the
// message shown): the window then offers only Cancel.
struct LineupWindowLoad {
    bool loaded = false;
    bool playEnabled = false;
};
LineupWindowLoad LoadLineupWindow(Program& program, LineupWindowState& state, Prompter& prompter);

// The window's load in an internet game once the start-up has ended: the teams, lineups and
// rules are those the start-up settled, so nothing is read from the season; no list entry is
// chosen and no starter set for either side. The guest reads its defensive era when the host's
// rules use one (the era's number is the host's): false when it cannot, the message shown.
bool LoadInternetLineupWindow(Program& program, LineupWindowState& state, Prompter& prompter);

// Play's checks, before a game or during one: each side has a lineup in use, the league has a
// name and the era its rules need; before a game the computer's lineups are chosen (throws from
// `random`) and shown; both sides' lineup details are built and checked (a side whose lineup and
// substitutions the computer makes without showing its changes is not checked). Before a game
// the box score is then set up, and a post-season game's rosters reloaded. The first refusal is
// shown and answered, with the side to show and the position filter entry it selects.
struct [[nodiscard]] LineupPlayCheck {
    bool passed = false;
    std::optional<Side> refusedSide;
    int showByPosIndex = 0; // 0: the filter stays as it is
};
LineupPlayCheck CheckLineupsForPlay(Program& program, LineupWindowState& state, GameRandom& random, Prompter& prompter);

// Play before an internet game on the copy that only sends its own side's lineup (the guest's):
// the side has a lineup in use, and its lineup details are built and checked. The refusal is
// shown and answered as above.
LineupPlayCheck CheckOwnLineupForSending(Program& program, Side side, Prompter& prompter);

// Whether the new game plays by itself with its screen hidden: both sides' decisions and
// substitutions by the computer, and the quick-play setting on.
bool PlaysWithoutScreen(const Program& program);

// In a post-season game (tournament mode of type "P", not a play-to run): the post-season
// statistics shown, both rosters read again and, outside an exhibition, the resting lists rebuilt.
// At the game's start the rosters are read whole; during play only the players' figures are
// (ReloadSideFigures), so the game keeps what it has done to them. Nothing on an internet guest,
// whose season is not the one played.
enum class PostSeasonMoment { GameStart, DuringPlay };
void PostSeasonReload(Program& program, PostSeasonMoment moment);
