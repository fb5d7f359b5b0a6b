// Season activation from the seasons window.
#include "league/seasons/SeasonActivate.h"

#include "program/Program.h"

namespace {

void markActive(Database& common, const Value& leagueId)
{
    Transaction transaction(common);
    common.execute(QStringLiteral("UPDATE SeasonsDB SET Active = 0 WHERE Active <> 0"));
    common.execute(QStringLiteral("UPDATE SeasonsDB SET Active = 1 WHERE LeagueID = ?"), {leagueId});
    transaction.commit();
}

bool failedToOpen(ActivationOutcome outcome)
{
    return outcome == ActivationOutcome::DatabaseMissing || outcome == ActivationOutcome::OpenFailed
        || outcome == ActivationOutcome::LoadFailed;
}

} // namespace

ActivationOutcome ActivateSeason(Program& program, qint32 leagueId)
{
    Database& common = *program.CommonDb;
    const Value before = program.season.SeasonDbOpen
        ? common.scalar(QStringLiteral("SELECT LeagueID FROM SeasonsDB WHERE Active <> 0 ORDER BY LeagueID"))
        : Value();
    markActive(common, leagueId);
    program.season.SeasonDb.reset();
    program.season.SeasonDbOpen = false;
    const ActivationOutcome outcome = CheckActiveSeason(program);
    if (!failedToOpen(outcome) || before.isNull() || before.toInt64() == leagueId)
        return outcome;
    // The chosen season has been told as one that cannot be opened; the season that was open
    // before stays the active one rather than leaving none.
    markActive(common, before);
    CheckActiveSeason(program);
    return outcome;
}
