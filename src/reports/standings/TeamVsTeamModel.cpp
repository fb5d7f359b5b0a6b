// The head-to-head matrices and report.
#include "reports/standings/TeamVsTeamModel.h"

#include "data/roster/LeaguesAndDivisions.h"
#include "data/roster/TeamList.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <map>

namespace {

// Loads leagues, teams and head-to-head rows once into a Season and derives the win matrices and
// the line report from it without further queries. The matrices look up wins pair by pair, while
// the report walks the rows in the order they were read. Both work with pointers or references
// into the season's vectors, so the Season must stay unchanged while a model is built. The
// finished model holds texts and counts and no pointers into it.
struct HeadToHead {
    qint32 team;
    qint32 opponent;
    int wins;
};

struct Season {
    std::vector<LeagueEntry> leagues;
    std::vector<TeamListEntry> teams;
    std::vector<HeadToHead> rows; // by TeamIndex, then stored order

    // The pointer leads into `teams` and is good while that vector is unchanged; null when the
    // index has no entry.
    const TeamListEntry* team(qint32 teamIdx) const
    {
        for (const TeamListEntry& entry : teams)
            if (entry.TeamIdx == teamIdx)
                return &entry;
        return nullptr;
    }
    // Tells a missing pair (nullopt) from a recorded 0. Should a pair be stored twice, the row
    // read first counts.
    std::optional<int> wins(qint32 team, qint32 opponent) const
    {
        for (const HeadToHead& row : rows)
            if (row.team == team && row.opponent == opponent)
                return row.wins;
        return std::nullopt;
    }
};

// NULL columns become 0 here, so the later code compares and copies plain numbers.
Season readSeason(Database& db)
{
    Season season{readLeagues(db), readAllTeams(db, 0), {}};
    // Sorting by TeamIndex keeps one team's rows together, which report() relies on to write each
    // team once; _rowid_ then settles the order of its opponents.
    for (auto rs = db.openRecordset(
             QStringLiteral("SELECT TeamIndex, vsTeamIndex, vsTeamWins FROM TeamVsTeam ORDER BY TeamIndex, _rowid_"));
         !rs.eof(); rs.moveNext())
        season.rows.push_back({rs["TeamIndex"].isNull() ? 0 : rs["TeamIndex"].toLong(),
            rs["vsTeamIndex"].isNull() ? 0 : rs["vsTeamIndex"].toLong(),
            rs["vsTeamWins"].isNull() ? 0 : rs["vsTeamWins"].toLong()});
    return season;
}

// Keeps the order of the team list, so a league's teams come in the same order whether they head
// rows or columns.
std::vector<const TeamListEntry*> teamsOf(const Season& season, quint8 lgIdx)
{
    std::vector<const TeamListEntry*> teams;
    for (const TeamListEntry& team : season.teams)
        if (team.lgIdx == lgIdx)
            teams.push_back(&team);
    return teams;
}

TvTMatrix matrix(const Season& season, const LeagueEntry& rows, const LeagueEntry& columns)
{
    TvTMatrix m;
    const auto rowTeams = teamsOf(season, rows.lgIdx);
    const auto columnTeams = teamsOf(season, columns.lgIdx);
    // Compares addresses, not contents: a league's own matrix needs the same LeagueEntry object
    // passed twice, and a copy would get the "vs" title.
    m.title = &rows == &columns
        ? rows.lgName + QStringLiteral(" (read across for wins, down for losses)")
        : rows.shortName + QStringLiteral(" vs ") + columns.shortName + QStringLiteral(" (read across for wins)");
    for (const TeamListEntry* team : rowTeams) {
        m.rowIds << team->teamID;
        m.rowNames << team->fullName;
    }
    for (const TeamListEntry* team : columnTeams)
        m.columnIds << team->teamID;
    // Both lists point into `season.teams`, so equal pointers mean the same team and mark the
    // diagonal. Each pair adds an entry, with or without a value, which keeps every line as long
    // as `columnIds`.
    for (const TeamListEntry* team : rowTeams) {
        std::vector<std::optional<int>> line;
        for (const TeamListEntry* opponent : columnTeams)
            line.push_back(opponent == team ? std::nullopt : season.wins(team->TeamIdx, opponent->TeamIdx));
        m.cells.push_back(std::move(line));
    }
    return m;
}

// Rows (team 1 v 2, 9 wins), (1 v 3, 5) and (2 v 1, 4), with all teams listed in one league, give
// team 1's line, 9-4 versus 2 and 5 with no losses versus 3, then team 2's line and 4-9 versus 1.
// A team without rows of its own gets no line.
std::vector<TvTReportLine> report(const Season& season, bool interLeague, const QString& onlyTeam)
{
    std::vector<TvTReportLine> lines;
    std::optional<qint32> written;
    for (const HeadToHead& row : season.rows) {
        const TeamListEntry* team = season.team(row.team);
        // `written` remembers just the last team, which is enough because the rows are sorted by
        // team. While it is still empty it equals no index, so the first row passes.
        if (!team || written == row.team || (!onlyTeam.isEmpty() && team->teamID != onlyTeam))
            continue;
        written = row.team;
        lines.push_back({team->fullName, team->teamID, team->W, team->L});
        for (const HeadToHead& versus : season.rows) {
            // The scan covers all rows again, keeping this team's and dropping a row of the team
            // against itself.
            if (versus.team != row.team || versus.opponent == row.team)
                continue;
            const TeamListEntry* opponent = season.team(versus.opponent);
            if (!opponent || (!interLeague && opponent->lgIdx != team->lgIdx))
                continue;
            // The losses are the opponent's wins from the mirrored row, and stay empty when there
            // is no such row.
            lines.push_back({QStringLiteral("      Versus"), opponent->teamID, versus.wins,
                season.wins(versus.opponent, versus.team)});
        }
    }
    return lines;
}

} // namespace

QString TvTMatrix::exportTitle() const
{
    const qsizetype bracket = title.indexOf(QLatin1Char('('));
    return bracket < 0 ? title : title.left(bracket);
}

TvTModel buildTeamVsTeam(Database& db, const TvTOptions& options)
{
    const Season season = readSeason(db);
    TvTModel model;
    const auto& leagues = season.leagues;
    if (!leagues.empty()) {
        // A tab outside the list, such as -1 or 3 with three leagues, falls back to the first
        // league.
        const std::size_t first
            = options.leagueTabs && options.tabLeague >= 0 && std::size_t(options.tabLeague) < leagues.size()
            ? std::size_t(options.tabLeague)
            : 0;
        model.matrices.push_back(matrix(season, leagues[first], leagues[first]));
        if (leagues.size() > 1) {
            if (!options.leagueTabs)
                model.matrices.push_back(matrix(season, leagues[1], leagues[1]));
            if (options.interLeague) {
                // A matrix holds the row team's wins alone, so without tabs the pair is built in
                // both directions to show both sides.
                if (!options.leagueTabs) {
                    model.matrices.push_back(matrix(season, leagues[0], leagues[1]));
                    model.matrices.push_back(matrix(season, leagues[1], leagues[0]));
                } else {
                    // The tab's league stays on the rows: with three leagues and tab 1 the
                    // matrices are 1 v 1, 1 v 0 and 1 v 2.
                    for (std::size_t other = 0; other < leagues.size(); ++other)
                        if (other != first)
                            model.matrices.push_back(matrix(season, leagues[first], leagues[other]));
                }
            }
        }
    }
    // The report does not follow the tab; it is narrowed by `reportTeamId` and `interLeague`.
    model.report = report(season, options.interLeague, options.reportTeamId);
    return model;
}

// Three leagues give 3 matrices, and with `interLeague` 6 more for the ordered pairs. `report` is
// left empty. The loops go by reference because matrix() tells a league from another by its
// address.
TvTModel buildAllTeamVsTeam(Database& db, bool interLeague)
{
    const Season season = readSeason(db);
    TvTModel model;
    for (const LeagueEntry& league : season.leagues)
        model.matrices.push_back(matrix(season, league, league));
    if (interLeague)
        for (const LeagueEntry& rows : season.leagues)
            for (const LeagueEntry& columns : season.leagues)
                if (&rows != &columns)
                    model.matrices.push_back(matrix(season, rows, columns));
    return model;
}
