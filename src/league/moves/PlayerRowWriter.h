// Writing the rows of a player's move and of the team import: each new row is copied field by
// field from a stored row (the player's own row on his team, or a row of another season), with
// the values the move or import gives in place of some. The caller runs them in its transaction.
#pragma once

#include "league/moves/PlayerFieldLists.h"
#include "league/seasons/PlayerRef.h"
#include "platform/db/Database.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class PlayerPictureFolder;

// A field of a new row that does not take the source row's value: another value (a Null
// included), or none, leaving the table's default.
struct FieldOverride {
    QString field;
    std::optional<Value> value;
};

// Adds a row to `table` with the fields of the list, each the source's current row's field of
// the same name (stored by the target field's rules, a Null as a Null) unless an override names
// it; an override of a field not in the list is written too. Returns the new row's rowid, which
// is its counter where the table has one. Raises DbError when a field is missing on either side
// or a value does not fit.
qint64 addCopiedRow(Database& db, const QString& table, const Recordset& source, const FieldList& fields,
    const std::vector<FieldOverride>& overrides = {});

// Where a moved player goes: for a release the free-agent pool "999" with "f/a" as his real team
// and league 1; for a trade the destination team, named as his real team, and its league.
struct MoveTarget {
    QString teamID;
    QString actualTeamID;
    qint16 lgIdx = 1;
};
MoveTarget freeAgentTarget();
MoveTarget tradeTarget(const QString& teamID, qint16 lgIdx);

// The player's stored row on the team, open for editing; nothing unless exactly one row has his
// playerID and that teamID.
std::optional<Recordset> storedPlayerRow(Database& db, const PlayerRef& player, const QString& teamID);

// Adds the combined-statistics row ("998") for the target, copied from the player's stored row;
// returns its playerID.
qint32 addCombinedStatsRow(Database& db, PlayerKind kind, const Recordset& stored, const MoveTarget& target);

// Adds the row that carries the player on to the target, linked to the combined-statistics row,
// copied from his stored row; `pictureName` becomes its ImageFile, and an empty one leaves the
// table's default. Returns its playerID.
qint32 addMovedPlayerRow(Database& db, PlayerKind kind, const Recordset& stored, const MoveTarget& target,
    qint32 combinedPlayerID, const QString& pictureName);

// The picture name a moved player's new row takes: the stored ImageFile after its last backslash
// (or slash), when that file is in the "Player Images" folder; empty otherwise.
QString movedPictureName(const Recordset& stored, PlayerPictureFolder& pictures);

// Adds a copy of another season's player row for the new team, rested and healthy, without
// statistics; returns its playerID.
qint32 addImportedPlayerRow(Database& db, PlayerKind kind, const Recordset& source, const QString& newTeamID);

// The real-life statistics tables the team import copies.
enum class ActualStatsTable { Batting, Pitching, Fielding };
// Adds a copy of another season's real-life statistics row under the new team's ID.
void addImportedActualRow(Database& db, ActualStatsTable table, const Recordset& source, const QString& newTeamID);
