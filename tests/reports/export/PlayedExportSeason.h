// The real 1985 season with its first games played and their result files written, built once
// for the export and web site tests, and the export's view of it.
#pragma once

#include "reports/export/ExportSeason.h"

struct Program;

// The season's program (its data folder lives as long as the test program).
Program& playedExportProgram();

// The season as the export reads it, from the season's tables.
ExportSeason playedExportSeason(Source source = Source::Season);
