// Access files: the copy of their tables in the conversion process, checked against a fake
// catalogue; the conversion of a damaged file; a real file when TARQUEL_TEST_MDB names one.
#include "LahmanTestSupport.h"

#include "transfer/lahman/AccessConversion.h"
#include "transfer/lahman/LahmanCatalogue.h"
#include "transfer/lahman/LahmanSource.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// Tables as libmdb gives them: every value a text, a missing one absent.
class FakeAccessCatalogue : public LahmanCatalogue {
public:
    struct Table {
        QStringList columns;
        std::vector<std::vector<Value>> rows;
    };

    QStringList tableNames() override { return order; }
    QStringList columnNames(const QString& table) override { return tables.value(table).columns; }
    void readRows(
        const QString& table, const std::vector<LahmanColumnRequest>& wanted, const LahmanRowSink& onRow) override
    {
        if (table == failingTable)
            throw LahmanReadError("page 7 is damaged");
        for (const auto& row : tables.value(table).rows) {
            std::vector<Value> values;
            for (const auto& request : wanted)
                values.push_back(row.at(size_t(request.index)));
            onRow(values, {});
        }
    }

    void add(const QString& name, const QStringList& columns, std::vector<std::vector<Value>> rows)
    {
        order << name;
        tables.insert(name, {columns, std::move(rows)});
    }

    QStringList order;
    QMap<QString, Table> tables;
    QString failingTable;
};

void addSmallLahman(FakeAccessCatalogue& catalogue)
{
    catalogue.add("Teams", {"yearID", "lgID", "teamID", "franchID", "divID", "name", "W", "L", "park"},
        {{"1985", "AL", "TOR", "TOR", "E", "Toronto Blue Jays", "99", "62", "Exhibition Stadium"}});
    catalogue.add("Batting",
        {"playerID", "yearID", "stint", "teamID", "lgID", "G", "AB", "R", "H", "2B", "3B", "HR", "RBI", "SB", "CS",
            "BB", "SO", "IBB", "HBP", "SH", "SF", "GIDP"},
        {{"bellge02", "1985", "1", "TOR", "AL", "157", "607", "87", "167", "28", "6", "28", "95", "21", "6", "43", "90",
             "8", "8", "0", "8", "8"},
            {"fielce01", "1985", "1", "TOR", "AL", "30", "97", "11", "22", "6", "0", "4", "9", "0", "0", "6", "27",
                Value(), "0", "0", "0", Value()}});
    catalogue.add("Pitching",
        {"playerID", "yearID", "stint", "teamID", "lgID", "W", "L", "G", "GS", "CG", "SHO", "SV", "IPouts", "H", "ER",
            "HR", "BB", "SO", "BFP", "R", "ERA", "IBB", "WP", "HBP", "BK", "GF", "BAOpp"},
        {{"stiebda01", "1985", "1", "TOR", "AL", "14", "13", "36", "36", "8", "2", "0", "795", "206", "73", "22", "96",
            "167", "1087", "89", "2.48", "5", "3", "9", "1", "0", ".215"}});
    catalogue.add("Fielding", {"playerID", "yearID", "stint", "teamID", "lgID", "POS", "G", "PO", "A", "E", "DP", "PB"},
        {{"bellge02", "1985", "1", "TOR", "AL", "OF", "157", "311", "9", "10", "1", Value()}});
    catalogue.add("Master", {"playerID", "nameFirst", "nameLast", "bats", "throws"},
        {{"bellge02", "George", "Bell", "R", "R"}, {"fielce01", "Cecil", "Fielder", "R", "R"}});
    catalogue.add("MSysObjects", {"Id"}, {{"1"}}); // not a Lahman table: not copied
}

} // namespace

TEST(AccessLahman, TheConversionCopiesTheNeededTablesAndColumnsAsTheyAre)
{
    QTemporaryDir dir;
    FakeAccessCatalogue catalogue;
    addSmallLahman(catalogue);
    const QString converted = dir.filePath("converted.sqlite");
    dumpLahmanTables(catalogue, converted);

    auto dump = Database::open(converted);
    EXPECT_FALSE(dump->tableExists("MSysObjects"));
    EXPECT_FALSE(dump->tableDef("Teams").hasField("park")) << "only the columns staging reads";
    EXPECT_EQ(dump->scalar("SELECT name FROM Teams").toText(), "Toronto Blue Jays");
    dump.reset();

    auto result = openLahmanSource(converted);
    ASSERT_EQ(result.status, LahmanOpenStatus::Loaded) << result.message.toStdString();
    Database& db = result.source->db();
    EXPECT_EQ(stagingRows(db, "Teams", "yearID, teamID, W, L"), (std::vector<StagingRow>{{1985, "TOR", 99, 62}}));
    EXPECT_EQ(stagingRows(db, "Batting", "ord, playerID, AB, \"2B\", IBB, GIDP"),
        (std::vector<StagingRow>{{1, "bellge02", 607, 28, 8, 8}, {2, "fielce01", 97, 6, Value(), Value()}}));
    EXPECT_EQ(stagingRows(db, "Master", "nameLast"), (std::vector<StagingRow>{{"Bell"}, {"Fielder"}}));
    EXPECT_EQ(stagingRows(db, "Pitching", "IPouts, ERA, BAOpp"), (std::vector<StagingRow>{{795, 2.48, 0.215}}));
    EXPECT_TRUE(result.source->warnings().isEmpty());
}

TEST(AccessLahman, AConversionThatFailsLeavesNoFile)
{
    QTemporaryDir dir;
    FakeAccessCatalogue catalogue;
    addSmallLahman(catalogue);
    catalogue.failingTable = "Batting";
    const QString converted = dir.filePath("converted.sqlite");
    EXPECT_THROW(dumpLahmanTables(catalogue, converted), LahmanReadError);
    EXPECT_EQ(runAccessConversion(dir.filePath("missing.mdb"), converted), 1);
    EXPECT_FALSE(QFile::exists(converted));
}

// A killed run's work folder goes at the next start; one of another user, under the same kind of
// name and open to everyone, keeps what it holds.
TEST(AccessLahman, TheStartLeavesTheWorkFoldersOfAnotherUser)
{
    QTemporaryDir temporary;
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const auto restoreTmpdir = qScopeGuard([&] { qputenv("TMPDIR", tmpdir); });
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 endedId = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    const QDir tmp(temporary.path());
    const QString own = QStringLiteral("tarquel-lahman-%1-Ab12Cd").arg(endedId);
    const QString others = QStringLiteral("tarquel-lahman-%1-Ef34Gh").arg(endedId);
    for (const QString& name : {own, others}) {
        ASSERT_TRUE(tmp.mkpath(name));
        writeFile(tmp.filePath(name + "/lahman.sqlite"), "converted");
    }
    const uid_t anotherUser = ::geteuid() == 65534 ? 65533 : 65534;
    const QByteArray othersPath = QFile::encodeName(tmp.filePath(others));
    if (::chown(othersPath.constData(), anotherUser, anotherUser) != 0
        || ::chown(QFile::encodeName(tmp.filePath(others + "/lahman.sqlite")).constData(), anotherUser, anotherUser)
            != 0)
        GTEST_SKIP() << "a folder of another user can be made only by the administrator";
    QFile::setPermissions(tmp.filePath(others), QFileDevice::Permissions(0x7777));

    removeAbandonedConversionFolders();
    EXPECT_FALSE(tmp.exists(own));
    EXPECT_TRUE(tmp.exists(others + "/lahman.sqlite"));
}

TEST(AccessLahman, ADamagedFileCannotBeReadAndTheProgramGoesOn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lahman59.mdb");
    QByteArray content("\0\1\0\0Standard Jet DB\0", 20);
    for (int i = 0; content.size() < 4096 * 24; ++i)
        content += char((i * 37 + 11) & 0xFF);
    writeFile(path, content);
    const auto result = openLahmanSource(path, {QStringLiteral(TARQUEL_PROGRAM), nullptr});
    EXPECT_EQ(result.status, LahmanOpenStatus::CannotRead);
    EXPECT_TRUE(result.message.startsWith("The Lahman database \"lahman59.mdb\" cannot be read.\n"))
        << result.message.toStdString();
}

// Runs only where TARQUEL_TEST_MDB names an Access Lahman database that holds 1985: its 1985 rows
// must stage as the shipped CSV files do.
TEST(AccessLahman, ARealFileStagesAsTheCsvFilesDo)
{
    const QString mdb = qEnvironmentVariable("TARQUEL_TEST_MDB");
    if (mdb.isEmpty())
        GTEST_SKIP() << "TARQUEL_TEST_MDB names no Access Lahman database";
    int waits = 0;
    auto fromAccess = openLahmanSource(mdb, {QStringLiteral(TARQUEL_PROGRAM), [&waits] { ++waits; }});
    ASSERT_EQ(fromAccess.status, LahmanOpenStatus::Loaded) << fromAccess.message.toStdString();
    EXPECT_EQ(fromAccess.source->kind(), LahmanSourceKind::Access);
    auto fromCsv = openLahmanSource(lahman1985Folder() + "/Teams.csv");
    ASSERT_EQ(fromCsv.status, LahmanOpenStatus::Loaded);
    for (const char* table : {"Teams", "Batting", "Pitching", "Fielding"}) {
        const QString rows = QStringLiteral("(SELECT * FROM %1 WHERE yearID = 1985)").arg(table);
        const auto sorted = [&](Database& db) {
            auto all = stagingRows(db, rows);
            for (auto& row : all)
                row.erase(row.begin()); // ord: the releases need not list rows in one order
            std::sort(all.begin(), all.end(),
                [](const StagingRow& a, const StagingRow& b) { return describe(a) < describe(b); });
            return all;
        };
        EXPECT_EQ(sorted(fromAccess.source->db()), sorted(fromCsv.source->db())) << table;
    }
}

TEST(AccessLahman, AChildThatCrashesOrHangsIsReportedAndEnded)
{
    QTemporaryDir dir;
    const auto script = [&](const char* name, const QByteArray& body) {
        const QString path = dir.filePath(name);
        writeFile(path, "#!/bin/sh\n" + body);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        return path;
    };
    const QString output = dir.filePath("out.sqlite");
    const struct {
        QString program;
        QString message;
        bool waited;
    } cases[] = {
        {script("crashes", "touch \"$3\"; kill -SEGV $$\n"), "The Access file is damaged or of an unknown kind.",
            false},
        {script("hangs", "exec sleep 30\n"), "Reading the Access file took too long.", true},
    };
    for (const auto& c : cases) {
        int waits = 0;
        AccessConversionRun run{c.program, [&waits] { ++waits; }, 300};
        try {
            convertAccessFile(run, dir.filePath("lahman.mdb"), output);
            ADD_FAILURE() << c.program.toStdString();
        } catch (const LahmanReadError& error) {
            EXPECT_EQ(error.message(), c.message);
        }
        if (c.waited)
            EXPECT_GT(waits, 0) << "the caller's window is served while it waits";
        EXPECT_FALSE(QFile::exists(output)) << "a half-written conversion is removed";
    }
}
