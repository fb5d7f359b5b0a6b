// The team screen's team list and team row.
#include "league/team/TeamScreenTeams.h"

#include "data/DataErrors.h"
#include "platform/db/Database.h"
#include "state/season/LeagueRules.h"

namespace {

QString trimmedRight(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

std::vector<TeamChoice> teamScreenChoices(Database& season, bool tourneyMode)
{
    const QString table = tourneyMode ? QStringLiteral("TourneyTeams") : QStringLiteral("ZOLTTeams");
    // The single arg call fills both %1 marks with the same table name, one of the two literals
    // chosen above.
    Recordset rs = season.openRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY %1.teamID ASC").arg(table));
    std::vector<TeamChoice> choices;
    for (; !rs.eof(); rs.moveNext()) {
        const QString fullName = rs["fullName"].isNull() ? QString() : rs["fullName"].toText();
        // A stored name "Baltimore Orioles  " with teamID "BAL " becomes "Baltimore Orioles
        // (BAL)"; a null fullName leaves just " (BAL)".
        choices.push_back(
            {trimmedRight(fullName) + QStringLiteral(" (") + trimmedRight(rs["teamID"].toText()) + QLatin1Char(')'),
                qint32(rs["TeamIdx"].toLong())});
    }
    return choices;
}

std::optional<size_t> choiceOfTeam(const std::vector<TeamChoice>& choices, qint32 CurrentTeamIdx)
{
    if (choices.empty())
        return std::nullopt;
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i].TeamIdx == CurrentTeamIdx)
            return i;
    // The list is not empty here, so entry 0 exists even when no TeamIdx matches.
    return 0;
}

ScreenTeamLookup readScreenTeam(Database& season, qint32 TeamIdx, const LeagueRules& rules, bool openedFromMainMenu)
{
    Recordset rs
        = season.openRecordset(QStringLiteral("SELECT * FROM ZOLTTeams WHERE ZOLTTeams.TeamIdx = ?"), {TeamIdx});
    ScreenTeamLookup lookup;
    if (rs.recordCount() != 1) {
        // Several rows, or none when opened from elsewhere, give the general data error instead.
        const bool noTeams = rs.empty() && openedFromMainMenu;
        lookup.message = noTeams
            ? QStringLiteral("There are no teams for this Active Season - click Cancel to Return to Main Menu")
            : QString::fromLatin1(TeamDataErrorText);
        lookup.title = QStringLiteral("Tarquel PC Baseball Team Management");
        return lookup;
    }
    ScreenTeam team;
    team.TeamFullName = trimmedRight(rs["fullName"].isNull() ? QString() : rs["fullName"].toText());
    team.TeamShortName = rs["shortName"].isNull() ? QString() : rs["shortName"].toText();
    team.teamID = rs["teamID"].toText();
    // A table without a HomeDH column, or a null in it, counts as no DH at home, so the field is
    // looked for before it is read.
    const bool homeDH
        = rs.hasField(QStringLiteral("HomeDH")) && !rs["HomeDH"].isNull() && rs["HomeDH"].toInteger() != 0;
    // LeagueDH decides alone when it is set; otherwise the team's own flag counts only while
    // HometeamDH is not 0.
    team.UseDH = (homeDH && rules.HometeamDH != 0) || rules.LeagueDH != 0;
    lookup.team = team;
    return lookup;
}
