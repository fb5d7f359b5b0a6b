// A Lahman database as a folder of CSV files, read into staging.
#include "LahmanTestSupport.h"

#include "transfer/lahman/LahmanSource.h"

#include <QTemporaryDir>

namespace {

// A small Lahman folder in the spellings of different releases: file names in odd case, a
// byte-order mark and CRLF, the R package's X2B/X3B, "NA" and blanks, a quoted comma, People for
// Master, Windows-1252 names, no FieldingOF file and no GIDP column.
class CsvFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeFile(dir.filePath("TEAMS.csv"),
            "\xEF\xBB\xBFyearID,lgID,teamID,franchID,divID,Rank,name,W,L,teamIDretro\r\n"
            "1985,AL,ML4,MIL,E,6,Milwaukee Brewers,71,90,MIL\r\n"
            "1901,AL,WS1,MIN,NA,6,\"Washington, D.C. \"\"Senators\"\"\",61,72,WS1\r\n");
        writeFile(dir.filePath("batting.CSV"),
            "playerID,yearID,stint,teamID,lgID,G,AB,R,H,X2B,X3B,HR,RBI,SB,CS,BB,SO,IBB,HBP,SH,SF\n"
            "molitpa01,1985,1,ML4,AL,140,576,93,171,28,3,10,48,21,7,54,80,NA,1,7,4\n"
            "younro01,1985,1,ML4,AL,122,466,76,129,26,3,15,68,10,NA,49,,,2,2,5\n");
        writeFile(dir.filePath("Pitching.csv"),
            "playerID,yearID,stint,teamID,lgID,W,L,G,GS,CG,SHO,SV,IPouts,H,ER,HR,BB,SO,BAOpp,ERA,IBB,WP,HBP,"
            "BK,BFP,GF,R\n"
            "higuete01,1985,1,ML4,AL,15,8,32,30,7,2,0,636,211,84,22,63,127,.25,3.90,NA,3,2,1,,1,95\n");
        writeFile(dir.filePath("Fielding.csv"),
            "playerID,yearID,stint,teamID,lgID,POS,G,GS,InnOuts,PO,A,E,DP,PB\n"
            "molitpa01,1985,1,ML4,AL,3B,135,135,3588,126,263,19,22,\n"
            "younro01,1985,1,ML4,AL,OF,114,114,3000,289,3,3,0,\n");
        writeFile(dir.filePath("FieldingOFsplit.csv"),
            "playerID,yearID,stint,teamID,lgID,POS,G\nyounro01,1985,1,ML4,AL,CF,114\n");
        writeFile(dir.filePath("People.csv"),
            "playerID,nameFirst,nameLast,bats,throws\n"
            "molitpa01,Paul,Molitor,R,R\n"
            "penato01,Tony,Pe\xF1"
            "a,R,R\n");
    }

    LahmanOpenResult open(const QString& chosen = "TEAMS.csv") { return openLahmanSource(dir.filePath(chosen)); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(CsvFolder, ReadsEveryTableUnderItsCanonicalNamesInSourceOrder)
{
    auto result = open();
    ASSERT_EQ(result.status, LahmanOpenStatus::Loaded) << result.message.toStdString();
    LahmanSource& source = *result.source;
    EXPECT_EQ(source.kind(), LahmanSourceKind::CsvFolder);
    EXPECT_EQ(source.teamCount(), 2);
    EXPECT_TRUE(source.hasTeamIdRetro());
    Database& db = source.db();

    const auto teams = stagingRows(db, "Teams", "ord, yearID, teamID, divID, name, W, teamIDretro");
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0], (StagingRow{1, 1985, "ML4", "E", "Milwaukee Brewers", 71, "MIL"})) << describe(teams[0]);
    EXPECT_EQ(teams[1], (StagingRow{2, 1901, "WS1", Value(), "Washington, D.C. \"Senators\"", 61, "WS1"}))
        << describe(teams[1]);

    const auto batting = stagingRows(db, "Batting", "playerID, \"2B\", \"3B\", CS, SO, IBB, GIDP");
    ASSERT_EQ(batting.size(), 2u);
    EXPECT_EQ(batting[0], (StagingRow{"molitpa01", 28, 3, 7, 80, Value(), Value()})) << describe(batting[0]);
    EXPECT_EQ(batting[1], (StagingRow{"younro01", 26, 3, Value(), Value(), Value(), Value()})) << describe(batting[1]);

    const auto pitching = stagingRows(db, "Pitching", "BAOpp, ERA, IBB, BFP, R");
    EXPECT_EQ(pitching, (std::vector<StagingRow>{{0.25, 3.9, Value(), Value(), 95}}));

    const auto fielding = stagingRows(db, "Fielding", "playerID, Pos, PO, PB");
    EXPECT_EQ(fielding, (std::vector<StagingRow>{{"molitpa01", "3B", 126, Value()}, {"younro01", "OF", 289, Value()}}));
    EXPECT_EQ(stagingRows(db, "FieldingOFSplit", "POS, G"), (std::vector<StagingRow>{{"CF", 114}}));
    EXPECT_TRUE(stagingRows(db, "FieldingOF").empty()) << "a missing FieldingOF reads as empty";
    EXPECT_EQ(
        stagingRows(db, "Master", "nameLast"), (std::vector<StagingRow>{{"Molitor"}, {QString::fromUtf8("Peña")}}));

    EXPECT_EQ(source.warnings(), QStringList{"The Lahman table Batting has no column GIDP: it is read as empty."});
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Batting WHERE teamID = ? AND yearID = ?", {"ml4", 1985}).toInt64(), 2)
        << "IDs compare without regard to case, as the original engine's did";
}

TEST_F(CsvFolder, MissingTablesAreNamedAndReadEmpty)
{
    for (const char* file : {"batting.CSV", "Pitching.csv", "People.csv", "FieldingOFsplit.csv"})
        QFile::remove(dir.filePath(file));
    auto result = open();
    ASSERT_EQ(result.status, LahmanOpenStatus::Loaded);
    EXPECT_EQ(result.source->warnings(),
        (QStringList{"The Lahman database has no table Batting: it is read as empty.",
            "The Lahman database has no table Pitching: it is read as empty.",
            "The Lahman database has no table Master: it is read as empty."}));
    EXPECT_TRUE(stagingRows(result.source->db(), "Batting").empty());
}

TEST_F(CsvFolder, NoTeamsOrNoDatabaseKeepsTheMessageOfAnEmptyDatabase)
{
    writeFile(dir.filePath("notes.txt"), "yearID,teamID\n1985,BAL\n");
    writeFile(dir.filePath("lahman.mdb"), QByteArray(2048, '\0'));
    for (const char* chosen : {"notes.txt", "lahman.mdb", "missing.sqlite"}) {
        const auto result = open(chosen);
        EXPECT_EQ(result.status, LahmanOpenStatus::NoTeams) << chosen;
        EXPECT_EQ(result.message, "There are no teams to import from selected database") << chosen;
    }
    writeFile(dir.filePath("TEAMS.csv"), "yearID,lgID,teamID,franchID,divID,name,W,L\r\n");
    EXPECT_EQ(open().status, LahmanOpenStatus::NoTeams) << "a Teams table without rows";
}

TEST(LahmanFileKinds, AreToldByNameOrContentNotByExtension)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("teams.CSV"), "yearID\n");
    writeFile(dir.filePath("Lahman.db"), QByteArray("SQLite format 3\0", 16) + QByteArray(100, '\0'));
    writeFile(dir.filePath("x.dat"), QByteArray("\0\1\0\0Standard Jet DB\0", 20) + QByteArray(100, '\0'));
    writeFile(dir.filePath("y.sqlite"), QByteArray("\0\1\0\0Standard ACE DB\0", 20) + QByteArray(100, '\0'));
    writeFile(dir.filePath("lahman.mdb"), "SQLite format 2");
    const struct {
        const char* file;
        LahmanSourceKind kind;
    } cases[] = {
        {"teams.CSV", LahmanSourceKind::CsvFolder},
        {"Lahman.db", LahmanSourceKind::Sqlite},
        {"x.dat", LahmanSourceKind::Access},
        {"y.sqlite", LahmanSourceKind::Access},
        {"lahman.mdb", LahmanSourceKind::Unknown},
        {"none.csv", LahmanSourceKind::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recogniseLahmanFile(dir.filePath(c.file)), c.kind) << c.file;
}
