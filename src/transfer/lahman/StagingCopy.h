// Copies a Lahman source into the staging tables: canonical names, Null for what holds nothing.
#pragma once

#include "platform/db/Value.h"
#include "transfer/lahman/StagingTables.h"

#include <QString>

#include <utility>
#include <vector>

class Database;
class LahmanCatalogue;

struct StagingCopyReport {
    std::vector<QString> missingTables; // canonical names of needed tables the source lacks
    std::vector<std::pair<QString, QString>> missingColumns; // (table, column) of needed columns
    std::vector<QString> presentOptionalColumns; // "table.column" of optional columns found
};

// Fills the staging tables (created and empty) from the source, in one transaction: each
// table's rows in source order, numbered in "ord". A table or column the source lacks stays
// empty (Null). Raises LahmanReadError or DbError when the source cannot be read; the staging
// database then holds part of the rows and is to be discarded.
StagingCopyReport copyIntoStaging(LahmanCatalogue& source, Database& staging);

// The source columns (indexes into its column names) that hold the staging table's columns, in
// the staging table's order; -1 for a column the source lacks.
std::vector<int> stagingColumnSources(const QStringList& sourceColumns, const StagingTable& table);

// The staging value of a source value: Null for a Null, an empty text or "NA"; for a number
// column a number, or Null when the text is not wholly a plain decimal number (plainNumber); for
// a text column the text (a number becomes its text).
Value stagingValue(StagingKind kind, const Value& source);
