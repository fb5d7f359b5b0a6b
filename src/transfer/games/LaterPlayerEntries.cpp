// Whose injuries and rest a man keeps when a game of another copy is merged.
#include "transfer/games/LaterPlayerEntries.h"

#include "data/ScheduleDates.h"
#include "game/posting/PostingContext.h"
#include "platform/db/Database.h"
#include "platform/db/TableDef.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using GameKey = std::pair<QDate, std::int32_t>;

void keepLater(QHash<std::int32_t, GameKey>& latest, std::int32_t playerId, const GameKey& key)
{
    const auto found = latest.find(playerId);
    if (found == latest.end() || *found < key)
        latest.insert(playerId, key);
}

// A pitcher's own batting line carries no rest or injury.
bool ownBatting(const QString& position)
{
    return position.trimmed() == QLatin1String("B");
}

// A day the entry names (an injury's date, a last outing's day of the year) stands after every
// game of that day.
GameKey dayKey(const QDate& date)
{
    return {date, std::numeric_limits<std::int32_t>::max()};
}

// The date of a pitcher's last outing, a day of the year no later than `asOf`.
QDate outingDate(std::int32_t dayOfYear, const QDate& asOf)
{
    QDate day = QDate(asOf.year(), 1, 1).addDays(dayOfYear - 1);
    if (asOf < day)
        day = QDate(asOf.year() - 1, 1, 1).addDays(dayOfYear - 1);
    return day;
}

// The latest day the entry of a log line names: his injury's and, for a pitcher, his outing, the
// game itself (a short outing's line has no day of its own, though his row took it).
std::optional<GameKey> entryDay(const Recordset& rs, bool pitchers, const QDate& gameDate)
{
    std::optional<GameKey> day;
    if (pitchers)
        day = dayKey(gameDate);
    if (rs.field(5).toLong() > 0)
        if (const QDate injured = scheduleDate(rs.field(4).toText());
            injured.isValid() && (!day || *day < dayKey(injured)))
            day = dayKey(injured);
    return day;
}

void readLog(const PostingContext& ctx, const char* table, bool pitchers, const QString& teamId,
    QHash<std::int32_t, GameKey>& latest, QHash<std::int32_t, GameKey>& latestEntry)
{
    Recordset rs = ctx.db.openRecordset(
        QStringLiteral("SELECT PlayerID, GameDate, GameID, Position, InjuryDate, InjuredDays FROM %1 WHERE "
                       "TeamID = ? AND (IFNULL(TourneyGame, 0) <> 0) = ?")
            .arg(QLatin1String(table)),
        {teamId, ctx.tourney});
    for (; !rs.eof(); rs.moveNext()) {
        if (pitchers && ownBatting(rs.field(3).toText()))
            continue;
        const QDate date = scheduleDate(rs.field(1).toText());
        if (!date.isValid())
            continue;
        const std::int32_t playerId = std::int32_t(rs.field(0).toLong());
        const GameKey key{date, std::int32_t(rs.field(2).toLong())};
        const auto found = latest.find(playerId);
        if (found != latest.end() && !(*found < key))
            continue;
        latest.insert(playerId, key);
        if (const std::optional<GameKey> day = entryDay(rs, pitchers, date))
            latestEntry.insert(playerId, *day);
        else
            latestEntry.remove(playerId);
    }
}

template <class Line>
void readArchive(
    const std::vector<Line>& lines, bool pitchers, const QString& teamId, QHash<std::int32_t, GameKey>& latest)
{
    for (const Line& line : lines) {
        const QDate date = scheduleDate(line.GameDate);
        if (line.TeamID == teamId && date.isValid() && (!pitchers || !ownBatting(line.Position)))
            keepLater(latest, line.PlayerID, {date, line.GameID});
    }
}

} // namespace

LaterPlayerEntries::LaterPlayerEntries(
    const PostingContext& ctx, std::int32_t teamIdx, const QString& teamId, const ImportedGameFiles& files)
    : game_{ctx.gameDate, ctx.gameId}
{
    std::vector<GameKey> playedHere;
    Recordset played = ctx.db.openRecordset(
        QStringLiteral("SELECT GameID, GameDate, IFNULL(Imported, 0) FROM %1 WHERE Played <> 0 AND GameID <> ? AND "
                       "(VisitorTeamIndex = ? OR HomeTeamIndex = ?)")
            .arg(quoteIdentifier(ctx.tables.schedule)),
        {ctx.gameId, teamIdx, teamIdx});
    for (; !played.eof(); played.moveNext()) {
        const GameKey key{scheduleDate(played.field(1).toText()), std::int32_t(played.field(0).toLong())};
        const bool imported = played.field(2).toLong() != 0;
        if (game_ < key) {
            laterHere_ = true;
            laterImported_ = laterImported_ || imported;
        }
        if (!imported)
            playedHere.push_back(key);
    }
    for (const ScheduleExportRecord& game : files.ImportedGames)
        if (game.VisitorTeamIndex == teamIdx || game.HomeTeamIndex == teamIdx) {
            const GameKey key{scheduleDate(game.GameDate), game.GameID};
            archiveGames_.insert(game.GameID);
            if (!firstInArchive_ || key < *firstInArchive_)
                firstInArchive_ = key;
        }
    // The logs are read only where this copy may hold something the archive does not: a later game
    // played here, or a game played here and the states the archive carries for the team in this
    // game.
    const bool carriesStates = std::any_of(files.ImportedPlayerStates.begin(), files.ImportedPlayerStates.end(),
        [&](const PlayerStateExportRecord& state) { return state.GameID == ctx.gameId && state.TeamID == teamId; });
    const bool mayHoldMore = laterHere_ ? !laterImported_ : !playedHere.empty() && carriesStates;
    if (!mayHoldMore)
        return;
    readLog(ctx, "ZOLTBatterResultsLog", false, teamId, batterHere_, batterEntryHere_);
    readLog(ctx, "ZOLTPitcherResultsLog", true, teamId, pitcherHere_, pitcherEntryHere_);
    readArchive(files.ImportedBatterLines, false, teamId, batterInArchive_);
    readArchive(files.ImportedPitcherLines, true, teamId, pitcherInArchive_);
}

std::optional<LaterPlayerEntries::GameKey> LaterPlayerEntries::latestOf(
    const Latest& latest, std::int32_t playerId) const
{
    const auto found = latest.find(playerId);
    if (found == latest.end())
        return std::nullopt;
    return *found;
}

bool LaterPlayerEntries::takesLine(bool pitcher, std::int32_t playerId) const
{
    if (!laterHere_)
        return true;
    if (laterImported_)
        return false;
    const auto here = latestOf(pitcher ? pitcherHere_ : batterHere_, playerId);
    return !here || *here < game_;
}

bool LaterPlayerEntries::takesState(const PlayerStateExportRecord& state) const
{
    if (laterHere_ && laterImported_)
        return false;
    const bool pitcher = state.PlayerType == QLatin1String("P");
    std::optional<GameKey> there = latestOf(pitcher ? pitcherInArchive_ : batterInArchive_, state.PlayerID);
    std::optional<GameKey> here = latestOf(pitcher ? pitcherHere_ : batterHere_, state.PlayerID);
    // With a later game here, a day the state names of his line here from a game of this copy's
    // own is that game's: the other copy took it from there.
    const auto ownLineOfTheDay = [&](const QDate& date) {
        return laterHere_ && here && here->first == date && !archiveGames_.contains(here->second);
    };
    const auto noteDay = [&](const QDate& date) {
        if (date.isValid() && date <= game_.first && !ownLineOfTheDay(date) && (!there || *there < dayKey(date)))
            there = dayKey(date);
    };
    if (state.InjuredDays > 0)
        noteDay(scheduleDate(state.InjuryDate));
    if (pitcher && state.PitchedOnDay > 0)
        noteDay(outingDate(state.PitchedOnDay, game_.first));
    if (laterHere_)
        return there && (!here || *here < *there);
    // Without a later game, a line here after the archive's first game of the team can be one the
    // other copy had not seen; so can an earlier one whose injury or outing the other copy's state
    // does not know, or a batter's line without an injury after one the state still counts down (it
    // sent that state without having this copy's game).
    if (here && firstInArchive_ && !(*firstInArchive_ < *here)) {
        if (const auto entry = latestOf(pitcher ? pitcherEntryHere_ : batterEntryHere_, state.PlayerID))
            return there && !(*there < *entry);
        return !(state.InjuredDaysRemaining > 0 && there && *there < dayKey(here->first));
    }
    return !here || (there && !(*there < *here));
}
