// The seasons of SeasonsDB as the seasons window lists them.
#pragma once

#include <QString>

#include <vector>

class Database;

struct SeasonListEntry {
    qint32 LeagueID = 0;
    QString LeagueName;
};

// Every SeasonsDB row, in alphabetical order of the names (without regard to case). Raises
// DbError when the table cannot be read.
std::vector<SeasonListEntry> LoadSeasonList(Database& common);
