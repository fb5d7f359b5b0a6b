// A Lahman database as a folder of CSV files, read into staging.
#include "LahmanTestSupport.h"

#include "transfer/lahman/LahmanSource.h"

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>

namespace {

// A small Lahman folder in the spellings of different releases: file names in odd case, a
// byte-order mark and CRLF, the R package's X2B/X3B, "NA" and blanks, a quoted comma, People for
// Master, Windows-1252 names and no FieldingOF file.
class CsvFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeFile(dir.filePath("TEAMS.csv"),
            "\xEF\xBB\xBFyearID,lgID,teamID,franchID,divID,Rank,name,W,L,teamIDretro\r\n"
            "1985,AL,ML4,MIL,E,6,Milwaukee Brewers,71,90,MIL\r\n"
            "1901,AL,WS1,MIN,NA,6,\"Washington, D.C. \"\"Senators\"\"\",61,72,WS1\r\n");
        writeFile(dir.filePath("batting.CSV"),
            "playerID,yearID,stint,teamID,lgID,G,AB,R,H,X2B,X3B,HR,RBI,SB,CS,BB,SO,IBB,HBP,SH,SF,GIDP\n"
            "molitpa01,1985,1,ML4,AL,140,576,93,171,28,3,10,48,21,7,54,80,NA,1,7,4,\n"
            "younro01,1985,1,ML4,AL,122,466,76,129,26,3,15,68,10,NA,49,,,2,2,5,\n");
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

    EXPECT_TRUE(source.warnings().isEmpty());
    EXPECT_EQ(db.scalar("SELECT count(*) FROM StagingValueProblems").toInt64(), 0);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Batting WHERE teamID = ? AND yearID = ?", {"ml4", 1985}).toInt64(), 2)
        << "IDs compare without regard to case, as the original engine's did";
}

TEST_F(CsvFolder, ADatabaseWithoutWhatASeasonNeedsIsRefusedByName)
{
    const QByteArray battingHeader
        = "playerID,yearID,stint,teamID,lgID,G,AB,R,H,X2B,X3B,HR,RBI,SB,CS,BB,SO,IBB,HBP,SH,SF,GIDP\n";
    const struct {
        const char* file; // written over, or removed when the content is null
        QByteArray content;
        const char* line;
    } cases[] = {
        {"batting.CSV", QByteArray(), "It has no table Batting."},
        // A missing Master is named as the releases since 2017 name it too; one found as People
        // is told by that name.
        {"People.csv", QByteArray(), "It has no table People or Master."},
        {"People.csv", "playerID,nameFirst,nameLast,throws\n", "Its table People has no column bats."},
        {"People.csv", "playerID,nameFirst,nameLast,bats,throws\n", "Its table People has no rows."},
        {"batting.CSV", "playerID,yearID,stint,teamID,lgID,G,AB,R,H,X2B,X3B,HR,RBI,SB,CS,BB,SO,IBB,HBP,SH,SF\n",
            "Its table Batting has no column GIDP."},
        {"Pitching.csv",
            "playerID,yearID,stint,teamID,lgID,W,L,G,GS,CG,SHO,SV,IPouts,H,ER,HR,BB,SO,BAOpp,ERA,IBB,WP,"
            "HBP,BK,BFP,GF,R\n",
            "Its table Pitching has no rows."},
        {"Fielding.csv", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
            "Its table Fielding has no columns playerID, yearID, lgID, stint, teamID, Pos, G, PO, A, E, DP, PB."},
        // An empty file is told as one, not by each of the columns it lacks.
        {"batting.CSV", "", "Its table Batting (batting.CSV) is empty: it names no column."},
        {"FieldingOFsplit.csv", "\r\n",
            "Its table FieldingOFSplit (FieldingOFsplit.csv) is empty: it names no column."},
        // A file saved with semicolons is told as one, not by each column.
        {"TEAMS.csv", "yearID;lgID;teamID\n1985;AL;NYA\n",
            "Its table Teams (TEAMS.csv) separates its values with semicolons or tabs, not with commas: save it as "
            "comma-separated values."},
        {"Pitching.csv", "playerID;yearID;stint;teamID\nx;1985;1;NYA\n",
            "Its table Pitching (Pitching.csv) separates its values with semicolons or tabs, not with commas: save it "
            "as comma-separated values."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        SetUp();
        if (c.content.isNull())
            QFile::remove(dir.filePath(c.file));
        else
            writeFile(dir.filePath(c.file), c.content);
        const auto result = open();
        EXPECT_EQ(result.status, LahmanOpenStatus::Refused);
        EXPECT_TRUE(result.message.startsWith(
            QStringLiteral("The Lahman database \"%1\" cannot be imported").arg(QDir::toNativeSeparators(dir.path()))))
            << result.message.toStdString();
        EXPECT_TRUE(result.message.split('\n').contains(QLatin1String(c.line))) << result.message.toStdString();
    }
    SetUp();
    QFile::remove(dir.filePath("FieldingOFsplit.csv"));
    EXPECT_EQ(open().status, LahmanOpenStatus::Loaded) << "the outfield tables may be missing";
}

TEST_F(CsvFolder, ValuesThatCannotBeReadAreKeptWithTheirLine)
{
    writeFile(dir.filePath("batting.CSV"),
        "playerID,yearID,stint,teamID,lgID,G,AB,R,H,X2B,X3B,HR,RBI,SB,CS,BB,SO,IBB,HBP,SH,SF,GIDP\n"
        "molitpa01,1985,1,ML4,AL,140,abc,93,171,28,3,10,48,21,7,54,80,NA,1,7,4,\n"
        "\"younro01\",1985,1,ML4,AL,122,466,-76,129,26,3,15,68,10,NA,49,,,2,2.5,5,\n"
        "bad,1985,1,ML4,AL,1"
            + QByteArray(400, '0') + ",1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
    writeFile(dir.filePath("Pitching.csv"),
        "playerID,yearID,stint,teamID,lgID,W,L,G,GS,CG,SHO,SV,IPouts,H,ER,HR,BB,SO,BAOpp,ERA,IBB,WP,HBP,BK,BFP,GF,R\n"
        "higuete01,1985,1,ML4,AL,15,8,32,30,7,2,0,636,211,84,22,63,127,.25,inf,NA,3,2,1,,1,95\n");
    writeFile(dir.filePath("TEAMS.csv"),
        "yearID,lgID,teamID,franchID,divID,Rank,name,W,L,teamIDretro\n1985,AL,ML4,MIL,E,6,Milwaukee "
        "Brewers,7x,90,MIL\n");
    auto result = open();
    ASSERT_EQ(result.status, LahmanOpenStatus::Loaded) << result.message.toStdString();
    Database& db = result.source->db();
    QStringList problems;
    for (auto rs = db.openRecordset("SELECT tbl, ord, col, value, why FROM StagingValueProblems ORDER BY rowid");
         !rs.eof(); rs.moveNext())
        problems << QStringList{rs.field(0).toText(), rs.field(1).toText(), rs.field(2).toText(),
            rs.field(3).toText().left(12), rs.field(4).toText()}
                        .join(", ");
    EXPECT_EQ(problems,
        (QStringList{"Teams, 1, W, 7x, is not a number", "Batting, 1, AB, abc, is not a number",
            "Batting, 2, R, -76, is below 0", "Batting, 2, SH, 2.5, is not a whole number",
            "Batting, 3, G, 100000000000, is too large", "Pitching, 1, ERA, inf, is not a number"}));
    EXPECT_EQ(stagingRows(db, "Batting", "line, AB, R"),
        (std::vector<StagingRow>{{2, Value(), 93}, {3, 466, Value()}, {4, 1, 1}}))
        << "a value that cannot be read is empty";
    EXPECT_EQ(result.source->warnings(), QStringList{"TEAMS.csv, line 2, W: \"7x\" is not a number: read as empty."});
}

// A name with its comma left unquoted moves the row's later values into other columns; a comma at
// the line's end moves nothing.
TEST_F(CsvFolder, ARowWithValuesPastItsNamedFieldsIsToldAndATrailingCommaIsNot)
{
    writeFile(dir.filePath("TEAMS.csv"),
        "yearID,lgID,teamID,franchID,divID,Rank,name,W,L,teamIDretro\n"
        "1985,AL,ML4,MIL,E,6,Milwaukee Brewers,71,90,MIL,\n"
        "1901,AL,WS1,MIN,NA,6,Washington, D.C. Senators,61,72,WS1\n");
    auto result = open();
    ASSERT_EQ(result.status, LahmanOpenStatus::Loaded) << result.message.toStdString();
    EXPECT_EQ(result.source->warnings().join('\n'),
        "TEAMS.csv, line 3 has 11 fields, more than the 10 its file's first line names: read as it stands.\n"
        "TEAMS.csv, line 3, W: \" D.C. Senators\" is not a number: read as empty.");
}

// A quote left open in People takes the rest of the file into one field: the players after it are
// not found, and the row is named. Many such rows are counted past the first twenty.
TEST_F(CsvFolder, PeopleRowsThatAreNotWholeAreNamedTheFirstTwentyListed)
{
    writeFile(dir.filePath("People.csv"),
        "playerID,nameFirst,nameLast,bats,throws\n"
        "molitpa01,Paul,Molitor,R,R\n"
        "younro01,\"Robin,Yount,R,R\n"
        "higuete01,Teddy,Higuera,B,L\n");
    auto result = open();
    ASSERT_EQ(result.status, LahmanOpenStatus::Loaded) << result.message.toStdString();
    EXPECT_EQ(result.source->warnings(),
        QStringList{"People.csv, line 3 has 2 of the 5 fields its file's first line names: read as empty."});

    QByteArray people = "playerID,nameFirst,nameLast,bats,throws\n";
    for (int i = 0; i < 25; ++i)
        people += "p" + QByteArray::number(i) + ",First\n";
    writeFile(dir.filePath("People.csv"), people);
    result = open();
    ASSERT_EQ(result.status, LahmanOpenStatus::Loaded) << result.message.toStdString();
    const QStringList warnings = result.source->warnings();
    ASSERT_EQ(warnings.size(), 21);
    EXPECT_EQ(warnings[19], "People.csv, line 21 has 2 of the 5 fields its file's first line names: read as empty.");
    EXPECT_EQ(warnings[20], "5 more rows of People.csv like these.");
}

// A file saved as UTF-16, with its mark or without, is told by its name, not by the columns the
// reader would find missing in it; nothing is read.
TEST_F(CsvFolder, AFileSavedAsUtf16IsRefusedByName)
{
    const struct {
        const char* file;
        QStringConverter::Encoding encoding;
        bool mark;
    } cases[] = {
        {"TEAMS.csv", QStringConverter::Utf16LE, true},
        {"TEAMS.csv", QStringConverter::Utf16BE, false},
        {"People.csv", QStringConverter::Utf16LE, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        SetUp();
        QFile file(dir.filePath(c.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll()).remove(QChar(0xFEFF));
        file.close();
        QStringEncoder wide(c.encoding, c.mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        writeFile(dir.filePath(c.file), wide.encode(text));
        const auto result = open();
        EXPECT_EQ(result.status, LahmanOpenStatus::CannotRead);
        EXPECT_FALSE(result.source);
        EXPECT_EQ(result.message.split('\n').value(0),
            QStringLiteral("The Lahman database \"%1\" cannot be read.").arg(QDir::toNativeSeparators(dir.path())));
        EXPECT_EQ(result.message.split('\n').value(1),
            QString(c.file) + " is saved as UTF-16 text. Save it as plain text (ANSI or UTF-8) and import it again.")
            << result.message.toStdString();
    }
}

TEST_F(CsvFolder, NoTeamsOrNoDatabaseKeepsTheMessageOfAnEmptyDatabase)
{
    writeFile(dir.filePath("notes.txt"), "yearID,teamID\n1985,BAL\n");
    writeFile(dir.filePath("lahman.mdb"), QByteArray(2048, '\0'));
    for (const char* chosen : {"notes.txt", "lahman.mdb"}) {
        const auto result = open(chosen);
        EXPECT_EQ(result.status, LahmanOpenStatus::NoTeams) << chosen;
        EXPECT_EQ(result.message, "There are no teams to import from selected database") << chosen;
    }
    writeFile(dir.filePath("TEAMS.csv"), "yearID,lgID,teamID,franchID,divID,name,W,L\r\n");
    EXPECT_EQ(open().status, LahmanOpenStatus::NoTeams) << "a Teams table without rows";

    // What is not there is named as such.
    auto missing = open("missing.sqlite");
    EXPECT_EQ(missing.status, LahmanOpenStatus::Refused);
    EXPECT_EQ(missing.message,
        QStringLiteral("The Lahman database \"%1\" was not found.")
            .arg(QDir::toNativeSeparators(dir.filePath("missing.sqlite"))));
    QDir(dir.path()).mkdir("empty");
    missing = open("empty/Teams.csv");
    EXPECT_EQ(missing.status, LahmanOpenStatus::Refused);
    EXPECT_EQ(missing.message,
        QStringLiteral("The folder \"%1\" has no Teams.csv: it holds no Lahman database.")
            .arg(QDir::toNativeSeparators(dir.filePath("empty"))));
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

// A download unpacks its files into a folder of their own ("core"), and a folder's other CSV
// files are no database by themselves: the refusal says where the Teams.csv to choose is.
TEST_F(CsvFolder, AChoiceBesideOrAboveTheFilesNamesTheTeamsCsvToChoose)
{
    QDir(dir.path()).mkpath("download/lahman/core");
    QDir(dir.path()).mkpath("download/docs");
    writeFile(dir.filePath("download/lahman/core/teams.csv"), "yearID,lgID,teamID\n1985,AL,ML4\n");
    for (const char* chosen : {"download/Teams.csv", "download/lahman/Teams.csv"}) {
        const auto above = open(chosen);
        EXPECT_EQ(above.status, LahmanOpenStatus::Refused) << chosen;
        EXPECT_EQ(above.message,
            QStringLiteral("The folder \"%1\" has no Teams.csv: it holds no Lahman database. Its folder \"%2\" has "
                           "one: choose that Teams.csv.")
                .arg(QDir::toNativeSeparators(QFileInfo(dir.filePath(chosen)).absolutePath()),
                    QDir::toNativeSeparators(dir.filePath("download/lahman/core"))))
            << chosen;
    }

    const auto beside = open("People.csv");
    EXPECT_EQ(beside.status, LahmanOpenStatus::NoTeams);
    EXPECT_EQ(beside.message,
        QStringLiteral("There are no teams to import from selected database\nPeople.csv is one of the files of "
                       "the Lahman folder \"%1\": choose its TEAMS.csv.")
            .arg(QDir::toNativeSeparators(dir.path())));
}
