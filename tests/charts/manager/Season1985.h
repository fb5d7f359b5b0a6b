// The 1985 season as the Lahman import builds it from the shipped files, for the computer
// manager's tests, and a stand-in for the rating and chart generators.
#pragma once

#include "support/TestDataFolder.h"
#include "transfer/lahman/LahmanSource.h"
#include "transfer/lahman/import/LahmanImport.h"

#include <QStringList>

#include <memory>

// Every 1985 club imported with the import's default filters into a season build (not
// finished: the generators have not run, so players have no ratings, positions or chances).
class Imported1985 {
public:
    Imported1985();
    bool ok() const { return outcome.ok(); }
    const QString& error() const { return outcome.error; }
    Database& season() { return outcome.build->db(); }

private:
    TestDataFolder folder;
    std::unique_ptr<Program> program;
    std::unique_ptr<LahmanSource> source;
    LahmanImportOutcome outcome;
};

// Stands in for the split, rating and chart generators until they exist: splits each
// LahmanBatting line 28% against left-handers; gives every batter chart chances per plate
// appearance of his real line, a running rating from his steals, "A" bunting from six sacrifices,
// and up to eight fielding positions, most games first, rated by games; gives every pitcher
// chances per batter faced. Simple estimates, not the generators' values.
void estimateChartsFromRealLines(Database& season);

// The season's team codes in ascending order.
QStringList seasonTeamIds(Database& season);
