// The Baseball Reference import: files told apart by their header, rows stored as their kind's
// layout says, and a file that cannot be stored whole refused with nothing changed.
#include "charts/fromstats/BBRefImport.h"

#include "platform/db/DbError.h"
#include "support/BBRefFileHeaders.h"
#include "support/DatabaseDump.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A batting record has 28 items. The tests below change single items by text replacement, so each
// pattern takes in a neighbouring value: ",37,107," finds the home runs and misses the age, which
// is also 37.
const QString Fisk = QStringLiteral(
    "1,C,Carlton Fisk,37,153,607,543,85,129,23,1,37,107,17,9,52,81,.238,.320,.808,.488,121,265,9,17,0,2,7\n");
// The stolen bases (item 14) and the last item are empty on purpose, to show that missing counts
// are stored as 0. The asterisk belongs to the name and is stored with it.
const QString Baines = QStringLiteral(
    "2,RF,Harold Baines*,26,160,684,640,86,198,29,3,22,113,,2,42,89,.309,.348,.815,.467,131,299,23,1,0,10,\n");
// A pitching record has 33 items. Innings of 238.2 mean 238 and two thirds.
const QString Seaver = QStringLiteral("1,SP,Tom Seaver,40,16,11,.593,3.17,35,33,1,6,1,0,238.2,223,103,84,22,69,5,134,"
                                      "6,0,4,1002,136,1.223,8.4,0.8,2.6,5.1,1.94\n");
// Winning percentage, ERA and the seven items at the end are empty, which makes this the row for
// missing rates.
const QString Spillner
    = QStringLiteral("2,RP,Dan Spillner,33,4,3,,,52,3,27,0,0,1,92.1,83,41,38,8,33,3,41,1,0,2,395,,,,,,,\n");
// A fielding record has 25 items and no player number in front. It starts with the name and ends
// with the positions, joined by hyphens.
const QString FiskFielding
    = QStringLiteral("Carlton Fisk,37,130,126,110,1118.2,787,717,53,17,9,.978,-4,-3,,,6.20,5.92,10,,85,35,29%,"
                     "34%,C-DH\n");

class BBRefImportTest : public ::testing::Test {
protected:
    // The initialisers run in the order in which the members are declared, so the folder exists
    // before the database is opened in it, and the database before the season builder takes it.
    BBRefImportTest()
        : db(Database::open(folder.addSeason("1985 Season", true)))
        , season(*db)
    {
        // The only league row. Its index matches the 1 in team below, and its short name is what
        // the imports store as LgID.
        season.addLeague(1, "American League", "AL");
        season.addTeam("CHA", "Chicago White Sox");
    }

    // Writes the content as UTF-8 and returns the path. Truncating lets one test import several
    // files under the same name, and the QFile closes on return, so the text is on disk before the
    // importer opens it.
    QString writeFile(const QString& content, const QString& name = QStringLiteral("team.csv"))
    {
        const QString path = folder.path() + QLatin1Char('/') + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content.toUtf8());
        return path;
    }

    // Takes content instead of a path and imports it for the current team, so a test can change
    // team first and then call this as usual.
    BBRefImportOutcome import(BBRefKind kind, const QString& content)
    {
        return importBBRefFile(*db, kind, writeFile(content), team);
    }

    // Ordering by rowid gives the rows as they were inserted, so the first record is the first
    // player of the file.
    Recordset rows(const QString& table) { return db->openRecordset("SELECT * FROM " + table + " ORDER BY rowid"); }

    // Keep this order. Destruction runs backwards, so the database is closed before its folder
    // goes away.
    TestDataFolder folder;
    std::unique_ptr<Database> db;
    SeasonBuilder season;
    // Team, league and year come from here, as the files do not carry them.
    BBRefTeam team{"CHA", 1, 1985, "Chicago White Sox (CHA)"};
};

TEST_F(BBRefImportTest, TheHeadersFifthItemTellsTheKind)
{
    // The fifth item decides alone: G is batting, W is pitching and CG is fielding. It is compared
    // exactly, without trimming or ignoring case.
    const struct {
        const char* content;
        std::optional<BBRefKind> kind;
    } cases[] = {
        {"Rk,Pos,Name,Age,G,PA\n", BBRefKind::Batting},
        {"Rk,Pos,Name,Age,W,L\n", BBRefKind::Pitching},
        {"Name,Age,G,GS,CG,Inn\n", BBRefKind::Fielding},
        {"Rk,Pos,Name,G,CG,PA\n", BBRefKind::Fielding}, // earlier items that look like batting
        {"Rk,Pos,Name,Age,g,PA\n", std::nullopt}, // case counts
        {"Rk,Pos,Name,Age\nG\n", std::nullopt}, // fewer than five items on the header line
        {"", std::nullopt},
        {"Rk,Pos,Name,Age, G\n", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recogniseBBRefFile(writeFile(QString::fromUtf8(c.content))), c.kind) << c.content;
    // A file that cannot be opened gives the same empty answer as an unknown header, not an
    // exception.
    EXPECT_EQ(recogniseBBRefFile(folder.path() + "/missing.csv"), std::nullopt);
}

TEST_F(BBRefImportTest, BattingRowsAreStoredUnderTheChosenTeam)
{
    const BBRefImportOutcome outcome = import(BBRefKind::Batting, BattingHeader + Fisk + BattingHeader + Baines);
    ASSERT_TRUE(outcome.result.ok()) << outcome.result.message.toStdString();
    EXPECT_EQ(outcome.rowsWritten, 2);
    // The header on the first line does not count as skipped, only its repeat between the players.
    EXPECT_EQ(outcome.recordsSkipped, 1); // the repeated header

    const TableDef def = db->tableDef("BaseballReferenceBatting");
    // This stops the test if the table is short, because the checks below index up to field 30.
    ASSERT_EQ(def.fieldCount(), 31);
    EXPECT_EQ(def.fields[0].name, "PlayerID");
    EXPECT_EQ(def.fields[0].type, FieldType::Long);
    EXPECT_EQ(def.fields[4].name, "PlayerName");
    EXPECT_EQ(def.fields[4].size, 50);
    EXPECT_EQ(def.fields[24].name, "OPS+");
    EXPECT_EQ(def.fields[24].type, FieldType::Double);
    EXPECT_EQ(def.fields[30].name, "GDP");

    Recordset rs = rows("BaseballReferenceBatting");
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs["PlayerID"].toLong(), 1);
    EXPECT_EQ(rs["TeamID"].toText(), "CHA");
    EXPECT_EQ(rs["LgID"].toText(), "AL");
    EXPECT_EQ(rs["YearID"].toLong(), 1985);
    EXPECT_EQ(rs["POS"].toText(), "C");
    EXPECT_EQ(rs["PA"].toLong(), 607);
    EXPECT_EQ(rs["HR"].toLong(), 37);
    EXPECT_EQ(rs["IBB"].toLong(), 7);
    EXPECT_EQ(rs["HBP"].toLong(), 17);
    EXPECT_EQ(rs["GDP"].toLong(), 9);
    // The file puts OPS ahead of SLG, so reading them in the more usual order would swap the two.
    // Fisk's numbers tell them apart: .320 on base and .488 slugging make .808.
    EXPECT_DOUBLE_EQ(rs["OPS"].toDouble(), .808); // column 20
    EXPECT_DOUBLE_EQ(rs["SLG"].toDouble(), .488); // column 21
    EXPECT_DOUBLE_EQ(rs["OPS+"].toDouble(), 121);
    rs.moveNext();
    EXPECT_EQ(rs["PlayerName"].toText(), "Harold Baines*");
    EXPECT_EQ(rs["SB"].toLong(), 0); // empty items store 0
    EXPECT_EQ(rs["IBB"].toLong(), 0);
    EXPECT_EQ(rs["CS"].toLong(), 2);
}

TEST_F(BBRefImportTest, AHeaderOnlyFileCreatesTheTableAndASecondImportAppendsAgain)
{
    // The header alone must be enough to create the table, and only the table of its own kind.
    ASSERT_TRUE(import(BBRefKind::Pitching, PitchingHeader).result.ok());
    EXPECT_TRUE(db->tableExists("BaseballReferencePitching"));
    EXPECT_EQ(db->tableDef("BaseballReferencePitching").fieldCount(), 35);
    EXPECT_FALSE(db->tableExists("BaseballReferenceBatting"));
    for (int run = 0; run < 2; ++run)
        ASSERT_TRUE(import(BBRefKind::Pitching, PitchingHeader + Seaver + Spillner).result.ok());
    // Importing the same file twice stores each player twice. A repeated name is refused within
    // one file but is not compared with rows stored earlier.
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM BaseballReferencePitching WHERE PlayerID = 1").toLong(), 2);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM BaseballReferencePitching").toLong(), 4);
}

TEST_F(BBRefImportTest, PitchingRowsPassOverUnnumberedLinesAndStoreZeroForEmptyRates)
{
    // A totals line has no player number. A pitching import passes over it, whereas a batting
    // import refuses an empty PlayerID, as the table of damaged files shows.
    const QString unnumbered = QStringLiteral(",,Team Totals,30,85,77,.525,4.07,163,163,102,20,8,32,1451.2,1411,"
                                              "720,656,161,569,41,1023,31,5,52,6219,107,1.364,8.7,1.0,3.5,6.3,1.80\n");
    const BBRefImportOutcome outcome
        = import(BBRefKind::Pitching, PitchingHeader + Seaver + PitchingHeader + Spillner + unnumbered);
    ASSERT_TRUE(outcome.result.ok()) << outcome.result.message.toStdString();
    EXPECT_EQ(outcome.rowsWritten, 2);
    // The repeated header and the totals line.
    EXPECT_EQ(outcome.recordsSkipped, 2);
    Recordset rs = rows("BaseballReferencePitching");
    // Innings are stored as written, with .2 for two thirds, and not turned into 238.667.
    EXPECT_DOUBLE_EQ(rs["IP"].toDouble(), 238.2);
    EXPECT_DOUBLE_EQ(rs["ERA+"].toDouble(), 136);
    EXPECT_EQ(rs["BF"].toLong(), 1002);
    EXPECT_EQ(rs["SHO"].toLong(), 1);
    EXPECT_EQ(rs["SV"].toLong(), 0);
    EXPECT_EQ(rs["GF"].toLong(), 1);
    EXPECT_DOUBLE_EQ(rs["WHIP"].toDouble(), 1.223);
    EXPECT_DOUBLE_EQ(rs["SO/BB"].toDouble(), 1.94);
    rs.moveNext();
    EXPECT_EQ(rs["PlayerName"].toText(), "Dan Spillner");
    // All nine rates are empty in Spillner's line and must read as 0.
    for (const char* rate : {"WLPct", "ERA", "WHIP", "ERA+", "H/9", "HR/9", "BB/9", "SO/9", "SO/BB"})
        EXPECT_EQ(rs[rate].toDouble(), 0) << rate;
}

TEST_F(BBRefImportTest, FieldingRowsSkipLinesWhoseNumbersDoNotConvert)
{
    // Only the age is missing here; the other leading numbers are sound. That is enough to have
    // the line skipped without refusing the file.
    const QString noAge = QStringLiteral("Ron Kittle,,50,48,40,400,100,90,5,5,1,.950,,,,,,,,,,,,,LF\n");
    // An empty count after the age is no reason to skip: the assists are stored as 0 and the
    // errors after them stay in their own field.
    const QString emptyAssists
        = QStringLiteral("Ozzie Guillen,21,150,140,130,1250,700,220,,12,80,.980,3,2,,,,,,,,,,,SS\n");
    const BBRefImportOutcome outcome = import(BBRefKind::Fielding,
        FieldingHeader + FiskFielding + noAge + FieldingHeader + emptyAssists + "Rk,1,2,3,4,,,,,,,,,,,,,,,,,,,,1B\n");
    ASSERT_TRUE(outcome.result.ok()) << outcome.result.message.toStdString();
    // Lines are judged by their numbers and not by the name, which is why a player called "Rk" is
    // stored while the repeated header is skipped.
    EXPECT_EQ(outcome.rowsWritten, 3); // Fisk, Guillen, and "Rk" with numbers that convert
    EXPECT_EQ(outcome.recordsSkipped, 2);
    Recordset rs = rows("BaseballReferenceFielding");
    ASSERT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(rs["PlayerName"].toText(), "Carlton Fisk");
    EXPECT_EQ(rs["TeamID"].toText(), "CHA");
    EXPECT_DOUBLE_EQ(rs["Inn"].toDouble(), 1118.2);
    EXPECT_EQ(rs["DP"].toLong(), 9);
    EXPECT_EQ(rs["E"].toLong(), 17);
    EXPECT_DOUBLE_EQ(rs["PB"].toDouble(), 10);
    EXPECT_DOUBLE_EQ(rs["SB"].toDouble(), 85);
    EXPECT_DOUBLE_EQ(rs["CS"].toDouble(), 35);
    EXPECT_EQ(rs["POSSummary"].toText(), "C-DH");
    rs.moveNext();
    EXPECT_EQ(rs["A"].toLong(), 0);
    EXPECT_EQ(rs["E"].toLong(), 12);
    rs.moveNext();
    EXPECT_EQ(rs["PlayerName"].toText(), "Rk");
}

TEST_F(BBRefImportTest, ADamagedFileIsRefusedWithItsLineAndNothingChanges)
{
    // One good import first, so that a refused file must leave stored rows alone.
    ASSERT_TRUE(import(BBRefKind::Batting, BattingHeader + Fisk).result.ok());
    // The state that every refused file below must leave as it was.
    const QString before = dumpDatabase(*db);
    // One character over the 50 that PlayerName holds.
    const QString longName = QString(51, u'x');
    const struct {
        BBRefKind kind;
        QString content;
        const char* says;
    } cases[] = {
        {BBRefKind::Batting, BattingHeader + Fisk + "," + Baines.section(',', 1),
            "Line 3 of the file cannot be imported: the PlayerID item (item 1) is empty"},
        {BBRefKind::Batting, BattingHeader + Fisk + QString(Baines).replace(",22,", ",x,"),
            "Line 3 of the file cannot be imported: the HR item (item 12) is not a number: \"x\""},
        {BBRefKind::Batting, BattingHeader + QString(Fisk).replace(",543,", ",40000,"),
            "Line 2 of the file cannot be imported: the AB item (item 7), 40000, is outside the range"},
        {BBRefKind::Batting, BattingHeader + QString(Fisk).replace("Carlton Fisk", longName),
            "the PlayerName item (item 3) is longer than 50 characters"},
        {BBRefKind::Batting, BattingHeader + QString(Fisk).replace(",C,", ",CF1,"),
            "the POS item (item 2) is longer than 2 characters"},
        {BBRefKind::Batting, BattingHeader + Fisk + Fisk.section(',', 0, 26) + "\n",
            "Line 3 of the file holds 27 items where a batting record has 28"},
        {BBRefKind::Batting, "Rk,Pos,Name,Age,G\n" + Fisk, "Line 1 of the file holds 5 items"},
        {BBRefKind::Pitching, PitchingHeader + QString(Seaver).replace(",69,5,", ",69,,"),
            "the IBB item (item 21) is empty"},
        {BBRefKind::Pitching, PitchingHeader + QString(Seaver).replace("1,SP", "rk,SP"),
            "the PlayerID item (item 1) is not a number"},
        {BBRefKind::Fielding, FieldingHeader + FiskFielding + QString(FiskFielding).replace(",787,", ",99999,"),
            "Line 3 of the file cannot be imported: the CH item (item 7), 99999, is outside"},
    };
    for (const auto& c : cases) {
        const BBRefImportOutcome outcome = import(c.kind, c.content);
        EXPECT_FALSE(outcome.result.ok()) << c.says;
        // Only part of the message is compared, so a row needs to give no more than the line, item
        // and reason it is about.
        EXPECT_TRUE(outcome.result.message.contains(QString::fromUtf8(c.says))) << outcome.result.message.toStdString();
        EXPECT_TRUE(outcome.result.message.endsWith("Nothing was imported.")) << c.says;
        EXPECT_EQ(outcome.result.title, BBRefCsvImportTitle);
        EXPECT_EQ(dumpDatabase(*db), before) << c.says;
    }
}

// Values no season line can hold are refused by line and field, as the Lahman import refuses its
// rows: counts below 0 or not whole, innings that are not thirds, a line that is not possible, a
// position that is none, a player listed twice.
TEST_F(BBRefImportTest, ValuesNoSeasonCanHoldAreRefusedByLineAndField)
{
    const QString before = dumpDatabase(*db);
    // Some limits come from other items of the same line. Seaver's 223 hits, 69 walks, 6 hit
    // batsmen and 134 strikeouts make 432, so 0 batters faced is impossible. The innings limit of
    // 10922.1 is 3 x 10922 + 1 = 32767 outs. A repeated player is found by name, even with another
    // number and position.
    const struct {
        BBRefKind kind;
        QString content;
        const char* says;
    } cases[] = {
        {BBRefKind::Batting, BattingHeader + QString(Fisk).replace(",37,107,", ",-5,107,"),
            "Line 2 of the file cannot be imported: the HR item (item 12), -5, is below 0."},
        {BBRefKind::Batting, BattingHeader + QString(Fisk).replace(",37,107,", ",3.5,107,"),
            "Line 2 of the file cannot be imported: the HR item (item 12), 3.5, is not a whole number."},
        {BBRefKind::Batting, BattingHeader + QString(Fisk).replace(",543,85,129,", ",120,85,129,"),
            "the H item (item 9), 129, is more than the 120 at-bats."},
        {BBRefKind::Batting, BattingHeader + Fisk + Baines + QString(Fisk).replace("1,C,", "3,DH,"),
            "Line 4 of the file cannot be imported: Carlton Fisk is listed again, as at line 2."},
        {BBRefKind::Pitching, PitchingHeader + QString(Seaver).replace(",238.2,", ",123.5,"),
            "the IP item (item 15), 123.5, is not innings and thirds (a whole number, .1 or .2)."},
        {BBRefKind::Pitching, PitchingHeader + QString(Seaver).replace(",238.2,", ",-3,"),
            "the IP item (item 15), -3, is below 0."},
        {BBRefKind::Pitching, PitchingHeader + QString(Seaver).replace(",238.2,", ",99999999,"),
            "the IP item (item 15), 99999999, is more than 10922.1 innings."},
        {BBRefKind::Pitching, PitchingHeader + QString(Seaver).replace(",1002,", ",0,"),
            "the BF item (item 26), 0, is fewer than the 432 batters his hits, walks, hit batsmen and strikeouts "
            "make."},
        {BBRefKind::Pitching, PitchingHeader + Seaver + Spillner + QString(Seaver).replace("1,SP,", "3,RP,"),
            "Line 4 of the file cannot be imported: Tom Seaver is listed again, as at line 2."},
        {BBRefKind::Fielding, FieldingHeader + QString(FiskFielding).replace("C-DH", "ZZ-<b>"),
            "the POSSummary item (item 25), \"ZZ-<b>\", names no position: \"ZZ\"."},
        {BBRefKind::Fielding, FieldingHeader + QString(FiskFielding).replace(",10,,85,", ",-1,,85,"),
            "the PB item (item 19), -1, is below 0."},
    };
    for (const auto& c : cases) {
        const BBRefImportOutcome outcome = import(c.kind, c.content);
        EXPECT_FALSE(outcome.result.ok()) << c.says;
        EXPECT_TRUE(outcome.result.message.contains(QString::fromUtf8(c.says))) << outcome.result.message.toStdString();
        // No file has been imported before these, so the database must stay as the fixture built
        // it.
        EXPECT_EQ(dumpDatabase(*db), before) << c.says;
    }

    // Every fault of a file is told, each with its line and field.
    const BBRefImportOutcome outcome = import(BBRefKind::Batting,
        BattingHeader + QString(Fisk).replace(",37,107,", ",-5,107,") + QString(Baines).replace(",22,", ",2.5,"));
    // The whole text is compared here: one opening line, the faults in file order, and one closing
    // line. Reading goes on after the first fault, so a user can correct everything at once.
    EXPECT_EQ(outcome.result.message,
        "The file has values that cannot be imported; correct them and import again:\n"
        "Line 2 of the file cannot be imported: the HR item (item 12), -5, is below 0.\n"
        "Line 3 of the file cannot be imported: the HR item (item 12), 2.5, is not a whole number.\n"
        "Nothing was imported.");
    // Innings and thirds the file writes as they are meant stay accepted.
    ASSERT_TRUE(
        import(BBRefKind::Pitching, PitchingHeader + QString(Seaver).replace(",238.2,", ",10922.1,")).result.ok());
}

TEST_F(BBRefImportTest, ATeamWithoutItsLeagueRowImportsNoBattingOrPitchingButFielding)
{
    // Only league 1 exists in this season, so the lookup of the team's league finds nothing.
    team.lgIdx = 2;
    for (const auto& [kind, content] : {std::pair{BBRefKind::Batting, BattingHeader + Fisk},
             std::pair{BBRefKind::Pitching, PitchingHeader + Seaver}}) {
        const BBRefImportOutcome outcome = import(kind, content);
        EXPECT_FALSE(outcome.result.ok());
        EXPECT_TRUE(outcome.result.message.startsWith("The league of the team Chicago White Sox (CHA) is not in"));
    }
    // The refusal comes before the table is created, so not even an empty one is left behind.
    // Fielding then goes in for the same team without the league row.
    EXPECT_FALSE(db->tableExists("BaseballReferenceBatting"));
    EXPECT_FALSE(db->tableExists("BaseballReferencePitching"));
    EXPECT_TRUE(import(BBRefKind::Fielding, FieldingHeader + FiskFielding).result.ok());
}

TEST_F(BBRefImportTest, ADatabaseFailureRollsTheWholeFileBack)
{
    // Creates the empty table first, because the trigger needs one to attach to.
    ASSERT_TRUE(import(BBRefKind::Batting, BattingHeader).result.ok());
    // Lets Fisk in and fails on Baines, whose number is 2. ABORT undoes only the failing statement
    // and leaves the transaction open, so Fisk's row disappears only if the importer rolls back
    // itself.
    db->execute("CREATE TRIGGER refuse_second AFTER INSERT ON BaseballReferenceBatting "
                "WHEN NEW.PlayerID = 2 BEGIN SELECT RAISE(ABORT, 'injected'); END");
    const QString before = dumpDatabase(*db);
    int progressCalls = 0;
    EXPECT_THROW((void)importBBRefFile(*db, BBRefKind::Batting, writeFile(BattingHeader + Fisk + Baines), team,
                     [&](int, int) { ++progressCalls; }),
        DbError);
    // Progress was reported once, so the failure came after work had been done. A database failure
    // leaves as an exception, unlike a bad file, which comes back as a failed result.
    EXPECT_EQ(progressCalls, 1);
    EXPECT_EQ(dumpDatabase(*db), before);
    // An open transaction here would swallow the work of whoever uses the database next.
    EXPECT_EQ(db->transactionDepth(), 0);
}

TEST(BBRefMessages, ConfirmationAndFinalMessage)
{
    // The texts are compared to the letter, including the space before the first line break. The
    // confirmation says "fielding data" in lower case, while the final message names the kind as
    // "Pitcher Data".
    EXPECT_EQ(bbRefConfirmation(BBRefKind::Fielding, "Chicago White Sox (CHA)"),
        "This will import CSV fielding data into your Active Season for the Chicago White Sox (CHA). \n"
        "Players must still be imported to team charts using the Create Players from Baseball Reference button "
        "from the Chart Editor.\nClick Yes to continue the import, otherwise Click No.");
    EXPECT_EQ(bbRefImportedMessage(BBRefKind::Pitching, "Chicago White Sox (CHA)"),
        "Baseball Reference Pitcher Data has been imported for the Chicago White Sox (CHA).\n"
        "Players must still be imported to team charts using the Create Players from Baseball Reference button "
        "from the Chart Editor.");
}

} // namespace
