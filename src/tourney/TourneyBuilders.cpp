// The tournament's table builders.
#include "tourney/TourneyBuilders.h"

#include "data/TourneyTables.h"
#include "data/schema/SeasonSchema.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "tourney/KnownFields.h"

#include <QSet>

#include <utility>
#include <vector>

namespace {

using Copied = std::vector<std::pair<QString, QString>>;
using Set = std::vector<std::pair<QString, Value>>;

// An empty season InjuryDate stands for no injury, which the tournament's rows write " ".
const QString InjuryDateCopy = QStringLiteral("CASE WHEN IFNULL(InjuryDate, '') = '' THEN ' ' ELSE InjuryDate END");

void prepareTables(Database& db)
{
    createMissingTourneyTables(db);
    appendMissingTourneyFields(db);
}

// The teamID of each slot's team, in slot order. Raises DbError for a team that no ZOLTTeams row
// holds or that stands in two slots, whose players would have two rows of one team.
std::vector<QString> slotTeamIds(Database& db, const Pairings& pairings)
{
    std::vector<QString> teamIds;
    QSet<std::int32_t> placed;
    for (const std::int32_t teamIdx : pairings.TeamIdx) {
        if (placed.contains(teamIdx))
            throw DbError(DbErrorCode::Constraint, QStringLiteral("Team %1 is placed in two pairings.").arg(teamIdx));
        placed.insert(teamIdx);
        const Value teamId = db.scalar(QStringLiteral("SELECT teamID FROM ZOLTTeams WHERE TeamIdx = ?"), {teamIdx});
        if (teamId.isNull())
            throw DbError(
                DbErrorCode::NoCurrentRecord, QStringLiteral("Team %1 is not a team of this season.").arg(teamIdx));
        teamIds.push_back(teamId.toText());
    }
    return teamIds;
}

// The starting value of every field that a copy does not write: the schema's default (0, false),
// none for the fields the schema leaves without one.
Set startingValues(const TableSchema& schema, const Copied& copied)
{
    QSet<QString> copiedNames;
    for (const auto& [field, expression] : copied)
        copiedNames.insert(field.toLower());
    Set values;
    for (const FieldDef& field : schema.def.fields)
        if (!field.defaultValue.isNull() && !copiedNames.contains(field.name.toLower()))
            values.emplace_back(field.name, field.defaultValue);
    return values;
}

// Replaces the rows of a player table by the season rows of each slot's team.
void copyPlayers(
    Database& db, const Pairings& pairings, const TableSchema& schema, const QString& seasonTable, const Copied& copied)
{
    Transaction transaction(db);
    prepareTables(db);
    const std::vector<QString> teamIds = slotTeamIds(db, pairings);
    const TableDef stored = db.tableDef(schema.def.name);
    const Set starting = startingValues(schema, copied);
    db.execute(QStringLiteral("DELETE FROM %1").arg(quoteIdentifier(stored.name)));
    const QString source = QStringLiteral("FROM %1 WHERE teamID = ? ORDER BY playerID").arg(seasonTable);
    for (const QString& teamId : teamIds)
        copyKnownFields(db, stored, copied, starting, source, {teamId});
    transaction.commit();
}

Copied copiedPlayerFields(std::initializer_list<const char*> more)
{
    Copied copied;
    for (const char* name : {"playerID", "teamID", "ActualTeamID", "playerName", "lgIdx", "InjuryNbrDate",
             "InjuredDays", "InjuredDaysRemaining"})
        copied.emplace_back(QLatin1String(name), QLatin1String(name));
    for (const char* name : more)
        copied.emplace_back(QLatin1String(name), QLatin1String(name));
    copied.emplace_back(QStringLiteral("InjuryDate"), InjuryDateCopy);
    return copied;
}

} // namespace

void CreateTourneyTeams(Database& db, const Pairings& pairings)
{
    Transaction transaction(db);
    prepareTables(db);
    slotTeamIds(db, pairings); // refuses the bracket before anything is written
    const TableSchema schema = tourneyTeamsTable();
    const TableDef stored = db.tableDef(schema.def.name);
    Copied copied;
    for (const char* name : {"teamID", "TeamIdx", "lgIdx", "fullName", "shortName"})
        copied.emplace_back(QLatin1String(name), QLatin1String(name));
    const Set starting = startingValues(schema, copied);
    db.execute(QStringLiteral("DELETE FROM TourneyTeams"));
    for (const std::int32_t teamIdx : pairings.TeamIdx)
        copyKnownFields(db, stored, copied, starting, QStringLiteral("FROM ZOLTTeams WHERE TeamIdx = ?"), {teamIdx});
    transaction.commit();
}

void CreateTourneyBatters(Database& db, const Pairings& pairings)
{
    copyPlayers(db, pairings, tourneyBattersTable(), QStringLiteral("ZOLTBatters"), copiedPlayerFields({}));
}

void CreateTourneyPitchers(Database& db, const Pairings& pairings)
{
    copyPlayers(db, pairings, tourneyPitchersTable(), QStringLiteral("ZOLTPitchers"),
        copiedPlayerFields({"PitcherRestDays", "PitchedOnDay"}));
}

void CreateTourneyFieldingStats(Database& db)
{
    createMissingTourneyTables(db);
}
