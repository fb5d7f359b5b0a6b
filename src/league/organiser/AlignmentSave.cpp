// Saving the league organiser's names and alignment.
#include "league/organiser/AlignmentSave.h"

#include "platform/db/Database.h"

namespace {

using FieldValues = std::vector<std::pair<QString, Value>>;

// One name row of Leagues or Divisions by the rule of its number's rows and its name box.
struct NameRowWrite {
    QString table;
    QString numberField;
    int number;
    QString name;
    FieldValues values; // the fields written
    FieldValues newRowValues = {}; // further fields of a row added
};

void writeNameRow(Database& db, const NameRowWrite& row)
{
    const Params key{row.number};
    const qint64 rows
        = db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(row.table, row.numberField), key)
              .toInt64();
    if (rows > 1)
        return;
    auto rs = db.openTable(row.table, {.where = row.numberField + QStringLiteral(" = ?"), .params = key});
    if (rows == 1 && row.name.isEmpty()) {
        rs.deleteRow();
        return;
    }
    if (row.name.isEmpty())
        return;
    if (rows == 1) {
        rs.edit();
    } else {
        rs.addNew();
        rs.setField(row.numberField, row.number);
        for (const auto& [field, value] : row.newRowValues)
            rs.setField(field, value);
    }
    for (const auto& [field, value] : row.values)
        rs.setField(field, value);
    rs.update();
}

void SaveLeagues(Database& db, const LeagueNames& names)
{
    for (int lgIdx = 1; lgIdx <= MaxLeagues; ++lgIdx) {
        const QString& name = names.lgName[lgIdx - 1];
        writeNameRow(
            db, {"Leagues", "lgIdx", lgIdx, name, {{"lgName", name}, {"shortName", names.shortName[lgIdx - 1]}}});
    }
}

void SaveDivisions(Database& db, const LeagueNames& names)
{
    for (int divIdx = 1; divIdx <= MaxDivisions; ++divIdx) {
        const QString& name = names.divName[divIdx - 1];
        // An existing row keeps its league; a new one takes the league of its number.
        writeNameRow(
            db, {"Divisions", "divIdx", divIdx, name, {{"divName", name}}, {{"lgIdx", leagueOfDivision(divIdx)}}});
    }
}

// The first listed team without a ZOLTTeams row, 0 when every one has its row.
qint32 firstMissingTeam(Database& db, const DivisionLists& lists)
{
    for (const auto& list : lists)
        for (const AlignedTeam& team : list)
            if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM ZOLTTeams WHERE TeamIdx = ?"), {team.TeamIdx}).toInt64()
                != 1)
                return team.TeamIdx;
    return 0;
}

// Returns the code of the last team written.
QString SaveTeamAlignment(Database& db, const DivisionLists& lists)
{
    QString teamId;
    for (int divIdx = 1; divIdx <= MaxDivisions; ++divIdx) {
        const int lgIdx = leagueOfDivision(divIdx);
        for (const AlignedTeam& team : lists[divIdx - 1]) {
            db.execute(QStringLiteral("UPDATE ZOLTTeams SET divIdx = ?, lgIdx = ? WHERE TeamIdx = ?"),
                {divIdx, lgIdx, team.TeamIdx});
            teamId
                = db.scalar(QStringLiteral("SELECT teamID FROM ZOLTTeams WHERE TeamIdx = ?"), {team.TeamIdx}).toText();
            // UpdatePlayersLeague: every player row of the code, whatever else it holds.
            db.execute(QStringLiteral("UPDATE ZOLTBatters SET lgIdx = ? WHERE teamID = ?"), {lgIdx, teamId});
            db.execute(QStringLiteral("UPDATE ZOLTPitchers SET lgIdx = ? WHERE teamID = ?"), {lgIdx, teamId});
        }
    }
    return teamId;
}

} // namespace

AlignmentSaveResult SaveLeagueChanges(
    Database& db, const LeagueNames& names, const DivisionLists& lists, bool writeAlignment)
{
    AlignmentSaveResult result;
    Transaction transaction(db);
    if (writeAlignment) {
        result.missingTeamIdx = firstMissingTeam(db, lists);
        if (result.missingTeamIdx != 0)
            return result;
    }
    SaveLeagues(db, names);
    SaveDivisions(db, names);
    if (writeAlignment)
        result.lastTeamID = SaveTeamAlignment(db, lists);
    result.LeagueRowCount = int(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Leagues")).toInt64());
    transaction.commit();
    result.saved = true;
    result.unnamedTeams = writeAlignment && teamsInUnnamedDivisionOrLeague(names, lists);
    return result;
}

bool teamsInUnnamedDivisionOrLeague(const LeagueNames& names, const DivisionLists& lists)
{
    for (int divIdx = 1; divIdx <= MaxDivisions; ++divIdx) {
        const bool unnamed
            = names.divName[divIdx - 1].isEmpty() || names.lgName[leagueOfDivision(divIdx) - 1].isEmpty();
        if (unnamed && !lists[divIdx - 1].empty())
            return true;
    }
    return false;
}
