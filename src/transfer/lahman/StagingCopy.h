// Copies a Lahman source into the staging tables: canonical names, Null for what holds nothing.
#pragma once

#include "platform/db/Value.h"
#include "transfer/lahman/StagingTables.h"

#include <QString>

#include <utility>
#include <vector>

class Database;
class LahmanCatalogue;

struct [[nodiscard]] StagingCopyReport {
    std::vector<QString> missingTables; // canonical names of needed tables the source lacks
    std::vector<std::pair<QString, QString>> missingColumns; // (table, column) of needed columns
    std::vector<std::pair<QString, QString>> emptyTables; // (table, its place) of tables naming no column
    // (table, its place) of tables whose one column name holds semicolons or tabs: a file whose
    // values another character separates.
    std::vector<std::pair<QString, QString>> otherSeparators;
    std::vector<QString> presentOptionalColumns; // "table.column" of optional columns found
    // (table, the source's name for it) of tables found under another name (Master as People)
    std::vector<std::pair<QString, QString>> otherNames;
};

// Fills the staging tables (created and empty) from the source, in one transaction: each
// table's rows in source order, numbered in "ord", with their lines. A table or column the
// source lacks stays empty (Null). A value that cannot stand in its column is read as Null and
// kept, with its row and why, in StagingValueProblems, and so is a row cut short (its column
// empty); StagingPlaces names each table's file.
// Raises LahmanReadError or DbError when the source cannot be read; the staging database then
// holds part of the rows and is to be discarded.
StagingCopyReport copyIntoStaging(LahmanCatalogue& source, Database& staging);

// The source columns (indexes into its column names) that hold the staging table's columns, in
// the staging table's order; -1 for a column the source lacks.
std::vector<int> stagingColumnSources(const QStringList& sourceColumns, const StagingTable& table);

// The largest count a season's table holds (a 16-bit field): any count of a real season is far
// below it.
inline constexpr qint64 LargestLahmanCount = 32767;

// Why a source value cannot stand in its staging column.
enum class StagingValueProblem {
    None,
    NotANumber,
    Negative, // counts, years, stints and rates are never below 0
    NotWhole, // a count with a fraction
    TooLarge, // beyond LargestLahmanCount (a count) or beyond any number (a rate)
};

struct StagingReading {
    Value value; // Null when the source holds no value or the value has a problem
    StagingValueProblem problem = StagingValueProblem::None;
};

// The staging value of a source value: Null for a Null, an empty text or "NA"; for a text column
// the text (a number becomes its text); for a number column the number the text holds wholly as
// a plain decimal number (plainNumber), which must be 0 or more, and for a whole column whole and
// at most LargestLahmanCount. A value that breaks a rule reads as Null with its problem.
StagingReading readStagingValue(StagingKind kind, const Value& source);
Value stagingValue(StagingKind kind, const Value& source);

// "is not a number", "is below 0", ... for a message that names the value before it.
QString describeStagingValueProblem(StagingValueProblem problem);
