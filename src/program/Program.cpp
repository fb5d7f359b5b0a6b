// One running copy of the program.
#include "program/Program.h"

#include "platform/db/DbError.h"

Program::Program(Services services)
    : services(std::move(services))
{
}

Program::~Program() = default;

Database& seasonDatabase(Program& program)
{
    // A season database that exists but has been closed counts as none, so a caller gets an open
    // database or a DbError.
    if (!program.season.SeasonDb || !program.season.SeasonDb->isOpen())
        throw DbError(DbErrorCode::General, QStringLiteral("No season database is open."));
    return *program.season.SeasonDb;
}
