// Season activation from the seasons window.
#include "league/seasons/SeasonActivate.h"

#include "program/Program.h"

ActivationOutcome ActivateSeason(Program& program, qint32 leagueId)
{
    Database& common = *program.CommonDb;
    {
        Transaction transaction(common);
        common.execute(QStringLiteral("UPDATE SeasonsDB SET Active = 0 WHERE Active <> 0"));
        common.execute(QStringLiteral("UPDATE SeasonsDB SET Active = 1 WHERE LeagueID = ?"), {leagueId});
        transaction.commit();
    }
    program.season.SeasonDb.reset();
    program.season.SeasonDbOpen = false;
    return CheckActiveSeason(program);
}
