// An export command's file: the dialog, the question before an existing file is replaced, a write
// that keeps the old file when it fails, and one message for a failure.
#include "reports/kit/ExportTarget.h"
#include "reports/kit/FileWrite.h"

#include "platform/db/DbError.h"
#include "support/TestDataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives each test its own data folder, a program on it and a filled ExportSpec that the test may
// alter. The folder's fakes stand in for the file dialog and the message boxes: a test queues
// choices and answers beforehand, then reads what was asked and shown.
class ExportTargetTest : public ::testing::Test {
protected:
    ExportTargetTest()
        : program(folder.makeProgram())
    {
        spec.command = "Export Standings";
        spec.folder = folder.data08() + "/1985 Season";
        spec.proposedName = "1985 Season_Standings";
        spec.filter = "Tarquel PC Baseball Export Standings (*.xls)|*.xls";
        spec.questionLine = "Click Yes to Export Standings to an existing file, otherwise Click No.";
        // The export folder must exist, or existingFile could not write in it and each write would
        // fail for want of a folder.
        QDir().mkpath(spec.folder);
    }

    // Puts a file with known bytes in the way of an export and returns its path. It checks with
    // EXPECT because ASSERT can't be used in a function that returns a value. The file is closed
    // when it goes out of scope, before the test goes on.
    QString existingFile(const QByteArray& bytes)
    {
        const QString path = spec.folder + "/old.xlsx";
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A missing file reads as empty, so a comparison with "old" fails both when the file is gone
    // and when it was emptied.
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Must stay above program: members are built in the order declared, and the program is made
    // from the folder. They are destroyed in reverse, so the program goes first.
    TestDataFolder folder;
    std::unique_ptr<Program> program;
    ExportSpec spec;
};

} // namespace

// The .xls ending changes in the label and in the pattern alike. Other types pass unchanged, and a
// filter that already says xlsx does not gain a second x.
TEST(ExportFilter, WorkbookFiltersOfferXlsx)
{
    EXPECT_EQ(exportFilter("Tarquel PC Baseball Export Standings (*.xls)|*.xls"),
        "Tarquel PC Baseball Export Standings (*.xlsx)|*.xlsx");
    EXPECT_EQ(exportFilter("Export Standings (*.htm)|*.htm"), "Export Standings (*.htm)|*.htm");
    EXPECT_EQ(exportFilter("Book (*.xlsx)|*.xlsx"), "Book (*.xlsx)|*.xlsx");
}

// No choice is queued, which the fake dialog answers as a cancel. The request's folder field
// carries the whole proposed path, name included and still without an extension.
TEST_F(ExportTargetTest, TheDialogOpensOnTheProposedNameAndACancelEndsQuietly)
{
    EXPECT_FALSE(chooseExportFile(*program, spec));
    ASSERT_EQ(folder.fakes.files->asked.size(), 1u);
    const auto& asked = folder.fakes.files->asked[0];
    EXPECT_EQ(asked.kind, "save");
    EXPECT_EQ(asked.title, "Specify Export File");
    EXPECT_EQ(asked.folder, spec.folder + "/1985 Season_Standings");
    EXPECT_EQ(asked.filter, "Tarquel PC Baseball Export Standings (*.xlsx)|*.xlsx");
    EXPECT_TRUE(folder.fakes.messages->shown.empty());
}

// Each character that can't stand in a file name becomes one underscore, so the length is kept:
// the seven characters :*?"<>| become seven underscores, followed by the one already typed. Dots
// stay, but without their slashes they can't lead out of the folder. Apostrophes, ampersands and
// letters beyond ASCII are kept.
TEST_F(ExportTargetTest, TheProposedNameMadeOfTypedNamesStaysAFileOfTheFolder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"../../x_Team_Stats", ".._.._x_Team_Stats"},
        {"1985 Season_a/b_Standings", "1985 Season_a_b_Standings"},
        {"Sox/White \\Chicago_Team_Stats", "Sox_White _Chicago_Team_Stats"},
        {"a\\b:*?\"<>|_Team_Stats", "a_b________Team_Stats"},
        {"Line\nBreak\t_Team_Stats", "Line_Break__Team_Stats"},
        {"O'Brien & <i>\u00e9\u00df\u4e2d\u6587_Stats", "O'Brien & _i_\u00e9\u00df\u4e2d\u6587_Stats"},
    };
    for (const auto& [typed, proposed] : cases) {
        SCOPED_TRACE(typed);
        // Empties the record of requests, so that index 0 below is this case's own.
        folder.fakes.files->asked.clear();
        spec.proposedName = QString::fromUtf8(typed);
        EXPECT_FALSE(chooseExportFile(*program, spec));
        ASSERT_EQ(folder.fakes.files->asked.size(), 1u);
        EXPECT_EQ(folder.fakes.files->asked[0].folder.toStdString(),
            (spec.folder + "/" + QString::fromUtf8(proposed)).toStdString());
    }
}

TEST_F(ExportTargetTest, AnExistingFileIsReplacedOnlyAfterTheQuestion)
{
    const QString path = existingFile("old");
    int beeps = 0;
    // Two choices and two answers, used in order: the first call meets No, the second Yes.
    folder.fakes.files->choices = {path, path};
    folder.fakes.messages->answerNext(MsgAnswer::No);
    folder.fakes.messages->answerNext(MsgAnswer::Yes);

    EXPECT_FALSE(chooseExportFile(*program, spec, [&] { ++beeps; })) << "No ends the command";
    EXPECT_EQ(chooseExportFile(*program, spec, [&] { ++beeps; }), path);
    // The callback runs once for each question, whatever the answer.
    EXPECT_EQ(beeps, 2);
    ASSERT_EQ(folder.fakes.messages->shown.size(), 2u);
    const MessageBoxRequest& question = folder.fakes.messages->last();
    EXPECT_EQ(question.text,
        "Do you wish to override the existing file?\n"
        "Click Yes to Export Standings to an existing file, otherwise Click No.");
    EXPECT_EQ(question.title, "Export Standings");
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.colors, schemeColors(DialogScheme::ConfirmDelete));
    EXPECT_EQ(contents(path), "old") << "Yes does not delete the file before the new one is written";

    // The question's colours come from the spec; the check above shows ConfirmDelete when a spec
    // names no other scheme.
    spec.questionScheme = DialogScheme::ReportQuestion;
    folder.fakes.files->choices = {path};
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    chooseExportFile(*program, spec);
    EXPECT_EQ(folder.fakes.messages->last().colors, schemeColors(DialogScheme::ReportQuestion));
}

// A folder can't be replaced by a file, so the choice ends in a single warning without the
// question, and the folder stays.
TEST_F(ExportTargetTest, AFolderOfTheChosenNameIsRefused)
{
    const QString named = spec.folder + "/Standings.xlsx";
    QDir().mkpath(named);
    folder.fakes.files->choices = {named};
    EXPECT_FALSE(chooseExportFile(*program, spec));
    ASSERT_EQ(folder.fakes.messages->shown.size(), 1u);
    EXPECT_TRUE(folder.fakes.messages->last().text.startsWith("Export failed: "));
    EXPECT_EQ(folder.fakes.messages->last().colors, schemeColors(DialogScheme::Warning));
    EXPECT_TRUE(QFileInfo(named).isDir());
}

TEST_F(ExportTargetTest, TheProposedNameTakesTheTypesExtensionAndAWrittenExportSaysWhereItWent)
{
    // The chosen path has no extension. It gets .xlsx from the converted filter, and the path
    // returned, not the one typed, is where the export must be written.
    folder.fakes.files->choices = {spec.folder + "/" + spec.proposedName};
    const std::optional<QString> path = chooseExportFile(*program, spec);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, spec.folder + "/1985 Season_Standings.xlsx");
    // The export's content comes from a function: bytes on success, or no bytes and an error text,
    // as the next test shows.
    EXPECT_TRUE(writeExport(*program, spec, *path, [] { return ExportBytes{QByteArray("new"), {}}; }));
    EXPECT_EQ(contents(*path), "new");
    ASSERT_EQ(folder.fakes.messages->shown.size(), 1u);
    EXPECT_EQ(folder.fakes.messages->last().text, "Written to " + QDir::toNativeSeparators(*path));
    EXPECT_EQ(folder.fakes.messages->last().title, "Export Standings");
    EXPECT_EQ(folder.fakes.messages->last().colors, schemeColors(DialogScheme::Success));
}

// Two kinds of failure, each with exactly one message: the content can't be made, or it can't be
// written. Neither may touch the old file.
TEST_F(ExportTargetTest, AFailedExportKeepsTheOldFileAndSaysSoOnce)
{
    const QString path = existingFile("old");
    const auto failing = [] { return ExportBytes{std::nullopt, "the sheet could not be added"}; };
    EXPECT_FALSE(writeExport(*program, spec, path, failing));
    EXPECT_EQ(contents(path), "old");
    ASSERT_EQ(folder.fakes.messages->shown.size(), 1u);
    const MessageBoxRequest& shown = folder.fakes.messages->last();
    EXPECT_EQ(shown.text, "Export failed: the sheet could not be added");
    EXPECT_EQ(shown.title, "Export Standings");
    EXPECT_EQ(shown.icon, MsgIcon::Exclamation);
    EXPECT_EQ(shown.colors, schemeColors(DialogScheme::Warning));

    // The disk refuses: a path in a folder that does not exist.
    const QString nowhere = spec.folder + "/missing/standings.xlsx";
    // Here the bytes are good and only the path is bad. The message count rises from one to two,
    // one for each failed export.
    EXPECT_FALSE(writeExport(*program, spec, nowhere, [] { return ExportBytes{QByteArray("new"), {}}; }));
    EXPECT_EQ(folder.fakes.messages->shown.size(), 2u);
    EXPECT_TRUE(folder.fakes.messages->last().text.startsWith("Export failed: "));
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_EQ(QDir(spec.folder).entryList(QDir::Files), QStringList{"old.xlsx"}) << "no temporary file is left";
}

// An exception from the content function does not leave writeExport. It ends in false like other
// failures, but with the run time error box, which names the spec's errorLocation, in place of the
// "Export failed" message.
TEST_F(ExportTargetTest, AnUnexpectedErrorGoesToTheErrorLogWithItsOwnBoxOnly)
{
    const QString path = existingFile("old");
    spec.errorLocation = "frmStandings,Export Standings,";
    // The return type has to be spelled out: a body that only throws would be deduced as void.
    const auto raising = []() -> ExportBytes { throw DbError(DbErrorCode::TableNotFound, "ZOLTTeams"); };
    EXPECT_FALSE(writeExport(*program, spec, path, raising));
    EXPECT_EQ(contents(path), "old");
    ASSERT_EQ(folder.fakes.messages->shown.size(), 1u) << "never both boxes";
    EXPECT_TRUE(folder.fakes.messages->last().text.startsWith("Run Time Error Occurred"));
    EXPECT_TRUE(folder.fakes.messages->last().text.contains("frmStandings,Export Standings,"));
}

// A folder's path and an empty path are both refused, the first with a reason in the status. The
// last check shows that the good file came through both refusals and that its line break was
// written as given.
TEST(FileWrite, AFileIsWrittenWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("report.txt");
    EXPECT_TRUE(writeWholeFile(path, "one\r\n"));
    const WriteStatus onFolder = writeWholeFile(dir.path(), "x");
    EXPECT_FALSE(onFolder);
    EXPECT_TRUE(onFolder.error.contains("is a folder"));
    EXPECT_FALSE(writeWholeFile({}, "x"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "one\r\n");
}

// The copy takes the place of whatever holds the target name. If that is a link, the link itself
// is replaced and the file it points to keeps its content.
TEST(FileWrite, ACopyReplacesTheFileOrLinkOfItsNameAndNeverWritesThroughALink)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // An ASSERT inside the lambda leaves only the lambda, not the test.
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const auto read = [](const QString& path) {
        QFile file(path);
        // A marker instead of an empty result, so a missing file can't be taken for an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    // Far longer than the "old" it replaces, so a copy cut short would show.
    write(folder.filePath("source.htm"), QByteArray(100000, 'x'));
    write(folder.filePath("copy.htm"), "old");
    ASSERT_TRUE(copyFile(folder.filePath("source.htm"), folder.filePath("copy.htm")));
    EXPECT_EQ(read(folder.filePath("copy.htm")), QByteArray(100000, 'x'));

    write(folder.filePath("elsewhere.txt"), "keep");
    // linked.htm now points to elsewhere.txt. Opening it for writing would overwrite that file,
    // which is what the two checks after the copy rule out.
    ASSERT_TRUE(QFile::link(folder.filePath("elsewhere.txt"), folder.filePath("linked.htm")));
    ASSERT_TRUE(copyFile(folder.filePath("source.htm"), folder.filePath("linked.htm")));
    EXPECT_FALSE(QFileInfo(folder.filePath("linked.htm")).isSymLink());
    EXPECT_EQ(read(folder.filePath("elsewhere.txt")), "keep");

    // With no source to read the copy fails with a reason and must not leave an empty target
    // behind.
    const WriteStatus missing = copyFile(folder.filePath("none.htm"), folder.filePath("copy2.htm"));
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.error.contains("cannot be read"));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("copy2.htm")));
}
