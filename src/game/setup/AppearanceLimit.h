// The lineup window's limit on a pitcher's appearances: a pitcher past it cannot be picked. The
// rules of play ask it too, to know whether the window has anyone left to offer.
#pragma once

struct GameSide;
struct PitcherRecord;

// More appearances than 0.65 times the team's games, once the team has played more than three:
// in tournament mode the tournament's (exhibition or not), else the season's outside an
// exhibition.
bool PastAppearanceLimit(
    const PitcherRecord& pitcher, int teamGames, int teamTourneyGames, bool tourneyMode, bool exhibition);

// The same for a pitcher of `team`, counted by the team's games of this game's set-up.
bool PastAppearanceLimit(const PitcherRecord& pitcher, const GameSide& team, bool tourneyMode, bool exhibition);
