// Reading and writing the roster players' season rows.
#include "game/posting/SeasonRows.h"

#include "data/ScheduleDates.h"
#include "game/posting/PostingContext.h"
#include "platform/db/Database.h"
#include "platform/db/TableDef.h"

#include <QHash>
#include <QStringList>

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

const char* const InjuryColumns[] = {"InjuryDate", "InjuryNbrDate", "InjuredDays", "InjuredDaysRemaining"};
// The pitcher's rest in the mode's table; IPOutsToday has one copy for both modes.
const char* const RestColumns[] = {"PitcherRestDays", "PitchedOnDay", "IPOutsToday"};

template <class Record, size_t N, size_t M>
QStringList statisticColumns(const CountColumn<Record> (&counts)[N], const RateColumn<Record> (&rates)[M])
{
    QStringList columns;
    for (const auto& c : counts)
        columns << quoteIdentifier(QLatin1String(c.name));
    for (const auto& r : rates)
        columns << quoteIdentifier(QLatin1String(r.name));
    return columns;
}

// A Null in a statistic (a field an upgrade appended to older rows) reads 0.
qint16 countAt(const Recordset& rs, int index)
{
    return rs.field(index).orIfNull(0).toInteger();
}

double rateAt(const Recordset& rs, int index)
{
    return rs.field(index).orIfNull(0).toDouble();
}

template <class Record> bool injuredInThisGame(const Record& record, const QDate& gameDate)
{
    return record.InjuredDaysRemaining > 0 && scheduleDate(record.InjuryDate) == gameDate;
}

// Reads columns in order starting at `index`; returns the index after them.
template <class Record, size_t N, size_t M>
int readStatistics(const Recordset& rs, int index, const CountColumn<Record> (&counts)[N],
    const RateColumn<Record> (&rates)[M], Record& record)
{
    for (const auto& c : counts)
        record.*c.member = countAt(rs, index++);
    for (const auto& r : rates)
        record.*r.member = rateAt(rs, index++);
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

// The rows of the team in one query, then one SeasonRow per roster record. `readRest` reads the
// columns that follow the statistics (and injury) of a pitcher.
template <class Record, size_t N, size_t M, class ReadRest>
bool readRows(const PostingContext& ctx, const QString& table, const QString& teamId, const std::vector<Record>& roster,
    const CountColumn<Record> (&counts)[N], const RateColumn<Record> (&rates)[M], const QStringList& extraColumns,
    ReadRest readRest, std::vector<SeasonRow<Record>>& rows)
{
    QStringList columns{QStringLiteral("playerID"), QStringLiteral("CombinedPlayerID")};
    columns << statisticColumns(counts, rates);
    if (ctx.injuries)
        for (const char* name : InjuryColumns)
            columns << QLatin1String(name);
    columns << extraColumns;
    Recordset rs = ctx.db.openRecordset(
        QStringLiteral("SELECT %1 FROM %2 WHERE teamID = ?").arg(columns.join(u','), quoteIdentifier(table)), {teamId});
    QMultiHash<qint32, int> rowsOfPlayer;
    for (int r = 0; r < rs.recordCount(); ++r) {
        rs.moveTo(r);
        rowsOfPlayer.insert(rs.field(0).orIfNull(0).toLong(), r);
    }

    rows.clear();
    rows.reserve(roster.size());
    for (const Record& player : roster) {
        SeasonRow<Record> row{player};
        const QList<int> found = rowsOfPlayer.values(player.playerID);
        if (found.size() > 1)
            return false;
        if (found.size() == 1) {
            rs.moveTo(found.front());
            row.found = true;
            row.record.CombinedPlayerID = rs.field(1).orIfNull(0).toLong();
            int index = readStatistics(rs, 2, counts, rates, row.record);
            if (ctx.injuries)
                index = readInjury(rs, index, ctx.gameDate, row.record);
            readRest(rs, index, row.record);
            // An injury of this game is in the game record only: the row must take it.
            row.changed = ctx.injuries && injuredInThisGame(player, ctx.gameDate);
        }
        rows.push_back(std::move(row));
    }
    return true;
}

template <class Record, size_t N, size_t M, class Bind>
void writeRow(const PostingContext& ctx, const QString& table, const QString& teamId, const SeasonRow<Record>& row,
    const CountColumn<Record> (&counts)[N], const RateColumn<Record> (&rates)[M], const QStringList& extraColumns,
    Bind bindExtra)
{
    QStringList columns = statisticColumns(counts, rates);
    Params values;
    values.reserve(N + M + 8);
    for (const auto& c : counts)
        values.emplace_back(row.record.*c.member);
    for (const auto& r : rates)
        values.emplace_back(row.record.*r.member);
    if (ctx.injuries) {
        for (const char* name : InjuryColumns)
            columns << QLatin1String(name);
        values.emplace_back(row.record.InjuryDate);
        values.emplace_back(row.record.InjuryNbrDate);
        values.emplace_back(row.record.InjuredDays);
        values.emplace_back(row.record.InjuredDaysRemaining);
    }
    columns << extraColumns;
    bindExtra(row.record, values);
    values.emplace_back(row.record.playerID);
    values.emplace_back(teamId);
    ctx.db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE playerID = ? AND teamID = ?")
                       .arg(quoteIdentifier(table), columns.join(QStringLiteral(" = ?, "))),
        values);
}

QStringList restColumns()
{
    QStringList columns;
    for (const char* name : RestColumns)
        columns << QLatin1String(name);
    return columns;
}

} // namespace

bool readBatterRows(const PostingContext& ctx, const QString& teamId, const std::vector<BatterRecord>& roster,
    std::vector<BatterSeasonRow>& rows)
{
    return readRows(
        ctx, ctx.tables.batters, teamId, roster, BatterCounts, BatterRates, {},
        [](const Recordset&, int, BatterRecord&) {}, rows);
}

bool readPitcherRows(const PostingContext& ctx, const QString& teamId, const std::vector<PitcherRecord>& roster,
    std::vector<PitcherSeasonRow>& rows)
{
    const bool tourney = ctx.tourney;
    return readRows(
        ctx, ctx.tables.pitchers, teamId, roster, PitcherCounts, PitcherRates, restColumns(),
        [tourney](const Recordset& rs, int index, PitcherRecord& p) {
            const quint8 rest = rs.field(index).orIfNull(0).toByte();
            const qint16 pitchedOn = rs.field(index + 1).orIfNull(0).toInteger();
            (tourney ? p.TourneyPitcherRestDays : p.PitcherRestDays) = rest;
            (tourney ? p.TourneyPitchedOnDay : p.PitchedOnDay) = pitchedOn;
            p.IPOutsToday = rs.field(index + 2).orIfNull(0).toByte();
        },
        rows);
}

void writeBatterRow(const PostingContext& ctx, const QString& teamId, const BatterSeasonRow& row)
{
    writeRow(ctx, ctx.tables.batters, teamId, row, BatterCounts, BatterRates, {}, [](const BatterRecord&, Params&) {});
}

void writePitcherRow(const PostingContext& ctx, const QString& teamId, const PitcherSeasonRow& row)
{
    const bool tourney = ctx.tourney;
    writeRow(ctx, ctx.tables.pitchers, teamId, row, PitcherCounts, PitcherRates, restColumns(),
        [tourney](const PitcherRecord& p, Params& values) {
            values.emplace_back(tourney ? p.TourneyPitcherRestDays : p.PitcherRestDays);
            values.emplace_back(tourney ? p.TourneyPitchedOnDay : p.PitchedOnDay);
            values.emplace_back(p.IPOutsToday);
        });
}

namespace {

template <class Record, size_t N, size_t M>
bool readCombined(const PostingContext& ctx, const QString& table, std::int32_t playerId,
    const CountColumn<Record> (&counts)[N], const RateColumn<Record> (&rates)[M], Record& stats)
{
    Recordset rs = ctx.db.openRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE playerID = ? ORDER BY rowid LIMIT 1")
                                            .arg(statisticColumns(counts, rates).join(u','), table),
        {playerId});
    if (rs.empty())
        return false;
    stats.playerID = playerId;
    readStatistics(rs, 0, counts, rates, stats);
    return true;
}

template <class Record, size_t N, size_t M>
void writeCombined(const PostingContext& ctx, const QString& table, const CountColumn<Record> (&counts)[N],
    const RateColumn<Record> (&rates)[M], const Record& stats)
{
    Params values;
    for (const auto& c : counts)
        values.emplace_back(stats.*c.member);
    for (const auto& r : rates)
        values.emplace_back(stats.*r.member);
    values.emplace_back(stats.playerID);
    ctx.db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = (SELECT rowid FROM %1 WHERE playerID = ? "
                                  "ORDER BY rowid LIMIT 1)")
                       .arg(table, statisticColumns(counts, rates).join(QStringLiteral(" = ?, "))),
        values);
}

} // namespace

bool readCombinedBatter(const PostingContext& ctx, std::int32_t playerId, BatterRecord& stats)
{
    return readCombined(ctx, QStringLiteral("ZOLTBatters"), playerId, BatterCounts, BatterRates, stats);
}

void writeCombinedBatter(const PostingContext& ctx, const BatterRecord& stats)
{
    writeCombined(ctx, QStringLiteral("ZOLTBatters"), BatterCounts, BatterRates, stats);
}

bool readCombinedPitcher(const PostingContext& ctx, std::int32_t playerId, PitcherRecord& stats)
{
    return readCombined(ctx, QStringLiteral("ZOLTPitchers"), playerId, PitcherCounts, PitcherRates, stats);
}

void writeCombinedPitcher(const PostingContext& ctx, const PitcherRecord& stats)
{
    writeCombined(ctx, QStringLiteral("ZOLTPitchers"), PitcherCounts, PitcherRates, stats);
}
