// Creating a season: its folder and a copy of the template database.
#pragma once

#include "league/seasons/SeasonResult.h"

#include <QString>

#include <functional>

struct Program;

// The template every season starts as, "ZOLT Base.mdb" in DATA08.
QString templateDatabasePath(const QString& dataPath);

// What keeps the template from becoming a season, named with the file: missing, damaged (pages
// lost, no database) or without one of a season's tables. Empty when it can be copied. The
// template is only read.
QString templateDatabaseProblem(const QString& dataPath);

// The template made again, as the first start makes it, when it is missing; then what keeps it
// from becoming a season, as templateDatabaseProblem tells it. A damaged template is kept.
QString readyTemplateDatabase(const QString& dataPath);

// Makes the season's folder when it is missing and copies the template over the season's
// database, unless the template has a problem (a missing one is made again first). The copy is
// written whole or not at all; the folder, when just made, stays.
SeasonResult CopyTemplateDatabase(const QString& dataPath, const QString& seasonName);

// CopyTemplateDatabase, then `list` adds the season's SeasonsDB row. A database under the name is
// kept aside (DatabaseSetAside) until the row is written, so nothing is listed and the replaced
// database stands whole when the copy fails. A row the common database refuses (`list` raising
// DbError) is the failure, in the database's words, and takes away what the copy put under the
// name: the folder when it made it, else the new database, the replaced one put back.
SeasonResult createListedSeason(const QString& dataPath, const QString& seasonName, const std::function<void()>& list);

// A new season as the seasons window makes it: the template copied and a new inactive
// SeasonsDB row, as createListedSeason makes them.
SeasonResult createSeason(Program& program, const QString& seasonName);
