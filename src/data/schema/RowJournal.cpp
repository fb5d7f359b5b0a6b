// The journal of a season's rows still to be written.
#include "data/schema/RowJournal.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/TableDef.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <variant>

namespace {

const QString JournalTable = QStringLiteral("PostedRowsJournal");
const QString ReplaceEntry = QStringLiteral("INSERT OR REPLACE INTO PostedRowsJournal (Club, Rows) VALUES (?, ?)");
const QString RemoveEntry = QStringLiteral("DELETE FROM PostedRowsJournal WHERE Club = ?");

enum class Kind : quint8 { Null, Whole, Real, Text };

QByteArray encode(const std::vector<JournalRows>& groups)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << quint32(groups.size());
    for (const JournalRows& group : groups) {
        out << group.table << group.columns << quint32(group.rows.size());
        for (const JournalRows::Row& row : group.rows) {
            out << row.rowId;
            for (const Value& value : row.values)
                std::visit(
                    [&](const auto& v) {
                        using V = std::decay_t<decltype(v)>;
                        if constexpr (std::is_same_v<V, qint64>)
                            out << quint8(Kind::Whole) << v;
                        else if constexpr (std::is_same_v<V, double>)
                            out << quint8(Kind::Real) << v;
                        else if constexpr (std::is_same_v<V, QString>)
                            out << quint8(Kind::Text) << v;
                        else if constexpr (std::is_same_v<V, QByteArray>)
                            throw DbError(DbErrorCode::TypeMismatch, QStringLiteral("no bytes in the journal"));
                        else
                            out << quint8(Kind::Null);
                    },
                    value.variant());
        }
    }
    return bytes;
}

DbError damaged()
{
    return DbError(DbErrorCode::TypeMismatch, QStringLiteral("The journal of posted rows is damaged."));
}

// Writes the rows of one club's entry.
void writeEntry(Database& season, const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 groups = 0;
    in >> groups;
    for (quint32 g = 0; g < groups && in.status() == QDataStream::Ok; ++g) {
        QString table;
        QStringList columns;
        quint32 rows = 0;
        in >> table >> columns >> rows;
        if (in.status() != QDataStream::Ok || columns.isEmpty())
            throw damaged();
        QStringList assignments;
        for (const QString& column : columns)
            assignments << quoteIdentifier(column) + QStringLiteral(" = ?");
        const QString text = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                 .arg(quoteIdentifier(table), assignments.join(QStringLiteral(", ")));
        for (quint32 r = 0; r < rows; ++r) {
            qint64 rowId = 0;
            in >> rowId;
            BoundStatement update = season.bound(text);
            for (qsizetype c = 0; c < columns.size(); ++c) {
                quint8 kind = 0;
                in >> kind;
                switch (Kind(kind)) {
                case Kind::Whole: {
                    qint64 v = 0;
                    in >> v;
                    update << v;
                    break;
                }
                case Kind::Real: {
                    double v = 0;
                    in >> v;
                    update << v;
                    break;
                }
                case Kind::Text: {
                    QString v;
                    in >> v;
                    update << v;
                    break;
                }
                case Kind::Null:
                    update << nullptr;
                    break;
                default:
                    throw damaged();
                }
            }
            if (in.status() != QDataStream::Ok)
                throw damaged();
            update << rowId;
            update.execute();
        }
    }
    if (in.status() != QDataStream::Ok)
        throw damaged();
}

} // namespace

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

bool WriteJournalledRows(Database& season)
{
    if (!season.tableExists(JournalTable))
        return false;
    Transaction transaction(season);
    bool any = false;
    season.forEachRow(QStringLiteral("SELECT Rows FROM %1 ORDER BY Club").arg(JournalTable), {},
        [&](const QueryRow& row) {
            writeEntry(season, row.field(0).toBytes());
            any = true;
        });
    if (!any)
        return false;
    season.execute(QStringLiteral("DELETE FROM %1").arg(JournalTable));
    transaction.commit();
    return true;
}
