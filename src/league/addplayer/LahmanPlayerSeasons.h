// A Lahman player's seasons: his batting (and, for a pitcher, pitching) lines with the defaults
// for empty counts, the fielding lines of each year and stint, and the season list's texts.
#pragma once

#include "league/addplayer/PlayerSeasons.h"

#include <QString>
#include <QStringList>

class Database;

// Reads the player's Batting, Pitching, Fielding, FieldingOF (FieldingOFSplit when that has no
// row) rows from the staging database; the ID is only ever a bound parameter. A player is a
// pitcher when he has pitching rows at least half as many as his batting rows. Raises DbError.
PlayerSeasons LoadLahmanPlayerSeasons(Database& staging, const QString& playerID);

// The season list's items, one per listed line, with the team's name of that year (its teamID
// when Teams has no row).
QStringList lahmanSeasonListItems(Database& staging, const PlayerSeasons& seasons);
