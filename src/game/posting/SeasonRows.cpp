// Reading and writing the roster players' season rows.
#include "game/posting/SeasonRows.h"

#include "data/ScheduleDates.h"
#include "data/schema/RowJournal.h"
#include "game/posting/HeldRows.h"
#include "game/posting/PostingContext.h"
#include "game/posting/PostingSql.h"
#include "game/posting/RecordRates.h"
#include "platform/db/Database.h"
#include "platform/db/TableDef.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <limits>
#include <span>

namespace {

// Ties a column name to the record's member that holds it. The SQL, the reads, the binds and the
// journal walk the same arrays of these, so a value meets its column by position alone.
template <class Record> struct CountColumn {
    const char* name;
    qint16 Record::*member;
};

// As CountColumn, for the statistics held as double. It is a type of its own so that the counters
// and the rates can be passed, read and bound separately.
template <class Record> struct RateColumn {
    const char* name;
    double Record::*member;
};

using B = BatterPostingFields;
using P = PitcherPostingFields;

// The order is free, but it fixes the order of the SELECT list, the SET list, the bound values and
// the journal's columns together. A counter added here is read, written and journaled without
// further code. The names are those of the table, the members those of the record.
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

// Written but not read: setRates works them out from the counters after a read. rowSql puts these
// names into the SQL without quotes, so a name here must be a plain identifier.
const RateColumn<B> BatterRates[] = {{"Avg", &B::Avg}, {"OBP", &B::OBP}, {"SLG", &B::SLG}, {"OPS", &B::OPS},
    {"RC", &B::RC}, {"vsLeftAvg", &B::vsLeftAvg}, {"vsLeftOBP", &B::vsLeftOBP}, {"vsLeftSLG", &B::vsLeftSLG},
    {"vsLeftOPS", &B::vsLeftOPS}, {"vsLeftRC", &B::vsLeftRC}, {"vsRightAvg", &B::vsRightAvg},
    {"vsRightOBP", &B::vsRightOBP}, {"vsRightSLG", &B::vsRightSLG}, {"vsRightOPS", &B::vsRightOPS},
    {"vsRightRC", &B::vsRightRC}};

// Here the table's names and the members differ in two places: "2B" and "3B" go to Doubles and
// Triples. A name that begins with a digit is not a bare SQL identifier, which is why rowSql
// quotes the counters.
const CountColumn<P> PitcherCounts[] = {{"W", &P::W}, {"L", &P::L}, {"Games", &P::Games}, {"GS", &P::GS},
    {"CG", &P::CG}, {"SHO", &P::SHO}, {"SV", &P::SV}, {"IPOuts", &P::IPOuts}, {"OppHits", &P::OppHits},
    {"OppHR", &P::OppHR}, {"ER", &P::ER}, {"OppBB", &P::OppBB}, {"OppSO", &P::OppSO}, {"OppIBB", &P::OppIBB},
    {"WP", &P::WP}, {"OppHBP", &P::OppHBP}, {"OppRuns", &P::OppRuns}, {"OppAB", &P::OppAB}, {"BF", &P::BF},
    {"PitcherAutoOuts", &P::PitcherAutoOuts}, {"AB", &P::AB}, {"R", &P::R}, {"H", &P::H}, {"2B", &P::Doubles},
    {"3B", &P::Triples}, {"HR", &P::HR}, {"RBI", &P::RBI}, {"SB", &P::SB}, {"CS", &P::CS}, {"BB", &P::BB},
    {"SO", &P::SO}, {"IBB", &P::IBB}, {"HBP", &P::HBP}, {"SH", &P::SH}, {"SF", &P::SF}, {"GIDP", &P::GIDP}};

// Pct stands here as well as in PitcherKeptRates: it is read with the counters and written with
// the other rates.
const RateColumn<P> PitcherRates[] = {{"Pct", &P::Pct}, {"ERA", &P::ERA}, {"WHIP", &P::WHIP}, {"Avg", &P::Avg},
    {"OBP", &P::OBP}, {"SLG", &P::SLG}, {"OPS", &P::OPS}, {"RC", &P::RC}};
// The rates read with the counters, since the counters alone do not give them: a pitcher's Pct
// stays as it is until he has a decision.
const RateColumn<P> PitcherKeptRates[] = {{"Pct", &P::Pct}};

// The SQL of one kind of player's row: the counters and the rates kept are read; the counters and
// every rate, recomputed, are written.
struct RowSql {
    // The counters, then the kept rates: the order in which readStatistics consumes them.
    QString read; // "a,b,..."
    // The counters, then every rate, one placeholder for each: the order in which writeRow and
    // writeCombined bind them.
    QString write; // "a = ?, b = ?, ..."
};

// Callers name Record explicitly, so that {} or a plain array converts to the span of kept rates;
// deducing Record from an array through std::span would fail. N and M are still deduced from the
// two tables.
template <class Record, size_t N, size_t M>
RowSql rowSql(const CountColumn<Record> (&counts)[N], const RateColumn<Record> (&rates)[M],
    std::span<const RateColumn<Record>> kept)
{
    QStringList read;
    QStringList written;
    // One loop fills both lists, so the counters have the same order in the SELECT and in the
    // UPDATE.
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

// The text is built at the first call and kept for the life of the program, so the reference
// returned stays valid.
const RowSql& batterSql()
{
    static const RowSql sql = rowSql<B>(BatterCounts, BatterRates, {});
    return sql;
}

const RowSql& pitcherSql()
{
    static const RowSql sql = rowSql<P>(PitcherCounts, PitcherRates, PitcherKeptRates);
    return sql;
}

// Columns read after others (",a,b") and assigned after others (", a = ?, b = ?").
QString selectedAfter(const QStringList& columns)
{
    return QLatin1Char(',') + columns.join(QLatin1Char(','));
}
// The list must not be empty. Two columns a and b give ", a = ?, b = ?": the separator closes each
// assignment but the last, and the tail closes that one. No columns would give ",  = ?", which is
// not SQL.
QString assignedAfter(const QStringList& columns)
{
    return QStringLiteral(", ") + columns.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ?");
}

// This order is repeated by hand in readStoredInjury, in the binds of writeRow and in putInjury. A
// change here must be made in those three places too.
const QStringList InjuryColumns{QStringLiteral("InjuryDate"), QStringLiteral("InjuryNbrDate"),
    QStringLiteral("InjuredDays"), QStringLiteral("InjuredDaysRemaining")};
// The derived texts must stay below the column lists they are made from: objects at namespace
// scope are initialized in the order in which the file defines them.
const QString InjurySelect = selectedAfter(InjuryColumns);
const QString InjuryAssign = assignedAfter(InjuryColumns);
// The pitcher's rest in the mode's table; IPOutsToday has one copy for both modes.
const QStringList RestColumns{
    QStringLiteral("PitcherRestDays"), QStringLiteral("PitchedOnDay"), QStringLiteral("IPOutsToday")};
// readRest, the binds of writePitcherRow and the pitcher values of journalHeldPlayerRows follow
// the order of RestColumns by position.
const QString RestSelect = selectedAfter(RestColumns);
const QString RestAssign = assignedAfter(RestColumns);

// A Null in a statistic (a field an upgrade appended to older rows) reads 0.
qint16 countAt(const Recordset& rs, int index)
{
    const Value& value = rs.field(index);
    return value.isNull() ? qint16(0) : value.toInteger();
}

// The overload for the rows of forEachRow; the one above serves the Recordset of readCombined. The
// range is checked before the narrowing cast: 40000 cast straight to qint16 would become -25536
// and be stored as a statistic.
qint16 countAt(const QueryRow& row, int index)
{
    const qint64 whole = row.wholeOr(index, 0);
    if (whole >= std::numeric_limits<qint16>::min() && whole <= std::numeric_limits<qint16>::max())
        return qint16(whole);
    return Value(whole).toInteger(); // raises, as reading the field would
}

// This goes by the date alone, so an injury from an earlier game of the same day also passes.
// heldRowsOf compares it with the row's injury to tell the two apart. With no days remaining the
// date does not count.
template <class Record> bool injuredInThisGame(const Record& record, const QDate& gameDate)
{
    return record.InjuredDaysRemaining > 0 && scheduleDate(record.InjuryDate) == gameDate;
}

// Two injuries are the same when all four fields agree; the date alone would not separate two
// injuries of one day.
template <class A, class B> bool sameInjury(const A& a, const B& b)
{
    return a.InjuryDate == b.InjuryDate && a.InjuryNbrDate == b.InjuryNbrDate && a.InjuredDays == b.InjuredDays
        && a.InjuredDaysRemaining == b.InjuredDaysRemaining;
}

// Reads the counters and the kept rates starting at `index`; returns the index after them.
template <class Row, class Record, size_t N>
int readStatistics(const Row& rs, int index, const CountColumn<Record> (&counts)[N],
    std::span<const RateColumn<Record>> kept, Record& record)
{
    // The index advances once for each column read, so the order must be that of RowSql::read. The
    // index returned is where the injury or the rest begins, if the query has them.
    for (const auto& c : counts)
        record.*c.member = countAt(rs, index++);
    for (const auto& k : kept)
        record.*k.member = rs.field(index++).orIfNull(0).toDouble();
    return index;
}

// The injury as the row holds it.
template <class Record> int readStoredInjury(const QueryRow& rs, int index, Record& record)
{
    // The four offsets follow InjuryColumns, and the index returned is that of the first rest
    // column of a pitcher.
    record.InjuryDate = rs.field(index).toText();
    record.InjuryNbrDate = countAt(rs, index + 1);
    record.InjuredDays = countAt(rs, index + 2);
    record.InjuredDaysRemaining = countAt(rs, index + 3);
    return index + 4;
}

template <class Record> void copyInjury(const Record& from, Record& to)
{
    to.InjuryDate = from.InjuryDate;
    to.InjuryNbrDate = from.InjuryNbrDate;
    to.InjuredDays = from.InjuredDays;
    to.InjuredDaysRemaining = from.InjuredDaysRemaining;
}

// A pitcher's rest in the mode's fields; IPOutsToday has one copy for both modes.
void copyRest(const B&, B&, bool) { }

// Only the fields of the mode being posted are copied; the other mode's rest in `to` keeps its
// value. The empty overload for batters lets the templates call copyRest for either kind of
// player.
void copyRest(const P& from, P& to, bool tourney)
{
    if (tourney) {
        to.TourneyPitcherRestDays = from.TourneyPitcherRestDays;
        to.TourneyPitchedOnDay = from.TourneyPitchedOnDay;
    } else {
        to.PitcherRestDays = from.PitcherRestDays;
        to.PitchedOnDay = from.PitchedOnDay;
    }
    to.IPOutsToday = from.IPOutsToday;
}

// Whether the row's injury may change with the countdown: the players the read of the rows adds
// to those who played.
template <class Record> bool injuryMayChange(const Record& stored)
{
    // An InjuryDate of "0" with three zero numbers means nothing to count down, and such a row is
    // left alone unless the player played. Any one field that differs is enough to take the row,
    // even when no days remain.
    return stored.InjuredDaysRemaining > 0 || stored.InjuryDate != QLatin1String("0") || stored.InjuredDays != 0
        || stored.InjuryNbrDate != 0;
}

// The overloads let heldRowsOf recompute the rates without knowing which kind of player it holds.
void setRates(B& b)
{
    setBatterRates(b);
}

void setRates(P& p)
{
    setPitcherRates(p);
}

// A club's rows of the table as it holds them: every row of the club.
template <class Record, size_t N, class ReadRest>
HeldPlayers<Record> readHeldRows(const PostingContext& ctx, const QString& table, const QString& teamId,
    const CountColumn<Record> (&counts)[N], std::span<const RateColumn<Record>> kept, const RowSql& sql,
    const QString& extraColumns, ReadRest readRest)
{
    // The tournament's player tables have no combined player: only the season's rows are combined.
    const QString& text = sqlOnce(sqlKey(table, ctx.injuries, ctx.tourney), [&] {
        // Column 0 is the rowid, 1 the playerID, 2 the combined player or a literal 0, and the
        // statistics start at 3. For a pitcher these are 36 counters and Pct, columns 3 to 39;
        // with injuries on the injury takes 40 to 43 and the rest starts at 44, otherwise the rest
        // starts at 40. The literal 0 keeps the numbering the same in both modes.
        return QStringLiteral("SELECT rowid,playerID,%5,%1%2%3 FROM %4 WHERE teamID = ?")
            .arg(sql.read, ctx.injuries ? InjurySelect : QString(), extraColumns, quoteIdentifier(table),
                ctx.tourney ? QStringLiteral("0") : QStringLiteral("CombinedPlayerID"));
    });
    HeldPlayers<Record> club;
    ctx.db.forEachRow(text, {teamId}, [&](const QueryRow& rs) {
        HeldPlayerRow<Record> row;
        row.rowId = rs.field(0).toInt64();
        row.stored.playerID = rs.field(1).orIfNull(0).toLong();
        row.stored.CombinedPlayerID = rs.field(2).orIfNull(0).toLong();
        // The index is handed from reader to reader, because the place of the rest depends on
        // whether the injury columns were selected.
        int index = readStatistics(rs, 3, counts, kept, row.stored);
        if (ctx.injuries)
            index = readStoredInjury(rs, index, row.stored);
        readRest(rs, index, row.stored);
        const qint32 playerID = row.stored.playerID;
        // A second row with the same playerID marks the player and replaces the first. The club is
        // still read to its end; whether the duplicate matters is decided in heldRowsOf, which
        // knows the roster.
        if (club.rows.contains(playerID))
            club.duplicated.insert(playerID);
        club.rows.insert_or_assign(playerID, std::move(row));
    });
    return club;
}

// The rows of readRows taken from the club's rows.
template <class Record, class Player, size_t N>
bool heldRowsOf(const PostingContext& ctx, const HeldPlayers<Record>& club, const std::vector<Player>& roster,
    const QSet<qint32>& playing, const CountColumn<Record> (&counts)[N], std::span<const RateColumn<Record>> kept,
    std::vector<SeasonRow<Record>>& rows)
{
    // The duplicates are looked for before `rows` is touched, so a false return leaves the
    // caller's rows as they were. A duplicated player who is not on the roster does not stop the
    // posting.
    for (const Record& player : roster)
        if (club.duplicated.contains(player.playerID))
            return false;
    rows.clear();
    rows.reserve(roster.size());
    // Each roster player gets an entry, even one whose row is not taken: he keeps `found` false
    // and the fields of his game record. The entries thus stay in step with the roster, and
    // holdWrittenRows can address them by index.
    for (const Record& player : roster) {
        SeasonRow<Record> row{player};
        const auto found = club.rows.find(player.playerID);
        if (found != club.rows.end()
            && (playing.contains(player.playerID) || (ctx.injuries && injuryMayChange(found->second.stored)))) {
            const Record& stored = found->second.stored;
            row.found = true;
            row.rowId = found->second.rowId;
            row.record.CombinedPlayerID = stored.CombinedPlayerID;
            // The row's counters replace those of the game record, so that what is added later is
            // added to the season as it stands now.
            for (const auto& c : counts)
                row.record.*c.member = stored.*c.member;
            for (const auto& k : kept)
                row.record.*k.member = stored.*k.member;
            // This comes after the counters and the kept rates are in place, since the other rates
            // are worked out from them.
            setRates(row.record);
            // A player hurt in the day's first game comes to its second with the row's injury.
            const bool postedToday = ctx.injuries && injuredInThisGame(stored, ctx.gameDate);
            // If the game record holds an injury dated today and the row does not, it is this
            // game's: the record keeps it and it is to be written. If the row holds the very same
            // one, an earlier game posted it, so the row's copy is used and its day is marked as
            // counted. If both are of today but differ, say 5 days in the row and 8 in the record,
            // the record's is a new injury and wins.
            const bool ofThisGame = ctx.injuries && injuredInThisGame(player, ctx.gameDate)
                && !(postedToday && sameInjury(player, stored));
            if (ctx.injuries && !ofThisGame)
                copyInjury(stored, row.record);
            // The rest comes from the row in every case, as the counters do, whatever the game
            // record held.
            copyRest(stored, row.record, ctx.tourney);
            row.injuryChanged = ofThisGame;
            row.injuryDayCounted = postedToday && !ofThisGame;
        }
        rows.push_back(std::move(row));
    }
    return true;
}

// One SeasonRow per roster record; the rows taken are those of the players in `playing` and, with
// injuries on, of every player whose injury the countdown may change. The club's rows are read
// whole, or in a batch (`held`) come from the club's held rows, read whole once. `readRest` reads
// the columns that follow the statistics (and injury) of a pitcher.
template <class Record, class Player, size_t N, class ReadRest>
bool readRows(const PostingContext& ctx, const QString& table, const QString& teamId, const std::vector<Player>& roster,
    QSet<qint32> playing, const CountColumn<Record> (&counts)[N], std::span<const RateColumn<Record>> kept,
    const RowSql& sql, const QString& extraColumns, ReadRest readRest, std::map<QString, HeldPlayers<Record>>* held,
    std::vector<SeasonRow<Record>>& rows)
{
    // A player hurt in the game may have no line in it, and his row may show no injury yet;
    // without this his row would not be taken and the injury would be lost. `playing` is passed by
    // value, so the caller's set does not change.
    for (const Record& player : roster)
        if (ctx.injuries && injuredInThisGame(player, ctx.gameDate))
            playing.insert(player.playerID);
    // Without a batch the club's rows live only for this call. That is enough, as heldRowsOf
    // copies what it needs into `rows`.
    if (!held)
        return heldRowsOf(ctx, readHeldRows(ctx, table, teamId, counts, kept, sql, extraColumns, readRest), roster,
            playing, counts, kept, rows);
    // The first read of a club fills the entry. Later postings of the batch find it there, with
    // what holdWrittenRows has put in since, and do not query the table again.
    auto club = held->find(teamId);
    if (club == held->end())
        club = held->emplace(teamId, readHeldRows(ctx, table, teamId, counts, kept, sql, extraColumns, readRest)).first;
    return heldRowsOf(ctx, club->second, roster, playing, counts, kept, rows);
}

// Writes a found row that changed: the statistics (with the injury and the rest that go with
// them) of a player who played, the injury alone of one who did not.
template <class Record, size_t N, size_t M, class Bind>
bool writeRow(const PostingContext& ctx, const QString& table, const SeasonRow<Record>& row,
    const CountColumn<Record> (&counts)[N], const RateColumn<Record> (&rates)[M], const RowSql& sql,
    const QString& extraAssignments, Bind bindExtra)
{
    // The last condition drops a row marked for its injury alone when injuries are off: there is
    // nothing to assign then. Past this line an update without statistics implies that injuries
    // are on.
    if (!row.found || !(row.statsChanged || row.injuryChanged) || (!row.statsChanged && !ctx.injuries))
        return false;
    // The answer is the same as for a real write, so the caller can list the row as written. The
    // held row itself is not changed here.
    if (ctx.held)
        return true; // written with the held rows
    const Record& r = row.record;
    const QString& text = sqlOnce(sqlKey(table, row.statsChanged, ctx.injuries), [&] {
        // InjuryAssign begins with ", " to follow other assignments; mid(2) cuts those two
        // characters when the injury stands alone after SET.
        const QString assignments = row.statsChanged
            ? sql.write + (ctx.injuries ? InjuryAssign : QString()) + extraAssignments
            : InjuryAssign.mid(2);
        return QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(quoteIdentifier(table), assignments);
    });
    BoundStatement update = ctx.db.bound(text);
    // The values must follow the placeholders exactly: counters, rates, injury, rest, and the
    // rowid last for the WHERE. The conditions here mirror those that built the text; changing one
    // side alone would shift values into the wrong columns.
    if (row.statsChanged) {
        for (const auto& c : counts)
            update << r.*c.member;
        for (const auto& rate : rates)
            update << r.*rate.member;
    }
    if (ctx.injuries)
        update << r.InjuryDate << r.InjuryNbrDate << r.InjuredDays << r.InjuredDaysRemaining;
    if (row.statsChanged)
        bindExtra(r, update);
    update << row.rowId;
    update.execute();
    return true;
}

// Batters have no columns after the statistics and the injury, so there is nothing to read.
const auto noRest = [](const QueryRow&, int, B&) {};

// A pitcher's rest into the mode's fields.
auto readRest(bool tourney)
{
    // The mode is captured by value, as the lambda outlives this call. The column names are the
    // same in both modes' tables; only the record's fields differ. A Null in any of the three
    // reads 0.
    return [tourney](const QueryRow& rs, int index, P& p) {
        const quint8 rest = rs.field(index).orIfNull(0).toByte();
        const qint16 pitchedOn = rs.field(index + 1).orIfNull(0).toInteger();
        (tourney ? p.TourneyPitcherRestDays : p.PitcherRestDays) = rest;
        (tourney ? p.TourneyPitchedOnDay : p.PitchedOnDay) = pitchedOn;
        p.IPOutsToday = rs.field(index + 2).orIfNull(0).toByte();
    };
}

} // namespace

bool readBatterRows(const PostingContext& ctx, const QString& teamId, const std::vector<BatterRecord>& roster,
    const QSet<qint32>& playing, std::vector<BatterSeasonRow>& rows)
{
    // No rates are kept for a batter, hence the empty span: all of his are recomputed from the
    // counters. The pointer to the held rows is null outside a batch, which makes readRows query
    // the table.
    return readRows(ctx, ctx.tables.batters, teamId, roster, playing, BatterCounts, std::span<const RateColumn<B>>(),
        batterSql(), QString(), noRest, ctx.held ? &ctx.held->batters : nullptr, rows);
}

bool readPitcherRows(const PostingContext& ctx, const QString& teamId, const std::vector<PitcherRecord>& roster,
    const QSet<qint32>& playing, std::vector<PitcherSeasonRow>& rows)
{
    return readRows(ctx, ctx.tables.pitchers, teamId, roster, playing, PitcherCounts,
        std::span<const RateColumn<P>>(PitcherKeptRates), pitcherSql(), RestSelect, readRest(ctx.tourney),
        ctx.held ? &ctx.held->pitchers : nullptr, rows);
}

// ctx.held must be set: it is dereferenced without a test. The rows are read before the entry is
// made, so a read that raises leaves no empty club behind to be taken for one already held.
void holdClubPlayerRows(const PostingContext& ctx, const QString& teamId)
{
    HeldRows& held = *ctx.held;
    // A club held already is not read again, so changes not yet in the database are kept. The two
    // tables are tested separately, as a club may be held in one and not in the other.
    if (held.batters.count(teamId) == 0)
        held.batters.emplace(teamId,
            readHeldRows(ctx, ctx.tables.batters, teamId, BatterCounts, std::span<const RateColumn<B>>(), batterSql(),
                QString(), noRest));
    if (held.pitchers.count(teamId) == 0)
        held.pitchers.emplace(teamId,
            readHeldRows(ctx, ctx.tables.pitchers, teamId, PitcherCounts,
                std::span<const RateColumn<P>>(PitcherKeptRates), pitcherSql(), RestSelect, readRest(ctx.tourney)));
}

bool writeBatterRow(const PostingContext& ctx, const BatterSeasonRow& row)
{
    return writeRow(ctx, ctx.tables.batters, row, BatterCounts, BatterRates, batterSql(), QString(),
        [](const B&, BoundStatement&) {});
}

bool writePitcherRow(const PostingContext& ctx, const PitcherSeasonRow& row)
{
    const bool tourney = ctx.tourney;
    // RestAssign and the binder belong together: three placeholders, three values in the order of
    // RestColumns. writeRow uses both only when the statistics are written.
    return writeRow(ctx, ctx.tables.pitchers, row, PitcherCounts, PitcherRates, pitcherSql(), RestAssign,
        [tourney](const P& p, BoundStatement& update) {
            update << (tourney ? p.TourneyPitcherRestDays : p.PitcherRestDays)
                   << (tourney ? p.TourneyPitchedOnDay : p.PitchedOnDay) << p.IPOutsToday;
        });
}

namespace {

// What a posting wrote of a row taken into the held row: what writeRow writes.
template <class Record, size_t N, size_t M>
void holdWritten(const SeasonRow<Record>& row, bool injuries, const CountColumn<Record> (&counts)[N],
    const RateColumn<Record> (&rates)[M], HeldPlayerRow<Record>& held)
{
    const Record& from = row.record;
    Record& stored = held.stored;
    // The statistics are taken only from a player who played, as writeRow would write them. The
    // marks are set and never cleared here, so one hurt in one posting and playing in another
    // carries both.
    if (row.statsChanged) {
        for (const auto& c : counts)
            stored.*c.member = from.*c.member;
        // Every rate is copied, including those the read left out, since the later write binds
        // them from the held row without computing them again.
        for (const auto& r : rates)
            stored.*r.member = from.*r.member;
        copyRest(from, stored, false); // rows are held outside tournament mode
        held.statsChanged = true;
    } else {
        held.injuryChanged = true;
    }
    if (injuries)
        copyInjury(from, stored);
}

template <class Record, size_t N, size_t M>
void holdWrittenRows(std::map<QString, HeldPlayers<Record>>& held, bool injuries, const QString& teamId,
    const std::vector<SeasonRow<Record>>& rows, const std::vector<WrittenPlayerRow>& written,
    const CountColumn<Record> (&counts)[N], const RateColumn<Record> (&rates)[M])
{
    // The read that filled `rows` has put the club and its players here, so the lookups find
    // existing entries. An entry created by [] would lack the rowid that the final write needs.
    HeldPlayers<Record>& club = held[teamId];
    for (const WrittenPlayerRow& w : written) {
        // The index is a position in `rows`, so this must be the vector the posting wrote from, in
        // the same order.
        const SeasonRow<Record>& row = rows[w.index];
        holdWritten(row, injuries, counts, rates, club.rows[row.record.playerID]);
    }
}

template <class Record, class Write>
void writeHeldClubs(const std::map<QString, HeldPlayers<Record>>& held, const std::set<QString>& clubs, Write write)
{
    // Clubs that are held but not listed in `clubs` are passed over, and a listed club with no
    // held rows in this table is no error.
    for (const QString& teamID : clubs) {
        const auto club = held.find(teamID);
        if (club == held.end())
            continue;
        for (const auto& [playerID, row] : club->second.rows) {
            if (!row.statsChanged && !row.injuryChanged)
                continue;
            // The held row is dressed as a found SeasonRow, so the ordinary write serves here too.
            // With both marks set the statistics are written with the injury beside them.
            write(SeasonRow<Record>{row.stored, true, row.statsChanged, row.injuryChanged, row.rowId});
        }
    }
}

} // namespace

void holdWrittenBatterRows(const PostingContext& ctx, const QString& teamId, const std::vector<BatterSeasonRow>& rows,
    const std::vector<WrittenPlayerRow>& written)
{
    holdWrittenRows(ctx.held->batters, ctx.injuries, teamId, rows, written, BatterCounts, BatterRates);
}

void holdWrittenPitcherRows(const PostingContext& ctx, const QString& teamId, const std::vector<PitcherSeasonRow>& rows,
    const std::vector<WrittenPlayerRow>& written)
{
    holdWrittenRows(ctx.held->pitchers, ctx.injuries, teamId, rows, written, PitcherCounts, PitcherRates);
}

void writeHeldPlayerRows(const PostingContext& ctx, const HeldRows& held)
{
    // writeRow stops before the UPDATE while ctx.held is set, so the writes go through a copy of
    // the context without it. The rows to write come from `held` instead.
    PostingContext writing = ctx;
    writing.held = nullptr;
    writeHeldClubs(held.batters, held.clubsToWrite, [&](const BatterSeasonRow& row) { writeBatterRow(writing, row); });
    writeHeldClubs(
        held.pitchers, held.clubsToWrite, [&](const PitcherSeasonRow& row) { writePitcherRow(writing, row); });
}

namespace {

// The order must be that of InjuryColumns, which names these values in both groups of the journal.
template <class Record> void putInjury(const Record& r, JournalEntry& entry)
{
    entry.text(r.InjuryDate);
    entry.whole(r.InjuryNbrDate);
    entry.whole(r.InjuredDays);
    entry.whole(r.InjuredDaysRemaining);
}

// A club's changed rows of one table as writeRow writes them: the statistics with what goes with
// them in one group, the injuries written alone in another.
template <class Record, size_t N, size_t M, class Extra>
void journalClub(const PostingContext& ctx, const QString& table, const HeldPlayers<Record>& club,
    const CountColumn<Record> (&counts)[N], const RateColumn<Record> (&rates)[M], const QStringList& extraColumns,
    Extra extraValues, JournalEntry& out)
{
    // A record's counts and rates are its type's one table of each, so their names are made once,
    // with and without the injury.
    const auto statsColumns = [&](bool injuries) {
        // Same order as the values below: counters, rates, injury, extra columns. The names go to
        // the journal bare, without the quotes the SQL needs for "2B".
        QStringList names;
        for (const auto& c : counts)
            names << QLatin1String(c.name);
        for (const auto& r : rates)
            names << QLatin1String(r.name);
        if (injuries)
            names << InjuryColumns;
        return names << extraColumns;
    };
    // The statics belong to one instantiation and keep the lists of its first call. So
    // extraColumns, too, must be the same at each call for a record type: none for batters,
    // RestColumns for pitchers.
    static const QStringList withInjury = statsColumns(true);
    static const QStringList withoutInjury = statsColumns(false);
    // The group's columns depend on the injury setting, and the same setting decides below whether
    // the injury values are put in.
    out.group(table, ctx.injuries ? withInjury : withoutInjury);
    for (const auto& [playerID, held] : club.rows) {
        if (!held.statsChanged)
            continue;
        const Record& r = held.stored;
        out.row(held.rowId);
        for (const auto& c : counts)
            out.whole(r.*c.member);
        for (const auto& rate : rates)
            out.real(r.*rate.member);
        if (ctx.injuries)
            putInjury(r, out);
        extraValues(r, out);
    }
    // Without injuries a row marked for its injury alone is not written by writeRow either, so it
    // does not go into the journal.
    if (!ctx.injuries)
        return;
    out.group(table, InjuryColumns);
    // A row with both marks is in the first group already, its injury included. Leaving it out
    // here keeps each row in one group.
    for (const auto& [playerID, held] : club.rows)
        if (!held.statsChanged && held.injuryChanged) {
            out.row(held.rowId);
            putInjury(held.stored, out);
        }
}

} // namespace

void journalHeldPlayerRows(const PostingContext& ctx, const HeldRows& held, const QString& teamId, JournalEntry& out)
{
    // A club held in one table only gives entries for that table alone.
    if (const auto club = held.batters.find(teamId); club != held.batters.end())
        journalClub(
            ctx, ctx.tables.batters, club->second, BatterCounts, BatterRates, {}, [](const B&, JournalEntry&) {}, out);
    if (const auto club = held.pitchers.find(teamId); club != held.pitchers.end())
        journalClub(
            ctx, ctx.tables.pitchers, club->second, PitcherCounts, PitcherRates, RestColumns,
            [](const P& p, JournalEntry& entry) {
                // These are the season's rest fields, in the order of RestColumns; the tournament
                // fields are not looked at.
                entry.whole(p.PitcherRestDays);
                entry.whole(p.PitchedOnDay);
                entry.whole(p.IPOutsToday);
            },
            out);
}

namespace {

template <class Record, size_t N>
bool readCombined(const PostingContext& ctx, const QString& table, std::int32_t playerId,
    const CountColumn<Record> (&counts)[N], std::span<const RateColumn<Record>> kept, const RowSql& sql, Record& stats)
{
    // If several rows share the playerID, the one with the lowest rowid is read; writeCombined
    // picks its row in the same way, so the values go back where they came from.
    const QString& text = sqlOnce(table, [&] {
        return QStringLiteral("SELECT %1 FROM %2 WHERE playerID = ? ORDER BY rowid LIMIT 1").arg(sql.read, table);
    });
    Recordset rs = ctx.db.openRecordset(text, {playerId});
    // With no such row `stats` is left untouched, its playerID included.
    if (rs.empty())
        return false;
    stats.playerID = playerId;
    // The statistics start at column 0, as nothing is selected before them. Apart from a pitcher's
    // Pct no rate is set here, so the others in `stats` are stale until the caller recomputes
    // them.
    readStatistics(rs, 0, counts, kept, stats);
    return true;
}

template <class Record, size_t N, size_t M>
void writeCombined(const PostingContext& ctx, const QString& table, const CountColumn<Record> (&counts)[N],
    const RateColumn<Record> (&rates)[M], const RowSql& sql, const Record& stats)
{
    // The counters and rates are bound as `stats` holds them; nothing is recomputed on the way.
    // The playerID comes last, for the inner SELECT. If no row has it, the subquery gives Null and
    // the UPDATE changes nothing.
    Params values;
    for (const auto& c : counts)
        values.emplace_back(stats.*c.member);
    for (const auto& r : rates)
        values.emplace_back(stats.*r.member);
    values.emplace_back(stats.playerID);
    const QString& text = sqlOnce(table, [&] {
        return QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT rowid FROM %1 WHERE playerID = ? "
                              "ORDER BY rowid LIMIT 1)")
            .arg(table, sql.write);
    });
    ctx.db.execute(text, values);
}

} // namespace

bool readCombinedBatter(const PostingContext& ctx, std::int32_t playerId, BatterPostingFields& stats)
{
    return readCombined(ctx, QStringLiteral("ZOLTBatters"), playerId, BatterCounts, std::span<const RateColumn<B>>(),
        batterSql(), stats);
}

void writeCombinedBatter(const PostingContext& ctx, const BatterPostingFields& stats)
{
    writeCombined(ctx, QStringLiteral("ZOLTBatters"), BatterCounts, BatterRates, batterSql(), stats);
}

bool readCombinedPitcher(const PostingContext& ctx, std::int32_t playerId, PitcherPostingFields& stats)
{
    // Uses the same SQL list as the club rows, which leaves out rest and injury: those are added
    // separately by readHeldRows.
    return readCombined(ctx, QStringLiteral("ZOLTPitchers"), playerId, PitcherCounts,
        std::span<const RateColumn<P>>(PitcherKeptRates), pitcherSql(), stats);
}

void writeCombinedPitcher(const PostingContext& ctx, const PitcherPostingFields& stats)
{
    // The write text has counters and rates only; the rest assignments are joined to it in
    // writeRow, which this path does not use.
    writeCombined(ctx, QStringLiteral("ZOLTPitchers"), PitcherCounts, PitcherRates, pitcherSql(), stats);
}
