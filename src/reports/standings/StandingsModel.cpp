// The standings blocks read from ZOLTTeams.
#include "reports/standings/StandingsModel.h"

#include "data/roster/LeaguesAndDivisions.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "reports/kit/ReportFormat.h"

#include <algorithm>

namespace {

// Checks for null before converting, so that a field without a value counts as 0.
int numberOr0(const Value& value)
{
    return value.isNull() ? 0 : value.toLong();
}

QString record(int wins, int losses)
{
    return QStringLiteral("%1-%2").arg(wins).arg(losses);
}

// Builds "Game1WL, Game2WL" and so on up to Game10WL, the same names the loop in readTeams looks
// up.
QString lastGameFields()
{
    QStringList fields;
    for (int game = 1; game <= 10; ++game)
        fields << QStringLiteral("Game%1WL").arg(game);
    return fields.join(QStringLiteral(", "));
}

// An empty condition reads every team; otherwise the parameters fill its question marks in order.
// Rows come in stored order, which sortStandings keeps for teams that tie.
std::vector<StandingsTeam> readTeams(Database& db, const QString& where, const Params& params)
{
    const QString sql
        = QStringLiteral("SELECT teamID, fullName, W, L, Pct, RF, RA, HomeWins, HomeLosses, DivWins, DivLosses, "
                         "WinLossStreak, StreakNumberGames, %1 FROM ZOLTTeams %2 ORDER BY _rowid_")
              .arg(lastGameFields(), where);
    std::vector<StandingsTeam> teams;
    for (auto rs = db.openRecordset(sql, params); !rs.eof(); rs.moveNext()) {
        StandingsTeam team;
        team.teamID = rs["teamID"].toText();
        team.fullName = rs["fullName"].toText();
        team.W = numberOr0(rs["W"]);
        team.L = numberOr0(rs["L"]);
        team.Pct = rs["Pct"].isNull() ? 0.0 : rs["Pct"].toDouble();
        team.RF = numberOr0(rs["RF"]);
        team.RA = numberOr0(rs["RA"]);
        team.HomeRecord = record(numberOr0(rs["HomeWins"]), numberOr0(rs["HomeLosses"]));
        team.DivRecord = record(numberOr0(rs["DivWins"]), numberOr0(rs["DivLosses"]));
        // A team without games stores a blank for its streak.
        const QString streak = rs["WinLossStreak"].toText().trimmed();
        // The letter and the length are joined, so "W" and 3 give "W3". The blank case leaves the
        // number out.
        team.Streak
            = streak.isEmpty() ? QStringLiteral("   ") : streak + QString::number(numberOr0(rs["StreakNumberGames"]));
        int wins = 0;
        int losses = 0;
        for (int game = 1; game <= 10; ++game) {
            const QString result = rs[QStringLiteral("Game%1WL").arg(game)].toText();
            // Each comparison adds 1 or 0. Anything but "W" or "L" counts for neither side, so a
            // team with three wins, one loss and six blank games reads "3-1".
            wins += result == QLatin1String("W");
            losses += result == QLatin1String("L");
        }
        team.LastTen = record(wins, losses);
        teams.push_back(std::move(team));
    }
    return teams;
}

// The one list holds the clubs of every league, so its title names them all: "American League and
// National League" (a season of one league keeps that league's name).
QString oneListTitle(const std::vector<LeagueEntry>& leagues)
{
    QStringList names;
    for (const LeagueEntry& league : leagues)
        names << league.lgName;
    // With one name the title is that name; with none, value(0) gives an empty string instead of
    // reading past the end.
    if (names.size() < 2)
        return names.value(0);
    // The last name is taken off so that only it follows "and": three leagues A, B and C read "A,
    // B and C".
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// Takes its own copy of the teams, sorts it and moves it into the model. A group without teams
// adds no block, which lets buildStandings query every division or league without checking first.
void addBlock(StandingsModel& model, QString title, std::vector<StandingsTeam> teams)
{
    if (teams.empty())
        return;
    sortStandings(teams);
    model.blocks.push_back({std::move(title), std::move(teams)});
}

} // namespace

std::optional<double> StandingsBlock::gamesBehindAt(std::size_t place) const
{
    // A place past the end also has no value, so the index below stays in range.
    if (place == 0 || place >= teams.size())
        return std::nullopt;
    // The first team counts as the leader, which holds because addBlock sorts the teams before
    // storing the block.
    const StandingsTeam& leader = teams.front();
    return gamesBehind(leader.W, leader.L, teams[place].W, teams[place].L);
}

void sortStandings(std::vector<StandingsTeam>& teams)
{
    // The sort has to be stable for full ties to keep their stored order. At an equal percentage
    // 10-5 goes ahead of 20-10, because losses are compared before wins.
    std::stable_sort(teams.begin(), teams.end(), [](const StandingsTeam& a, const StandingsTeam& b) {
        if (a.Pct != b.Pct)
            return a.Pct > b.Pct;
        if (a.L != b.L)
            return a.L < b.L;
        return a.W > b.W;
    });
}

StandingsModel buildStandings(Database& db, const StandingsOptions& options)
{
    const std::vector<LeagueEntry> leagues = readLeagues(db);
    const std::vector<DivisionEntry> divisions = readDivisions(db);
    StandingsModel model;
    // Tested first, so a tab league given together with this option has no effect.
    if (options.oneLeague) {
        // Without any league or division the teams table is not read, and the model stays empty
        // even if it holds teams.
        if (!leagues.empty() || !divisions.empty())
            addBlock(model, oneListTitle(leagues), readTeams(db, {}, {}));
        return model;
    }
    if (!divisions.empty()) {
        const LeagueEntry* tab = nullptr;
        // The option is a position in the list, not an lgIdx. A position out of range leaves the
        // pointer null, and all divisions are then shown as if no tab was given.
        if (options.tabLeague && *options.tabLeague >= 0 && *options.tabLeague < int(leagues.size()))
            tab = &leagues[std::size_t(*options.tabLeague)];
        for (const DivisionEntry& division : divisions) {
            if (tab) {
                // Every division is tried with the tab's league; those that have no team in it
                // come back empty and addBlock drops them.
                addBlock(model, tab->lgName + QLatin1Char(' ') + division.divName,
                    readTeams(
                        db, QStringLiteral("WHERE lgIdx = ? AND divIdx = ?"), {int(tab->lgIdx), int(division.divIdx)}));
                continue;
            }
            // The league is needed only for the title; a division whose league is not in the list
            // is titled with its own name alone.
            const auto league = std::find_if(leagues.begin(), leagues.end(),
                [&](const LeagueEntry& entry) { return entry.lgIdx == division.lgIdx; });
            const QString title
                = league == leagues.end() ? division.divName : league->lgName + QLatin1Char(' ') + division.divName;
            addBlock(model, title, readTeams(db, QStringLiteral("WHERE divIdx = ?"), {int(division.divIdx)}));
        }
        return model;
    }
    for (const LeagueEntry& league : leagues)
        addBlock(model, league.lgName, readTeams(db, QStringLiteral("WHERE lgIdx = ?"), {int(league.lgIdx)}));
    return model;
}
