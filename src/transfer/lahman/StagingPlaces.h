// Where a staging row came from, as messages name it, and the values the copy could not read.
#pragma once

#include <QString>

class Database;

// "Batting.csv, line 12" for a CSV source, "table Batting, row 12" for the others.
QString stagingRowPlace(Database& staging, const QString& table, qint64 line);

// A problem of StagingValueProblems as a message names it: "Batting.csv, line 12, AB: "abc" is
// not a number", or for a row cut short "Batting.csv, line 12 has 7 of the 22 fields ...".
QString stagingProblemText(const QString& place, const QString& column, const QString& value, const QString& why);

// The problem of a text file's row whose fields are not those its first line names: "has 7 of
// the 22 fields its file's first line names" (the missing ones read as empty), "has 23 fields,
// more than the 22 its file's first line names" (its values may stand in the wrong columns).
QString unevenRowProblem(int fields, int namedFields);
bool isLongRowProblem(const QString& why);
