// What the batter and pitcher runs share: the eras, the selection of player rows, and the loop
// that generates each row, names the players it cannot chart and stops on a database error.
#pragma once

#include "charts/generation/ChartRun.h"

class GenerationThrows;
class Recordset;
struct EraRatesRecord;

struct ChartRunKind {
    const char* playerTable; // ZOLTBatters or ZOLTPitchers
    const char* noLeaguesText; // the first part of the no-leagues warning
    const char* title; // the warning's title
};

enum class PlayerOutcome { Generated, NoStatistics };

// Generates one player: the current row of `row` (opened for editing), against `era`. Adds the
// player's notes (without his name) to `notes`. Raises UncomputableStatistics when his numbers
// cannot give a chart, DbError on a database failure; either leaves his row as it was.
using GeneratePlayer = std::function<PlayerOutcome(
    Recordset& row, const EraRatesRecord& era, GenerationThrows& throws, QStringList& notes)>;

ChartRunResult runChartGeneration(Database& season, Database& common, const ChartRunInputs& inputs,
    const ChartRunSeams& seams, const ChartRunKind& kind, const GeneratePlayer& generatePlayer);
