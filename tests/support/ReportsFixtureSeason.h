// A small season played for the reports' checks: eight clubs in two leagues of two divisions each,
// a round robin played through the season runner with every play checked and each game's result
// files written, and names that must be escaped: clubs and players named with "&", "<", an
// apostrophe and accented letters (some beyond Latin-1).
#pragma once

#include "support/CheckedSeasonRun.h"
#include "support/TestDataFolder.h"

#include "reports/export/ExportSeason.h"

#include <QString>
#include <QStringList>

#include <memory>

struct ReportsFixtureSeason {
    TestDataFolder folder; // the season's, or a scratch folder for an opened season
    std::unique_ptr<Program> program;
    CheckedRunResult run; // an opened season's: its played games as posted
    int scheduledGames = 0; // an opened season's: its played games
    QStringList names; // the names of the clubs and those of the players that need escaping

    Database& db();
    // The season as the export window reads it, with the report colours.
    ExportSeason exportSeason();
};

// Builds the season in a fresh data folder and plays `rounds` rounds of four games (each club
// plays once a round; seven rounds play every pairing once).
std::unique_ptr<ReportsFixtureSeason> playReportsFixtureSeason(int rounds, std::uint64_t seed);

// A season played beforehand, opened as the program opens it (the whole 1985 season played by
// tarquel-quickplay, say); nothing when the data folder has no such season. Its names are its
// clubs' names.
std::unique_ptr<ReportsFixtureSeason> openReportsSeason(const QString& dataFolder, const QString& seasonName);
