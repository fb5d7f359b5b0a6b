// Rows written by field name into a table as it is stored: a field that the stored layout lacks is
// left out of the row, as the tournament's tables of an older layout were written.
#pragma once

#include "platform/db/TableDef.h"
#include "platform/db/Value.h"

#include <QString>

#include <utility>
#include <vector>

class Database;

// Inserts one row into the table: each field of `values` that the stored layout has takes its
// value (bound). Raises DbError.
void insertKnownFields(Database& db, const TableDef& stored, const std::vector<std::pair<QString, Value>>& values);

// Copies rows into the table with one INSERT ... SELECT: each field of `copied` that the stored
// layout has takes the SQL expression over the source row paired with it, each field of `set` the
// value (bound); `source` is the rest of the SELECT after its column list ("FROM ... WHERE ... ORDER
// BY ..."), whose values are `params`. Returns the number of rows copied. Raises DbError.
int copyKnownFields(Database& db, const TableDef& stored, const std::vector<std::pair<QString, QString>>& copied,
    const std::vector<std::pair<QString, Value>>& set, const QString& source, const Params& params);
