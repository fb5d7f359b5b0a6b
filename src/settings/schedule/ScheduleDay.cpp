// The schedule editor's day grid.
#include "settings/schedule/ScheduleDay.h"

#include "data/ScheduleDates.h"
#include "data/roster/TeamList.h"
#include "platform/db/Database.h"
#include "platform/ui/GridModel.h"

namespace {

// Fills a grid with the games of one day and supplies the start date and team texts that go with
// it. ListGamesForDate lays the grid out afresh on each call and then writes a row for each
// matching game, so nothing of the day shown before remains. The schedule and the team list come
// from the caller and no state is kept between calls; only teamsInStoredOrder reads the database.
constexpr int SchedColumns = 9;
// One width for each SchedColumn value, in the same order; a new column needs the enum,
// SchedColumns and this list changed together.
constexpr int ColumnWidths[SchedColumns] = {0, 1, 2400, 1, 1, 2400, 1, 1, 1000};

void layOutDay(GridModel& grid)
{
    grid.clear();
    grid.setCols(SchedColumns);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setRows(SchedGridDesignRows);
    for (int col = 0; col < SchedColumns; ++col)
        grid.setColWidth(col, ColumnWidths[col]);
    grid.setText(0, SchedVisitorNameCol, QStringLiteral("Visitors"));
    grid.setText(0, SchedHomeNameCol, QStringLiteral("Home"));
    grid.setText(0, SchedStatusCol, QStringLiteral("Status"));
    for (int col : {SchedVisitorNameCol, SchedHomeNameCol, SchedStatusCol})
        grid.setCellAlignment(0, col, GridAlign::CenterCenter);
}

QString teamName(const std::vector<TeamListEntry>& teams, qint32 teamIdx)
{
    const TeamListEntry* team = findTeamByIndex(teams, teamIdx);
    // An index that names no team gives an empty name; the game is still listed and keeps its
    // index.
    return team ? team->fullName : QString();
}

void writeGame(GridModel& grid, int row, const ScheduledGame& game, const std::vector<TeamListEntry>& teams)
{
    grid.setText(row, SchedVisitorIdxCol, QString::number(game.VisitorTeamIndex));
    grid.setText(row, SchedVisitorLineupCol, QString::number(game.VisitorLineupNbr));
    grid.setText(row, SchedVisitorNameCol, teamName(teams, game.VisitorTeamIndex));
    grid.setText(row, SchedHomeIdxCol, QString::number(game.HomeTeamIndex));
    grid.setText(row, SchedHomeLineupCol, QString::number(game.HomeLineupNbr));
    grid.setText(row, SchedHomeNameCol, teamName(teams, game.HomeTeamIndex));
    grid.setText(row, SchedDateCol, scheduleDateText(game.date));
    grid.setText(row, SchedGameIdCol, QString::number(game.GameID));
    // Any value other than 0 counts as played.
    grid.setText(row, SchedStatusCol, game.Played != 0 ? QStringLiteral("Played") : QStringLiteral("Un-played"));
    for (int col : {SchedVisitorNameCol, SchedHomeNameCol, SchedStatusCol})
        grid.setCellAlignment(row, col, GridAlign::LeftTop);
}

} // namespace

int ListGamesForDate(
    GridModel& grid, const std::vector<ScheduledGame>& schedule, const std::vector<TeamListEntry>& teams, QDate day)
{
    layOutDay(grid);
    int listed = 0;
    for (const ScheduledGame& game : schedule) {
        if (game.date.isValid() && game.date == day) {
            // Row 0 is the heading, so the first game goes to row 1.
            writeGame(grid, listed + 1, game, teams);
            ++listed;
            // Growing after the write keeps a row ready for the next game. The eleventh game goes
            // to row 11, the last of the twelve, and the grid then grows to 13 rows, so a twelfth
            // finds row 12.
            if (listed > SchedGamesWithoutScrolling)
                grid.setRows(listed + 2);
        }
        // Relies on the schedule being in date order; out of order, games of the day after a later
        // one would be missed. Games without a valid date are passed over and do not end the
        // search.
        if (game.date.isValid() && game.date > day)
            break;
    }
    // Row 1 exists from layOutDay. Only the two name cells are written, so the row carries no team
    // index or GameID.
    if (listed == 0) {
        grid.setText(1, SchedVisitorNameCol, QStringLiteral("None scheduled"));
        grid.setText(1, SchedHomeNameCol, QStringLiteral("None scheduled"));
    }
    return listed;
}

QDate scheduleCalendarDate(const std::vector<ScheduledGame>& schedule, QDate remembered, QDate today)
{
    if (schedule.empty())
        return today;
    // The remembered date wins even when no game is on it.
    if (remembered.isValid())
        return remembered;
    // Games without a valid date are skipped; when no game has one, today is the answer.
    for (const ScheduledGame& game : schedule)
        if (game.date.isValid())
            return game.date;
    return today;
}

std::vector<TeamListEntry> teamsInStoredOrder(Database& season, const std::vector<TeamListEntry>& teamList)
{
    std::vector<TeamListEntry> teams;
    // Without ORDER BY the database promises no order of rows.
    auto rs = season.openRecordset(QStringLiteral("SELECT TeamIdx FROM ZOLTTeams ORDER BY _rowid_"));
    // A stored team that the list does not hold is left out, so the result can be shorter than the
    // table.
    for (; !rs.eof(); rs.moveNext())
        if (const TeamListEntry* team = findTeamByIndex(teamList, rs["TeamIdx"].toLong()))
            teams.push_back(*team);
    return teams;
}

QString teamListText(const TeamListEntry& team)
{
    return team.fullName + QStringLiteral(" (") + team.teamID.trimmed() + QLatin1Char(')');
}
