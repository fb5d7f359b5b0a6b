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
    TestDataFolder folder;
    std::unique_ptr<Program> program;
    CheckedRunResult run;
    int scheduledGames = 0;

    Database& db();
    // The season as the export window reads it, with the report colours.
    ExportSeason exportSeason();
};

// The clubs' names, in team order; every one of them is the full name of a club.
const QStringList& reportsFixtureClubNames();
// Player names of the fixture that need escaping wherever they are written.
const QStringList& reportsFixturePlayerNames();

// Builds the season in a fresh data folder and plays `rounds` rounds of four games (each club
// plays once a round; seven rounds play every pairing once).
std::unique_ptr<ReportsFixtureSeason> playReportsFixtureSeason(int rounds, std::uint64_t seed);
