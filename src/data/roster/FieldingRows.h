// A club's LahmanFielding rows, read once for the defence texts and the actual-statistics load.
#pragma once

#include "platform/db/Value.h"

#include <QString>

#include <vector>

class Database;
class Recordset;

struct FieldingRow {
    Value playerID;
    Value yearID;
    Value stint;
    Value POS;
    Value G;
    Value GSvsL; // Null when the table has no starts
    Value GSvsR;
};

struct FieldingRows {
    bool hasStarts = false; // the table has GSvsL and GSvsR
    std::vector<FieldingRow> rows; // in stored order
};

// The LahmanFielding rows of `teamId` in stored order. Raises DbError when the table is missing.
FieldingRows readFieldingRows(Database& season, const QString& teamId);
// The rows of a recordset of LahmanFielding rows, from its first. Raises DbError.
FieldingRows readFieldingRows(Recordset rows);
