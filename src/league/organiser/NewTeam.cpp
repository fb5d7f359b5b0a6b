// Adding a team.
#include "league/organiser/NewTeam.h"

#include "data/roster/Lineups.h"
#include "data/roster/TeamVsTeam.h"
#include "platform/db/Database.h"
#include "platform/ui/Palette.h"

namespace {

// Checks a proposed team's entries and creates the rows of an accepted one. validateNewTeam asks
// checkTeamID and then checkName for each name, and passes on the first refusal with the field it
// concerns; an empty optional means the entry is acceptable. AddTeam does not repeat these checks,
// so validation has to come first. Its writes, including those of the lineup and head-to-head
// helpers, share one transaction.
std::optional<NewTeamRefusal> checkTeamID(Database& db, const QString& teamId)
{
    const auto refuse = [](const char* message) { return NewTeamRefusal{message, NewTeamField::TeamID}; };
    if (teamId.isEmpty())
        return refuse("Please specify Team ID.");
    // The combined-statistics team, the free-agent pool and the free agents' marker.
    for (const char* reserved : {"998", "999", "f/a"})
        if (teamId == QLatin1String(reserved))
            return refuse("Invalid Team ID.");
    // The query selects the constant 1, so a null result can only mean that no row has this code.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM ZOLTTeams WHERE teamID = ? LIMIT 1"), {teamId}).isNull())
        return refuse("Team ID already used - please specify another.");
    return std::nullopt;
}

// The caller passes both messages because their wording differs between the short and the full
// name.
std::optional<NewTeamRefusal> checkName(
    const QString& name, NewTeamField field, const char* emptyMessage, const char* commaMessage)
{
    if (name.isEmpty())
        return NewTeamRefusal{emptyMessage, field};
    if (name.contains(QLatin1Char(',')))
        return NewTeamRefusal{commaMessage, field};
    return std::nullopt;
}

} // namespace

std::optional<NewTeamRefusal> validateNewTeam(Database& db, const NewTeamEntry& entry)
{
    if (auto refusal = checkTeamID(db, entry.teamID))
        return refusal;
    if (auto refusal = checkName(entry.shortName, NewTeamField::ShortName, "Please specify Team Short Name.",
            "Comma character cannot be used for team short name."))
        return refusal;
    // The last check's result is returned as it stands, so nullopt here means that all three
    // entries passed.
    return checkName(entry.fullName, NewTeamField::FullName, "Please specify Team Full Name.",
        "Comma character cannot be used for team name.");
}

qint32 AddTeam(Database& db, const NewTeamEntry& entry)
{
    Transaction transaction(db);
    // The condition 0 is true for no row, so the table opens empty and serves only for adding.
    auto teams = db.openTable(QStringLiteral("ZOLTTeams"), {.where = QStringLiteral("0")});
    teams.addNew();
    // Read while the new row is still being filled, because this index is what the caller gets
    // back.
    const qint32 teamIdx = teams.field(QStringLiteral("TeamIdx")).toLong();
    teams.setField(QStringLiteral("teamID"), entry.teamID);
    teams.setField(QStringLiteral("fullName"), entry.fullName);
    teams.setField(QStringLiteral("shortName"), entry.shortName);
    teams.setField(QStringLiteral("divIdx"), 1);
    teams.setField(QStringLiteral("lgIdx"), 1);
    teams.setField(QStringLiteral("RdForeClr"), qint64{Palette::White});
    teams.setField(QStringLiteral("HmBackClr"), qint64{Palette::White});
    teams.update();

    auto managers = db.openTable(QStringLiteral("ComputerManager"), {.where = QStringLiteral("0")});
    managers.addNew();
    managers.setField(QStringLiteral("teamID"), entry.teamID);
    managers.update();

    CreateTeamLineups(db, entry.teamID);
    // Has to follow the update of ZOLTTeams above, since the pairs include the new team.
    RebuildTeamVsTeam(db);
    transaction.commit();
    return teamIdx;
}
