// A finished game made by hand: two teams' records read as a game reads them, then batting,
// fielding and pitching lines written into their box scores, and the line score summed from them.
#pragma once

#include "state/game/Side.h"

#include <QDate>
#include <QString>

#include <utility>
#include <vector>

struct GameSide;
struct Program;

namespace finished_game {

// Counters by the names the game logs give them: "AB", "H", "2B", "vsLeftAB", "PutOuts", ...;
// for a pitcher "IPOuts", "OppHits", ..., and "W", "L", "SV" for his marks.
using Counts = std::vector<std::pair<QString, int>>;

class FinishedGameBuilder {
public:
    // Sets program.pregame to game `gameId` on `date` and reads both teams (their rows, players
    // and resting pitchers) into program.game as the game set-up does. The box scores start empty.
    FinishedGameBuilder(Program& program, qint32 visitorTeamIdx, qint32 homeTeamIdx, qint32 gameId, QDate date);

    // A batting line of a batter ("B") or pitcher ("P") and its fielding line at `position`.
    FinishedGameBuilder& bat(Side side, qint32 playerId, const QString& type, const QString& position,
        const Counts& batting = {}, const Counts& fielding = {});
    // A fielding line alone (a player who moved to another position).
    FinishedGameBuilder& field(
        Side side, qint32 playerId, const QString& type, const QString& position, const Counts& fielding);
    // The next pitcher the side used, entered on his record's type.
    FinishedGameBuilder& pitch(Side side, qint32 pitcherId, const Counts& pitching);
    // Each side's runs and hits from its batting lines, and the innings.
    FinishedGameBuilder& finish(int innings = 9);

    GameSide& side(Side side);

private:
    Program& program_;
};

} // namespace finished_game
