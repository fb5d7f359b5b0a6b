// Copying a team of another season into a season under a new ID and names: its team row and
// computer-manager settings, batters, pitchers, real-life statistics and saved lineups, then the
// season's head-to-head rows. Each copy returns what it made; CopyTeamFromSeason runs them all in
// one transaction on the target.
#pragma once

#include "league/organiser/NewTeam.h"
#include "league/seasons/ActionResult.h"

#include <QString>

#include <cstdint>
#include <vector>

class Database;

// A copied player's key in the source season and the key of the row added for him.
struct PlayerIDMapEntry {
    qint32 OldPlayerID = 0;
    qint32 NewPlayerID = 0;

    bool operator==(const PlayerIDMapEntry&) const = default;
};
// In the order the source rows were read (by playerID).
using PlayerIDMap = std::vector<PlayerIDMapEntry>;

// The new team's row in league 1, division 1 with the source team's identity, colours, park,
// designated-hitter rule, computer-managed flag, anthem, picture and real-life record, and its
// ComputerManager row with the source team's tendencies (only its teamID when the source team
// has none). Returns the new TeamIdx.
qint32 CopyTeamRows(Database& source, Database& target, const QString& sourceTeamID, const NewTeamEntry& newTeam);

// Every batter (pitcher) row of the source team, copied for the new team with new keys, healthy
// (and rested) and without statistics.
PlayerIDMap CopyTeamBatters(Database& source, Database& target, const QString& sourceTeamID, const QString& newTeamID);
PlayerIDMap CopyTeamPitchers(Database& source, Database& target, const QString& sourceTeamID, const QString& newTeamID);

// The real-life batting, pitching and fielding lines of the source team under the new team's
// ID; what each table received.
struct ActualRowCounts {
    int batting = 0;
    int pitching = 0;
    int fielding = 0;
};
ActualRowCounts CopyTeamActualStats(
    Database& source, Database& target, const QString& sourceTeamID, const QString& newTeamID);

// The source team's saved lineups, depth charts and pitcher lists in LineupID order, each slot's
// player (and the lineup's pitcher) translated through the map its type names: "B" batters, "P"
// pitchers, exactly; a player not found, or any other type, gives 0 with the type and position
// kept. The new rows belong to no game. Returns their LineupIDs in order.
std::vector<qint32> CopyTeamLineups(Database& source, Database& target, const QString& sourceTeamID,
    const QString& newTeamID, const PlayerIDMap& batters, const PlayerIDMap& pitchers);

// Rebuilds the season's head-to-head rows (the counts of existing pairs kept); returns how many
// pairs the season now has.
int RebuildTeamPairs(Database& target);

// What an import made.
struct TeamImportMade {
    qint32 TeamIdx = 0;
    PlayerIDMap BatterIDMap;
    PlayerIDMap PitcherIDMap;
    ActualRowCounts actualRows;
    std::vector<qint32> lineupIDs;
    int teamPairs = 0;
};

struct [[nodiscard]] TeamImportOutcome {
    ActionResult result; // a refusal, with its title and the box to focus, or success
    TeamImportMade made;
};

inline constexpr char ImportTeamTitle[] = "Import Team to Season";

// Checks the new team against the target season (the checks of adding a team), that the source
// team is there and that its rows can be copied as they are (checkSourceTeam, the faults listed
// in the refusal), then copies it: team rows, batters, pitchers, real-life statistics,
// lineups, head-to-head rows, in one transaction. A refusal writes nothing; a database error
// leaves the target as it was and passes on.
TeamImportOutcome CopyTeamFromSeason(
    Database& source, Database& target, const QString& sourceTeamID, const NewTeamEntry& newTeam);
