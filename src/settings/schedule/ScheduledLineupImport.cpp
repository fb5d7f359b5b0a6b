// Batting lineups from a Retrosheet game log's starting lineups.
#include "settings/schedule/ScheduledLineupImport.h"

#include "data/DataErrors.h"
#include "data/ExactlyOne.h"
#include "data/roster/LineupRows.h"
#include "data/roster/Lineups.h"
#include "platform/db/Database.h"
#include "settings/schedule/RetroGames.h"

#include <QFileInfo>

#include <optional>

namespace {

// Item indexes (from 0) of a game log record.
constexpr int VisitorStarterNameItem = 102;
constexpr int HomeStarterNameItem = 104;
// Nine slots of three items fill 105 to 131, so the home side starts at 132 and ends at 158,
// within a record's 161 items.
constexpr int VisitorLineupItem = 105; // slot 1's player ID; name and position follow
constexpr int HomeLineupItem = 132;
constexpr int ItemsPerSlot = 3;
constexpr int Slots = 9;
// The team's lineups that the import leaves alone.
constexpr int KeptLineups = 4;

const QString Batting = QStringLiteral("L");

QString refusedAt(const QString& what, int line)
{
    return what + QStringLiteral(" - Line ") + QString::number(line) + QStringLiteral(" - Import Aborted");
}

// One game of the team in the log, on the side the team plays.
struct LogGame {
    // Points into the RetroGames that was read, which must outlive every LogGame made from it.
    const RetroGame* record = nullptr;
    bool visiting = true;
    QString date; // "mm/dd/yyyy"

    const QString& item(int index) const { return record->items[index]; }
    // Slots count from 0. Slot 2 of a visiting team starts at 105 + 2 x 3 = 111, with the name at
    // 112 and the position at 113; for the home team it starts at 138.
    int lineupItem(int slot) const { return (visiting ? VisitorLineupItem : HomeLineupItem) + slot * ItemsPerSlot; }
    const QString& name(int slot) const { return item(lineupItem(slot) + 1); }
    // A text that is no number would give 0 here; readTeamGames has refused such a log before a
    // lineup is built.
    int position(int slot) const { return item(lineupItem(slot) + 2).toInt(); }
    const QString& starterName() const { return item(visiting ? VisitorStarterNameItem : HomeStarterNameItem); }
};

// An empty position in the first slot is taken as a side without a starting lineup. Such a game is
// passed over, not refused.
bool firstPositionGiven(const RetroGame& game, bool visiting)
{
    return !game.items[(visiting ? VisitorLineupItem : HomeLineupItem) + 2].isEmpty();
}

// Letter case is ignored, but spaces are not trimmed, so a name with an extra space does not
// match.
bool sameName(const QString& a, const QString& b)
{
    return a.toUpper() == b.toUpper();
}

// When refusal is set, games may hold the records read before the fault and must not be used.
struct Reading {
    std::vector<LogGame> games;
    QString refusal;
};

// The team's games of the log, every one checked.
Reading readTeamGames(const RetroGames& read, const QString& teamID)
{
    Reading reading;
    // Faults of the whole file come first and refuse the log even if the line belongs to other
    // teams. A line number of 0 means the fault did not occur. The item count has to be right
    // before the loop below takes items by fixed index.
    if (read.wrongCountLine != 0) {
        reading.refusal = refusedAt(wrongItemCountText(read, RetroFileKind::GameLog), read.wrongCountLine);
        return reading;
    }
    if (read.shortRecordLine != 0) {
        reading.refusal = refusedAt(QStringLiteral("Import file ends in the middle of a game"), read.shortRecordLine);
        return reading;
    }
    if (read.endMarkLine != 0) {
        reading.refusal
            = refusedAt(QStringLiteral("Import file goes on after its end-of-file mark (Ctrl-Z)"), read.endMarkLine);
        return reading;
    }
    for (const RetroGame& record : read.games) {
        LogGame game{&record, true, {}};
        // The visiting side is tried first, and a record gives at most one game. Records without a
        // lineup for this team are skipped before their date or players are looked at.
        if (record.visitor == teamID && firstPositionGiven(record, true))
            game.visiting = true;
        else if (record.home == teamID && firstPositionGiven(record, false))
            game.visiting = false;
        else
            continue;
        game.date = retroDateText(record.date);
        if (game.date.isEmpty()) {
            reading.refusal = refusedAt(QStringLiteral("Import file date is not valid"), record.line);
            return reading;
        }
        for (int slot = 0; slot < Slots; ++slot) {
            bool number = false;
            // An empty text, a word, 0 or 11 all end in a refusal: only 1 to 10 have a position
            // text. This check lets the builder use positions without testing them again.
            const int position = game.item(game.lineupItem(slot) + 2).toInt(&number);
            if (!number || gameLogPositionText(position).isEmpty()) {
                reading.refusal = refusedAt(QStringLiteral("Import file starting position ")
                        + game.item(game.lineupItem(slot) + 2) + QStringLiteral(" is not a defensive position"),
                    record.line);
                return reading;
            }
            // A log written without the players' names (as the program's own shipped schedule is)
            // could match nobody: every lineup it took would be left empty.
            if (game.name(slot).trimmed().isEmpty()) {
                // The refusal names the player ID if there is one, else the batting slot counted
                // from 1: slot index 0 is told as slot 1.
                const QString id = game.item(game.lineupItem(slot)).trimmed();
                reading.refusal = refusedAt(QStringLiteral("Import file starting player ")
                        + (id.isEmpty() ? QStringLiteral("in batting slot %1").arg(slot + 1) : id)
                        + QStringLiteral(" has no name"),
                    record.line);
                return reading;
            }
        }
        reading.games.push_back(game);
    }
    return reading;
}

// Puts a valid date into the log's two-digit form, so both can be compared as text. A stored text
// that is no date is compared as it stands.
QString entryDate(const TeamGameEntry& entry)
{
    return entry.date.isValid() ? entry.date.toString(QStringLiteral("MM/dd/yyyy")) : entry.GameDate;
}

// The first game of a day in the log goes to the team's first scheduled game of that day on its
// side; a further game of the same day to the first such game that directly follows another game
// of that date.
std::optional<std::size_t> findScheduledGame(
    const std::vector<TeamGameEntry>& games, qint32 teamIdx, const LogGame& game, QString& lastMatchedDate)
{
    for (std::size_t i = 0; i < games.size(); ++i) {
        const TeamGameEntry& entry = games[i];
        // The team must be on the same side as in the log; a home game does not match a road game
        // of that date.
        const qint32 sideTeam = game.visiting ? entry.VisitorTeamIndex : entry.HomeTeamIndex;
        if (sideTeam != teamIdx || entryDate(entry) != game.date)
            continue;
        // With two scheduled games A and B on 04/05, both on the right side, the day's first log
        // game takes A and sets lastMatchedDate. The second finds the date already set, passes A
        // over and takes B, because A before it has the same date. The date is set only on a
        // match, so a day not found leaves it unchanged.
        if (lastMatchedDate != game.date) {
            lastMatchedDate = game.date;
            return i;
        }
        // The game before may have the team on either side; only its date counts. The test of i
        // keeps the first entry from looking before the start of the list.
        if (i > 0 && entryDate(games[i - 1]) == game.date)
            return i;
    }
    return std::nullopt;
}

// Turns one log game at a time into a LineupRecord. One builder serves the whole import, so the
// game count, the log lines and the last matched date carry on from game to game. It holds
// references, so request, result and date must outlive it.
class LineupBuilder {
public:
    LineupBuilder(const LineupImportRequest& request, LineupImportResult& result, QString& lastMatchedDate)
        : request_(request)
        , result_(result)
        , lastMatchedDate_(lastMatchedDate)
    {
    }

    void build(const LogGame& game, LineupRecord& lineup)
    {
        bool incomplete = false;
        for (int slot = 0; slot < Slots; ++slot) {
            const QString& name = game.name(slot);
            const int position = game.position(slot);
            const auto k = std::size_t(slot);
            // A batting pitcher is looked up among the pitchers and stored as type "P"; all other
            // positions, the DH (10) included, are looked up among the batters and stored as "B".
            if (position == 1) {
                // An ID of 0 stands for not found, here and in the other lookups.
                if (const qint32 id = lastStarterNamed(name)) {
                    lineup.playerID[k] = id;
                    lineup.PlayerType[k] = QStringLiteral("P");
                    lineup.Position[k] = gameLogPositionText(1);
                    continue;
                }
                missing(incomplete,
                    game.date + QStringLiteral(", Retro Game Log Player Not Found in Season, ") + name
                        + QStringLiteral(",P"));
            } else if (const qint32 id = firstBatterNamed(name)) {
                lineup.playerID[k] = id;
                lineup.PlayerType[k] = QStringLiteral("B");
                lineup.Position[k] = gameLogPositionText(position);
            } else {
                missing(incomplete,
                    game.date + QStringLiteral(", Retro Game Log Player Not Found in Season, ") + name
                        + QLatin1Char(',') + gameLogPositionText(position));
            }
        }
        // Looked up from its own item of the record, because with a DH in the order no batting
        // slot has position 1.
        if (const qint32 id = lastStarterNamed(game.starterName()))
            lineup.playerIDP = id;
        else
            missing(incomplete,
                game.date
                    + (game.visiting ? QStringLiteral(", Retro Game Log Starting Pitcher Not Found in Season, ")
                                     : QStringLiteral(" ,Retro Game Log Starting Pitcher Not Found in Season, "))
                    + game.starterName());
        // Raised before the search, since the substitute name below uses it: the team's third game
        // in the log becomes "Lineup Nbr 3". Incomplete lineups count too.
        ++result_.ImportedGameCount;
        // The search runs even for an incomplete lineup, because it moves lastMatchedDate_ on.
        // Skipping it would give the second game of a doubleheader the first game's place.
        if (const auto found = findScheduledGame(request_.games, request_.teamIdx, game, lastMatchedDate_)) {
            lineup.LineupName = game.date;
            // An incomplete lineup is still saved under its date, but with GameID 0 it is
            // scheduled for no game.
            lineup.GameID = incomplete ? 0 : request_.games[*found].GameID;
        } else {
            const QString name = QStringLiteral("Lineup Nbr ") + QString::number(result_.ImportedGameCount);
            missing(incomplete,
                game.date + QStringLiteral(", Retro Game Date Not Found in Season, Lineup saved as:") + name);
            lineup.LineupName = name;
            lineup.GameID = 0;
        }
        lineup.LineupType = Batting;
    }

private:
    // Keeps three things in step: this lineup stays unscheduled, the import as a whole is marked
    // as not fully scheduled, and the log gets its line.
    void missing(bool& incomplete, const QString& line)
    {
        incomplete = true;
        result_.ImportAllScheduled = false;
        result_.logLines << line;
    }
    qint32 lastStarterNamed(const QString& name) const
    {
        // Runs through the whole list and overwrites found, so that the last match wins, unlike
        // the batters, where the first match returns at once.
        qint32 found = 0;
        for (const PitcherRecord& pitcher : request_.pitchers)
            if (pitcher.pitcherType == QLatin1String("S") && pitcher.NoLongerWithTeam == 0
                && sameName(pitcher.playerName, name))
                found = pitcher.playerID;
        return found;
    }
    qint32 firstBatterNamed(const QString& name) const
    {
        for (const BatterRecord& batter : request_.batters)
            if (batter.NoLongerWithTeam == 0 && sameName(batter.playerName, name))
                return batter.playerID;
        return 0;
    }

    const LineupImportRequest& request_;
    LineupImportResult& result_;
    QString& lastMatchedDate_;
};

// Writes the lineups, each batting lineup's game and the schedule's lineup numbers of its games.
QString saveImportedLineups(Database& season, const LineupImportRequest& request, std::vector<LineupRecord>& lineups)
{
    // True means the save failed. The rows are saved first because the updates below find them by
    // lineupID, which the new lineups' rows need as well.
    if (saveLineupRows(season, request.teamID, lineups, 0, LineupRowWrite::Edited))
        return QString::fromLatin1(SavedLineupDataErrorText);
    // Goes through all the team's batting lineups, the four kept ones included, so each GameID is
    // written again from its record, 0 included.
    for (const LineupRecord& lineup : lineups) {
        if (lineup.LineupType != Batting)
            continue;
        season.execute(
            QStringLiteral("UPDATE Lineups SET GameID = ? WHERE LineupID = ?"), {lineup.GameID, lineup.lineupID});
        if (lineup.GameID == 0)
            continue;
        auto game = exactlyOneRow(
            season, QStringLiteral("Schedule"), {.where = QStringLiteral("GameID = ?"), .params = {lineup.GameID}});
        // A lineup whose game is not found exactly once is passed over without failing the import;
        // its own GameID has been written by then.
        if (!game)
            continue;
        // Any game that does not have the team as visitor is written on its home side.
        const bool visiting = game->field(QStringLiteral("VisitorTeamIndex")).toLong() == request.teamIdx;
        game->edit();
        game->setField(
            visiting ? QStringLiteral("VisitorLineupNbr") : QStringLiteral("HomeLineupNbr"), lineup.lineupID);
        game->update();
    }
    // An empty text tells the caller that all went well.
    return {};
}

} // namespace

QString gameLogPositionText(int position)
{
    // Each text is two characters wide, so "P " and "C " carry a space. The table starts at index
    // 0 and positions at 1, hence the subtraction: 3 gives "1B".
    static const char* const texts[] = {"P ", "C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
    if (position < 1 || position > 10)
        return {};
    return QLatin1String(texts[position - 1]);
}

QString importLineupLogName(const QString& teamID)
{
    const QString name = teamID.trimmed() + QStringLiteral("_ImportLineupLog.txt");
    // Both kinds of slash are refused on every platform, and the last test refuses whatever else
    // QFileInfo would read as a folder part. The code is trimmed first, so " ABC " gives
    // "ABC_ImportLineupLog.txt".
    if (teamID.trimmed().isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || QFileInfo(name).fileName() != name)
        return {};
    return name;
}

LineupImportResult ImportScheduledLineups(Database& season, const LineupImportRequest& request)
{
    LineupImportResult result;
    // Must stay alive until the lineups are built, as the games in reading point into it.
    const RetroGames read = readRetroGames(request.logText, RetroFileKind::GameLog);
    const Reading reading = readTeamGames(read, request.teamID);
    if (!reading.refusal.isEmpty()) {
        result.refusal = reading.refusal;
        return result;
    }
    // Left before a transaction is opened; the caller gets no refusal and a count of 0.
    if (reading.games.empty())
        return result;

    // Worked on as a copy, so a failed import leaves the caller's date as it was.
    QString lastMatched = request.LastMatchedDate ? *request.LastMatchedDate : QString();
    // Opened before the lineups are read, so reading, changing and saving them form one unit.
    Transaction transaction(season);
    std::vector<LineupRecord> lineups = readTeamLineups(season, request.teamID);
    // The team's batting lineups from the fifth on, then new ones.
    std::vector<std::size_t> targets;
    int batting = 0;
    // The count goes up only for batting lineups, thanks to the order of the && operands. With six
    // of them the fifth and sixth become targets, and a third log game gets a new lineup.
    for (std::size_t i = 0; i < lineups.size(); ++i)
        if (lineups[i].LineupType == Batting && ++batting > KeptLineups)
            targets.push_back(i);
    LineupBuilder builder(request, result, lastMatched);
    std::size_t next = 0;
    for (const LogGame& game : reading.games) {
        // An index is used since emplace_back may move the records, which would leave an earlier
        // pointer or reference dangling.
        std::size_t index = 0;
        if (next < targets.size()) {
            index = targets[next];
        } else {
            lineups.emplace_back();
            index = lineups.size() - 1;
        }
        ++next;
        builder.build(game, lineups[index]);
    }
    const QString failed = saveImportedLineups(season, request, lineups);
    if (!failed.isEmpty()) {
        // A fresh result, so the count and log lines of lineups that were not saved are not
        // reported. Returning without commit drops what was written.
        LineupImportResult refused;
        refused.refusal = failed;
        return refused;
    }
    transaction.commit();
    // Follows the commit, so the date kept for the next import matches what the database holds.
    if (request.LastMatchedDate)
        *request.LastMatchedDate = lastMatched;
    return result;
}
