// The shipped 1985 Lahman files: every table stages with its rows, and a SQLite copy of them
// stages identically.
#include "LahmanTestSupport.h"

#include "transfer/lahman/LahmanSource.h"

#include <QTemporaryDir>

namespace {

// Writes the 1985 CSV files into a SQLite file as the SQLite releases hold them: typed columns,
// Null for an empty field, the files' own table names. The files hold no quotes, so a plain split
// reads them without the reader under test.
void writeSqliteCopy(const QString& path)
{
    // The database object is destroyed when this function returns, after the transaction declared
    // below it, so the file is closed before a caller opens it through the reader. One transaction
    // spans all the tables, because SQLite would otherwise commit each inserted row on its own.
    auto db = Database::create(path);
    Transaction transaction(*db);
    // These are the names of the CSV files, and their spelling matters where the file system tells
    // case apart. The tests below ask for FieldingOFSplit and Master instead, so the copy also
    // checks that source names are matched to staging names.
    for (const char* name : {"Teams", "Batting", "Pitching", "Fielding", "FieldingOF", "FieldingOFsplit", "People"}) {
        QFile file(lahman1985Folder() + "/" + name + ".csv");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The last newline leaves an empty piece, which would otherwise become a row of Nulls. A
        // carriage return at a line's end is removed by trimmed() further down.
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        const QStringList header = lines.first().trimmed().split(',');
        // The rows wait in memory because a column's type is settled only after its last field has
        // been seen, and the table has to be created before the first insert.
        std::vector<std::vector<Value>> rows;
        std::vector<QString> types(size_t(header.size()), "INTEGER");
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList fields = lines[i].trimmed().split(',');
            std::vector<Value> row;
            for (qsizetype c = 0; c < header.size(); ++c) {
                // value() gives an empty string beyond the end of the list, so a line with fewer
                // fields than the header yields Nulls.
                const QString text = fields.value(c);
                bool whole = false, real = false;
                const qint64 number = text.toLongLong(&whole);
                const double fraction = text.toDouble(&real);
                // The order of the tests decides the stored type: 54 passes both conversions and
                // is kept as an integer, 3.78 passes only the second, and a player's ID passes
                // neither and stays text.
                if (text.isEmpty())
                    row.emplace_back();
                else if (whole)
                    row.emplace_back(number);
                else if (real)
                    row.emplace_back(fraction);
                else
                    row.emplace_back(text);
                // A type only widens, from INTEGER to REAL to TEXT. With the fields 5, 3.78, x and
                // 2.5 in turn, the column is INTEGER, REAL, TEXT and still TEXT, since a later
                // fraction may not narrow it again. Empty fields and whole numbers leave it alone.
                if (!text.isEmpty() && !whole)
                    types[size_t(c)] = real && types[size_t(c)] != "TEXT" ? "REAL" : "TEXT";
            }
            rows.push_back(row);
        }
        QStringList columns, marks;
        for (qsizetype c = 0; c < header.size(); ++c) {
            // Quoting is needed for a column name that starts with a digit, such as 2B, which SQL
            // does not accept bare.
            columns << quoteIdentifier(header[c]) + " " + types[size_t(c)];
            marks << "?";
        }
        db->execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, columns.join(", ")));
        for (const auto& row : rows)
            db->execute(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(name, marks.join(", ")), row);
    }
    transaction.commit();
}

} // namespace

TEST(Lahman1985, EveryTableStagesWithItsRowsAndNoWarning)
{
    // Only Teams.csv is named; the rows counted for the other tables have to come from the files
    // beside it.
    auto result = openLahmanSource(lahman1985Folder() + "/Teams.csv");
    ASSERT_EQ(result.status, LahmanOpenStatus::Loaded) << result.message.toStdString();
    EXPECT_TRUE(result.source->warnings().isEmpty()) << result.source->warnings().join('\n').toStdString();
    EXPECT_EQ(result.source->teamCount(), 26);
    EXPECT_TRUE(result.source->hasTeamIdRetro());
    // FieldingOF is expected to be staged although it has no rows, as the count needs a table to
    // read.
    const struct {
        const char* table;
        qint64 rows;
    } counts[] = {{"Teams", 26}, {"Batting", 998}, {"Pitching", 438}, {"Fielding", 1273}, {"FieldingOF", 0},
        {"FieldingOFSplit", 503}, {"Master", 943}};
    Database& db = result.source->db();
    for (const auto& c : counts)
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(c.table)).toInt64(), c.rows) << c.table;
    // Don Aase's pitching line, whole.
    EXPECT_EQ(stagingRows(db, "Pitching", "G, GS, IPouts, H, BB, IBB, BFP, R, ERA, BAOpp")[0],
        (StagingRow{54, 0, 264, 83, 35, 7, 366, 44, 3.78, 0.258}));
}

TEST(Lahman1985, ASqliteCopyStagesIdentically)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath("lahman1985.sqlite");
    writeSqliteCopy(copy);
    auto fromCsv = openLahmanSource(lahman1985Folder() + "/Teams.csv");
    auto fromSqlite = openLahmanSource(copy);
    ASSERT_EQ(fromCsv.status, LahmanOpenStatus::Loaded);
    ASSERT_EQ(fromSqlite.status, LahmanOpenStatus::Loaded) << fromSqlite.message.toStdString();
    EXPECT_EQ(fromSqlite.source->warnings(), fromCsv.source->warnings());
    // Rows are alike but for "line": a CSV row names its line, a SQLite row its place.
    const auto withoutLine = [](std::vector<StagingRow> rows) {
        // Position 1 is the place of "line" in a SELECT *, so this depends on the column order of
        // the staging tables. The other columns stay, including "ord", so both sources have to
        // number their rows alike.
        for (auto& row : rows)
            row.erase(row.begin() + 1);
        return rows;
    };
    for (const char* table : {"Teams", "Batting", "Pitching", "Fielding", "FieldingOF", "FieldingOFSplit", "Master"}) {
        const auto csvRows = withoutLine(stagingRows(fromCsv.source->db(), table));
        const auto sqliteRows = withoutLine(stagingRows(fromSqlite.source->db(), table));
        // Equal sizes are required first, because the loop below uses one index for both lists.
        ASSERT_EQ(sqliteRows.size(), csvRows.size()) << table;
        for (size_t i = 0; i < csvRows.size(); ++i)
            ASSERT_EQ(sqliteRows[i], csvRows[i]) << table << " row " << i + 1 << ": " << describe(csvRows[i]);
    }
}
