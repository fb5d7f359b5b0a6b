// The run-time error report: the log file, the red box and the location texts.
#include "program/ErrorLog.h"

#include "support/TestDataFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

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
