// The report of a field or a table that a query reads and the file lacks (a file edited by hand, a
// column or a table dropped from it), of a field that holds no value (Null) where the program
// needs one, and of a Yes/No field that holds a word.
#pragma once

#include <QString>
#include <QStringView>

// "The database file F has no field T.N: restore it from a backup", with the field's table when it
// is known; without a file (a database in memory) the engine's own words.
QString missingFieldMessage(const QString& file, const QString& table, QStringView field);

// "Invalid use of Null: field T.N of the database file F holds no value: restore it from a
// backup"; without a file the engine's own words.
QString nullFieldMessage(const QString& file, const QString& table, QStringView field);

// A word a field holds as its report shows it: in double quotes, its first 40 characters and
// "..." when it is longer (a damaged file's page of text would fill the screen).
QString quotedWord(const QString& word);

// "field T.N of the database file F", as the reports of a field's value name it.
QString fieldPlaceText(const QString& file, const QString& table, QStringView field);

// "Type mismatch: field T.N of the database file F holds "W" where Yes or No belongs: restore it
// from a backup"; empty without a file.
QString notAFlagMessage(const QString& file, const QString& table, QStringView field, const QString& word);

// "The database file F has no table T: restore it from a backup"; empty without a file.
QString missingTableMessage(const QString& file, QStringView table);
