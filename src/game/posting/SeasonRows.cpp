// Reading and writing the roster players' season rows.
#include "game/posting/SeasonRows.h"

#include "data/ScheduleDates.h"
#include "game/posting/PostingContext.h"
#include "game/posting/RecordRates.h"
#include "platform/db/Database.h"
#include "platform/db/TableDef.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <span>

namespace {

template <class Record> struct CountColumn {
    const char* name;
    qint16 Record::*member;
};

template <class Record> struct RateColumn {
    const char* name;
    double Record::*member;
};

using B = BatterRecord;
using P = PitcherRecord;

const CountColumn<B> BatterCounts[] = {{"G", &B::G}, {"AB", &B::AB}, {"R", &B::R}, {"H", &B::H},
    {"Doubles", &B::Doubles}, {"Triples", &B::Triples}, {"HR", &B::HR}, {"RBI", &B::RBI}, {"SB", &B::SB},
    {"CS", &B::CS}, {"BB", &B::BB}, {"SO", &B::SO}, {"IBB", &B::IBB}, {"HBP", &B::HBP}, {"SH", &B::SH}, {"SF", &B::SF},
    {"GIDP", &B::GIDP}, {"vsLeftAB", &B::vsLeftAB}, {"vsLeftH", &B::vsLeftH}, {"vsLeft2B", &B::vsLeft2B},
    {"vsLeft3B", &B::vsLeft3B}, {"vsLeftHR", &B::vsLeftHR}, {"vsLeftRBI", &B::vsLeftRBI}, {"vsLeftBB", &B::vsLeftBB},
    {"vsLeftSO", &B::vsLeftSO}, {"vsLeftHBP", &B::vsLeftHBP}, {"vsLeftSH", &B::vsLeftSH}, {"vsLeftSF", &B::vsLeftSF},
    {"vsLeftGIDP", &B::vsLeftGIDP}, {"vsRightAB", &B::vsRightAB}, {"vsRightH", &B::vsRightH},
    {"vsRight2B", &B::vsRight2B}, {"vsRight3B", &B::vsRight3B}, {"vsRightHR", &B::vsRightHR},
    {"vsRightRBI", &B::vsRightRBI}, {"vsRightBB", &B::vsRightBB}, {"vsRightSO", &B::vsRightSO},
    {"vsRightHBP", &B::vsRightHBP}, {"vsRightSH", &B::vsRightSH}, {"vsRightSF", &B::vsRightSF},
    {"vsRightGIDP", &B::vsRightGIDP}};

const RateColumn<B> BatterRates[] = {{"Avg", &B::Avg}, {"OBP", &B::OBP}, {"SLG", &B::SLG}, {"OPS", &B::OPS},
    {"RC", &B::RC}, {"vsLeftAvg", &B::vsLeftAvg}, {"vsLeftOBP", &B::vsLeftOBP}, {"vsLeftSLG", &B::vsLeftSLG},
    {"vsLeftOPS", &B::vsLeftOPS}, {"vsLeftRC", &B::vsLeftRC}, {"vsRightAvg", &B::vsRightAvg},
    {"vsRightOBP", &B::vsRightOBP}, {"vsRightSLG", &B::vsRightSLG}, {"vsRightOPS", &B::vsRightOPS},
    {"vsRightRC", &B::vsRightRC}};

const CountColumn<P> PitcherCounts[] = {{"W", &P::W}, {"L", &P::L}, {"Games", &P::Games}, {"GS", &P::GS},
    {"CG", &P::CG}, {"SHO", &P::SHO}, {"SV", &P::SV}, {"IPOuts", &P::IPOuts}, {"OppHits", &P::OppHits},
    {"OppHR", &P::OppHR}, {"ER", &P::ER}, {"OppBB", &P::OppBB}, {"OppSO", &P::OppSO}, {"OppIBB", &P::OppIBB},
    {"WP", &P::WP}, {"OppHBP", &P::OppHBP}, {"OppRuns", &P::OppRuns}, {"OppAB", &P::OppAB}, {"BF", &P::BF},
    {"PitcherAutoOuts", &P::PitcherAutoOuts}, {"AB", &P::AB}, {"R", &P::R}, {"H", &P::H}, {"2B", &P::Doubles},
    {"3B", &P::Triples}, {"HR", &P::HR}, {"RBI", &P::RBI}, {"SB", &P::SB}, {"CS", &P::CS}, {"BB", &P::BB},
    {"SO", &P::SO}, {"IBB", &P::IBB}, {"HBP", &P::HBP}, {"SH", &P::SH}, {"SF", &P::SF}, {"GIDP", &P::GIDP}};

const RateColumn<P> PitcherRates[] = {{"Pct", &P::Pct}, {"ERA", &P::ERA}, {"WHIP", &P::WHIP}, {"Avg", &P::Avg},
    {"OBP", &P::OBP}, {"SLG", &P::SLG}, {"OPS", &P::OPS}, {"RC", &P::RC}};
// The rates read with the counters, since the counters alone do not give them: a pitcher's Pct
// stays as it is until he has a decision.
const RateColumn<P> PitcherKeptRates[] = {{"Pct", &P::Pct}};

// The SQL of one kind of player's row: the counters and the rates kept are read; the counters and
// every rate, recomputed, are written.
struct RowSql {
    QString read; // "a,b,..."
    QString write; // "a = ?, b = ?, ..."
};

template <class Record, size_t N, size_t M>
RowSql rowSql(const CountColumn<Record> (&counts)[N], const RateColumn<Record> (&rates)[M],
    std::span<const RateColumn<Record>> kept)
{
    QStringList read;
    QStringList written;
    for (const auto& c : counts) {
        read << quoteIdentifier(QLatin1String(c.name));
        written << quoteIdentifier(QLatin1String(c.name)) + QStringLiteral(" = ?");
    }
    for (const auto& k : kept)
        read << QLatin1String(k.name);
    for (const auto& r : rates)
        written << QLatin1String(r.name) + QStringLiteral(" = ?");
    return {read.join(u','), written.join(QStringLiteral(", "))};
}

const RowSql& batterSql()
{
    static const RowSql sql = rowSql<BatterRecord>(BatterCounts, BatterRates, {});
    return sql;
}

const RowSql& pitcherSql()
{
    static const RowSql sql = rowSql<PitcherRecord>(PitcherCounts, PitcherRates, PitcherKeptRates);
    return sql;
}

const QString InjurySelect = QStringLiteral(",InjuryDate,InjuryNbrDate,InjuredDays,InjuredDaysRemaining");
const QString InjuryAssign
    = QStringLiteral(", InjuryDate = ?, InjuryNbrDate = ?, InjuredDays = ?, InjuredDaysRemaining = ?");
// The pitcher's rest in the mode's table; IPOutsToday has one copy for both modes.
const QString RestSelect = QStringLiteral(",PitcherRestDays,PitchedOnDay,IPOutsToday");
const QString RestAssign = QStringLiteral(", PitcherRestDays = ?, PitchedOnDay = ?, IPOutsToday = ?");

// A Null in a statistic (a field an upgrade appended to older rows) reads 0.
qint16 countAt(const Recordset& rs, int index)
{
    return rs.field(index).orIfNull(0).toInteger();
}

template <class Record> bool injuredInThisGame(const Record& record, const QDate& gameDate)
{
    return record.InjuredDaysRemaining > 0 && scheduleDate(record.InjuryDate) == gameDate;
}

// Reads the counters and the kept rates starting at `index`; returns the index after them.
template <class Record, size_t N>
int readStatistics(const Recordset& rs, int index, const CountColumn<Record> (&counts)[N],
    std::span<const RateColumn<Record>> kept, Record& record)
{
    for (const auto& c : counts)
        record.*c.member = countAt(rs, index++);
    for (const auto& k : kept)
        record.*k.member = rs.field(index++).orIfNull(0).toDouble();
    return index;
}

template <class Record> int readInjury(const Recordset& rs, int index, const QDate& gameDate, Record& record)
{
    if (injuredInThisGame(record, gameDate))
        return index + 4;
    record.InjuryDate = rs.field(index).toText();
    record.InjuryNbrDate = countAt(rs, index + 1);
    record.InjuredDays = countAt(rs, index + 2);
    record.InjuredDaysRemaining = countAt(rs, index + 3);
    return index + 4;
}

void setRates(BatterRecord& b)
{
    setBatterRates(b);
}

void setRates(PitcherRecord& p)
{
    setPitcherRates(p);
}

// The players of the roster who have two rows of the team in the table, if any.
template <class Record>
bool hasDuplicateRows(
    const PostingContext& ctx, const QString& table, const QString& teamId, const std::vector<Record>& roster)
{
    Recordset rs = ctx.db.openRecordset(
        QStringLiteral("SELECT playerID FROM %1 WHERE teamID = ? GROUP BY playerID HAVING COUNT(*) > 1")
            .arg(quoteIdentifier(table)),
        {teamId});
    for (int r = 0; r < rs.recordCount(); ++r) {
        rs.moveTo(r);
        const qint32 id = rs.field(0).orIfNull(0).toLong();
        if (std::any_of(roster.begin(), roster.end(), [id](const Record& player) { return player.playerID == id; }))
            return true;
    }
    return false;
}

// ",12,15," for the players, so that one statement serves any number of them.
QString idList(const QSet<qint32>& ids)
{
    QStringList texts;
    for (qint32 id : ids)
        texts << QString::number(id);
    return QStringLiteral(",%1,").arg(texts.join(u','));
}

// One SeasonRow per roster record; the rows read are those of the players in `playing` and, with
// injuries on, of every player whose injury the countdown may change. `readRest` reads the columns
// that follow the statistics (and injury) of a pitcher.
template <class Record, size_t N, class ReadRest>
bool readRows(const PostingContext& ctx, const QString& table, const QString& teamId, const std::vector<Record>& roster,
    QSet<qint32> playing, const CountColumn<Record> (&counts)[N], std::span<const RateColumn<Record>> kept,
    const RowSql& sql, const QString& extraColumns, ReadRest readRest, std::vector<SeasonRow<Record>>& rows)
{
    if (hasDuplicateRows(ctx, table, teamId, roster))
        return false;
    for (const Record& player : roster)
        if (ctx.injuries && injuredInThisGame(player, ctx.gameDate))
            playing.insert(player.playerID);
    // The tournament's player tables have no combined player: only the season's rows are combined.
    Recordset rs = ctx.db.openRecordset(
        QStringLiteral(
            "SELECT playerID,%5,%1%2%3 FROM %4 WHERE teamID = ? AND "
            "(instr(?, ',' || playerID || ',') > 0 OR (? <> 0 AND (IFNULL(InjuredDaysRemaining, 0) > 0 "
            "OR IFNULL(InjuryDate, '') <> '0' OR IFNULL(InjuredDays, 0) <> 0 OR IFNULL(InjuryNbrDate, 0) <> 0)))")
            .arg(sql.read, ctx.injuries ? InjurySelect : QString(), extraColumns, quoteIdentifier(table),
                ctx.tourney ? QStringLiteral("0") : QStringLiteral("CombinedPlayerID")),
        {teamId, idList(playing), ctx.injuries});
    QHash<qint32, int> rowOfPlayer;
    for (int r = 0; r < rs.recordCount(); ++r) {
        rs.moveTo(r);
        rowOfPlayer.insert(rs.field(0).orIfNull(0).toLong(), r);
    }

    rows.clear();
    rows.reserve(roster.size());
    for (const Record& player : roster) {
        SeasonRow<Record> row{player};
        const auto found = rowOfPlayer.constFind(player.playerID);
        if (found != rowOfPlayer.constEnd()) {
            rs.moveTo(*found);
            row.found = true;
            row.record.CombinedPlayerID = rs.field(1).orIfNull(0).toLong();
            int index = readStatistics(rs, 2, counts, kept, row.record);
            setRates(row.record);
            if (ctx.injuries)
                index = readInjury(rs, index, ctx.gameDate, row.record);
            readRest(rs, index, row.record);
            // An injury of this game is in the game record only: the row must take it.
            row.injuryChanged = ctx.injuries && injuredInThisGame(player, ctx.gameDate);
        }
        rows.push_back(std::move(row));
    }
    return true;
}

// Writes a found row that changed: the statistics (with the injury and the rest that go with
// them) of a player who played, the injury alone of one who did not.
template <class Record, size_t N, size_t M, class Bind>
bool writeRow(const PostingContext& ctx, const QString& table, const QString& teamId, const SeasonRow<Record>& row,
    const CountColumn<Record> (&counts)[N], const RateColumn<Record> (&rates)[M], const RowSql& sql,
    const QString& extraAssignments, Bind bindExtra)
{
    if (!row.found || !(row.statsChanged || row.injuryChanged) || (!row.statsChanged && !ctx.injuries))
        return false;
    const Record& r = row.record;
    Params values;
    values.reserve(N + M + 10);
    if (row.statsChanged) {
        for (const auto& c : counts)
            values.emplace_back(r.*c.member);
        for (const auto& rate : rates)
            values.emplace_back(r.*rate.member);
    }
    if (ctx.injuries) {
        values.emplace_back(r.InjuryDate);
        values.emplace_back(r.InjuryNbrDate);
        values.emplace_back(r.InjuredDays);
        values.emplace_back(r.InjuredDaysRemaining);
    }
    if (row.statsChanged)
        bindExtra(r, values);
    values.emplace_back(r.playerID);
    values.emplace_back(teamId);
    const QString assignments = row.statsChanged
        ? sql.write + (ctx.injuries ? InjuryAssign : QString()) + extraAssignments
        : InjuryAssign.mid(2);
    ctx.db.execute(
        QStringLiteral("UPDATE %1 SET %2 WHERE playerID = ? AND teamID = ?").arg(quoteIdentifier(table), assignments),
        values);
    return true;
}

} // namespace

bool readBatterRows(const PostingContext& ctx, const QString& teamId, const std::vector<BatterRecord>& roster,
    const QSet<qint32>& playing, std::vector<BatterSeasonRow>& rows)
{
    return readRows(
        ctx, ctx.tables.batters, teamId, roster, playing, BatterCounts, std::span<const RateColumn<B>>(), batterSql(),
        QString(), [](const Recordset&, int, BatterRecord&) {}, rows);
}

bool readPitcherRows(const PostingContext& ctx, const QString& teamId, const std::vector<PitcherRecord>& roster,
    const QSet<qint32>& playing, std::vector<PitcherSeasonRow>& rows)
{
    const bool tourney = ctx.tourney;
    return readRows(
        ctx, ctx.tables.pitchers, teamId, roster, playing, PitcherCounts,
        std::span<const RateColumn<P>>(PitcherKeptRates), pitcherSql(), RestSelect,
        [tourney](const Recordset& rs, int index, PitcherRecord& p) {
            const quint8 rest = rs.field(index).orIfNull(0).toByte();
            const qint16 pitchedOn = rs.field(index + 1).orIfNull(0).toInteger();
            (tourney ? p.TourneyPitcherRestDays : p.PitcherRestDays) = rest;
            (tourney ? p.TourneyPitchedOnDay : p.PitchedOnDay) = pitchedOn;
            p.IPOutsToday = rs.field(index + 2).orIfNull(0).toByte();
        },
        rows);
}

bool writeBatterRow(const PostingContext& ctx, const QString& teamId, const BatterSeasonRow& row)
{
    return writeRow(ctx, ctx.tables.batters, teamId, row, BatterCounts, BatterRates, batterSql(), QString(),
        [](const BatterRecord&, Params&) {});
}

bool writePitcherRow(const PostingContext& ctx, const QString& teamId, const PitcherSeasonRow& row)
{
    const bool tourney = ctx.tourney;
    return writeRow(ctx, ctx.tables.pitchers, teamId, row, PitcherCounts, PitcherRates, pitcherSql(), RestAssign,
        [tourney](const PitcherRecord& p, Params& values) {
            values.emplace_back(tourney ? p.TourneyPitcherRestDays : p.PitcherRestDays);
            values.emplace_back(tourney ? p.TourneyPitchedOnDay : p.PitchedOnDay);
            values.emplace_back(p.IPOutsToday);
        });
}

namespace {

template <class Record, size_t N>
bool readCombined(const PostingContext& ctx, const QString& table, std::int32_t playerId,
    const CountColumn<Record> (&counts)[N], std::span<const RateColumn<Record>> kept, const RowSql& sql, Record& stats)
{
    Recordset rs = ctx.db.openRecordset(
        QStringLiteral("SELECT %1 FROM %2 WHERE playerID = ? ORDER BY rowid LIMIT 1").arg(sql.read, table), {playerId});
    if (rs.empty())
        return false;
    stats.playerID = playerId;
    readStatistics(rs, 0, counts, kept, stats);
    return true;
}

template <class Record, size_t N, size_t M>
void writeCombined(const PostingContext& ctx, const QString& table, const CountColumn<Record> (&counts)[N],
    const RateColumn<Record> (&rates)[M], const RowSql& sql, const Record& stats)
{
    Params values;
    for (const auto& c : counts)
        values.emplace_back(stats.*c.member);
    for (const auto& r : rates)
        values.emplace_back(stats.*r.member);
    values.emplace_back(stats.playerID);
    ctx.db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT rowid FROM %1 WHERE playerID = ? "
                                  "ORDER BY rowid LIMIT 1)")
                       .arg(table, sql.write),
        values);
}

} // namespace

bool readCombinedBatter(const PostingContext& ctx, std::int32_t playerId, BatterRecord& stats)
{
    return readCombined(ctx, QStringLiteral("ZOLTBatters"), playerId, BatterCounts, std::span<const RateColumn<B>>(),
        batterSql(), stats);
}

void writeCombinedBatter(const PostingContext& ctx, const BatterRecord& stats)
{
    writeCombined(ctx, QStringLiteral("ZOLTBatters"), BatterCounts, BatterRates, batterSql(), stats);
}

bool readCombinedPitcher(const PostingContext& ctx, std::int32_t playerId, PitcherRecord& stats)
{
    return readCombined(ctx, QStringLiteral("ZOLTPitchers"), playerId, PitcherCounts,
        std::span<const RateColumn<P>>(PitcherKeptRates), pitcherSql(), stats);
}

void writeCombinedPitcher(const PostingContext& ctx, const PitcherRecord& stats)
{
    writeCombined(ctx, QStringLiteral("ZOLTPitchers"), PitcherCounts, PitcherRates, pitcherSql(), stats);
}
