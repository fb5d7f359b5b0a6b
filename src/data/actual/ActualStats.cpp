// Loading the real-life lines of a team's players, and finding a player's line.
#include "data/actual/ActualStats.h"

#include "data/actual/ActualStatsReading.h"
#include "data/roster/FieldingRows.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/NoCaseKey.h"
#include "platform/db/QueryRow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace actualstats {

// Loads a team's real-life batting and pitching lines and holds the number handling both halves
// share. ActualStatsReader owns a TableLines for each of the three tables, which either queries
// per club or keeps the rows for later loads. From the same table an index of clubs by player and
// year is built on first need, to tell whether a line's player also appeared for another club. A
// load fills one ActualStatsSet, batting first, then pitching, then the team's games, and counts
// too large for 16 bits raise DbError.
qint16 shortCount(qint64 count)
{
    if (count < std::numeric_limits<qint16>::min() || count > std::numeric_limits<qint16>::max())
        throw DbError(DbErrorCode::Overflow, QStringLiteral("A real-life count of %1 is too large").arg(count));
    return qint16(count);
}

qint16 countOf(const Value& value)
{
    return value.orIfNull(0).toInteger();
}

double seasonsOf(const Value& text)
{
    // Null and unreadable text both end as 0, which perSeason takes to mean that nothing is
    // divided.
    if (text.isNull())
        return 0;
    if (text.isNumber())
        return text.toDouble();
    bool ok = false;
    const double seasons = text.toText().trimmed().toDouble(&ok);
    return ok ? seasons : 0;
}

qint16 perSeason(qint16 count, double seasons)
{
    if (seasons <= 0)
        return count;
    // Rounds to the nearest whole number: 455 over 3 seasons is 151.67 and becomes 152. The range
    // is checked again because a value below 1 makes the count larger.
    return shortCount(qint64(std::nearbyint(count / seasons)));
}

bool readsAllTeams(const QString& currentTeamId, bool allTeams)
{
    // The free-agent pool is read like all teams, whatever the flag says.
    return allTeams || currentTeamId == QLatin1String(FreeAgentTeamID);
}

namespace {

// A player-year's key; nothing when the comparison would find no row (a Null).
std::optional<QString> playerYearKey(const Value& playerId, const Value& yearId)
{
    if (playerId.isNull() || yearId.isNull())
        return std::nullopt;
    // A whole number well inside a double's exact range is written as the double would be, without
    // the cost of writing a double.
    constexpr qint64 ExactWhole = 1'000'000'000'000'000;
    const bool whole = yearId.isWholeNumber() && std::abs(yearId.toInt64()) < ExactWhole;
    // A year stored as the whole number 1998 and one stored as the double 1998.0 both become
    // "1998", so they meet under one key.
    const QString year = whole ? QString::number(yearId.toInt64())
        : yearId.isNumber()    ? QString::number(yearId.toDouble(), 'g', 17)
                               : yearId.toText();
    // The zero character keeps id and year apart, so that the end of one cannot be taken for the
    // start of the other.
    return noCaseKey(playerId.toText()) + QChar(0) + year;
}

} // namespace

OtherClubs::OtherClubs(Database& season, const QString& table)
{
    season.forEachRow(QStringLiteral("SELECT playerID, yearID, ZOLTTeamID FROM %1").arg(table), {},
        [&](const QueryRow& row) { add(row.field(0), row.field(1), row.field(2)); });
}

OtherClubs::OtherClubs(Recordset& rows)
{
    const int playerId = rows.fieldIndex("playerID");
    const int yearId = rows.fieldIndex("yearID");
    const int club = rows.fieldIndex("ZOLTTeamID");
    // Starts from the first row wherever the cursor stood, and leaves it at the end.
    for (rows.moveTo(0); !rows.eof(); rows.moveNext())
        add(rows.field(playerId), rows.field(yearId), rows.field(club));
}

void OtherClubs::add(const Value& playerId, const Value& yearId, const Value& club)
{
    if (club.isNull())
        return;
    // A line's own club goes into the list as well; of() leaves it out when comparing.
    if (const auto key = playerYearKey(playerId, yearId))
        clubs_[*key] << noCaseKey(club.toText());
}

bool OtherClubs::of(const Recordset& line) const
{
    const Value& club = line.field(QStringLiteral("ZOLTTeamID"));
    const auto key = playerYearKey(line.field(QStringLiteral("playerID")), line.field(QStringLiteral("yearID")));
    if (club.isNull() || !key)
        return false;
    const QString own = noCaseKey(club.toText());
    const QString pool = noCaseKey(QLatin1String(FreeAgentTeamID));
    const auto clubs = clubs_.constFind(*key);
    // Another club counts only if it is neither the line's own nor the free-agent pool. With lines
    // for A, B and the pool in one year, A's line answers true; with A and the pool alone it
    // answers false.
    return clubs != clubs_.cend() && std::any_of(clubs->cbegin(), clubs->cend(), [&](const QString& other) {
        return other != own && other != pool;
    });
}

RowsByNoCaseText& TableLines::rows(Database& season)
{
    // The rows are read at the first request and serve every later club, so changes made to the
    // table in between are not seen.
    if (!rows_)
        rows_.emplace(season, table_, QStringLiteral("ZOLTTeamID"));
    return *rows_;
}

Recordset TableLines::clubLines(Database& season, const QString& teamId)
{
    if (keepsRows_)
        return rows(season).rowsOf(season, teamId);
    // Ordering by _rowid_ gives the lines in stored order, on which the order of the positions and
    // the first match in a search depend.
    return season.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE ZOLTTeamID = ? ORDER BY _rowid_").arg(table_), {teamId});
}

Recordset TableLines::everyLine(Database& season)
{
    return season.openRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY _rowid_").arg(table_));
}

const OtherClubs& TableLines::otherClubs(Database& season)
{
    // Built once and then reused for as long as this object lives, even if the table changes.
    if (!otherClubs_) {
        // The kept rows serve when they hold the three fields; else the query raises as it did.
        Recordset* kept = rows_ ? &rows_->all() : nullptr;
        if (kept && kept->hasField("playerID") && kept->hasField("yearID") && kept->hasField("ZOLTTeamID"))
            otherClubs_.emplace(*kept);
        else
            otherClubs_.emplace(season, table_);
    }
    return *otherClubs_;
}

} // namespace actualstats

// Holds the three tables' readers under one switch, so they either all keep their rows between
// loads or all query anew.
struct ActualStatsTables {
    explicit ActualStatsTables(bool keepsRows)
        : batting("LahmanBatting", keepsRows)
        , pitching("LahmanPitching", keepsRows)
        , fielding("LahmanFielding", keepsRows)
    {
    }

    actualstats::TableLines batting;
    actualstats::TableLines pitching;
    actualstats::TableLines fielding;
};

// A reader made by a caller keeps its rows, which pays when several clubs are loaded from one
// season. The kept rows are not tied to the season passed later, so one reader should serve one
// season.
ActualStatsReader::ActualStatsReader()
    : ActualStatsReader(true)
{
}

ActualStatsReader::ActualStatsReader(bool keepsRows)
    : tables_(std::make_unique<ActualStatsTables>(keepsRows))
{
}

// Defined here, where ActualStatsTables is a complete type, as unique_ptr needs in order to
// destroy it.
ActualStatsReader::~ActualStatsReader() = default;
ActualStatsReader::ActualStatsReader(ActualStatsReader&&) noexcept = default;
ActualStatsReader& ActualStatsReader::operator=(ActualStatsReader&&) noexcept = default;

ActualStatsSet LoadActualStats(Database& season, const QString& currentTeamId, bool allTeams)
{
    // The reader lives for this one call, so keeping rows would gain nothing.
    return ActualStatsReader(false).load(season, currentTeamId, allTeams);
}

ActualStatsSet ActualStatsReader::load(
    Database& season, const QString& currentTeamId, bool allTeams, const FieldingRows* fieldingRows)
{
    ActualStatsSet set;
    actualstats::loadBattingLines(
        season, currentTeamId, allTeams, set, tables_->batting, tables_->fielding, fieldingRows);
    actualstats::loadPitchingLines(season, currentTeamId, allTeams, set, tables_->pitching);
    // Games are wins plus losses, 92 and 70 giving 162, and are set for a single club only. When
    // all teams are read, or the season has no ZOLTTeams table, the field stays as created. SQL
    // total() gives 0 where no row matches.
    if (!actualstats::readsAllTeams(currentTeamId, allTeams) && season.tableExists(QStringLiteral("ZOLTTeams")))
        set.ActualTeamGames = qint32(season
                                         .scalar(QStringLiteral("SELECT total(ActualWins) + total(ActualLosses) FROM "
                                                                "ZOLTTeams WHERE teamID = ?"),
                                             {currentTeamId})
                                         .orIfNull(0)
                                         .toInt64());
    return set;
}

FieldingRows ActualStatsReader::fieldingRows(Database& season, const QString& teamId)
{
    return readFieldingRows(tables_->fielding.clubLines(season, teamId));
}

const ActualStatsRecord* ActualStatsSet::findBatting(const QString& lahmanPlayerId) const
{
    // Returns the first match, comparing the id with its letter case, so a player with several
    // lines is found by the earliest. The pointer leads into the vector and holds only while the
    // set lives and its lines are not added to or moved.
    for (const auto& record : ActualStats)
        if (record.playerID == lahmanPlayerId)
            return &record;
    return nullptr;
}

const ActualPitchingRecord* ActualStatsSet::findPitching(const QString& lahmanPlayerId) const
{
    // The same search over the pitching lines; null means that the player has none in this set.
    for (const auto& record : ActualPitchingStats)
        if (record.playerID == lahmanPlayerId)
            return &record;
    return nullptr;
}
