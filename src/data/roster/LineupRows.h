// Writing a team's lineup records back to their Lineups rows: the one write that the generated
// computer manager and the lineup editor share.
#pragma once

#include "state/roster/LineupRecord.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class Database;
class Recordset;

// Which fields a save writes. Both write the name (one blank for any record but a named batting
// lineup), the nine slots and the lineup's pitcher, and never LineupID, DepthType or GameID.
enum class LineupRowWrite {
    // The generated lineups: the hands only with a named batting lineup's name, and rows only
    // of records that have one.
    Generated,
    // The lineup editor: also the type and both hands always; a record without a LineupID is
    // added as a new row of the team.
    Edited,
};

// Sets the fields of `row` (being edited or added) from the record, as `write` says.
void writeLineupRow(Recordset& row, const LineupRecord& lineup, LineupRowWrite write);

// Writes records `first` to the last of `lineups` to the team's rows of the same LineupID, in one
// transaction. Every record's row is looked up first: when one is not found exactly once (gone,
// doubled, or another team's), nothing is written and its LineupID is returned. An added row's
// LineupID is put into its record. Raises DbError for a failure of the database itself, with
// nothing written.
std::optional<qint32> saveLineupRows(
    Database& db, const QString& teamId, std::vector<LineupRecord>& lineups, std::size_t first, LineupRowWrite write);
