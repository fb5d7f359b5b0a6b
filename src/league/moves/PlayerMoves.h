// A player's moves between the season's teams and the free-agent pool: releasing him to the pool,
// trading him to another team, and claiming (drafting) a free agent. A move never deletes a row:
// the row of the team he leaves stays with its statistics, marked as no longer with the team.
//
// Each move is one transaction over every row the player has: his row on the team, the
// combined-statistics row ("998") and the row that carries him on, his real-life rows, and the
// team's saved lineups. Everything a move needs is checked before its first write. A refusal
// gives the message to show and writes nothing; a failure of the database itself raises DbError
// with nothing written.
#pragma once

#include "league/seasons/ActionResult.h"
#include "league/seasons/PlayerRef.h"

#include <QString>

#include <vector>

class Database;
class PlayerPictureFolder;

// The rows of the player on the team (or in the pool) that a move takes together: his own first,
// then, for a pitcher who both starts and relieves, his other records still with it, so that one
// man never pitches for two clubs.
std::vector<PlayerRef> rowsMovedTogether(Database& db, const QString& teamID, const PlayerRef& player);

// Sends the player of `teamID` to the free-agent pool: his team row is marked, a "998" row with
// his statistics ("f/a" as his real team) and a "999" row with his charts, ratings and picture
// are added, his real-life rows go to the pool with him, and the team's lineups no longer name
// him; each row `rowsMovedTogether` gives goes so. Refused with the kind's database error when he
// has no row on the team (or it is marked already).
ActionResult ReleasePlayer(Database& db, PlayerPictureFolder& pictures, const QString& teamID, const PlayerRef& player);

// Sends the player of `sourceTeamID` to `destinationTeamID`: his source row is marked; his "998"
// row, when he has one, now names the destination (else one is added with his statistics); a new
// row on the destination in its league carries him on; his real-life rows follow him; the source
// team's lineups no longer name him; each row `rowsMovedTogether` gives goes so. Refused as a
// release is, and with "Team data error - contact Tarquel" when the destination is not one team
// of the season other than the source.
ActionResult TradePlayer(Database& db, PlayerPictureFolder& pictures, const QString& sourceTeamID,
    const QString& destinationTeamID, const PlayerRef& player);

// Gives the free agent to `receivingTeamID`: his pool row takes the team and its league, his
// real-life rows in the pool follow him, and his "998" row, when he has one, names the team; each
// row `rowsMovedTogether` gives goes so. Refused with the kind's database error when he is not in
// the pool, and with the team data error when the team is not one team of the season.
ActionResult DraftPlayer(Database& db, const QString& receivingTeamID, const PlayerRef& player);
