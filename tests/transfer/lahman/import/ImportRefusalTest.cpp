// What the import refuses before it builds anything, each told with its file, line and field:
// values it would misread, rows it would count twice, and clubs no game can be played with.
#include "ImportFixture.h"

#include "support/TestDataFolder.h"
#include "transfer/lahman/LahmanSource.h"

#include <QTemporaryDir>

namespace {

// These 22 names set the number of fields a batting line must have; the cases with 7 and 23 fields
// quote that count. battingLine has to fill them in this order.
constexpr char BattingHeader[]
    = "playerID,yearID,stint,teamID,lgID,G,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO,IBB,HBP,SH,SF,GIDP\n";
constexpr char PitchingHeader[] = "playerID,yearID,stint,teamID,lgID,W,L,G,GS,CG,SHO,SV,IPouts,H,ER,HR,BB,SO,BAOpp,ERA,"
                                  "IBB,WP,HBP,BK,BFP,GF,R\n";
// The fielding lines below end in a comma, which leaves the twelfth field, PB, present but empty.
constexpr char FieldingHeader[] = "playerID,yearID,stint,teamID,lgID,POS,G,PO,A,E,DP,PB\n";

// Only at-bats and hits vary. A case with a low or negative AB passes "0" hits as well, so that
// the check of hits against at-bats does not add a second message.
QByteArray battingLine(const QByteArray& player, const QByteArray& ab = "400", const QByteArray& h = "100")
{
    return player + ",1998,1,AAA,AL,120," + ab + ",50," + h + ",20,2,10,50,5,2,40,60,2,3,1,4,8\n";
}

// The default values agree with each other: 80 earned runs in 600 outs make 80 * 27 / 600 = 3.60.
QByteArray pitchingLine(const QByteArray& player, const QByteArray& outs = "600", const QByteArray& era = "3.60")
{
    return player + ",1998,1,AAA,AL,12,10,30,30,2,1,0," + outs + ",180,80,20,60,150,.260," + era
        + ",3,5,4,1,850,0,90\n";
}

// A 1998 American League club "AAA" of nine batters and a pitcher, in CSV files, with a line
// of any file to be put in or changed by a test.
struct CsvClub {
    CsvClub()
    {
        teams = "yearID,lgID,teamID,franchID,divID,name,W,L\n1998,AL,AAA,AAA,E,Club A,81,81\n";
        batting = BattingHeader;
        fielding = FieldingHeader;
        people = "playerID,nameFirst,nameLast,bats,throws\n";
        for (int n = 1; n <= 9; ++n) {
            const QByteArray player = "bat" + QByteArray::number(n);
            batting += battingLine(player);
            fielding += player + ",1998,1,AAA,AL,1B,120,900,60,5,80,\n";
            people += player + ",Bat,Number" + QByteArray::number(n) + ",R,R\n";
        }
        pitching = QByteArray(PitchingHeader) + pitchingLine("arm1");
        people += "arm1,Arm,One,R,R\n";
    }

    // Writes the five files, opens them through Teams.csv, selects every club and imports with the
    // default filters of 90 outs and 50 at-bats. Call it after the test has changed the file
    // contents, since they are written to disk only here.
    LahmanImportOutcome import(TestDataFolder& folder, Program& program)
    {
        writeFile(dir.filePath("Teams.csv"), teams);
        writeFile(dir.filePath("Batting.csv"), batting);
        writeFile(dir.filePath("Pitching.csv"), pitching);
        writeFile(dir.filePath("Fielding.csv"), fielding);
        writeFile(dir.filePath("People.csv"), people);
        opened = openLahmanSource(dir.filePath("Teams.csv"));
        EXPECT_EQ(opened.status, LahmanOpenStatus::Loaded) << opened.message.toStdString();
        // An ASSERT cannot be used in a function that returns a value, and the EXPECT above does
        // not stop it, so this return keeps a failed opening from being dereferenced.
        if (!opened.source)
            return {};
        list = LoadLahmanTeams(*opened.source);
        selectAll(list);
        auto outcome = importLahmanSeason(program, opened.source->db(), list, importOptions("Club"));
        // A refused import must leave no temporary file, while a successful one still has its
        // build in one.
        EXPECT_TRUE(temporaryBuildFiles(folder.data08()).isEmpty() || outcome.ok());
        return outcome;
    }

    // Declared first and so destroyed last: the opened source is released before its folder is
    // deleted.
    QTemporaryDir dir;
    QByteArray teams, batting, pitching, fielding, people;
    LahmanOpenResult opened;
    LahmanTeamList list;
};

} // namespace

TEST(ImportRefusal, ValuesTheImportWouldMisreadAreRefusedWithFileLineAndField)
{
    const struct {
        // A pointer to member names the file that the case changes, so one loop can add a line to
        // any of them.
        QByteArray CsvClub::*file;
        QByteArray line; // added at the end of the file
        std::string message;
    } cases[] = {
        {&CsvClub::batting, battingLine("odd", "abc"), "Batting.csv, line 11, AB: \"abc\" is not a number."},
        {&CsvClub::batting, battingLine("odd", "-5", "0"), "Batting.csv, line 11, AB: \"-5\" is below 0."},
        {&CsvClub::batting, battingLine("odd", "1" + QByteArray(400, '0')),
            "Batting.csv, line 11, AB: \"1" + std::string(400, '0') + "\" is too large."},
        // A number is quoted as the file has it, not as the number it was read as.
        {&CsvClub::batting, battingLine("odd", "100000000000000000000"),
            "Batting.csv, line 11, AB: \"100000000000000000000\" is too large."},
        {&CsvClub::batting, battingLine("odd", "2.50", "0"),
            "Batting.csv, line 11, AB: \"2.50\" is not a whole number."},
        {&CsvClub::batting, battingLine("odd", "100", "120"),
            "Batting.csv, line 11, H: 120 hits are more than the 100 "
            "at-bats."},
        {&CsvClub::batting, ",1998,1,AAA,AL,120,400,50,100,20,2,10,50,5,2,40,60,2,3,1,4,8\n",
            "Batting.csv, line 11, playerID is empty."},
        {&CsvClub::batting, "odd,1998,x,AAA,AL,120,400,50,100,20,2,10,50,5,2,40,60,2,3,1,4,8\n",
            "Batting.csv, line 11, stint: \"x\" is not a number."},
        {&CsvClub::batting, "odd,,1,AAA,AL,120,400,50,100,20,2,10,50,5,2,40,60,2,3,1,4,8\n",
            "Batting.csv, line 11, yearID is empty."},
        {&CsvClub::batting, "odd,1998,1,AAA,AL,120,400\n",
            "Batting.csv, line 11 has 7 of the 22 fields its file's first line names."},
        {&CsvClub::batting, "odd,1998,1,AAA,AL,120,400,50,100,20,2,10,,50,5,2,40,60,2,3,1,4,8\n",
            "Batting.csv, line 11 has 23 fields, more than the 22 its file's first line names."},
        {&CsvClub::batting, battingLine("bat3"),
            "Batting.csv, line 11: repeats the row of bat3 at Batting.csv, line 4 (same player and stint)."},
        {&CsvClub::pitching, pitchingLine("odd", "abc"), "Pitching.csv, line 3, IPouts: \"abc\" is not a number."},
        {&CsvClub::pitching, pitchingLine("arm1"),
            "Pitching.csv, line 3: repeats the row of arm1 at Pitching.csv, line 2 (same player and stint)."},
        {&CsvClub::fielding, "bat1,1998,1,AAA,AL,1B,3,9,0,0,1,\n",
            "Fielding.csv, line 11: repeats the row of bat1 at Fielding.csv, line 2 (same player, stint and "
            "position)."},
        {&CsvClub::fielding, "bat1,1998,1,AAA,AL,LF,3,-9,0,0,1,\n", "Fielding.csv, line 11, PO: \"-9\" is below 0."},
    };
    for (const auto& c : cases) {
        // The trace is cut to 60 characters because one message quotes a number of 401 digits.
        SCOPED_TRACE(c.message.substr(0, 60));
        TestDataFolder folder;
        auto program = folder.makeProgram();
        CsvClub club;
        club.*c.file += c.line;
        const LahmanImportOutcome outcome = club.import(folder, *program);
        ASSERT_FALSE(outcome.ok());
        const QStringList lines = outcome.error.split('\n');
        EXPECT_EQ(lines.value(0),
            "The Lahman database has values the import cannot take; correct them and import "
            "again:");
        // The whole rest of the error must be this one line, so a case fails if its row also sets
        // off another check.
        EXPECT_EQ(lines.mid(1), QStringList{QString::fromStdString(c.message)});
        EXPECT_TRUE(temporaryBuildFiles(folder.data08()).isEmpty());
        EXPECT_EQ(countRows(*program->CommonDb, "ZOLTYears", "EraName LIKE '%1998%'"), 0) << "nothing was added";
    }
}

TEST(ImportRefusal, AnEarnedRunAverageThatIsNoNumberIsReadAsEmptyAndListed)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    CsvClub club;
    club.pitching = QByteArray(PitchingHeader) + pitchingLine("arm1", "600", "inf");
    const LahmanImportOutcome outcome = club.import(folder, *program);
    ASSERT_TRUE(outcome.ok()) << outcome.error.toStdString();
    EXPECT_EQ(outcome.build->summary.lines(),
        QStringList{"Pitching.csv, line 2, ERA: \"inf\" is not a number: read as empty."});
    // The club has a single pitcher, so the query reads his row; Null keeps an unknown average
    // apart from an ERA of 0.
    EXPECT_TRUE(outcome.build->db().scalar("SELECT ERA FROM LahmanPitching").isNull());
}

TEST(ImportRefusal, AClubWithoutThePlayersOfAGameIsRefused)
{
    // The American League has had the designated hitter since 1973. Eight batters are therefore
    // one too few in 1998 but enough in 1972, when the pitcher bats as the ninth.
    const struct {
        const char* what;
        int batters; // of the nine, those kept
        QByteArray outs; // of the club's only pitcher
        int year;
        const char* message; // empty: imported
    } cases[] = {
        {"no pitcher with an out", 9, "0", 1998,
            "1998 Club A (AAA) has 9 batters and 0 pitchers; a game needs 9 batters and 1 pitcher."},
        {"eight batters with the designated hitter", 8, "600", 1998,
            "1998 Club A (AAA) has 8 batters and 1 pitcher; a game needs 9 batters and 1 pitcher."},
        {"eight batters before it", 8, "600", 1972, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestDataFolder folder;
        auto program = folder.makeProgram();
        CsvClub club;
        club.pitching = QByteArray(PitchingHeader) + pitchingLine("arm1", c.outs);
        // bat9 keeps his row but falls to the filter with 40 at-bats, not more than 50. His hits
        // drop to 10 with them, because 100 hits in 40 at-bats would be refused earlier and for
        // another reason.
        if (c.batters < 9)
            club.batting.replace("bat9,1998,1,AAA,AL,120,400,50,100,", "bat9,1998,1,AAA,AL,120,40,5,10,");
        // The people file is left out because it holds no year. The other four must change
        // together for the club's rows to belong to the same season.
        for (QByteArray* file : {&club.teams, &club.batting, &club.pitching, &club.fielding})
            file->replace("1998", QByteArray::number(c.year));
        const LahmanImportOutcome outcome = club.import(folder, *program);
        if (!*c.message) {
            EXPECT_TRUE(outcome.ok()) << outcome.error.toStdString();
            continue;
        }
        ASSERT_FALSE(outcome.ok());
        // The filter was passed as 90 outs, and the message gives it in innings: 90 / 3 = 30.
        EXPECT_EQ(outcome.error,
            QStringLiteral("No game can be played by these clubs:\n%1\nBatters need more at-bats than the Min AB "
                           "filter (50) and pitchers more innings than the Min IP filter (30).")
                .arg(QLatin1String(c.message)));
        EXPECT_TRUE(temporaryBuildFiles(folder.data08()).isEmpty());
    }
}
