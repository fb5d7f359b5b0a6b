// Export records from the season's tables.
#include "transfer/games/SeasonExportRecords.h"

#include "transfer/games/GameExportFields.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/QueryRow.h"

#include <algorithm>
#include <optional>
#include <type_traits>

namespace {

// The names are matched exactly, letter case included, against the field names of the export
// record. A bracket field missing here would also be read outside tournament mode.
const char* const TourneyOnlyFields[]
    = {"TourneyRound", "AdvanceToSeriesNbr", "SeriesNbr", "GamesNeededToWin", "AdvanceToSeriesNbrL", "LosersBracket"};

// qstrcmp compares the characters; comparing the pointers would fail for equal names stored in
// different places.
bool isTourneyOnly(const char* name)
{
    return std::any_of(std::begin(TourneyOnlyFields), std::end(TourneyOnlyFields),
        [name](const char* field) { return qstrcmp(field, name) == 0; });
}

QString bareName(const QString& path)
{
    // The later of the two separators counts, so mixed paths work: "a\b/c.txt" gives "c.txt".
    // Without a separator both searches give -1, and cutting at 0 keeps the whole text.
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(cut + 1);
}

// Stores one database value in the member that the field points to. The visit supplies the member
// pointer with its real type, so the conversion is chosen at compile time from the type of the
// record's member, not from the type of the column.
template <class Record> void assign(Record& record, const ExportField<Record>& field, const Value& stored)
{
    std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(record.*member)>;
            // Numbers and flags replace a Null before converting. A OneOrZero field passes through
            // bool first, so the record can hold only 0 or 1 there, whichever integer type it has.
            // The last branch takes the types not named above it as a byte.
            if constexpr (std::is_same_v<T, QString>)
                record.*member = stored.toText();
            else if constexpr (std::is_same_v<T, bool>)
                record.*member = stored.orIfNull(false).toBool();
            else if constexpr (std::is_same_v<T, std::int32_t>)
                record.*member = stored.orIfNull(0).toLong();
            else if constexpr (std::is_same_v<T, std::int16_t>)
                record.*member = field.kind == ExportItemKind::OneOrZero ? std::int16_t(stored.orIfNull(false).toBool())
                                                                         : stored.orIfNull(0).toInteger();
            else
                record.*member = field.kind == ExportItemKind::OneOrZero ? std::uint8_t(stored.orIfNull(false).toBool())
                                                                         : stored.orIfNull(0).toByte();
        },
        field.member);
}

// Fills a record from the current row; `wanted` says which fields the row gives (the others
// stay 0, false or empty).
template <class Record, class Wanted> Record recordFrom(const Recordset& rs, std::int32_t gameId, Wanted wanted)
{
    Record record;
    for (const ExportField<Record>& field : exportFieldsOf<Record>()) {
        const QString name = QString::fromLatin1(field.name);
        // A column the table lacks is passed over rather than raised as an error, so tables with
        // fewer columns can fill the same record.
        if (!wanted(field.name) || !rs.hasField(name))
            continue;
        try {
            assign(record, field, rs.field(name));
        } catch (const DbError& error) {
            // The error keeps its code and gains the game and the field, since the bare message
            // may not tell which value was at fault. Name and message go in with one arg call, so
            // a percent sign followed by a digit in them is not taken for a place marker.
            throw DbError(error.code(), QStringLiteral("game %1, %2: %3").arg(gameId).arg(name, error.message()));
        }
    }
    return record;
}

// Goes through the mode's whole log once and keeps the rows of the wanted games. A game without
// rows gets no entry in the map, so a caller has to look it up rather than count on finding it.
template <class Record>
std::unordered_map<std::int32_t, std::vector<Record>> readLogRecords(
    Database& db, const char* table, bool tourneyMode, const std::unordered_set<std::int32_t>& gameIds)
{
    std::unordered_map<std::int32_t, std::vector<Record>> records;
    Recordset rs
        = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE (IFNULL(TourneyGame, 0) <> 0) = ? ORDER BY rowid")
                               .arg(QLatin1String(table)),
            {tourneyMode});
    // The column's position is looked up once, before the loop, because the id is read for every
    // row of the log, wanted or not.
    const int gameIdField = rs.fieldIndex(QStringLiteral("GameID"));
    for (; !rs.eof(); rs.moveNext()) {
        const Value id = rs.field(gameIdField);
        if (id.isNull() || !gameIds.contains(id.toLong()))
            continue;
        const std::int32_t gameId = id.toLong();
        // The query runs in rowid order and each row goes to the end of its game's list, which
        // keeps the stored order within a game even when rows of several games alternate.
        records[gameId].push_back(recordFrom<Record>(rs, gameId, [](const char*) { return true; }));
    }
    return records;
}

} // namespace

ScheduleExportRecord readScheduleExportRecord(Database& db, bool tourneyMode, std::int32_t gameId)
{
    const QString table = tourneyMode ? QStringLiteral("TourneySchedule") : QStringLiteral("Schedule");
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE GameID = ?").arg(table), {gameId});
    if (rs.eof())
        throw DbError(DbErrorCode::NoCurrentRecord, QStringLiteral("game %1 is not in %2").arg(gameId).arg(table));
    // DivGame and the bracket fields exclude each other: one mode reads the first, the other mode
    // the second. A field left out keeps the record's default even if the table has a column of
    // that name.
    ScheduleExportRecord record = recordFrom<ScheduleExportRecord>(rs, gameId, [tourneyMode](const char* name) {
        if (qstrcmp(name, "DivGame") == 0)
            return !tourneyMode;
        return !isTourneyOnly(name) || tourneyMode;
    });
    record.ResultsFile1 = bareName(record.ResultsFile1);
    record.ResultsFile2 = bareName(record.ResultsFile2);
    return record;
}

namespace {

// Each team's last posted game of the mode: the game of its latest row in the batter log (rows are
// appended as games are posted), or in the pitcher log for a team without batter rows.
std::unordered_map<QString, std::int32_t> lastPostedGames(Database& db, bool tourneyMode)
{
    // The pitcher log is read first so that the batter log can overwrite it. If a team's last
    // pitcher row is of game 40 and its last batter row of game 41, the result is 41; a team with
    // pitcher rows only keeps 40.
    std::unordered_map<QString, std::int32_t> games;
    for (const char* log : {"ZOLTPitcherResultsLog", "ZOLTBatterResultsLog"}) {
        std::unordered_map<QString, std::int32_t> latest;
        // Each row overwrites its team's earlier one, so the last stored row wins. What counts is
        // the order of posting, not the game's number or date: game 12 posted after game 15 is the
        // team's last game.
        db.forEachRow(QStringLiteral("SELECT TeamID, GameID FROM %1 WHERE (IFNULL(TourneyGame, 0) <> 0) = ? AND "
                                     "GameID IS NOT NULL ORDER BY rowid")
                          .arg(QLatin1String(log)),
            {tourneyMode}, [&](const QueryRow& row) { latest[row.field(0).toText()] = row.field(1).toLong(); });
        for (const auto& [team, game] : latest)
            games[team] = game;
    }
    return games;
}

// Gives nothing unless exactly one team has the index; with none or several, readPlayerStates
// passes the team over instead of picking a row.
std::optional<QString> teamIdOf(Database& db, bool tourneyMode, std::int32_t teamIdx)
{
    Recordset rs
        = db.openRecordset(QStringLiteral("SELECT teamID FROM %1 WHERE TeamIdx = ?")
                               .arg(tourneyMode ? QStringLiteral("TourneyTeams") : QStringLiteral("ZOLTTeams")),
            {teamIdx});
    if (rs.recordCount() != 1)
        return std::nullopt;
    return rs.field(0).toText();
}

void addTeamStates(Database& db, bool tourneyMode, const ScheduleExportRecord& game, const QString& teamId,
    std::vector<PlayerStateExportRecord>& states)
{
    const QString batters = tourneyMode ? QStringLiteral("TourneyBatters") : QStringLiteral("ZOLTBatters");
    const QString pitchers = tourneyMode ? QStringLiteral("TourneyPitchers") : QStringLiteral("ZOLTPitchers");
    for (const auto& [table, type] : {std::pair{batters, "B"}, std::pair{pitchers, "P"}}) {
        const bool pitcher = qstrcmp(type, "P") == 0;
        Recordset rs = db.openRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE teamID = ? ORDER BY playerID").arg(table), {teamId});
        for (; !rs.eof(); rs.moveNext()) {
            // For a batter the three pitching fields are refused by name, so they keep their
            // defaults whatever his table holds.
            PlayerStateExportRecord state
                = recordFrom<PlayerStateExportRecord>(rs, game.GameID, [pitcher](const char* name) {
                      return pitcher
                          || (qstrcmp(name, "PitcherRestDays") != 0 && qstrcmp(name, "PitchedOnDay") != 0
                              && qstrcmp(name, "IPOutsToday") != 0);
                  });
            // These are set after the row was read, so they replace anything the row gave under
            // the same names. The state is thereby tied to the exported game and to the team it
            // was looked up for.
            state.GameID = game.GameID;
            state.GameDate = game.GameDate;
            state.TeamID = teamId;
            state.PlayerType = QLatin1String(type);
            state.PlayerID = rs.field(QStringLiteral("playerID")).orIfNull(0).toLong();
            states.push_back(std::move(state));
        }
    }
}

} // namespace

std::vector<PlayerStateExportRecord> readPlayerStates(
    Database& db, bool tourneyMode, const std::vector<ScheduleExportRecord>& games)
{
    // Built once for all the games, since it reads both logs from end to end.
    const std::unordered_map<QString, std::int32_t> last = lastPostedGames(db, tourneyMode);
    std::vector<PlayerStateExportRecord> states;
    for (const ScheduleExportRecord& game : games)
        for (std::int32_t teamIdx : {game.VisitorTeamIndex, game.HomeTeamIndex}) {
            const auto teamId = teamIdOf(db, tourneyMode, teamIdx);
            if (!teamId)
                continue;
            const auto found = last.find(*teamId);
            // A team that played several of the games matches at its last one only. With games 10
            // and 12 exported and 12 its last posted game, its players are added once, tagged 12;
            // if it has since played game 14, they are not added at all.
            if (found != last.end() && found->second == game.GameID)
                addTeamStates(db, tourneyMode, game, *teamId, states);
        }
    return states;
}

GameLogLines readGameLogLines(Database& db, bool tourneyMode, const std::unordered_set<std::int32_t>& gameIds)
{
    // The two lists must stand in the order of the struct's members, batters and then pitchers.
    return {readLogRecords<BatterExportRecord>(db, "ZOLTBatterResultsLog", tourneyMode, gameIds),
        readLogRecords<PitcherExportRecord>(db, "ZOLTPitcherResultsLog", tourneyMode, gameIds)};
}
