// The schedule export file.
#include "settings/schedule/ScheduleExport.h"

#include "data/roster/TeamList.h"
#include "platform/sys/TextFiles.h"
#include "settings/schedule/ScheduleRows.h"

#include <QStringList>

namespace {

// Builds the season's schedule as lines of twelve quoted items, the layout the schedule import
// reads. ExportSchedule gathers a line from exportLine for each game and hands the whole text to
// writeTextFile at once. Only the date and the two team codes are filled; the empty game number
// makes the import skip its test for repeated games.
constexpr int ItemsPerLine = 12;
constexpr int DateItem = 0;
constexpr int VisitorItem = 3;
constexpr int HomeItem = 6;

QString teamCode(const std::vector<TeamListEntry>& teams, qint32 teamIdx)
{
    const TeamListEntry* team = findTeamByIndex(teams, teamIdx);
    return team ? team->teamID : QString();
}

QString exportLine(const ScheduledGame& game, const std::vector<TeamListEntry>& teams)
{
    QStringList items(ItemsPerLine);
    // Reorders "mm/dd/yyyy" by position: "04/01/2024" gives "2024", "04" and "01", so 20240401,
    // the reverse of retroDateText.
    items[DateItem] = game.GameDate.mid(6, 4) + game.GameDate.left(2) + game.GameDate.mid(3, 2);
    items[VisitorItem] = teamCode(teams, game.VisitorTeamIndex);
    items[HomeItem] = teamCode(teams, game.HomeTeamIndex);
    // A quote inside an item is doubled, as the import reads it back.
    for (QString& item : items)
        item = QLatin1Char('"') + item.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    return items.join(QLatin1Char(',')) + QLatin1Char('\n');
}

} // namespace

QString scheduleExportFileName(const QString& seasonName)
{
    return seasonName + QStringLiteral("_SchedExport.txt");
}

ScheduleExportResult ExportSchedule(Database& season, const std::vector<TeamListEntry>& teams, const QString& path)
{
    ScheduleExportResult result;
    const std::vector<ScheduledGame> games = readSchedule(season);
    // Set before the file is written, so the count is there even when written is false.
    result.SchedGameCount = int(games.size());
    QString text;
    for (const ScheduledGame& game : games)
        text += exportLine(game, teams);
    result.written = writeTextFile(path, text, true);
    return result;
}
