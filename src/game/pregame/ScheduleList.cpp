// Reading the schedule and listing a day's games.
#include "game/pregame/ScheduleList.h"

#include "data/ScheduleDates.h"
#include "data/TourneyTables.h"
#include "data/roster/TeamList.h"
#include "game/seams/GameFiles.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/MissingField.h"
#include "platform/sys/Paths.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/Palette.h"

#include <QUrl>

#include <algorithm>

namespace {

// Loads the schedule into pregame.ScheduleList, keeps its counts, and draws one day of it in a
// grid. GetSchedData reads the rows through readEntry and must run first; RefreshListedGame later
// replaces a single entry, and ListScheduledGames and RelistScheduledGames show whatever the list
// then holds without asking the database. The list is expected in date order: finding the first
// game to play and ending a day's listing both depend on it. Two further queries walk a schedule
// list without changing anything.
constexpr std::uint32_t PlayedTeamColour = Palette::LightCyan; // pale cyan
constexpr std::uint32_t SavedGameTeamColour = Palette::White; // white
constexpr int TeamColumnWidth = 2700;
constexpr int HiddenColumnWidth = 1;
constexpr int GridRows = 13;
constexpr int GamesBeforeGrowing = 10;

// Both schedule queries sort by this expression. Sorting the mm/dd/yyyy text itself would put
// 01/02/1986 before 12/31/1985.
const QString DateOrder = QLatin1String(ScheduleDateOrder);

// `place` names the field in its file (fieldPlaceText), or is empty for a database in memory.
QDate readDate(const Value& value, const QString& place)
{
    const QString text = value.toRequiredText();
    const QDate date = scheduleDate(text);
    if (date.isValid())
        return date;
    if (place.isEmpty())
        throw DbError(DbErrorCode::TypeMismatch, QStringLiteral("Schedule date \"%1\" is no date").arg(text.trimmed()));
    // A season brought in an archive or edited by hand: the window's error box names the field,
    // the file and the text, where it gave the bare error number.
    throw DbError::naming(DbErrorCode::TypeMismatch,
        QStringLiteral("Type mismatch: %1 holds %2 where a date mm/dd/yyyy belongs: restore it from a backup")
            .arg(place, quotedWord(text)));
}

QString datePlace(const Database& season, const QString& table)
{
    return season.path().isEmpty() ? QString() : fieldPlaceText(season.path(), table, u"GameDate");
}

QString resultsLink(const SeasonFolder& folder, const Value& file)
{
    // A null, an empty text and a single blank all mean that no results file is recorded; the link
    // is then empty, and so is its grid cell.
    if (file.isNull() || file.toText().isEmpty() || file.toText() == QLatin1String(" "))
        return QString();
    // Both values go into one arg() call, so a "%2" inside the season name would not be taken for
    // a placeholder.
    const QString path = joinPath(
        folder.dataPath, QStringLiteral("\\DATA08\\%1\\Game Results\\%2").arg(folder.seasonName, file.toText()));
    return QUrl::fromLocalFile(path).toString();
}

// The fields readEntry reads of a game of the regular schedule.
constexpr const char* RegularEntryFields[] = {"GameID", "GameDate", "VisitorTeamIndex", "VisitorScore",
    "VisitorLineupNbr", "HomeTeamIndex", "HomeScore", "HomeLineupNbr", "Played", "ResultsFile1"};

// The regular schedule in date order: only the fields a listed game reads, the table being wide,
// when it holds them all; else every field, so that the one missing is refused where it is read.
QString regularScheduleQuery(Database& season)
{
    // LIMIT 0 brings no rows but still gives the column names, which is all the check below needs.
    // A SELECT naming an absent column would fail as a whole, before any row could be read.
    const Recordset probe = season.openRecordset(QStringLiteral("SELECT * FROM Schedule LIMIT 0"));
    QStringList fields;
    for (const char* field : RegularEntryFields) {
        if (!probe.hasField(field))
            return QStringLiteral("SELECT * FROM Schedule ORDER BY %1, GameID").arg(DateOrder);
        fields << QLatin1String(field);
    }
    return QStringLiteral("SELECT %1 FROM Schedule ORDER BY %2, GameID")
        .arg(fields.join(QStringLiteral(", ")), DateOrder);
}

// `savedGames` is the folder of the season's saved games, as SavedGamesFolder names it.
// `dateField` is datePlace of the table read.
ScheduleListEntry readEntry(const Recordset& rs, bool tourneyMode, const SeasonFolder& folder,
    const QString& savedGames, GameFiles& files, const QString& dateField)
{
    ScheduleListEntry entry;
    entry.GameID = rs["GameID"].toLong();
    entry.GameDate = readDate(rs["GameDate"], dateField);
    entry.VisitorTeamIndex = rs["VisitorTeamIndex"].toLong();
    entry.VisitorScore = rs["VisitorScore"].toByte();
    entry.VisitorLineupNbr = rs["VisitorLineupNbr"].toInteger();
    entry.HomeTeamIndex = rs["HomeTeamIndex"].toLong();
    entry.HomeScore = rs["HomeScore"].toByte();
    entry.HomeLineupNbr = rs["HomeLineupNbr"].toInteger();
    entry.Played = rs["Played"].toBool();
    entry.ResultsLink = resultsLink(folder, rs["ResultsFile1"]);
    // The regular query may select only RegularEntryFields, so these columns must not be touched
    // outside tournament mode; the entry keeps its defaults for them.
    if (tourneyMode) {
        entry.TourneyRound = rs["TourneyRound"].toByte();
        entry.NbrOfRounds = rs["NbrOfRounds"].toByte();
        entry.GamesNeededToWin = rs["GamesNeededToWin"].toByte();
        entry.AdvanceToSeriesNbr = rs["AdvanceToSeriesNbr"].toByte();
        // A null here, as in GameNotNeeded and LosersBracket below, counts as 0 or false instead
        // of reaching the conversion.
        entry.AdvanceToSeriesNbrL = rs["AdvanceToSeriesNbrL"].orIfNull(0).toByte();
        entry.SeriesNbr = rs["SeriesNbr"].toByte();
        entry.GameNotNeeded = rs["GameNotNeeded"].orIfNull(0).toBool();
        entry.LosersBracket = rs["LosersBracket"].orIfNull(0).toBool();
    }
    // The mark is taken at the moment of reading. A file saved or deleted afterwards shows only
    // once the entry is read again.
    entry.SavedGameExists = files.exists(savedGames + SavedGameName(entry.GameID, false));
    return entry;
}

void setCell(GridModel& grid, int row, int col, const QString& text, GridAlign align = GridAlign::LeftTop)
{
    // Text and alignment are set together, and RelistScheduledGames later compares the alignments
    // to tell whether two grids have the same cells in use.
    grid.setText(row, col, text);
    grid.setCellAlignment(row, col, align);
}

// name (W-L) for a game to play, name(score) once played.
QString teamCell(
    const std::vector<TeamListEntry>& teams, std::int32_t teamIdx, const ScheduleListEntry& game, std::uint8_t score)
{
    // A team index not in the list still gives a cell: an empty name with the record 0-0, or with
    // the score once played.
    const TeamListEntry* team = findTeamByIndex(teams, teamIdx);
    const QString name = team ? team->fullName : QString();
    if (game.Played)
        return QStringLiteral("%1(%2)").arg(name, QString::number(score));
    return QStringLiteral("%1 (%2-%3)")
        .arg(name, QString::number(team ? team->W : 0), QString::number(team ? team->L : 0));
}

QString yesNo(bool flag)
{
    return flag ? QStringLiteral("Y") : QStringLiteral("N");
}

void listGame(
    GridModel& grid, int row, const ScheduleListEntry& game, bool tourneyMode, const std::vector<TeamListEntry>& teams)
{
    const bool played = game.Played;
    // A played game carries "0" for its teams and lineups: an unplayed game of teams 3 and 7 has
    // "3" and "7" in columns 0 and 3, and "0" in both once played. Its GameID in column 7 stays.
    const auto hidden = [&](std::int32_t value) { return played ? QStringLiteral("0") : QString::number(value); };
    setCell(grid, row, 0, hidden(game.VisitorTeamIndex));
    setCell(grid, row, 1, hidden(game.VisitorLineupNbr));
    setCell(grid, row, 2, teamCell(teams, game.VisitorTeamIndex, game, game.VisitorScore));
    setCell(grid, row, 3, hidden(game.HomeTeamIndex));
    setCell(grid, row, 4, hidden(game.HomeLineupNbr));
    setCell(grid, row, 5, teamCell(teams, game.HomeTeamIndex, game, game.HomeScore));
    // Played wins over saved, so a played game with a file still on disk gets the played colour.
    // Other games get no colour of their own, a state RelistScheduledGames tells apart from a set
    // colour.
    if (played || game.SavedGameExists) {
        const std::uint32_t colour = played ? PlayedTeamColour : SavedGameTeamColour;
        grid.setCellForeColor(row, 2, colour);
        grid.setCellForeColor(row, 5, colour);
    }
    setCell(grid, row, 6, scheduleDateText(game.GameDate));
    setCell(grid, row, 7, QString::number(game.GameID));
    setCell(grid, row, 8, game.ResultsLink);
    // Column 9 depends on the mode: the saved-game mark here, the round in a tournament, where the
    // mark moves to column 14. Code reading the grid has to know the mode.
    if (!tourneyMode) {
        setCell(grid, row, 9, yesNo(game.SavedGameExists));
        return;
    }
    setCell(grid, row, 9, QString::number(game.TourneyRound));
    setCell(grid, row, 10, QString::number(game.NbrOfRounds));
    setCell(grid, row, 11, QString::number(game.GamesNeededToWin));
    setCell(grid, row, 12, QString::number(game.AdvanceToSeriesNbr));
    setCell(grid, row, 13, QString::number(game.SeriesNbr));
    setCell(grid, row, 14, yesNo(game.SavedGameExists));
    setCell(grid, row, 15, QString::number(game.AdvanceToSeriesNbrL));
    setCell(grid, row, 16, yesNo(game.LosersBracket));
}

} // namespace

ScheduleStart GetSchedData(
    PreGame& pregame, Database& season, bool tourneyMode, const SeasonFolder& folder, GameFiles& files, QDate today)
{
    pregame.UnplayedRegularCount = 0;
    if (!tourneyMode)
        pregame.UnplayedRegularCount
            = std::int16_t(season.scalar(QStringLiteral("SELECT COUNT(*) FROM Schedule WHERE Played = 0")).toInt64());
    else
        appendMissingTourneyFields(season);

    // Comes after appendMissingTourneyFields, since readEntry reads the tournament columns. Games
    // with a team index of 0 or less have no team yet and stay out of the list.
    const QString sql = tourneyMode
        ? QStringLiteral("SELECT * FROM TourneySchedule WHERE VisitorTeamIndex > 0 AND HomeTeamIndex > 0 "
                         "ORDER BY %1, _rowid_")
              .arg(DateOrder)
        : regularScheduleQuery(season);
    Recordset rs = season.openRecordset(sql);

    // Entries gather in a local list that replaces pregame.ScheduleList only when all rows are
    // read, so an error on a bad row leaves the former list standing.
    std::vector<ScheduleListEntry> schedule;
    schedule.reserve(std::size_t(rs.recordCount()));
    pregame.ListedPlayedCount = 0;
    const QString savedGames = SavedGamesFolder(folder.dataPath, folder.seasonName);
    const QString dateField
        = datePlace(season, tourneyMode ? QStringLiteral("TourneySchedule") : QStringLiteral("Schedule"));
    for (; !rs.eof(); rs.moveNext()) {
        ScheduleListEntry entry = readEntry(rs, tourneyMode, folder, savedGames, files, dateField);
        if (entry.Played)
            ++pregame.ListedPlayedCount;
        schedule.push_back(std::move(entry));
    }
    // The query sorted by an SQL expression; this tests the parsed dates themselves. Games of
    // equal date count as in order.
    pregame.ScheduleInDateOrder = std::is_sorted(schedule.begin(), schedule.end(),
        [](const ScheduleListEntry& a, const ScheduleListEntry& b) { return a.GameDate < b.GameDate; });
    pregame.ScheduleList = std::move(schedule);
    // Works on pregame.ScheduleList, so the new list has to be in place by now.
    return ListedScheduleStart(pregame, today);
}

ScheduleStart ListedScheduleStart(PreGame& pregame, QDate today)
{
    ScheduleStart start;
    std::optional<QDate> firstToPlay;
    // Takes the first match in list order and compares no dates; it is the earliest game only
    // because the list is in date order.
    for (const ScheduleListEntry& entry : pregame.ScheduleList)
        if (!entry.Played && !entry.GameNotNeeded) {
            firstToPlay = entry.GameDate;
            break;
        }
    if (firstToPlay) {
        start.calendarDate = *firstToPlay;
        start.FirstUnplayedDateText = scheduleDateText(*firstToPlay);
        start.gameLeftToPlay = true;
        // Day of the year, from 1: 04/08/1985 gives 31 + 28 + 31 + 8 = 98. With no game left to
        // play, GameDayNbr keeps its former value.
        pregame.GameDayNbr = std::int16_t(firstToPlay->dayOfYear());
    } else {
        start.calendarDate = pregame.ScheduleList.empty() ? today : pregame.ScheduleList.back().GameDate;
    }
    return start;
}

void RefreshListedGame(
    PreGame& pregame, Database& season, std::size_t index, const SeasonFolder& folder, GameFiles& files)
{
    // at() throws std::out_of_range for a bad index. The reference is written through at the end,
    // so the list must not grow or be replaced in between.
    ScheduleListEntry& listed = pregame.ScheduleList.at(index);
    Recordset rs = season.openRecordset(QStringLiteral("SELECT * FROM Schedule WHERE GameID = ?"), {listed.GameID});
    if (rs.empty())
        throw DbError(
            DbErrorCode::NoCurrentRecord, QStringLiteral("Game %1 is no longer scheduled").arg(listed.GameID));
    // The new entry is complete before anything in pregame changes; an error while reading leaves
    // the old entry and the counts as they were.
    ScheduleListEntry entry = readEntry(rs, false, folder, SavedGamesFolder(folder.dataPath, folder.seasonName), files,
        datePlace(season, QStringLiteral("Schedule")));
    // Must be taken before the old entry is overwritten. A game just played moves counts of 40
    // played and 122 unplayed to 41 and 121; reading an unchanged game again moves neither.
    const int wasPlayed = listed.Played ? 1 : 0;
    const int isPlayed = entry.Played ? 1 : 0;
    pregame.ListedPlayedCount = std::int16_t(pregame.ListedPlayedCount + isPlayed - wasPlayed);
    pregame.UnplayedRegularCount = std::int16_t(pregame.UnplayedRegularCount - isPlayed + wasPlayed);
    listed = std::move(entry);
}

void ListScheduledGames(
    GridModel& grid, PreGame& pregame, QDate day, bool tourneyMode, const std::vector<TeamListEntry>& teams)
{
    grid.clear();
    grid.setBackColor(ScheduledGamesBackColour);
    grid.setRows(GridRows);
    grid.setCols(tourneyMode ? 17 : 10);
    grid.setFixedRows(1);
    // Columns are narrowed, not left out, because the window reads the chosen game from them; only
    // the two team columns are widened again.
    for (int col = 0; col < grid.cols(); ++col)
        grid.setColWidth(col, HiddenColumnWidth);
    grid.setColWidth(2, TeamColumnWidth);
    grid.setColWidth(5, TeamColumnWidth);
    setCell(grid, 0, 2, QStringLiteral("Visitors"), GridAlign::CenterTop);
    setCell(grid, 0, 5, QStringLiteral("Home"), GridAlign::CenterTop);

    pregame.HasSavedGames = false;
    int listed = 0;
    for (const ScheduleListEntry& game : pregame.ScheduleList) {
        if (game.GameDate == day && !(tourneyMode && game.GameNotNeeded)) {
            // The row must exist before listGame writes to it. Ten games fit in the 13 rows; the
            // eleventh makes 14 and goes to row 11, so two blank rows stay below the last game.
            if (listed >= GamesBeforeGrowing)
                grid.setRows(grid.rows() + 1);
            ++listed;
            listGame(grid, listed, game, tourneyMode, teams);
            if (!game.Played && game.SavedGameExists)
                pregame.HasSavedGames = true;
        }
        // Relies on the date order: a game of `day` standing behind a later one would not be
        // listed.
        if (game.GameDate > day)
            break;
    }
    if (listed == 0) {
        setCell(grid, 1, 2, QStringLiteral("None scheduled"));
        setCell(grid, 1, 5, QStringLiteral("None scheduled"));
    }
}

bool RelistScheduledGames(
    GridModel& grid, PreGame& pregame, QDate day, bool tourneyMode, const std::vector<TeamListEntry>& teams)
{
    // The day is listed in full into a grid of its own and then compared, so both functions cannot
    // drift apart in what they show. HasSavedGames is set by this call even when the answer is
    // false.
    GridModel fresh;
    ListScheduledGames(fresh, pregame, day, tourneyMode, teams);
    // The size test comes first and stops the loops when it fails, so no cell outside the shown
    // grid is asked for.
    bool sameShape = fresh.rows() == grid.rows() && fresh.cols() == grid.cols();
    for (int row = 0; sameShape && row < fresh.rows(); ++row)
        for (int col = 0; sameShape && col < fresh.cols(); ++col)
            sameShape = fresh.cellAlignment(row, col) == grid.cellAlignment(row, col)
                && (fresh.cellForeColor(row, col) || !grid.cellForeColor(row, col));
    if (!sameShape)
        return false;
    // Writing starts only after every cell has passed, which is what leaves the grid untouched on
    // a false answer.
    for (int row = 0; row < fresh.rows(); ++row)
        for (int col = 0; col < fresh.cols(); ++col) {
            if (fresh.text(row, col) != grid.text(row, col))
                grid.setText(row, col, fresh.text(row, col));
            // *fore always holds a value here: where the fresh cell has no colour, the check above
            // made sure the shown one has none either, so the two are equal.
            if (const auto fore = fresh.cellForeColor(row, col); fore != grid.cellForeColor(row, col))
                grid.setCellForeColor(row, col, *fore);
        }
    return true;
}

const ScheduleListEntry* SavedGameInRun(
    const std::vector<ScheduleListEntry>& schedule, std::int32_t lastGameID, int gameLimit)
{
    int unplayed = 0;
    for (const ScheduleListEntry& game : schedule) {
        if (game.Played || game.GameNotNeeded)
            continue;
        // Tested before the run's end, so the last game of the run is covered too. The pointer
        // leads into `schedule` and is valid only while that list is unchanged.
        if (game.SavedGameExists)
            return &game;
        // With a limit of 3 the third unplayed game is still looked at, then the loop ends. A
        // limit of 0 skips the counting, leaving only lastGameID or the list's end to stop the
        // run.
        if (game.GameID == lastGameID || (gameLimit > 0 && ++unplayed >= gameLimit))
            break;
    }
    return nullptr;
}

bool CheckGamesInOrder(
    const std::vector<ScheduleListEntry>& schedule, std::int32_t visitorTeamIdx, std::int32_t homeTeamIdx, QDate date)
{
    const auto involves = [&](std::int32_t team) { return team == visitorTeamIdx || team == homeTeamIdx; };
    // Looks through the whole list, so it does not depend on date order. For teams 3 and 7 on
    // 04/10, an unplayed game of 7 against 12 on 04/09 answers false.
    for (const ScheduleListEntry& game : schedule)
        if (!game.Played && !game.GameNotNeeded && game.GameDate < date
            && (involves(game.VisitorTeamIndex) || involves(game.HomeTeamIndex)))
            return false;
    return true;
}
