// A worksheet imported as a team: into a new season built aside, into an existing one, the
// entry checks, and refusals and failures that leave every season as it was.
#include "transfer/excel/ImportSeasonFlow.h"

#include "ImportWorkbookFixture.h"
#include "app/Startup.h"
#include "data/SeasonActivation.h"
#include "league/ArchiveFiles.h"
#include "platform/db/Database.h"
#include "platform/zip/ZipWriter.h"
#include "support/DatabaseDump.h"
#include "support/DeepFolder.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"
#include "transfer/excel/FindRowBlocks.h"
#include "transfer/excel/SheetColors.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

using namespace sheetColor;

namespace {

// Passed to the ImportTeamSheet calls in place of a varying source of numbers. With a fixed
// answer, whatever the import takes from it comes out the same on each run, so an expectation
// cannot fail by chance.
int lowThrow()
{
    return 1;
}

// Two batters (rows 4 to 7), two starters (10, 11), a reliever (13) and their batting rows (16 to
// 18).
void layOutSmallTeam(ImportWorkbookFixture& book)
{
    book.text(1, 1, QStringLiteral("Charts"));
    // A batter takes two rows of one colour, green for 4 and 5 and red for 6 and 7. Of the 30
    // chart cells in a row, the columns divisible by 3 (3, 6 and so on up to 30) hold "1", which
    // makes ten, and the other twenty hold "G".
    for (int row = 4; row <= 7; ++row) {
        book.fill(row, 2, row < 6 ? Green : Red);
        for (int column = 3; column <= 32; ++column)
            book.text(row, column, column % 3 == 0 ? QStringLiteral("1") : QStringLiteral("G"));
    }
    // The first row of a pair carries the name and the second the position. The comma is there on
    // purpose: the import stores this name as "Smith Ozzie".
    book.text(4, 2, QStringLiteral("Smith, Ozzie"));
    book.text(5, 2, QStringLiteral("SS+3"));
    book.text(6, 2, QStringLiteral("Herr, Tom"));
    book.text(7, 2, QStringLiteral("2B"));
    // Row 12 is left without a fill, which ends the starters' block, so that row 13 begins a block
    // of its own. The "D" in column 3 is what lets FindRowBlocks take that block for relievers.
    for (const auto& [row, name, fill] :
        {std::tuple{10, "Tudor", Red}, std::tuple{11, "Andujar", Green}, std::tuple{13, "Worrell", Green}}) {
        book.text(row, 2, QString::fromLatin1(name));
        book.fill(row, 2, fill);
        book.text(row, 3, QStringLiteral("D"));
    }
    // These rows stand in another order than the pitchers above (Tudor, Andujar, Worrell), so a
    // batting row cannot be paired with its pitcher by position. They carry no fill and stay
    // outside the blocks found.
    book.text(16, 2, QStringLiteral("Tudor  +1"));
    book.text(17, 2, QStringLiteral("Worrell"));
    book.text(18, 2, QStringLiteral("Andujar"));
}

// Builds entries that pass the checks, with the row numbers as text because the import receives
// them as typed. The team names are fixed, so a successful import's message starts with
// "Cardinals" whatever team ID is given. Tests that need a bad entry overwrite a field afterwards.
ImportEntries entriesFor(const RowBlocks& rows, const QString& teamID, const QString& season)
{
    ImportEntries entries;
    entries.BatterStartingRow = QString::number(rows.BatterStartRow);
    entries.BatterEndingRow = QString::number(rows.BatterEndRow);
    entries.StarterStartingRow = QString::number(rows.StarterStartRow);
    entries.StarterEndingRow = QString::number(rows.StarterEndRow);
    entries.RelieverStartingRow = QString::number(rows.RelieverStartRow);
    entries.RelieverEndingRow = QString::number(rows.RelieverEndRow);
    entries.TeamID = teamID;
    entries.TeamShortName = QStringLiteral("Cardinals");
    entries.TeamFullName = QStringLiteral("St. Louis Cardinals");
    entries.SeasonName = season;
    return entries;
}

// Gives each test a fresh data folder with two listed seasons: the active "1998 Season", which has
// no team, and "1985 Season", which has one. Tests compare folders, the seasons list and database
// dumps before and after an import to show what it touched.
class ExcelImportFlow : public ::testing::Test {
protected:
    ExcelImportFlow()
    {
        folder.addSeason(QStringLiteral("1998 Season"), true);
        {
            // The inner scope closes this connection before the program looks at its seasons. BOS
            // is the one team the later counts start from, and the ID that the duplicate check
            // runs into.
            auto db = Database::open(folder.addSeason(QStringLiteral("1985 Season"), false));
            SeasonBuilder(*db).addTeam("BOS", "Boston Red Sox");
        }
        // EXPECT is used because the ASSERT macros return from the function with an expression,
        // which a constructor does not allow.
        EXPECT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
        layOutSmallTeam(book);
    }

    qint64 count(Database& db, const QString& sql, const Params& params = {})
    {
        return db.scalar(sql, params).toInt64();
    }
    // Lists the plain files directly in the folder, not its subfolders. Seasons live in
    // subfolders, so a new season leaves this list alone, while a working file left behind by an
    // import would show up in it.
    QStringList data08Files() const { return QDir(folder.data08()).entryList(QDir::Files); }

    // The order of these members matters: the program is made from the folder and the import
    // refers to the program. They are initialised in this order and destroyed in reverse, so
    // nothing outlives what it uses.
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    ImportWorkbookFixture book;
    ExcelSeasonImport import{*program};
};

} // namespace

TEST_F(ExcelImportFlow, ANewSeasonIsMadeWithItsFirstTeam)
{
    const XlsxSheet& sheet = book.written();
    const RowBlocks rows = FindRowBlocks(sheet);
    // Each block is given by its first and last row. The single reliever gives 13 twice, so a
    // block of one row is valid for pitchers.
    EXPECT_EQ(rows, (RowBlocks{4, 7, 10, 11, 13, 13}));
    const QStringList before = data08Files();
    const SheetImportOutcome outcome = import.ImportTeamSheet(sheet, entriesFor(rows, "STL", "Teams1977"), lowThrow);
    ASSERT_TRUE(outcome.ok()) << outcome.refusal->message.toStdString();
    EXPECT_EQ(outcome.message, "Cardinals have been imported to Teams1977 season.");
    EXPECT_EQ(data08Files(), before) << "nothing is left beside the seasons";

    auto season = Database::open(folder.seasonDbPath(QStringLiteral("Teams1977")));
    EXPECT_EQ(count(*season, "SELECT COUNT(*) FROM ZOLTTeams WHERE teamID = 'STL' AND lgIdx = 1 AND divIdx = 1"), 1);
    EXPECT_EQ(count(*season, "SELECT COUNT(*) FROM ZOLTBatters WHERE teamID = 'STL'"), 2);
    // The scalar is the first row's value, so ordering by playerID also shows that the batter
    // highest on the sheet got the lowest ID.
    EXPECT_EQ(season->scalar("SELECT playerName FROM ZOLTBatters ORDER BY playerID").toText(), "Smith Ozzie");
    EXPECT_EQ(count(*season, "SELECT COUNT(*) FROM ZOLTPitchers WHERE teamID = 'STL'"), 3);
    EXPECT_EQ(season->scalar("SELECT pitcherType FROM ZOLTPitchers WHERE playerName = 'Worrell'").toText(), "R");
    EXPECT_EQ(season->scalar("SELECT Pos1Rating FROM ZOLTPitchers WHERE playerName = 'Tudor'").toLong(), 1);
    EXPECT_EQ(count(*season, "SELECT COUNT(*) FROM ComputerManager WHERE teamID = 'STL'"), 1);
    EXPECT_EQ(count(*season, "SELECT COUNT(*) FROM Lineups WHERE teamID = 'STL'"), 63);
    EXPECT_EQ(count(*season, "SELECT COUNT(*) FROM TeamVsTeam"), 1);
    // The season is listed but not made active, and the season the program has open stays the
    // same.
    EXPECT_EQ(count(*program->CommonDb,
                  "SELECT COUNT(*) FROM SeasonsDB WHERE LeagueName = 'Teams1977' AND Active = 0 AND TourneyMode = 0"),
        1);
    EXPECT_EQ(program->season.ActiveSeasonName, "1998 Season");

    // The next sheet goes into the season now held, without making it again.
    ImportEntries second = entriesFor(rows, "STX", "Teams1977");
    // The same sheet serves as a second team because only the ID must differ within a season. The
    // import object is reused, which is what lets the season be held from one call to the next.
    ASSERT_TRUE(import.ImportTeamSheet(sheet, second, lowThrow).ok());
    ASSERT_TRUE(import.season());
    EXPECT_EQ(count(import.season()->db(), "SELECT COUNT(*) FROM ZOLTTeams"), 2);
    // The table has a row for each ordered pair of teams, a team with itself included: one team
    // gives 1 row, two give 2 x 2 = 4. The second import must therefore add three rows, not one.
    EXPECT_EQ(count(import.season()->db(), "SELECT COUNT(*) FROM TeamVsTeam"), 4);
    EXPECT_EQ(count(*program->CommonDb, "SELECT COUNT(*) FROM SeasonsDB WHERE LeagueName = 'Teams1977'"), 1);
}

// A log a killed run left in the new season's folder, beside a database since removed, is not
// played into the season the import puts there.
TEST_F(ExcelImportFlow, ALogLeftWhereTheNewSeasonGoesIsNotPlayedIntoIt)
{
    // The log has to be a real one, with valid frames, or SQLite would ignore it anyway and the
    // test would prove nothing. It is made here by a short run against a copy of the base
    // database.
    const QString path = folder.seasonDbPath(QStringLiteral("Teams1977"));
    QTemporaryDir outside;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    ASSERT_TRUE(QFile::copy(folder.data08() + "/ZOLT Base.mdb", path));
    {
        auto run = Database::open(path);
        run->execute("PRAGMA journal_mode = WAL");
        // With automatic checkpoints off, the insert below stays in the -wal file and is not moved
        // into the database file. The team NEW is the mark that shows later whether the log was
        // played.
        run->execute("PRAGMA wal_autocheckpoint = 0");
        run->execute("INSERT INTO ZOLTTeams (teamID, FullName) VALUES ('NEW', 'New')");
        // The copies are taken while the connection is still open, because closing the last
        // connection checkpoints the log and deletes it.
        for (const char* suffix : {"-wal", "-shm"})
            ASSERT_TRUE(QFile::copy(path + suffix, outside.filePath(suffix)));
    }
    // Clears all three files first, then puts back just the log and its index, so the import finds
    // them at the new season's path without a database.
    for (const QString& file : {path, path + "-wal", path + "-shm"})
        QFile::remove(file);
    for (const char* suffix : {"-wal", "-shm"})
        ASSERT_TRUE(QFile::copy(outside.filePath(suffix), path + suffix));

    const XlsxSheet& sheet = book.written();
    const SheetImportOutcome outcome
        = import.ImportTeamSheet(sheet, entriesFor(FindRowBlocks(sheet), "STL", "Teams1977"), lowThrow);
    ASSERT_TRUE(outcome.ok()) << outcome.refusal->message.toStdString();
    auto season = Database::open(path);
    // Both checks are needed: a replayed log could bring in the NEW team, or could leave pages
    // that do not fit the database the import put there.
    EXPECT_EQ(season->scalar("PRAGMA integrity_check").toText(), "ok");
    EXPECT_EQ(count(*season, "SELECT COUNT(*) FROM ZOLTTeams WHERE teamID = 'NEW'"), 0);
    EXPECT_EQ(count(*season, "SELECT COUNT(*) FROM ZOLTTeams WHERE teamID = 'STL'"), 1);
}

// The success message of the sheet below ahead of the cells it names.
const QString CardinalsWithCellsNamed
    = QStringLiteral("Cardinals have been imported to 1985 Season season.\n\nThese rating cells of worksheet "
                     "\"Team\" hold no number, so they were not read and their players keep a new player's "
                     "rating there:\n");

// A rating typed as a text that is no number ("2,5", a decimal comma) is not read, as the rules
// have it, and the person is told which cells: they were kept without a word.
TEST_F(ExcelImportFlow, RatingsThatAreNoNumberAreNotReadAndNamed)
{
    book.text(4, 36, QStringLiteral("2,5")); // Smith's power
    book.text(6, 36, QStringLiteral("3")); // Herr's, a number typed as text, is read
    book.text(7, 36, QStringLiteral("2,5")); // his power against right-handers: the row above's is read
    book.text(10, 33, QStringLiteral("7,5")); // Tudor's tired rating
    const XlsxSheet& sheet = book.written();
    const SheetImportOutcome outcome
        = import.ImportTeamSheet(sheet, entriesFor(FindRowBlocks(sheet), "STL", "1985 Season"), lowThrow);
    ASSERT_TRUE(outcome.ok()) << outcome.refusal->message.toStdString();
    // Cells are named in row order, with the column letters of a spreadsheet: 33 is 26 + 7, so AG,
    // and 36 is 26 + 10, so AJ. The "3" in row 6 is read and therefore not named.
    EXPECT_EQ(outcome.message,
        CardinalsWithCellsNamed
            + "Row 4 Column 36 (AJ): \"2,5\"\nRow 7 Column 36 (AJ): \"2,5\" (the power of the row above is read "
              "against right-handers)\nRow 10 Column 33 (AG): \"7,5\"");
    auto season = Database::open(folder.seasonDbPath(QStringLiteral("1985 Season")));
    // Smith's unread power stays at 0, a new player's value. Herr gets 3 on both sides because
    // both are taken from row 6; his "2,5" in row 7 is named but has no effect on them.
    EXPECT_EQ(season->scalar("SELECT vsLPowerRating FROM ZOLTBatters WHERE playerName = 'Smith Ozzie'").toLong(), 0);
    EXPECT_EQ(season->scalar("SELECT vsLPowerRating FROM ZOLTBatters WHERE playerName = 'Herr Tom'").toLong(), 3);
    EXPECT_EQ(season->scalar("SELECT vsRPowerRating FROM ZOLTBatters WHERE playerName = 'Herr Tom'").toLong(), 3);

    // A sheet whose ratings all read says only the rules' words.
    book.text(4, 36, QStringLiteral("2"));
    book.text(7, 36, QStringLiteral("2"));
    book.text(10, 33, QStringLiteral("7"));
    // Writing the fixture again reopens its workbook, so the earlier sheet reference must not be
    // used after this. The import goes in as STX because STL is already taken in this season.
    const XlsxSheet& mended = book.written();
    EXPECT_EQ(import.ImportTeamSheet(mended, entriesFor(FindRowBlocks(mended), "STX", "1985 Season"), lowThrow).message,
        "Cardinals have been imported to 1985 Season season.");
}

// A sheet whose ratings were all typed so names the first twelve cells: the message box must keep
// its OK button on the screen.
TEST_F(ExcelImportFlow, ManyRatingsThatAreNoNumberAreNamedUpToTwelve)
{
    QStringList named;
    // The cells are laid out in the order the message names them, by row and then by column. The
    // four batter rows give 8 cells and the three pitcher rows 6, so 14 in all.
    for (const auto& [row, columns] : {std::pair{4, std::array{34, 36}}, std::pair{5, std::array{34, 36}},
             std::pair{6, std::array{34, 36}}, std::pair{7, std::array{34, 36}}, std::pair{10, std::array{33, 34}},
             std::pair{11, std::array{33, 34}}, std::pair{13, std::array{33, 34}}})
        for (const int column : columns) {
            book.text(row, column, QStringLiteral("2,5"));
            named << QStringLiteral("Row %1 Column %2 (%3): \"2,5\"")
                         .arg(row)
                         .arg(column)
                         .arg(column == 33      ? QStringLiteral("AG")
                                 : column == 34 ? QStringLiteral("AH")
                                                : QStringLiteral("AJ"));
            // Rows 5 and 7 are the second rows of the two batters. Their power in column 36 gets
            // the added note; column 34 in the same rows is named without one.
            if (column == 36 && (row == 5 || row == 7))
                named.back() += QStringLiteral(" (the power of the row above is read against right-handers)");
        }
    const XlsxSheet& sheet = book.written();
    const SheetImportOutcome outcome
        = import.ImportTeamSheet(sheet, entriesFor(FindRowBlocks(sheet), "STL", "1985 Season"), lowThrow);
    ASSERT_TRUE(outcome.ok()) << outcome.refusal->message.toStdString();
    // Twelve names reach to row 11, column 34 (8 + 2 + 2). Both cells of row 13 are left over,
    // hence "2 more".
    EXPECT_EQ(outcome.message, CardinalsWithCellsNamed + named.mid(0, 12).join(u'\n') + "\n... and 2 more.");
}

TEST_F(ExcelImportFlow, TheTypedSeasonWinsOverTheOneHeld)
{
    // An empty text from chooseSeason means the season was opened. The import now holds one season
    // while the entries below name another.
    EXPECT_TRUE(import.chooseSeason(QStringLiteral("1998 Season")).isEmpty());
    const XlsxSheet& sheet = book.written();
    ASSERT_TRUE(import.ImportTeamSheet(sheet, entriesFor(FindRowBlocks(sheet), "STL", "1985 Season"), lowThrow).ok());
    EXPECT_EQ(import.SelectedSeasonName, "1985 Season");
    auto season = Database::open(folder.seasonDbPath(QStringLiteral("1985 Season")));
    // BOS and the imported STL. The active season, which was the one held, must still have no
    // team.
    EXPECT_EQ(count(*season, "SELECT COUNT(*) FROM ZOLTTeams"), 2);
    EXPECT_EQ(count(*program->season.SeasonDb, "SELECT COUNT(*) FROM ZOLTTeams"), 0);
}

// A name typed but for case, blanks or dots at its end is the listed season, whose folder a disk
// formatted FAT would give it: the team goes there, and no second season is made or relisted.
TEST_F(ExcelImportFlow, ANameDifferingFromAListedOneOnlyAtItsEndsOrInCaseIsThatSeason)
{
    const XlsxSheet& sheet = book.written();
    const RowBlocks rows = FindRowBlocks(sheet);
    const QStringList foldersBefore = QDir(folder.data08()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Each case writes into the same season, so each needs its own team ID to get past the
    // duplicate check. The spellings cover a dot at the end, other case, and blanks at both ends
    // together with a dot.
    const struct {
        const char* typed;
        const char* teamID;
    } cases[] = {{"1985 Season.", "STL"}, {"1985 season", "STX"}, {" 1985 Season .", "STY"}};
    // Starts at the one team the fixture added; the three imports then bring it to 2, 3 and 4. A
    // case that went to some other season would break the count at once.
    int teams = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const SheetImportOutcome outcome
            = import.ImportTeamSheet(sheet, entriesFor(rows, c.teamID, QString::fromLatin1(c.typed)), lowThrow);
        ASSERT_TRUE(outcome.ok()) << outcome.refusal->message.toStdString();
        EXPECT_EQ(outcome.message, "Cardinals have been imported to 1985 Season season.");
        // The listed spelling is kept, not the typed one, and the message uses it as well.
        EXPECT_EQ(import.SelectedSeasonName, "1985 Season");
        auto season = Database::open(folder.seasonDbPath(QStringLiteral("1985 Season")));
        EXPECT_EQ(count(*season, "SELECT COUNT(*) FROM ZOLTTeams"), ++teams);
        EXPECT_EQ(
            count(*season, "SELECT COUNT(*) FROM ZOLTTeams WHERE teamID = ?", {QString::fromLatin1(c.teamID)}), 1);
        EXPECT_EQ(
            program->CommonDb->scalar("SELECT GROUP_CONCAT(LeagueName, '|') FROM SeasonsDB ORDER BY LeagueID").toText(),
            "1998 Season|1985 Season");
        EXPECT_EQ(QDir(folder.data08()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), foldersBefore);
        EXPECT_TRUE(import.chooseSeason(QStringLiteral("1998 Season")).isEmpty()); // each case opens it afresh
    }
}

TEST_F(ExcelImportFlow, EntryChecksInTheirOrder)
{
    const XlsxSheet& sheet = book.written();
    const RowBlocks rows = FindRowBlocks(sheet);
    // Each case spoils entries that are otherwise valid, so the refusal can come from that change
    // alone. A refusal carries its message, the title of the window and the box to return to; the
    // two badly formed team IDs come under the title "Add Team to Season", the others under the
    // import's own.
    const struct {
        std::function<void(ImportEntries&)> change;
        const char* message;
        const char* title;
        ImportBox box;
    } cases[] = {
        {[](ImportEntries& e) { e.BatterStartingRow = ""; }, "Invalid Batter Starting Row.", "Import Season From Excel",
            ImportBox::BatterStartingRow},
        {[](ImportEntries& e) {
             // Equal rows are refused because a batter needs two. Relievers need one row each, so
             // for them the end may equal the start but not lie before it.
             e.BatterStartingRow = "5";
             e.BatterEndingRow = "5";
         },
            "Batter Ending Row must exceed Batter Starting Row.", "Import Season From Excel",
            ImportBox::BatterEndingRow},
        {[](ImportEntries& e) {
             // Rows 0 to 1001 are 1002 rows, or 501 batters at two rows each, one more than
             // allowed. The start of 0 is not what gets refused here.
             e.BatterStartingRow = "0";
             e.BatterEndingRow = "1001";
         },
            "A maximum of 500 batters can be imported at a time.", "Import Season From Excel",
            ImportBox::BatterEndingRow},
        {[](ImportEntries& e) {
             // One row per starter makes this 502 pitchers, over the limit of 500.
             e.StarterStartingRow = "100";
             e.StarterEndingRow = "601";
         },
            "A maximum of 500 starting pitchers can be imported at a time.", "Import Season From Excel",
            ImportBox::StarterEndingRow},
        {[](ImportEntries& e) {
             e.RelieverStartingRow = "120";
             e.RelieverEndingRow = "119";
         },
            "Reliever Ending Row cannot be less than Reliever Starting Row.", "Import Season From Excel",
            ImportBox::RelieverEndingRow},
        {[](ImportEntries& e) {
             // Two entries are bad at once, and the expected message is the one about the row: the
             // row checks come before the team ID.
             e.StarterStartingRow = "x";
             e.TeamID = "";
         },
            "Invalid Starters Starting Row.", "Import Season From Excel", ImportBox::StarterStartingRow},
        {[](ImportEntries& e) { e.SeasonName = " "; }, "Please specify Season Name.", "Import Season From Excel",
            ImportBox::SeasonName},
        {[](ImportEntries& e) { e.SeasonName = "a/b"; }, nullptr, "Import Season From Excel", ImportBox::SeasonName},
        {[](ImportEntries& e) { e.TeamID = ""; }, "Please specify Team ID.", "Import Season From Excel",
            ImportBox::TeamID},
        {[](ImportEntries& e) { e.TeamID = "998"; }, "Invalid Team ID.", "Add Team to Season", ImportBox::TeamID},
        {[](ImportEntries& e) { e.TeamID = "f/a"; }, "Invalid Team ID.", "Add Team to Season", ImportBox::TeamID},
        {[](ImportEntries& e) { e.TeamID = "bos"; }, "Team ID already used - please specify another.",
            "Import Season From Excel", ImportBox::TeamID},
        {[](ImportEntries& e) { e.TeamShortName = ""; }, "Please specify Team Short Name.", "Import Season From Excel",
            ImportBox::TeamShortName},
        {[](ImportEntries& e) { e.TeamFullName = ""; }, "Please specify Team Full Name.", "Import Season From Excel",
            ImportBox::TeamFullName},
    };
    auto season = Database::open(folder.seasonDbPath(QStringLiteral("1985 Season")));
    // Taken before the first case and compared after the last, so a single refused import that
    // wrote a row would show.
    const QString before = dumpDatabase(*season);
    for (const auto& c : cases) {
        ImportEntries entries = entriesFor(rows, "STL", "1985 Season");
        c.change(entries);
        const SheetImportOutcome outcome = import.ImportTeamSheet(sheet, entries, lowThrow);
        ASSERT_FALSE(outcome.ok());
        // The name with a slash has no message given, so its wording is left open, but its title
        // and box are still checked.
        if (c.message)
            EXPECT_EQ(outcome.refusal->message, c.message);
        EXPECT_EQ(outcome.refusal->title, c.title) << outcome.refusal->message.toStdString();
        EXPECT_EQ(outcome.refusal->box, c.box) << outcome.refusal->message.toStdString();
    }
    EXPECT_EQ(dumpDatabase(*season), before);
    // Had "a/b" been used as a path, a folder "a" would have been made here.
    EXPECT_FALSE(QDir(folder.data08()).exists("a"));
}

// In a data folder deep in the disk's folders a new season's name that would put its database past
// the length the database engine opens is refused in its box, before anything is made.
TEST_F(ExcelImportFlow, ANameTooLongForADeepDataFolderIsRefusedInItsBox)
{
    const XlsxSheet& sheet = book.written();
    QTemporaryDir outside;
    const QString deep = makeDeepFolder(outside.path(), 420) + "/Tarquel Baseball Files";
    // The whole data folder is moved while the program has its databases open. On a POSIX system
    // open files follow the rename, so CommonDb can still be queried at the end; the path the
    // program builds new names from has to be changed by hand.
    ASSERT_TRUE(QDir().rename(folder.path(), deep));
    program->app.DataPath = deep;
    // The character takes three bytes in UTF-8, so 20 characters make 60 bytes. The name goes into
    // both the season's folder and its file, about 120 bytes of path, which a count of characters
    // would put at 40.
    const QString name(20, QChar(0x5B57));
    const SheetImportOutcome outcome
        = import.ImportTeamSheet(sheet, entriesFor(FindRowBlocks(sheet), "STL", name), lowThrow);
    ASSERT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.refusal->message.startsWith(QString("\"%1\" is too long a Season Name").arg(name)))
        << outcome.refusal->message.toStdString();
    EXPECT_EQ(outcome.refusal->title, "Import Season From Excel");
    EXPECT_EQ(outcome.refusal->box, ImportBox::SeasonName);
    EXPECT_EQ(QDir(deep + "/DATA08").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
        (QStringList{"1985 Season", "1998 Season"}));
    EXPECT_EQ(count(*program->CommonDb, "SELECT count(*) FROM SeasonsDB"), 2);
}

TEST_F(ExcelImportFlow, ADamagedSheetOrAFailingWriteChangesNothing)
{
    book.text(17, 20, QStringLiteral("SwingHR")); // a batting row's chart cell
    const XlsxSheet& damaged = book.written();
    // The blocks are plain row numbers, so they stay valid when the workbook is written again. The
    // later changes in this test alter texts and not fills, so the same rows serve all three
    // imports.
    const RowBlocks rows = FindRowBlocks(damaged);
    const QStringList files = data08Files();
    const QStringList folders = QDir(folder.data08()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);

    // A new season is the target here, so nothing may remain of it: no file beside the seasons, no
    // folder and no entry in the list.
    SheetImportOutcome outcome = import.ImportTeamSheet(damaged, entriesFor(rows, "STL", "Teams1977"), lowThrow);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.refusal->message,
        "Error with length of Excel cell value Row: 17 Column: 27\nCannot continue with Import");
    EXPECT_EQ(outcome.refusal->title, "Import Season From Excel");
    EXPECT_EQ(data08Files(), files);
    EXPECT_EQ(QDir(folder.data08()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), folders);
    EXPECT_EQ(count(*program->CommonDb, "SELECT COUNT(*) FROM SeasonsDB WHERE LeagueName = 'Teams1977'"), 0);

    // An existing season: a database failure at the last write rolls every row back.
    auto season = Database::open(folder.seasonDbPath(QStringLiteral("1985 Season")));
    // The trigger makes SQLite abort the insert with this text, which stands in for a real write
    // failure. The dump below is taken after the trigger exists, so the trigger itself is no
    // difference between the two dumps.
    season->execute("CREATE TRIGGER refuse BEFORE INSERT ON TeamVsTeam BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const QString before = dumpDatabase(*season);
    // The bad chart cell has to be mended first, or the import would be refused for the sheet and
    // never reach the trigger.
    book.text(17, 20, QStringLiteral("K"));
    const XlsxSheet& sheet = book.written();
    outcome = import.ImportTeamSheet(sheet, entriesFor(rows, "STL", "1985 Season"), lowThrow);
    ASSERT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.refusal->message.contains("disk full")) << outcome.refusal->message.toStdString();
    EXPECT_EQ(dumpDatabase(*season), before);

    // A name too long for its field is refused with its cell.
    season->execute("DROP TRIGGER refuse");
    // The name is in row 6, the second batter's. The count of 0 at the end shows that the first
    // batter, whose name is fine, was not kept either.
    book.text(6, 2, QString(30, QLatin1Char('x')));
    const XlsxSheet& longName = book.written();
    outcome = import.ImportTeamSheet(longName, entriesFor(rows, "STL", "1985 Season"), lowThrow);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.refusal->message, "Error with value of Excel cell Row: 6 Column: 2\nCannot continue with Import");
    EXPECT_EQ(count(*season, "SELECT COUNT(*) FROM ZOLTBatters"), 0);
}

TEST_F(ExcelImportFlow, RowsThatNameNobodyImportNoTeam)
{
    const XlsxSheet& sheet = book.written();
    const QStringList files = data08Files();
    const QStringList folders = QDir(folder.data08()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    auto existing = Database::open(folder.seasonDbPath(QStringLiteral("1985 Season")));
    const QString before = dumpDatabase(*existing);
    // The sheet's last text is in row 18, so these rows are empty. The numbers themselves pass the
    // entry checks, which leaves the lack of any player as the reason for the refusal.
    ImportEntries blank = entriesFor(RowBlocks{20, 24, 26, 28, 30, 30}, "STL", "Teams1977");
    for (const char* season : {"Teams1977", "1985 Season"}) {
        blank.SeasonName = QString::fromLatin1(season);
        const SheetImportOutcome outcome = import.ImportTeamSheet(sheet, blank, lowThrow);
        ASSERT_FALSE(outcome.ok()) << season;
        EXPECT_TRUE(outcome.refusal->message.startsWith("No batter or pitcher was found in the rows given"))
            << outcome.refusal->message.toStdString();
        EXPECT_EQ(outcome.refusal->box, ImportBox::BatterStartingRow);
    }
    EXPECT_EQ(data08Files(), files);
    EXPECT_EQ(QDir(folder.data08()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), folders);
    EXPECT_EQ(count(*program->CommonDb, "SELECT COUNT(*) FROM SeasonsDB WHERE LeagueName = 'Teams1977'"), 0);
    EXPECT_EQ(dumpDatabase(*existing), before);

    // One batter in the rows is a team.
    blank.BatterStartingRow = QStringLiteral("4");
    blank.BatterEndingRow = QStringLiteral("5");
    // The season is still "1985 Season" from the last turn of the loop, and the pitcher rows still
    // point at empty cells. Smith in rows 4 and 5 alone is enough.
    ASSERT_TRUE(import.ImportTeamSheet(sheet, blank, lowThrow).ok());
    EXPECT_EQ(count(*existing, "SELECT COUNT(*) FROM ZOLTBatters WHERE teamID = 'STL'"), 1);
}

namespace {

// The workbook's package written again with each part passed through `change` (a part changed to
// nothing is left out).
QString rewrittenPackage(const QString& from, const QString& to,
    const std::function<std::optional<QByteArray>(const QString& part, const QByteArray& bytes)>& change)
{
    // Goes through the package part by part, so parts that `change` returns as they were keep
    // their content. Returning nullopt drops a part, while an empty byte array would keep it as an
    // empty one. The target path is returned so that it can be handed straight to the next call.
    ZipWriter writer;
    for (const auto& [part, bytes] : archiveEntries(from))
        if (const auto changed = change(part, bytes))
            writer.addData(part, *changed);
    EXPECT_EQ(writer.write(to), std::nullopt);
    return to;
}

// Replaces every match in the text of a part. When the pattern matches nothing the bytes keep
// their text, the workbook stays undamaged and the expected refusal does not come, so a pattern
// that no longer fits makes the test fail.
QByteArray replaced(QByteArray bytes, const QRegularExpression& pattern, const QString& with)
{
    return QString::fromUtf8(bytes).replace(pattern, with).toUtf8();
}

} // namespace

TEST_F(ExcelImportFlow, AWorkbookWhoseColoursCannotBeReadIsRefusedWithWhy)
{
    // Called for the file it writes, which the cases below take as their source.
    book.written();
    const auto stylesPart = [](const QString& part) { return part == QLatin1String("xl/styles.xml"); };
    const auto sheetPart = [](const QString& part) { return part.startsWith(QLatin1String("xl/worksheets/sheet")); };
    using Change = std::function<std::optional<QByteArray>(const QString&, const QByteArray&)>;
    // Each case breaks one link in the chain from a cell to its colour: the cell's style number,
    // the list of cell styles, the fill a style names, the styles part, and the relationship that
    // leads to it.
    const struct {
        const char* damage;
        Change change;
        const char* why; // what the refusal names
    } cases[] = {
        {"no styles part",
            [&](const QString& part, const QByteArray& bytes) -> std::optional<QByteArray> {
                if (stylesPart(part))
                    return std::nullopt;
                return bytes;
            },
            "it has no styles part"},
        {"no relationship to the styles",
            [](const QString& part, const QByteArray& bytes) -> std::optional<QByteArray> {
                // The styles part stays in the package, but nothing leads to it any more, so the
                // reason given is the same as when it is gone.
                if (part == QLatin1String("xl/_rels/workbook.xml.rels"))
                    return replaced(bytes, QRegularExpression(QStringLiteral("<Relationship [^>]*styles[^>]*/>")), {});
                return bytes;
            },
            "it has no styles part"},
        {"the cell styles emptied",
            [&](const QString& part, const QByteArray& bytes) -> std::optional<QByteArray> {
                // The cells keep their style numbers, which now point into an empty list.
                if (stylesPart(part))
                    return replaced(bytes, QRegularExpression(QStringLiteral("<cellXfs.*</cellXfs>")),
                        QStringLiteral("<cellXfs count=\"0\"/>"));
                return bytes;
            },
            "which the workbook does not have"},
        {"the fills taken out",
            [&](const QString& part, const QByteArray& bytes) -> std::optional<QByteArray> {
                // The cell styles are still there and still name their fills by number, but the
                // fills are gone.
                if (stylesPart(part))
                    return replaced(bytes, QRegularExpression(QStringLiteral("<fills.*</fills>")), {});
                return bytes;
            },
            "names fill"},
        {"a cell naming a style there is not",
            [&](const QString& part, const QByteArray& bytes) -> std::optional<QByteArray> {
                // B4 is the first batter's name cell, one of those whose colour marks the rows.
                // One cell with a bad style is enough to refuse the sheet.
                if (sheetPart(part))
                    return replaced(bytes, QRegularExpression(QStringLiteral(R"(<c r="B4" s="\d+")")),
                        QStringLiteral("<c r=\"B4\" s=\"999\""));
                return bytes;
            },
            "it names style 999"},
    };
    const QStringList files = data08Files();
    const QStringList folders = QDir(folder.data08()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    auto season = Database::open(folder.seasonDbPath(QStringLiteral("1985 Season")));
    const QString before = dumpDatabase(*season);
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.damage);
        const QString path = rewrittenPackage(
            book.path(), QFileInfo(book.path()).dir().filePath(QStringLiteral("damaged.xlsx")), damaged.change);
        QString error;
        auto workbook = XlsxWorkbook::open(path, error);
        // Opening must succeed: this damage is reported by rowBlocksProblem when colours are
        // needed, not by the opening of the file.
        ASSERT_TRUE(workbook) << error.toStdString();
        const XlsxSheet* sheet = workbook->sheet(QStringLiteral("Team"), error);
        ASSERT_TRUE(sheet) << error.toStdString();
        const RowBlocks rows = FindRowBlocks(*sheet);
        const QString problem = rowBlocksProblem(*sheet, rows);
        EXPECT_TRUE(problem.startsWith("The colours of this worksheet cannot be read: ")) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QLatin1String(damaged.why))) << problem.toStdString();
        EXPECT_TRUE(problem.contains("batter and pitcher rows")) << problem.toStdString();

        // Rows typed by hand do not get it past the import either, into a new season or one there.
        const RowBlocks typed{4, 7, 10, 11, 13, 13};
        // Typed rows do not depend on the colours being found, so the import has to make the check
        // itself and refuse with the same words.
        for (const char* into : {"Teams1977", "1985 Season"}) {
            const SheetImportOutcome outcome = import.ImportTeamSheet(*sheet, entriesFor(typed, "STL", into), lowThrow);
            ASSERT_FALSE(outcome.ok());
            EXPECT_EQ(outcome.refusal->message, problem);
        }
    }
    EXPECT_EQ(data08Files(), files);
    EXPECT_EQ(QDir(folder.data08()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), folders);
    EXPECT_EQ(count(*program->CommonDb, "SELECT COUNT(*) FROM SeasonsDB WHERE LeagueName = 'Teams1977'"), 0);
    EXPECT_EQ(dumpDatabase(*season), before);

    // A styles part that is no XML stops the workbook from opening, and the window names it.
    const QString garbled = rewrittenPackage(book.path(), QFileInfo(book.path()).dir().filePath("garbled.xlsx"),
        [&](const QString& part, const QByteArray& bytes) -> std::optional<QByteArray> {
            // Cutting the part in half leaves elements without their end tags, which no XML reader
            // accepts.
            return stylesPart(part) ? bytes.left(bytes.size() / 2) : bytes;
        });
    QString error;
    EXPECT_EQ(XlsxWorkbook::open(garbled, error), nullptr);
    EXPECT_EQ(error, "its part xl/styles.xml is damaged");

    // A sheet whose styles are sound but whose name cells carry no colour: no rows are found, and
    // the window says so.
    ImportWorkbookFixture plain;
    plain.text(4, 2, QStringLiteral("Smith, Ozzie"));
    // This message must differ from the one above: the colours could be read, there were just
    // none. Below, a sound sheet gives an empty text, which is how rowBlocksProblem reports that
    // there is no problem.
    const XlsxSheet& uncoloured = plain.written();
    EXPECT_TRUE(rowBlocksProblem(uncoloured, FindRowBlocks(uncoloured)).startsWith("No batter or pitcher rows"));
    // Each write of the fixture opens its workbook anew, and the sheet read before goes with it.
    const XlsxSheet& whole = book.written();
    EXPECT_TRUE(rowBlocksProblem(whole, FindRowBlocks(whole)).isEmpty());
}

// The new season's database an import killed while writing the first team left beside the
// seasons (with its journal, as a kill inside the transaction leaves it) goes at the next start;
// it stayed in the data folder for good, as big as a season, unless another new season was made.
TEST_F(ExcelImportFlow, TheNewSeasonsDatabaseAKilledImportLeftGoesAtTheNextStart)
{
    const QString aside = folder.data08() + QStringLiteral("/~Excel import.mdb");
    ASSERT_TRUE(QFile::copy(folder.data08() + QStringLiteral("/ZOLT Base.mdb"), aside));
    QFile journal(aside + QStringLiteral("-journal"));
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    // The content is not a valid journal, so the clean-up has to work by the file's name and
    // cannot count on SQLite to make sense of it.
    journal.write("a journal cut short");
    journal.close();

    ASSERT_TRUE(CreateDataFolder(*program));
    EXPECT_FALSE(QFileInfo::exists(aside));
    EXPECT_FALSE(QFileInfo::exists(aside + QStringLiteral("-journal")));
    // The base database lies in the same folder and must survive the clean-up.
    EXPECT_TRUE(QFileInfo::exists(folder.data08() + QStringLiteral("/ZOLT Base.mdb")));
}

// An import killed between putting its new season in place and listing it (here a fork of the
// test, held at the listing by a read of the seasons list and killed once the season's file is
// there): the next start takes the season's folder away, and the sheet imports again. The folder
// of a season deleted before, holding only its backup, goes as the import's own but for the backup.
TEST_F(ExcelImportFlow, ANewSeasonKilledBeforeItIsListedGoesAtTheNextStart)
{
    const XlsxSheet& sheet = book.written();
    const RowBlocks rows = FindRowBlocks(sheet);
    for (const QString& season : {QStringLiteral("Teams1977"), QStringLiteral("Deleted1977")}) {
        SCOPED_TRACE(season.toStdString());
        const ImportEntries entries = entriesFor(rows, "STL", season);
        const QString seasonFile = folder.seasonDbPath(season);
        const QString seasonFolder = QFileInfo(seasonFile).absolutePath();
        // What the folder may still hold after the next start: nothing for a season that is new,
        // the backup for one deleted before.
        QStringList kept;
        if (season.startsWith(QLatin1String("Deleted"))) {
            kept << QStringLiteral("ZOLT_Deleted1977_Season_Backup.zip");
            ASSERT_TRUE(QDir().mkpath(seasonFolder));
            QFile backup(seasonFolder + QLatin1Char('/') + kept.first());
            ASSERT_TRUE(backup.open(QIODevice::WriteOnly));
            backup.write("backup");
        }

        auto reader = Database::open(folder.data08() + QStringLiteral("/ZOLT Common.mdb"));
        // A plain BEGIN takes no lock until the first read, so the select is needed too. Its
        // shared lock then keeps the child from committing its entry in the seasons list, while
        // the season's own database, another file, can still be written.
        reader->execute(QStringLiteral("BEGIN"));
        reader->scalar(QStringLiteral("SELECT count(*) FROM SeasonsDB"));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // SQLite connections must not be used across a fork, so the child opens a program of
            // its own and leaves the parent's alone.
            auto own = folder.makeProgram();
            ExcelSeasonImport killed(*own);
            (void)killed.ImportTeamSheet(sheet, entries, lowThrow);
            // Ends the child without running destructors or exit handlers; a normal return would
            // carry on with the test and clean up the parent's folder.
            _exit(0);
        }
        QElapsedTimer waited;
        waited.start();
        // Waits until the season's file is in place, the child has ended or a minute has passed.
        // With WNOHANG, waitpid gives 0 while the child is still running.
        while (!QFileInfo::exists(seasonFile) && waited.elapsed() < 60000 && waitpid(child, nullptr, WNOHANG) == 0)
            QThread::msleep(1);
        // SIGKILL cannot be caught, so none of the import's own cleaning up runs. The wait that
        // follows makes sure the child and its file locks are gone before the parent goes on.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Gives up the shared lock, which would otherwise hold up the import further down when it
        // lists its season.
        reader->execute(QStringLiteral("ROLLBACK"));
        ASSERT_TRUE(QFileInfo::exists(seasonFile)) << "killed before the season was in place";
        const QString listed = QStringLiteral("SELECT COUNT(*) FROM SeasonsDB WHERE LeagueName = '%1'").arg(season);
        // Shows that the kill came at the intended moment, with the season in place but not
        // listed.
        EXPECT_EQ(count(*program->CommonDb, listed), 0);

        ASSERT_TRUE(OpenCommonFile(*program));
        EXPECT_EQ(QFileInfo::exists(seasonFolder), !kept.isEmpty());
        // For a folder that does not exist the list is empty, so one comparison fits both seasons.
        EXPECT_EQ(QDir(seasonFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), kept);
        const SheetImportOutcome again = import.ImportTeamSheet(sheet, entries, lowThrow);
        ASSERT_TRUE(again.ok()) << again.refusal->message.toStdString();
        EXPECT_EQ(count(*program->CommonDb, listed), 1);
        // Importing again must work in either state, with no folder or with one that holds the
        // backup. The list is sorted by name and a blank comes before an underscore, so the
        // database stands ahead of the backup.
        EXPECT_EQ(QDir(seasonFolder).entryList(QDir::Files), QStringList{"ZOLT " + season + ".mdb"} + kept);
    }
}
