// The schedule report.
#include "settings/schedule/ScheduleReport.h"

#include "platform/db/Database.h"
#include "platform/ui/GridModel.h"

#include <QHash>

namespace {

// Both tables are indexed by a team's place in the report's list, not by its TeamIdx. road[a][b]
// and home[b][a] count the same games, except that a game of a team against itself is in
// road[a][a] alone.
struct Tally {
    std::vector<std::vector<int>> road; // road[team][opponent]: the team's games at the opponent
    std::vector<std::vector<int>> home; // home[team][opponent]: the opponent's games at the team
    std::vector<int> roadTotal;
    std::vector<int> homeTotal;

    explicit Tally(size_t teams)
        : road(teams, std::vector<int>(teams))
        , home(teams, std::vector<int>(teams))
        , roadTotal(teams)
        , homeTotal(teams)
    {
    }
};

Tally tallyGames(Database& season, const std::vector<TeamListEntry>& teams)
{
    // Filled from the end because insert replaces an earlier value: if two entries share a
    // TeamIdx, the first one in the list gets the games.
    QHash<qint32, int> position;
    for (int i = int(teams.size()) - 1; i >= 0; --i)
        position.insert(teams[size_t(i)].TeamIdx, i);
    Tally tally(teams.size());
    auto rs = season.openRecordset(QStringLiteral("SELECT VisitorTeamIndex, HomeTeamIndex FROM Schedule"));
    for (; !rs.eof(); rs.moveNext()) {
        // A null index reads as 0, so such a game counts only if a listed team has TeamIdx 0.
        const qint32 visitorIdx = rs["VisitorTeamIndex"].orIfNull(0).toLong();
        const qint32 homeIdx = rs["HomeTeamIndex"].orIfNull(0).toLong();
        const int visitor = position.value(visitorIdx, -1);
        const int home = position.value(homeIdx, -1);
        // Tested before either side is counted; otherwise a listed team's total could exceed the
        // sum of its opponent lines.
        if (visitor < 0 || home < 0)
            continue;
        ++tally.road[size_t(visitor)][size_t(home)];
        ++tally.roadTotal[size_t(visitor)];
        // Counting the home side as well would enter a team's game against itself twice in its own
        // line.
        if (visitorIdx != homeIdx) {
            ++tally.home[size_t(home)][size_t(visitor)];
            ++tally.homeTotal[size_t(home)];
        }
    }
    return tally;
}

// Rows are set by their number, so the caller must pass them in rising order without gaps.
void writeRow(GridModel& grid, int row, const QString& name, const QString& code, int road, int home)
{
    // n x n + 1 rows hold every line unless teams play themselves.
    if (row >= grid.rows())
        grid.setRows(row + 1);
    grid.setText(row, 0, name);
    grid.setText(row, 1, code);
    grid.setText(row, 2, QString::number(road));
    grid.setText(row, 3, QString::number(home));
}

} // namespace

void BuildScheduleReport(Database& season, const std::vector<TeamListEntry>& teams, GridModel& grid)
{
    const int n = int(teams.size());
    grid.clear();
    grid.setCols(4);
    // One heading, n total lines and at most n x (n - 1) opponent lines make n x n + 1: for 3
    // teams 1 + 3 + 6 = 10. With no teams the heading alone remains.
    grid.setRows(n * n + 1);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    const int widths[] = {1900, 900, 600, 600};
    const char* const headings[] = {"Team Name", "Abbrev", "Road", "Home"};
    for (int col = 0; col < 4; ++col) {
        grid.setColWidth(col, widths[col]);
        grid.setText(0, col, QLatin1String(headings[col]));
    }
    grid.setColAlignment(0, GridAlign::LeftTop);
    grid.setColAlignment(1, GridAlign::LeftTop);

    const Tally tally = tallyGames(season, teams);
    // Row 0 holds the headings. Each line written moves the row on by one, so rows left over by
    // pairs that do not meet stay blank at the end.
    int row = 1;
    for (size_t team = 0; team < teams.size(); ++team) {
        writeRow(grid, row++, teams[team].fullName, teams[team].teamID, tally.roadTotal[team], tally.homeTotal[team]);
        for (size_t opponent = 0; opponent < teams.size(); ++opponent) {
            const int road = tally.road[team][opponent];
            const int home = tally.home[team][opponent];
            if (road > 0 || home > 0)
                writeRow(grid, row++, QStringLiteral("      Versus"), teams[opponent].teamID, road, home);
        }
    }
}
