// The run-time error report: the log file, the red box and the location texts.
#include "program/ErrorLog.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "support/FileSizeLimit.h"
#include "support/TestDataFolder.h"
#include "support/Unwritable.h"
#include "support/WriteRefusingOpen.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include <unistd.h>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ErrorLog, LocationTextsAreBuiltAsTheReportingProceduresWriteThem)
{
    const struct {
        QString location;
        int number;
        const char* text;
    } cases[] = {
        {moduleErrorLocation("DetermineExcel"), 13, "Module1, DetermineExcelRuntime Error:  13"},
        {moduleErrorLocation("CheckInternet  "), 5, "Module1, CheckInternet  Runtime Error:  5"},
        {windowErrorLocation("frmMain", "DetermineDataPath"), 76, "frmMain,DetermineDataPath,Runtime Error:  76"},
        {windowErrorLocation("frmGame", "Update Home Box Score"), 9, "frmGame,Update Home Box Score,Runtime Error:  9"},
        {"Winsock Data Arrival,", 0, "Winsock Data Arrival,Runtime Error:  0"},
        {"Winsock Set Home Lineup,", -2147467259, "Winsock Set Home Lineup,Runtime Error: -2147467259"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runtimeErrorText(c.location, c.number), c.text);
}

// A file whose pages were overwritten opens, and fails where a read meets the damage: the report
// names the file and what to do, as the statement that met it would not.
TEST(ErrorLog, AReadThatMeetsADamagedFileNamesTheFile)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    const QString path = folder.data08() + "/Damaged.mdb";
    {
        auto db = Database::create(path);
        db->execute("CREATE TABLE Lines (Line TEXT)");
        for (int i = 0; i < 400; ++i)
            db->execute("INSERT INTO Lines VALUES (?)", {QString(100, QChar('a' + i % 26))});
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_GT(file.size(), 8 * 4096);
    file.seek(3 * 4096);
    file.write(QByteArray(4 * 4096, '\0'));
    file.close();

    auto db = Database::open(path);
    try {
        db->scalar("SELECT sum(length(Line)) FROM Lines");
        FAIL() << "the damage went unseen";
    } catch (const DbError& error) {
        EXPECT_EQ(error.code(), DbErrorCode::Damaged);
        EXPECT_TRUE(WriteErrorLog(*program, windowErrorLocation("frmMain", "MouseButtonPress"), error));
    }
    const QString text = folder.fakes.messages->last().text;
    EXPECT_TRUE(text.startsWith("Run Time Error Occurred - Contact Tarquel\nfrmMain,MouseButtonPress,Runtime Error:  "
                                "3146\nThe database file "
        + QDir::toNativeSeparators(path) + " is damaged ("))
        << text.toStdString();
    EXPECT_TRUE(text.contains("): restore it from a backup\n")) << text.toStdString();
}

// A write another program's lock keeps out (a second copy of the program, a database viewer with
// changes open): the number stays, and the file is named as in use with what to do, where the
// report showed the number alone.
TEST(ErrorLog, AWriteAnotherProgramsLockKeepsOutNamesTheFileAsInUse)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    const QString path = folder.data08() + "/Held.mdb";
    auto db = Database::create(path);
    db->execute("CREATE TABLE Lines (Line TEXT)");
    db->execute("PRAGMA busy_timeout = 0");
    auto other = Database::open(path);
    other->execute("BEGIN IMMEDIATE");
    try {
        db->execute("INSERT INTO Lines VALUES ('a')");
        FAIL() << "the lock went unseen";
    } catch (const DbError& error) {
        EXPECT_EQ(error.code(), DbErrorCode::InUse);
        EXPECT_TRUE(WriteErrorLog(*program, windowErrorLocation("frmTeamInfo", "SaveTeamSettings"), error));
    }
    const QString text = folder.fakes.messages->last().text;
    EXPECT_TRUE(text.startsWith("Run Time Error Occurred - Contact Tarquel\nfrmTeamInfo,SaveTeamSettings,Runtime "
                                "Error:  3045\nThe database file \""
        + QDir::toNativeSeparators(path)
        + "\" is in use by another program (database is locked): close that program, then try again\n"))
        << text.toStdString();
    other->execute("ROLLBACK");
}

// A save that meets a full disk or a read-only file (a season folder copied from a disc, a backup
// restored read-only) names the file and what to do, where the report showed the number alone.
TEST(ErrorLog, AWriteToAFullDiskOrAReadOnlyFileNamesTheFile)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    const QString full = folder.data08() + "/Full.mdb";
    const QString readOnly = folder.data08() + "/ReadOnly.mdb";
    for (const QString& path : {full, readOnly})
        Database::create(path)->execute("CREATE TABLE Lines (Line TEXT)");
    const Unwritable unwritable(readOnly);
    ASSERT_TRUE(unwritable.made());
    const struct {
        QString path;
        const char* setUp;
        const char* number;
        QString why;
    } cases[] = {
        {full, "PRAGMA max_page_count = 2", "3026",
            "Not enough disk space for the changes to " + QDir::toNativeSeparators(full)},
        {readOnly, "", "3146",
            "The database file \"" + QDir::toNativeSeparators(readOnly)
                + "\" is read-only, so it cannot be changed: make it and its folder writable, then start the "
                  "program again"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        auto db = Database::open(c.path);
        if (*c.setUp)
            db->execute(c.setUp);
        try {
            db->execute("INSERT INTO Lines VALUES (?)", {QString(20000, QChar('x'))});
            ADD_FAILURE() << "the write was taken";
        } catch (const DbError& error) {
            EXPECT_TRUE(WriteErrorLog(*program, windowErrorLocation("frmTeamInfo", "SaveTeamSettings"), error));
        }
        EXPECT_EQ(folder.fakes.messages->last().text.toStdString(),
            QString(
                "Run Time Error Occurred - Contact Tarquel\nfrmTeamInfo,SaveTeamSettings,Runtime Error:  %1\n%2\n\n")
                .arg(c.number, c.why)
                .toStdString());
    }
}

// A file the disk would not open for writing, which SQLite then opened for reading alone though
// it may be written, is not called read-only: making it writable would not help.
TEST(ErrorLog, AFileTheDiskWouldNotOpenForWritingIsNotCalledReadOnly)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    const QString path = folder.data08() + "/Refused.mdb";
    Database::create(path)->execute("CREATE TABLE Lines (Line TEXT)");
    const WriteRefusingOpen refusing;
    auto db = Database::open(path);
    ASSERT_TRUE(db->isReadOnly());
    try {
        db->execute("INSERT INTO Lines VALUES ('a')");
        ADD_FAILURE() << "the write was taken";
    } catch (const DbError& error) {
        EXPECT_TRUE(WriteErrorLog(*program, windowErrorLocation("frmTeamInfo", "SaveTeamSettings"), error));
    }
    EXPECT_EQ(folder.fakes.messages->last().text.toStdString(),
        QString("Run Time Error Occurred - Contact Tarquel\nfrmTeamInfo,SaveTeamSettings,Runtime Error:  3146\n"
                "The database file \"%1\" could not be opened for writing when the program opened it, so it cannot "
                "be changed: check the disk, then start the program again\n\n")
            .arg(QDir::toNativeSeparators(path))
            .toStdString());
}

// A save whose write the disk refuses outright (a failing disk, a file system gone away; here a
// file that may not grow) names the file and the system's reason, where the report showed
// "Runtime Error:  3146" alone; nothing of the change is kept.
TEST(ErrorLog, AWriteTheDiskRefusesNamesTheFileAndTheSystemsReason)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    const QString path = folder.data08() + "/Refused.mdb";
    Database::create(path)->execute("CREATE TABLE Lines (Line TEXT)");
    auto db = Database::open(path);
    try {
        const FileSizeLimit nothingMore(0);
        db->execute("INSERT INTO Lines VALUES ('a')");
        ADD_FAILURE() << "the write was taken";
    } catch (const DbError& error) {
        EXPECT_EQ(error.number(), 3146);
        EXPECT_TRUE(WriteErrorLog(*program, windowErrorLocation("frmTradePlayer", "cmdTradePlayer_Click"), error));
    }
    EXPECT_EQ(folder.fakes.messages->last().text.toStdString(),
        QString("Run Time Error Occurred - Contact Tarquel\nfrmTradePlayer,cmdTradePlayer_Click,Runtime Error:  3146\n"
                "The database file \"%1\" or its journal could not be read or written (%2): check the disk, then try "
                "again\n\n")
            .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(EFBIG)))
            .toStdString());
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Lines").toInt64(), 0);
    EXPECT_EQ(db->scalar("PRAGMA integrity_check").toText(), "ok");
}

// A write whose journal the disk will not let be made beside its file (a folder that takes no new
// file, a network folder gone away) names the file and what to do, where the report showed
// SQLite's "unable to open database file" and the whole statement; nothing is kept.
TEST(ErrorLog, AJournalThatCannotBeMadeNamesTheFile)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    const QString shut = folder.data08() + "/Shut";
    ASSERT_TRUE(QDir().mkpath(shut));
    const QString path = shut + "/Journalled.mdb";
    Database::create(path)->execute("CREATE TABLE Lines (Line TEXT)");
    auto db = Database::open(path);
    ASSERT_EQ(db->scalar("PRAGMA journal_mode").toText(), "delete");
    // Root's journal is refused by the folder's immutable mark; anyone else's by the folder's
    // permissions, which SQLite tells as a folder that cannot be written.
    const bool asRoot = ::geteuid() == 0;
    {
        const Unwritable noNewFile(shut);
        ASSERT_TRUE(noNewFile.made());
        try {
            db->execute("INSERT INTO Lines VALUES ('a')");
            ADD_FAILURE() << "the write was taken";
        } catch (const DbError& error) {
            EXPECT_EQ(error.number(), asRoot ? 3024 : 3146);
            EXPECT_TRUE(WriteErrorLog(*program, windowErrorLocation("frmImportExcel", "ImportTeamSheet"), error));
        }
    }
    const QString shown = QDir::toNativeSeparators(path);
    const QString why = asRoot
        ? QString("Runtime Error:  3024\nThe database file \"%1\" or its journal could not be opened: check the "
                  "disk and that its folder can be written, then try again")
              .arg(shown)
        : QString("Runtime Error:  3146\nThe database file \"%1\" is read-only, so it cannot be changed: make it "
                  "and its folder writable, then try again")
              .arg(shown);
    EXPECT_EQ(folder.fakes.messages->last().text.toStdString(),
        ("Run Time Error Occurred - Contact Tarquel\nfrmImportExcel,ImportTeamSheet," + why + "\n\n").toStdString());
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Lines").toInt64(), 0);
}

// A season edited by hand with a column or a table dropped: whether a query reads every field
// ("SELECT *") or names the one gone, the report keeps its number and names the file and the field
// or the table.
TEST(ErrorLog, AFieldOrATableDroppedFromAFileIsNamedWithTheFile)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    const QString path = folder.data08() + "/Edited.mdb";
    {
        auto db = Database::create(path);
        db->execute("CREATE TABLE ZOLTTeams (teamID TEXT, fullName TEXT, W INTEGER)");
        db->execute("INSERT INTO ZOLTTeams VALUES ('BOS', 'Boston Red Sox', 81)");
        db->execute("ALTER TABLE ZOLTTeams DROP COLUMN fullName");
    }
    auto db = Database::open(path);
    const QString file = QDir::toNativeSeparators(path);
    const struct {
        const char* reads;
        std::function<void()> read;
        int number;
        QString why;
    } cases[] = {
        {"every field", [&] { (void)db->openRecordset("SELECT * FROM ZOLTTeams")["fullName"]; }, 3265,
            "The database file " + file + " has no field ZOLTTeams.fullName: restore it from a backup"},
        {"the field by name", [&] { db->openRecordset("SELECT fullName, W FROM ZOLTTeams"); }, 3265,
            "The database file " + file + " has no field fullName: restore it from a backup"},
        {"a table", [&] { db->openRecordset("SELECT teamID FROM Lineups WHERE teamID = ?", {"BOS"}); }, 3078,
            "The database file " + file + " has no table Lineups: restore it from a backup"},
        {"a table's fields", [&] { db->tableDef("Lineups"); }, 3078,
            "The database file " + file + " has no table Lineups: restore it from a backup"},
        {"a table read whole", [&] { db->openRecordset("SELECT * FROM GamePlaySounds"); }, 3078,
            "The database file " + file + " has no table GamePlaySounds: restore it from a backup"},
    };
    for (const auto& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << c.reads << ": the missing field went unseen";
        } catch (const DbError& error) {
            EXPECT_EQ(error.number(), c.number) << c.reads;
            WriteErrorLog(*program, windowErrorLocation("frmTeam", "LoadTeam"), error);
        }
        EXPECT_EQ(folder.fakes.messages->last().text,
            QStringLiteral("Run Time Error Occurred - Contact Tarquel\nfrmTeam,LoadTeam,Runtime Error:  %1\n")
                    .arg(c.number)
                + c.why + "\n\n")
            << c.reads;
    }
}

// A field left with no value (a file edited by hand): whichever way the row is read, the Null
// reads as a Null (equal to one, written back as one) and its use names the field and the file,
// still under the number 94.
TEST(ErrorLog, AFieldWithNoValueIsNamedWithTheFileWhenItIsUsed)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    const QString path = folder.data08() + "/Edited.mdb";
    {
        auto db = Database::create(path);
        db->execute("CREATE TABLE ZOLTTeams (teamID TEXT, fullName TEXT, W INTEGER)");
        db->execute("INSERT INTO ZOLTTeams VALUES ('BOS', NULL, NULL)");
    }
    auto db = Database::open(path);
    const QString file = QDir::toNativeSeparators(path);
    auto rs = db->openRecordset("SELECT * FROM ZOLTTeams");
    EXPECT_TRUE(rs["W"].isNull());
    EXPECT_EQ(rs["W"], Value());
    EXPECT_EQ(rs["fullName"].toText(), QString());
    db->execute("INSERT INTO ZOLTTeams VALUES ('NYA', 'New York', ?)", {rs["W"]});
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM ZOLTTeams WHERE W IS NULL").toInt64(), 2);

    const struct {
        const char* reads;
        std::function<void()> use;
        QString why;
    } cases[] = {
        {"a number", [&] { (void)rs["W"].toLong(); },
            "Invalid use of Null: field ZOLTTeams.W of the database file " + file
                + " holds no value: restore it from a backup"},
        {"a text that must be there", [&] { (void)rs["fullName"].toRequiredText(); },
            "Invalid use of Null: field ZOLTTeams.fullName of the database file " + file
                + " holds no value: restore it from a backup"},
        {"a copy, by a query that reads no one table",
            [&] {
                const Value copy = db->openRecordset("SELECT W, 1 AS One FROM ZOLTTeams")["W"];
                (void)copy.toDouble();
            },
            "Invalid use of Null: field W of the database file " + file + " holds no value: restore it from a backup"},
    };
    for (const auto& c : cases) {
        try {
            c.use();
            ADD_FAILURE() << c.reads << ": the Null went unseen";
        } catch (const DbError& error) {
            EXPECT_EQ(error.number(), 94) << c.reads;
            WriteErrorLog(*program, windowErrorLocation("frmTeam", "LoadTeam"), error);
        }
        EXPECT_EQ(folder.fakes.messages->last().text,
            "Run Time Error Occurred - Contact Tarquel\nfrmTeam,LoadTeam,Runtime Error:  94\n" + c.why + "\n\n")
            << c.reads;
    }
    // A Null of no file keeps the bare report.
    try {
        (void)Value().toLong();
    } catch (const DbError& error) {
        WriteErrorLog(*program, windowErrorLocation("frmTeam", "LoadTeam"), error);
    }
    EXPECT_EQ(folder.fakes.messages->last().text,
        "Run Time Error Occurred - Contact Tarquel\nfrmTeam,LoadTeam,Runtime Error:  94\n\n");
}

TEST(ErrorLog, EachReportReplacesTheLogAndShowsARedBox)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    const QString log = folder.data08() + "/TarquelErrorLog.txt";

    EXPECT_TRUE(WriteErrorLog(*program, windowErrorLocation("frmMain", "DetermineDataPath"), 76));
    EXPECT_TRUE(WriteErrorLog(*program, windowErrorLocation("frmMain", "OpenZOLTCommon"), 3024));
    EXPECT_EQ(fileBytes(log), "frmMain,OpenZOLTCommon,Runtime Error:  3024\r\n");
    EXPECT_EQ(errorLogPath(program->app.DataPath), log);

    auto& boxes = *folder.fakes.messages;
    ASSERT_EQ(boxes.shown.size(), 2u);
    const auto& box = boxes.last();
    EXPECT_EQ(box.text, "Run Time Error Occurred - Contact Tarquel\nfrmMain,OpenZOLTCommon,Runtime Error:  3024\n\n");
    EXPECT_EQ(box.title, "Tarquel Baseball");
    EXPECT_EQ(box.icon, MsgIcon::Exclamation);
    EXPECT_EQ(box.buttons, MsgButtons::OKOnly);
    EXPECT_EQ(box.colors, schemeColors(DialogScheme::Warning));
    EXPECT_EQ(*box.colors.background, 0x0000FFu) << "red";
}

TEST(ErrorLog, TheBoxShowsTheLastInternetMessageCutTo255Characters)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    program->app.MainChannelBuffer = QString(300, 'x');
    WriteErrorLog(*program, moduleErrorLocation("CheckActiveSeason"), 3078);
    const QStringList lines = folder.fakes.messages->last().text.split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[2], QString(255, 'x'));
    EXPECT_EQ(lines[3], "");
}

TEST(ErrorLog, ALogThatCannotBeWrittenStillTellsTheUser)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    QDir(folder.data08()).removeRecursively();
    EXPECT_FALSE(WriteErrorLog(*program, moduleErrorLocation("DetermineExcel"), 13));
    EXPECT_EQ(folder.fakes.messages->shown.size(), 1u);

    // Before the data folder is known nothing is written anywhere, not at the root either.
    program->app.DataPath.clear();
    EXPECT_FALSE(WriteErrorLog(*program, moduleErrorLocation("DetermineExcel"), 13));
    EXPECT_FALSE(QFile::exists("/DATA08/TarquelErrorLog.txt"));
    EXPECT_EQ(folder.fakes.messages->shown.size(), 2u);
}
