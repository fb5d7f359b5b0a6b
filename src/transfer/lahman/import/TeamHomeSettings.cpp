// The home settings of a season's teams.
#include "transfer/lahman/import/TeamHomeSettings.h"

#include "league/team/TeamSettings.h"
#include "platform/db/Database.h"
#include "settings/rules/LeagueRulesStore.h"

#include <stdexcept>

// Gives each team row of a season its park and designated-hitter flag, then stores one rule for
// the whole league. The park is looked up in the common database first; after that a single
// transaction on the season walks ZOLTTeams, works out each team's rule from its year and league,
// and folds the years into the league-wide flag.
std::optional<qint32> neutralParkId(Database& common)
{
    const Value id = common.scalar(
        QStringLiteral("SELECT parkID FROM ZOLTBallparks WHERE Stadium = ? ORDER BY parkID"), {"Neutral Park"});
    if (id.isNull())
        return std::nullopt;
    return qint32(id.toLong());
}

DesignatedHitterYear designatedHitterRules(int year)
{
    DesignatedHitterYear rules;
    // 2021 is false here, so in that year only the American League flag below can apply.
    rules.leagueDH = year == 2020 || year >= 2022;
    rules.americanLeagueHomeDH = year >= 1973;
    return rules;
}

namespace {

// Only selected entries count, and the first one with the team's season ID decides.
QString realLeagueOf(const LahmanTeamList& teams, const QString& teamId, const QString& rowLeague)
{
    for (const auto& entry : teams)
        if (entry.Selected && entry.SeasonTeamID.compare(teamId, Qt::CaseInsensitive) == 0)
            return entry.lgID;
    return rowLeague;
}

} // namespace

bool saveRealHomeSettings(Database& season, Database& common, const LahmanTeamList& teams)
{
    // Looked up before the transaction opens, so a missing park returns with the season untouched.
    const std::optional<qint32> park = neutralParkId(common);
    if (!park)
        return false;
    Transaction transaction(season);
    bool everyGameDH = true;
    auto rows
        = season.openRecordset(QStringLiteral("SELECT TeamIdx, teamID, lgID, yearID FROM ZOLTTeams ORDER BY TeamIdx"));
    for (; !rows.eof(); rows.moveNext()) {
        const DesignatedHitterYear dh = designatedHitterRules(int(rows["yearID"].orIfNull(0).toInt64()));
        const QString league = realLeagueOf(teams, rows["teamID"].toText(), rows["lgID"].toText());
        const bool american = league.trimmed().compare(QLatin1String("AL"), Qt::CaseInsensitive) == 0;
        everyGameDH = everyGameDH && dh.leagueDH;
        // The team is the row just read.
        (void)saveTeamHomeSettings(
            season, qint32(rows["TeamIdx"].toLong()), *park, american && dh.americanLeagueHomeDH);
    }
    // The flag starts true, so without the row count an empty ZOLTTeams would switch the rule on.
    // One 1985 team among 2022 teams turns it off for the league.
    const ActionResult rules = saveDesignatedHitterRules(season, everyGameDH && rows.recordCount() > 0, true);
    if (!rules.ok())
        throw std::runtime_error(rules.message.toStdString());
    transaction.commit();
    return true;
}
