// The real 1985 season of the tests.
#include "support/Real1985Season.h"

#include "transfer/lahman/import/SeasonGenerators.h"

// Expects both data sets under `testData` and hands the road's outcome back as it is, so noticing
// a failed build is left to the caller.
SeasonRoadOutcome buildReal1985Season(Program& program, const QString& testData)
{
    SeasonRoadRequest request;
    request.lahmanFile = testData + QStringLiteral("/lahman-1985/Teams.csv");
    request.year = 1985;
    request.seasonName = QStringLiteral("1985 Season");
    request.gameLog = testData + QStringLiteral("/retrosheet-1985/GL1985.TXT");
    return buildSeasonFromLahman(program, request, *standardSeasonGenerators());
}
