// Opening the season a management window works on.
#include "league/seasons/SeasonContext.h"

#include "data/LeagueRulesLoader.h"
#include "data/SeasonActivation.h"
#include "data/SeasonDatabaseUpgrade.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/db/DbError.h"
#include "program/Program.h"

#include <QFileInfo>

namespace {

SeasonContextOpening failure(const char* text)
{
    // A null context marks the failure and the text says why; both success returns carry a context
    // and an empty text.
    return {nullptr, QString::fromLatin1(text)};
}

// The name as SeasonsDB holds it; the name as given when it is not listed.
QString storedSeasonName(Program& program, const QString& seasonName)
{
    if (!program.CommonDb)
        return seasonName;
    // The match ignores case, so "spring" finds a row "Spring" and takes its spelling; of several
    // matches the lowest LeagueID wins.
    const Value stored = program.CommonDb->scalar(
        QStringLiteral("SELECT LeagueName FROM SeasonsDB WHERE LeagueName = ? COLLATE NOCASE ORDER BY LeagueID"),
        {seasonName});
    return stored.isNullOrEmpty() ? seasonName : stored.toText();
}

// The steps of activation that bring a season up to date and load its rules.
void upgradeAndLoad(Database& db, LeagueRules& rules)
{
    rules.TourneyMode = UpgradeSeasonDatabase(db);
    // The field count found here is handed to the rules loader, so this upgrade has to come before
    // the load.
    const int fieldCountFound = UpgradeLeagueRulesTable(db);
    LoadLeagueRules(db, fieldCountFound, rules);
    LoadPitcherRestRows(db, rules);
    // Tested after both loads; a nonzero mode runs the season upgrade a second time, and that
    // run's result is dropped.
    if (rules.TourneyMode != 0)
        UpgradeSeasonDatabase(db);
}

} // namespace

// Borrows the active season's open connection when the names match, otherwise opens, upgrades and
// loads the season on a connection the context owns. DbErrors raised along the way become a
// failure text.
SeasonContextOpening openSeasonContext(Program& program, const QString& seasonName)
{
    if (seasonName.isEmpty())
        return failure("Please choose a Season.");
    if (!isUsableSeasonName(seasonName))
        return failure("Season database file not found.");

    std::unique_ptr<SeasonContext> context(new SeasonContext);
    const SeasonState& active = program.season;
    if (active.SeasonDb && active.SeasonDb->isOpen() && sameSeasonName(seasonName, active.ActiveSeasonName)) {
        // owned_ stays empty here, so db_ is good only while the program keeps this connection. No
        // upgrade or load runs on this path.
        context->db_ = active.SeasonDb.get();
        context->name_ = active.ActiveSeasonName;
        // A copy: later changes to the program's rules do not reach this context.
        context->rules_ = program.rules;
        context->BBRefTablesExist = active.BBRefTablesExist;
        context->folder_ = seasonFolderPath(program.app.DataPath, context->name_);
        return {std::move(context), {}};
    }

    try {
        context->name_ = storedSeasonName(program, seasonName);
    } catch (const DbError&) {
        return failure("There was an error opening the season database.");
    }
    // The path is built from the stored spelling, not the caller's, so both paths name the folder
    // alike.
    const QString path = seasonDatabasePath(program.app.DataPath, context->name_);
    if (!QFileInfo(path).isFile())
        return failure("Season database file not found.");
    try {
        context->owned_ = Database::open(path);
        context->db_ = context->owned_.get();
        // Asked before the upgrade, so it tells what the file held when opened.
        context->BBRefTablesExist = context->db_->tableExists(QStringLiteral("BaseballReferenceBatting"));
        upgradeAndLoad(*context->db_, context->rules_);
    } catch (const DbError&) {
        return failure("There was an error opening the season database.");
    }
    context->folder_ = seasonFolderPath(program.app.DataPath, context->name_);
    return {std::move(context), {}};
}
