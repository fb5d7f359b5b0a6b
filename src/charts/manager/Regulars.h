// Who played regularly for a club against one hand of pitcher, and who was its designated
// hitter, as the lineups built from actual usage read them.
#pragma once

#include <QtGlobal>

#include <set>
#include <vector>

struct ActualStatsRecord;

struct PlateAppearances {
    qint32 playerId = 0;
    int count = 0;
};

// A club's regulars against one hand: the batters with plate appearances against it whose
// count is among the club's `places` + RegularsMargin most, or at least RegularShare of the most
// any of its batters had. Chart chances from a few dozen plate appearances are mostly noise, so
// the lineups built from actual usage choose among these first.
std::set<qint32> regularBatters(std::vector<PlateAppearances> batters, int places);

// Whether the line's batter was more often the designated hitter than a fielder: his games
// exceed twice the games of his fielding lines.
bool playedMostlyAsDesignatedHitter(const ActualStatsRecord& line);
