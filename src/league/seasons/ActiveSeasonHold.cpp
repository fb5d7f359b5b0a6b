// Closing and reopening the active season around work on its files.
#include "league/seasons/ActiveSeasonHold.h"

#include "data/SeasonActivation.h"
#include "league/seasons/SeasonPaths.h"
#include "program/Program.h"

// Closes the season database on construction when the names match, with holding_ remembering that
// a reopen is owed.
ActiveSeasonHold::ActiveSeasonHold(Program& program, const QString& seasonName)
    : program_(program)
{
    if (program.season.ActiveSeasonName.isEmpty() || !sameSeasonName(seasonName, program.season.ActiveSeasonName))
        return;
    holding_ = true;
    program.season.SeasonDb.reset();
    program.season.SeasonDbOpen = false;
}

ActiveSeasonHold::~ActiveSeasonHold()
{
    reopen();
}

void ActiveSeasonHold::reopen()
{
    if (!holding_)
        return;
    // Cleared before the call, so the destructor does not open the season again after an explicit
    // reopen().
    holding_ = false;
    CheckActiveSeason(program_);
}
