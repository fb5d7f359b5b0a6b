// The journal of a season's rows still to be written.
#include "data/schema/RowJournal.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/TableDef.h"

#include <QByteArray>
#include <QSysInfo>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>
#include <variant>

namespace {

// Stores each club's pending rows as one binary entry and later turns that entry back into UPDATE
// statements. On the way in, a JournalEntry, filled by encode() or by the caller, yields the bytes
// that JournalClubRows stores under the club. On the way out, WriteJournalledRows loads the
// entries and writeEntry decodes each through a Reader, checking every name before it goes into
// SQL. Both directions rely on the same byte layout, so a change to one needs the matching change
// to the other. Damage sets a single club aside, while a DbError ends the whole run.
const QString JournalTable = QStringLiteral("PostedRowsJournal");
// Club is the primary key, so a club has at most one entry and a new one replaces it whole; rows
// missing from the new entry are no longer pending.
const QString ReplaceEntry = QStringLiteral("INSERT OR REPLACE INTO PostedRowsJournal (Club, Rows) VALUES (?, ?)");
const QString RemoveEntry = QStringLiteral("DELETE FROM PostedRowsJournal WHERE Club = ?");

// These numbers stand in entries already stored in season files, so a new kind goes at the end and
// the present ones keep their values.
enum class Kind : quint8 { Null, Whole, Real, Text };
static_assert(quint8(Kind::Whole) == 1 && quint8(Kind::Real) == 2, "JournalEntry writes these kinds inline");

// Why an entry cannot be written as it stands.
class Damage {
public:
    // Kept apart from DbError so that WriteJournalledRows can catch it for one club and go on with
    // the next.
    explicit Damage(QString why)
        : why_(std::move(why))
    {
    }
    const QString& why() const { return why_; }

private:
    QString why_;
};

Damage cutShort()
{
    return Damage(QStringLiteral("it is cut short"));
}

// The tables a posting leaves rows of; an entry naming any other table is damaged, so that a
// season file's journal can write into nothing else.
bool isPostedTable(const QString& table)
{
    static const QStringList posted{QStringLiteral("ZOLTBatters"), QStringLiteral("ZOLTPitchers"),
        QStringLiteral("FieldingStats"), QStringLiteral("TourneyBatters"), QStringLiteral("TourneyPitchers"),
        QStringLiteral("TourneyFieldingStats")};
    return posted.contains(table, Qt::CaseInsensitive);
}

// The columns that say whose row it is: a posting writes none of them, and an entry that would
// would move a row to another player or club.
bool isIdentityColumn(const QString& column)
{
    static const QStringList identity{QStringLiteral("teamID"), QStringLiteral("playerID"),
        QStringLiteral("playerName"), QStringLiteral("playerType"), QStringLiteral("Position"),
        QStringLiteral("CombinedPlayerID"), QStringLiteral("lgIdx")};
    // SQLite matches column names without regard to case, so an exact comparison would let
    // "TEAMID" through.
    return identity.contains(column, Qt::CaseInsensitive);
}

// Walks the bytes once from front to back, mirroring JournalEntry's number() and put(). It holds
// bare pointers, so the array must outlive it unchanged. Each read checks what is left before it
// moves, so at_ never passes end_.
class Reader {
public:
    explicit Reader(const QByteArray& bytes)
        : at_(bytes.constData())
        , end_(bytes.constData() + bytes.size())
    {
    }
    template <class T> T number()
    {
        if (end_ - at_ < qsizetype(sizeof(T)))
            throw cutShort();
        T value;
        // Numbers follow texts and one-byte kinds without padding, so they may stand at any
        // address; memcpy reads them where a cast pointer could be misaligned.
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return qFromLittleEndian(value);
    }
    QString text()
    {
        const quint32 size = number<quint32>();
        // Compared in 64 bits: a count of 2147483648 doubled in 32 bits would wrap to 0 and pass.
        // The check also comes before the string is allocated, so a false count costs no memory.
        if (quint64(end_ - at_) < quint64(size) * 2)
            throw cutShort();
        QString value(qsizetype(size), Qt::Uninitialized);
        if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
            std::memcpy(value.data(), at_, size_t(size) * 2);
            at_ += qsizetype(size) * 2;
        } else {
            for (quint32 i = 0; i < size; ++i)
                value[qsizetype(i)] = QChar(number<quint16>());
        }
        return value;
    }
    bool atEnd() const { return at_ == end_; }

private:
    const char* at_;
    const char* end_;
};

QByteArray encode(const std::vector<JournalRows>& groups)
{
    JournalEntry entry;
    for (const JournalRows& group : groups) {
        entry.group(group.table, group.columns);
        for (const JournalRows::Row& row : group.rows) {
            entry.row(row.rowId);
            for (const Value& value : row.values)
                std::visit(
                    [&](const auto& v) {
                        using V = std::decay_t<decltype(v)>;
                        // Any alternative of the variant not named here ends in the last branch
                        // and is journalled as Null, so a type added to Value needs a branch of
                        // its own.
                        if constexpr (std::is_same_v<V, qint64>)
                            entry.whole(v);
                        else if constexpr (std::is_same_v<V, double>)
                            entry.real(v);
                        else if constexpr (std::is_same_v<V, QString>)
                            entry.text(v);
                        else if constexpr (std::is_same_v<V, QByteArray>)
                            throw DbError(DbErrorCode::TypeMismatch, QStringLiteral("no bytes in the journal"));
                        else
                            entry.null();
                    },
                    value.variant());
        }
    }
    return entry.take();
}

TableDef postedTableDef(Database& season, const QString& table)
{
    try {
        return season.tableDef(table);
    } catch (const DbError& error) {
        // Only a missing table is the entry's own trouble; any other error concerns the season and
        // goes on to the caller.
        if (error.code() != DbErrorCode::TableNotFound)
            throw;
        throw Damage(QStringLiteral("it names the table \"%1\", which this season does not have").arg(table));
    }
}

// Writes the rows of one club's entry; each must be a row of the club's in a table a posting writes,
// and each column one a posting writes there.
void writeEntry(Database& season, const QString& club, const QByteArray& bytes)
{
    Reader in(bytes);
    // The layout is the count of groups, then for each group its table, count of columns, column
    // names, count of rows and the rows. A row is an eight-byte rowid and, for each column, a kind
    // byte with its value. The table name "ZOLTBatters" takes 4 + 22 bytes, so that group's count
    // of columns stands at offset 30.
    const quint32 groups = in.number<quint32>();
    for (quint32 g = 0; g < groups; ++g) {
        const QString table = in.text();
        if (!isPostedTable(table))
            throw Damage(QStringLiteral("it names the table \"%1\", which no posting writes").arg(table));
        const quint32 columns = in.number<quint32>();
        // Without a column the statement would have an empty SET list, and its syntax error would
        // surface as a DbError that stops the other clubs too.
        if (columns == 0)
            throw Damage(QStringLiteral("its rows of %1 have no column").arg(table));
        // Only the table's own columns: not its rowid, which would move a row.
        const TableDef def = postedTableDef(season, table);
        QStringList assignments;
        QStringList seen;
        for (quint32 c = 0; c < columns; ++c) {
            const QString column = in.text();
            if (!def.hasField(column))
                throw Damage(QStringLiteral("it names the column \"%1\", which %2 does not have").arg(column, table));
            if (isIdentityColumn(column))
                throw Damage(QStringLiteral("it would write the column \"%1\" of %2, which says whose row it is")
                                 .arg(column, table));
            // SQLite accepts a column set twice and keeps the last value, so the repetition would
            // otherwise go unnoticed.
            if (seen.contains(column, Qt::CaseInsensitive))
                throw Damage(QStringLiteral("it names the column \"%1\" of %2 twice").arg(column, table));
            seen << column;
            assignments << quoteIdentifier(column) + QStringLiteral(" = ?");
        }
        // Names cannot be bound, so they are checked and quoted, while values are bound. Condition
        // on teamID makes a rowid belonging to another club match nothing, which the count of
        // changed rows then shows.
        const QString text = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ? AND teamID = ?")
                                 .arg(quoteIdentifier(table), assignments.join(QStringLiteral(", ")));
        const quint32 rows = in.number<quint32>();
        for (quint32 r = 0; r < rows; ++r) {
            const qint64 rowId = in.number<qint64>();
            BoundStatement update = season.bound(text);
            for (quint32 c = 0; c < columns; ++c) {
                // Kind has a fixed underlying type, so casting any byte is well defined; a 7, for
                // example, reaches the default case.
                switch (Kind(in.number<quint8>())) {
                case Kind::Whole:
                    update << in.number<qint64>();
                    break;
                case Kind::Real:
                    update << std::bit_cast<double>(in.number<quint64>());
                    break;
                case Kind::Text:
                    update << in.text();
                    break;
                case Kind::Null:
                    update << nullptr;
                    break;
                default:
                    throw Damage(QStringLiteral("it holds a value of no kind the journal writes"));
                }
            }
            // These two fill the placeholders of the WHERE clause and so must be bound after all
            // the columns' values.
            update << rowId << club;
            int changed = 0;
            try {
                changed = update.execute();
            } catch (const DbError& error) {
                // A refused value is the fault of this entry alone; other errors, such as a full
                // disk, must reach the caller and undo the whole run.
                if (error.code() != DbErrorCode::Constraint && error.code() != DbErrorCode::TypeMismatch)
                    throw;
                throw Damage(QStringLiteral("its row %1 of %2 holds a value the table refuses (%3)")
                                 .arg(rowId)
                                 .arg(table, error.message()));
            }
            // SQLite counts a matched row as changed even when its values stay the same, so
            // writing the same rows a second time still gives 1.
            if (changed != 1)
                throw Damage(QStringLiteral("its row %1 of %2 is not a row of %3").arg(rowId).arg(table, club));
        }
    }
    if (!in.atEnd())
        throw Damage(QStringLiteral("it runs on past its end"));
}

} // namespace

// The entry's bytes: little-endian numbers, texts as their count of UTF-16 units and the units.
// An entry holds some thousands of numbers, each copied in place into room made ahead; the counts
// of groups and rows are put in once they are known.
JournalEntry::JournalEntry(qsizetype expected)
{
    // bytes_.size() is the room available and used_ the part filled. The first four bytes are held
    // for the count of groups, which take() patches in; only the constructor reserves them, so an
    // entry is filled and taken once.
    bytes_.resize(std::max<qsizetype>(expected, 4));
    number(quint32(0));
}

void JournalEntry::put(const QString& value)
{
    number(quint32(value.size()));
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        // constData(), not utf16(): utf16() copies a literal's text into the string itself to end
        // it with a zero, and the season runs of the calibration journal the same table and column
        // names on threads of their own.
        const size_t size = size_t(value.size()) * 2;
        if (size > 0)
            std::memcpy(room(size), value.constData(), size);
    } else {
        for (QChar c : value)
            number(quint16(c.unicode()));
    }
}

void JournalEntry::grow(size_t size)
{
    // A full buffer of 65536 bytes asked for 10 more grows to 131072; a text too long even for the
    // doubled size gets just what it needs. Growing can move the buffer, so positions are kept as
    // offsets and a pointer from room() is good only until the next call.
    bytes_.resize(std::max(bytes_.size() * 2, qsizetype(used_ + size)));
}

void JournalEntry::patch(size_t at, quint32 count)
{
    const quint32 stored = qToLittleEndian(count);
    std::memcpy(bytes_.data() + at, &stored, sizeof stored);
}

void JournalEntry::endRow()
{
    // A row is checked when the next row, group or take() closes it: with two columns and one
    // value given, values_ is 1 and this throws. Before a group's first row values_ is -1 and
    // there is nothing to check.
    if (values_ >= 0 && values_ != columns_->size())
        throw DbError(DbErrorCode::General, QStringLiteral("a journalled row without a value a column"));
}

void JournalEntry::endGroup()
{
    endRow();
    // A group without rows has written no header, and rowsAt_ may still point at the previous
    // group's count, which a patch would overwrite with 0.
    if (rows_ > 0)
        patch(rowsAt_, rows_);
    rows_ = 0;
    values_ = -1;
}

void JournalEntry::group(const QString& table, const QStringList& columns)
{
    // Must come before columns_ changes, because the last row is checked against the old group's
    // columns.
    endGroup();
    table_ = &table;
    columns_ = &columns;
}

void JournalEntry::row(qint64 rowId)
{
    endRow();
    // The header waits for the first row, so a group without rows leaves no bytes and is not
    // counted in groups_.
    if (rows_ == 0) {
        ++groups_;
        put(*table_);
        number(quint32(columns_->size()));
        for (const QString& column : *columns_)
            put(column);
        // Noted before number() advances used_, so that it points at the placeholder endGroup()
        // fills in.
        rowsAt_ = used_;
        number(quint32(0));
    }
    ++rows_;
    number(rowId);
    values_ = 0;
}

void JournalEntry::text(const QString& value)
{
    number(quint8(Kind::Text));
    put(value);
    ++values_;
}

void JournalEntry::null()
{
    number(quint8(Kind::Null));
    ++values_;
}

QByteArray JournalEntry::take()
{
    endGroup();
    patch(0, groups_);
    // Cuts off the spare room; left in, it would be read as bytes past the entry's end and the
    // entry reported as damaged.
    bytes_.truncate(qsizetype(used_));
    used_ = 0;
    groups_ = 0;
    return std::move(bytes_);
}

void CreateRowJournal(Database& season)
{
    if (!season.tableExists(JournalTable))
        season.execute(QStringLiteral("CREATE TABLE %1 (Club TEXT PRIMARY KEY, Rows BLOB NOT NULL)").arg(JournalTable));
}

void JournalClubRows(Database& season, const QString& club, const std::vector<JournalRows>& rows)
{
    if (rows.empty()) {
        season.execute(RemoveEntry, {club});
        return;
    }
    season.execute(ReplaceEntry, {club, encode(rows)});
}

void JournalClubRows(Database& season, const QString& club, JournalEntry& entry)
{
    // empty() must be asked before take(), which sets the count of groups back to 0.
    if (entry.empty()) {
        season.execute(RemoveEntry, {club});
        return;
    }
    season.execute(ReplaceEntry, {club, entry.take()});
}

JournalWriting WriteJournalledRows(Database& season)
{
    JournalWriting writing;
    if (!season.tableExists(JournalTable))
        return writing;
    struct Entry {
        QString club;
        QByteArray rows;
    };
    // Read in full first, so that no query is still running over the journal while the loop below
    // deletes from it.
    std::vector<Entry> entries;
    season.forEachRow(
        QStringLiteral("SELECT Club, Rows FROM %1 ORDER BY Club").arg(JournalTable), {}, [&](const QueryRow& row) {
            entries.push_back({row.field(0).toText(), row.field(1).toBytes()});
        });
    if (entries.empty())
        return writing;
    Transaction transaction(season);
    for (const Entry& entry : entries) {
        Transaction written(season);
        try {
            writeEntry(season, entry.club, entry.rows);
        } catch (const Damage& damage) {
            writing.damaged.push_back({entry.club, damage.why()});
            continue; // its savepoint undoes what it wrote
        }
        // Removed in the same savepoint as the rows are written, so a club's rows are either in
        // their tables or still in the journal.
        season.execute(RemoveEntry, {entry.club});
        written.commit();
        ++writing.written;
    }
    // A DbError thrown in the loop skips this commit, so clubs already counted as written are
    // undone with the rest and keep their entries.
    transaction.commit();
    return writing;
}

QStringList JournalledClubs(Database& season)
{
    QStringList clubs;
    if (!season.tableExists(JournalTable))
        return clubs;
    season.forEachRow(QStringLiteral("SELECT Club FROM %1 ORDER BY Club").arg(JournalTable), {},
        [&](const QueryRow& row) { clubs << row.field(0).toText(); });
    return clubs;
}

void DiscardJournalEntries(Database& season, const QStringList& clubs)
{
    // A club without an entry deletes nothing and raises no error.
    for (const QString& club : clubs)
        season.execute(RemoveEntry, {club});
}
