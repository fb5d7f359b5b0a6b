// Where a staging row came from, as messages name it, and the values the copy could not read.
#pragma once

#include <QString>

class Database;

// "Batting.csv, line 12" for a CSV source, "table Batting, row 12" for the others.
QString stagingRowPlace(Database& staging, const QString& table, qint64 line);
