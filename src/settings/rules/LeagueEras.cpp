// The leagues' eras.
#include "settings/rules/LeagueEras.h"

#include "platform/db/Database.h"

namespace {

// Lists the eras a league can be given and reads, clears and stores each league's choice.
// eraKindOf gives the kind from the rules, eraChoices reads that kind's list from the common
// database, and preselectedChoice finds a league's stored key in it. The stored keys live in the
// season database, where both writers work inside a transaction.
constexpr qint32 DefensiveErasInUse = 1;
constexpr int LastListedYear = 9000;

} // namespace

EraKind eraKindOf(const LeagueRules& rules)
{
    // UseYearEffects is not looked at, so rules with both kinds off still give YearEffects.
    return rules.DefChartEraID == DefensiveErasInUse ? EraKind::DefensiveEras : EraKind::YearEffects;
}

std::vector<EraChoice> eraChoices(Database& common, EraKind kind)
{
    std::vector<EraChoice> choices;
    // Without this test the query below would fail on a common database that lacks the table.
    if (kind == EraKind::DefensiveEras && !common.tableExists(QStringLiteral("DefensiveEras")))
        return choices;
    auto rs = kind == EraKind::DefensiveEras
        ? common.openRecordset(QStringLiteral("SELECT EraID, EraName FROM DefensiveEras ORDER BY rowid"))
        : common.openRecordset(
            QStringLiteral("SELECT EraId, EraName FROM ZOLTYears WHERE yearID <= ? ORDER BY yearID, EraName"),
            {LastListedYear});
    for (; !rs.eof(); rs.moveNext())
        choices.push_back({rs.field(1).toText(), qint32(rs.field(0).orIfNull(0).toLong())});
    return choices;
}

int preselectedChoice(const std::vector<EraChoice>& choices, qint32 eraId)
{
    // Searching from the end makes the last of several equal keys win: for keys 4, 7, 4 and eraId
    // 4 the result is 2.
    for (int i = int(choices.size()) - 1; i >= 0; --i)
        if (choices[size_t(i)].id == eraId)
            return i;
    return -1;
}

std::vector<LeagueEraRow> leagueEraRows(Database& season)
{
    std::vector<LeagueEraRow> rows;
    auto rs = season.openRecordset(
        QStringLiteral("SELECT lgIdx, lgName, EraID FROM Leagues WHERE lgIdx BETWEEN 1 AND 3 ORDER BY rowid"));
    for (; !rs.eof(); rs.moveNext())
        rows.push_back(
            {int(rs.field(0).toLong()), rs.field(1).toText().trimmed(), qint32(rs.field(2).orIfNull(0).toLong())});
    return rows;
}

void ClearLeagueEras(Database& season)
{
    Transaction transaction(season);
    season.execute(QStringLiteral("UPDATE Leagues SET EraID = 0 WHERE lgIdx BETWEEN 1 AND 3"));
    transaction.commit();
}

void SaveLeagueChoices(Database& season, const std::array<qint32, EraLeagueCount>& chosen)
{
    Transaction transaction(season);
    // League numbers start at 1 and the array at 0, so league 3 takes chosen[2]; a number without
    // a row updates nothing.
    for (int lgIdx = 1; lgIdx <= EraLeagueCount; ++lgIdx)
        season.execute(
            QStringLiteral("UPDATE Leagues SET EraID = ? WHERE lgIdx = ?"), {chosen[size_t(lgIdx - 1)], lgIdx});
    transaction.commit();
}
