// A Lahman database in SQLite form: base tables only, values normalised, damage reported.
#include "LahmanTestSupport.h"

#include "transfer/lahman/LahmanSource.h"
#include "transfer/lahman/StagingTables.h"

#include <QTemporaryDir>

namespace {

// Every table a season needs, with its columns and no rows, but those the test writes.
void addNeededTables(Database& db, const QStringList& leftOut)
{
    // The tables come from the reader's own list, so this fixture follows any change to it. A
    // caller that leaves a table out has to create it itself if the file is meant to load.
    for (const StagingTable& table : lahmanStagingTables()) {
        // Optional tables are never created here, so a file that loads also shows that the reader
        // does without them.
        if (table.optional || leftOut.contains(table.name))
            continue;
        QStringList columns;
        // The columns are declared without a type, so SQLite applies no numeric or text conversion
        // to what is inserted.
        for (const StagingColumn& column : table.columns)
            columns << quoteIdentifier(column.name);
        db.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdentifier(table.name), columns.join(", ")));
    }
    // These rows hold only a playerID, the one the tests also give to their People or Master
    // table; the other columns are Null.
    for (const char* table : {"Batting", "Pitching"})
        if (!leftOut.contains(table))
            db.execute(QStringLiteral("INSERT INTO %1 (playerID) VALUES ('smithoz01')").arg(table));
}

} // namespace

TEST(SqliteLahman, ReadsBaseTablesAndNormalisesTheirValues)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lahman2019.sqlite");
    {
        // The enclosing block closes the database before the reader opens the same file.
        auto db = Database::create(path);
        // Master is left out because the player table is supplied below as People, and Teams
        // because it is created with a lower-case name; the reader has to find both.
        addNeededTables(*db, {"Teams", "Master", "Fielding"});
        db->execute("CREATE TABLE teams (yearID INTEGER, lgID TEXT, teamID TEXT, franchID TEXT, divID TEXT, "
                    "name TEXT, W INTEGER, L INTEGER)");
        // Numbers stored as text, and an empty text where a value is missing, as some exports do.
        db->execute("INSERT INTO teams VALUES ('1985', 'NL', 'SLN', 'STL', '', 'St. Louis Cardinals', '101', 61)");
        // A table made WITHOUT ROWID has no rowid column, so a reader that selected or sorted by
        // rowid would fail on it.
        db->execute("CREATE TABLE People (playerID TEXT PRIMARY KEY, nameFirst TEXT, nameLast TEXT, bats TEXT, "
                    "throws TEXT) WITHOUT ROWID");
        db->execute("INSERT INTO People VALUES ('smithoz01', 'Ozzie', 'Smith', 'B', 'R')");
        db->execute("CREATE TABLE Fielding (playerID TEXT, yearID INTEGER, stint INTEGER, teamID TEXT, lgID TEXT, "
                    "POS TEXT, G INTEGER, PO INTEGER, A INTEGER, E INTEGER, DP INTEGER, PB INTEGER)");
        // The empty text for PB cannot be turned into a number, so SQLite keeps it as text even in
        // an INTEGER column. It has to be staged as Null, as the empty divID is.
        db->execute(
            "INSERT INTO Fielding VALUES ('smithoz01', 1985, 1, 'SLN', 'NL', 'SS', 158, 264, 549, 14, 111, '')");
    }
    auto result = openLahmanSource(path);
    ASSERT_EQ(result.status, LahmanOpenStatus::Loaded) << result.message.toStdString();
    Database& db = result.source->db();
    EXPECT_EQ(result.source->kind(), LahmanSourceKind::Sqlite);
    EXPECT_EQ(stagingRows(db, "Teams", "yearID, divID, W, L"), (std::vector<StagingRow>{{1985, Value(), 101, 61}}));
    EXPECT_EQ(stagingRows(db, "Master", "playerID, bats"), (std::vector<StagingRow>{{"smithoz01", "B"}}));
    EXPECT_EQ(stagingRows(db, "Fielding", "Pos, PO, PB"), (std::vector<StagingRow>{{"SS", 264, Value()}}));
    // The teams table above has no column for the Retrosheet team ID.
    EXPECT_FALSE(result.source->hasTeamIdRetro());
}

TEST(SqliteLahman, AViewIsNoTable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lahman.sqlite");
    {
        auto db = Database::create(path);
        addNeededTables(*db, {"Batting"});
        // Teams, Fielding and Master get a row each, so the missing Batting table is what sets
        // this file apart from one that loads.
        db->execute("INSERT INTO Teams (yearID, teamID) VALUES (1985, 'SLN')");
        db->execute("INSERT INTO Fielding (playerID) VALUES ('smithoz01')");
        db->execute("INSERT INTO Master (playerID) VALUES ('smithoz01')");
        // A view of the needed name is not a table: it is not read.
        db->execute("CREATE TABLE BattingPost (playerID TEXT, yearID INTEGER)");
        // The view can be queried just like a table; only its type in the SQLite schema tells the
        // two apart.
        db->execute("CREATE VIEW Batting AS SELECT * FROM BattingPost");
    }
    const auto result = openLahmanSource(path);
    EXPECT_EQ(result.status, LahmanOpenStatus::Refused);
    // The message is split so that the sentence has to stand as a whole line, whatever other lines
    // surround it.
    EXPECT_TRUE(result.message.split('\n').contains("It has no table Batting.")) << result.message.toStdString();
}

TEST(SqliteLahman, ADamagedFileCannotBeRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Lahman.sqlite");
    // The explicit length keeps the closing zero byte, which belongs to SQLite's 16-byte file
    // signature. Without it the literal would end at that zero.
    QByteArray content("SQLite format 3\0", 16);
    // The filler brings the file to 4096 bytes. It looks like SQLite by its signature, but the
    // rest of its header is invalid.
    content += QByteArray(4080, '\x5A');
    writeFile(path, content);
    const auto result = openLahmanSource(path);
    // A file that cannot be read is told apart from a readable one that lacks a table, which is
    // Refused.
    EXPECT_EQ(result.status, LahmanOpenStatus::CannotRead);
    EXPECT_TRUE(result.message.startsWith("The Lahman database \"Lahman.sqlite\" cannot be read.\n"))
        << result.message.toStdString();
}
