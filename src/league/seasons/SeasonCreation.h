// Creating a season: its folder and a copy of the template database.
#pragma once

#include "league/seasons/SeasonResult.h"

#include <QString>

struct Program;

// The template every season starts as, "ZOLT Base.mdb" in DATA08.
QString templateDatabasePath(const QString& dataPath);

// Makes the season's folder when it is missing and copies the template over the season's
// database. The copy is written whole or not at all; the folder, when just made, stays.
SeasonResult CopyTemplateDatabase(const QString& dataPath, const QString& seasonName);

// A new season as the seasons window makes it: the template copied and a new inactive
// SeasonsDB row. Nothing is added when the copy fails. Raises DbError when the row cannot be
// written.
SeasonResult createSeason(Program& program, const QString& seasonName);
