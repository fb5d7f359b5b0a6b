// The season's team list and the look-up of a team by its index or its code.
#include "data/roster/TeamList.h"

#include "platform/db/Database.h"
#include "state/roster/FieldReads.h"
#include "state/roster/RosterState.h"

#include <QHash>

#include <algorithm>

namespace {

void overlayTournamentTeams(Database& db, std::vector<TeamListEntry>& teams)
{
    // Maps each TeamIdx to its place in the vector, so the tournament rows need one pass. The
    // places stay valid because entries are changed here but not added or removed.
    QHash<qint32, size_t> indexOf;
    for (size_t i = 0; i < teams.size(); ++i)
        indexOf.insert(teams[i].TeamIdx, i);
    // Remembers the teams already overlaid: of two rows with TeamIdx 7, the one with the lower
    // _rowid_ counts and the second is skipped.
    QHash<qint32, bool> taken;
    auto rs = db.openRecordset(QStringLiteral("SELECT teamID, TeamIdx, W, L FROM TourneyTeams ORDER BY _rowid_"));
    for (; !rs.eof(); rs.moveNext()) {
        const qint32 teamIdx = rs["TeamIdx"].toLong();
        const auto found = indexOf.constFind(teamIdx);
        if (found == indexOf.constEnd() || taken.contains(teamIdx))
            continue;
        taken.insert(teamIdx, true);
        TeamListEntry& team = teams[*found];
        // The code itself is replaced, so from here on findTeamByID finds this team by its
        // tournament code.
        team.teamID = rs["teamID"].toRequiredText();
        team.W = rs["W"].toInteger();
        team.L = rs["L"].toInteger();
        team.InTourney = true;
    }
}

// A null team empties the selection. The texts tell the cases apart: a team without wins shows
// "0", no team shows an empty string.
void select(RosterState& roster, const TeamListEntry* team)
{
    roster.SelTeamName = team ? team->fullName : QString();
    roster.SelTeamID = team ? team->teamID : QString();
    roster.SelTeamW = team ? QString::number(team->W) : QString();
    roster.SelTeamL = team ? QString::number(team->L) : QString();
    roster.SelTeamShortName = team ? team->shortName : QString();
    roster.SelTeamLgIdx = team ? team->lgIdx : 0;
}

} // namespace

std::vector<TeamListEntry> readAllTeams(Database& db, qint16 tourneyMode)
{
    std::vector<TeamListEntry> teams;
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM ZOLTTeams ORDER BY TeamIdx"));
    teams.reserve(size_t(rs.recordCount()));
    for (; !rs.eof(); rs.moveNext()) {
        TeamListEntry team;
        team.fullName = trimmedRight(rs["fullName"].toRequiredText());
        team.shortName = trimmedRight(rs["shortName"].toRequiredText());
        // Kept untrimmed, unlike the names, and findTeamByID compares it exactly as stored.
        team.teamID = rs["teamID"].toRequiredText();
        const Value& year = rs["yearID"];
        // A Null year is replaced by the team's 1-based place in the list: with two teams already
        // read, the third gets 2 + 1 = 3.
        team.yearID = year.isNull() ? qint16(teams.size() + 1) : year.toInteger();
        team.TeamIdx = rs["TeamIdx"].toLong();
        team.W = rs["W"].toInteger();
        team.L = rs["L"].toInteger();
        team.lgIdx = rs["lgIdx"].toLong();
        teams.push_back(team);
    }
    // Runs after the whole list is read, since the overlay looks teams up by their final places.
    // With no teams, TourneyTeams is not opened.
    if (tourneyMode != 0 && !teams.empty())
        overlayTournamentTeams(db, teams);
    return teams;
}

void rereadTeamRecords(Database& db, std::vector<TeamListEntry>& teams, std::initializer_list<qint32> teamIdx)
{
    for (const qint32 idx : teamIdx) {
        const auto listed = std::find_if(
            teams.begin(), teams.end(), [idx](const TeamListEntry& team) { return team.TeamIdx == idx; });
        if (listed == teams.end())
            continue;
        auto rs = db.openRecordset(QStringLiteral("SELECT W, L FROM ZOLTTeams WHERE TeamIdx = ?"), {idx});
        // A team whose row is gone keeps the wins and losses it had.
        if (rs.eof())
            continue;
        listed->W = rs["W"].toInteger();
        listed->L = rs["L"].toInteger();
    }
}

const TeamListEntry* findTeamByIndex(const std::vector<TeamListEntry>& teams, qint32 teamIdx)
{
    // The pointer returned leads into the vector, so it must not be kept across a reload of the
    // list.
    for (const auto& team : teams)
        if (team.TeamIdx == teamIdx)
            return &team;
    return nullptr;
}

const TeamListEntry* findTeamByID(const std::vector<TeamListEntry>& teams, const QString& teamId)
{
    for (const auto& team : teams)
        if (team.teamID == teamId)
            return &team;
    return nullptr;
}

bool SelectTeamByIndex(RosterState& roster, qint32 teamIdx)
{
    // Set even when the search fails, so CurrentTeamIdx can hold an index that no listed team has;
    // CurrentTeamID is not changed.
    roster.CurrentTeamIdx = teamIdx;
    // 0 stands for no team and is not searched for, whatever the list holds.
    const TeamListEntry* team = teamIdx == 0 ? nullptr : findTeamByIndex(roster.TeamList, teamIdx);
    select(roster, team);
    return team != nullptr;
}

bool SelectTeamByID(RosterState& roster, const QString& teamId)
{
    roster.CurrentTeamID = teamId;
    const TeamListEntry* team = findTeamByID(roster.TeamList, teamId);
    // On a miss the index drops to 0 while CurrentTeamID keeps the code asked for.
    roster.CurrentTeamIdx = team ? team->TeamIdx : 0;
    select(roster, team);
    return team != nullptr;
}
