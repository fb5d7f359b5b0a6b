// The two files a season archive carries with the season database: the ballparks its teams play
// in and the year effects its leagues use, which live in the common database.
#pragma once

#include <QString>

class Database;

inline constexpr char BallparkExportFileName[] = "ZOLT Ballpark Export.txt";
inline constexpr char YearEffectExportFileName[] = "ZOLT YearEffect Export.txt";
// The sources and licences of the data a season was built from, kept in its folder; its archives
// carry it along.
inline constexpr char DataSourcesFileName[] = "Data sources.txt";

// The text of the ballpark file: one record a team of the season, in teamID order. A team whose
// ParkID is 0 or names no park gives the record of no park (0, a blank stadium, year 0, the
// rest 0 or empty). The picture's name is given when the picture is in "Ballpark Images" of the
// data folder. Raises DbError when a table cannot be read.
QString WriteBallparkExport(Database& season, Database& common, const QString& dataPath);

// The text of the year-effect file: one record a league in lgIdx order, each beginning with the
// tag; empty when the season uses the defensive-era charts (DefChartEraID 1). A league whose
// EraID is 0 or names no era gives the record of no era (0, a blank name, year 0, the rest 0 or
// empty). Raises DbError when a table cannot be read.
QString WriteYearEffectExport(Database& season, Database& common);
