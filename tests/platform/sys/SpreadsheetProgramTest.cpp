// Finding a spreadsheet program to open a written workbook, with stand-in programs on PATH.
#include "platform/sys/SpreadsheetProgram.h"
#include "platform/forms/DesktopShell.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A PATH of one temporary folder, restored afterwards.
struct SpreadsheetProgramTest : ::testing::Test {
    QTemporaryDir bin;
    // Read while the fixture is constructed, which is before SetUp replaces PATH.
    QByteArray savedPath = qgetenv("PATH");

    // With this folder alone on PATH, programs installed on the machine cannot be found and change
    // the result.
    void SetUp() override { qputenv("PATH", bin.path().toUtf8()); }
    void TearDown() override { qputenv("PATH", savedPath); }

    // Writes an executable shell script into the PATH folder and returns its full path. The
    // interpreter is named by absolute path, so it starts even though PATH holds nothing else.
    QString script(const QString& name, const QByteArray& body)
    {
        const QString path = bin.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body + "\n");
        // Flushes the text, so that the script is whole before it can be run.
        file.close();
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
        return path;
    }
};

} // namespace

TEST_F(SpreadsheetProgramTest, TheDesktopsHandlerComesFirst)
{
    script("xdg-mime",
        "[ \"$3\" = application/vnd.openxmlformats-officedocument.spreadsheetml.sheet ] && "
        "echo calc.desktop");
    // Present as well, so that the result shows the order of preference.
    script("libreoffice", "exit 0");
    const auto found = findSpreadsheetProgram();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->kind, SpreadsheetProgram::Kind::DesktopHandler);
    EXPECT_EQ(found->program, "calc.desktop");
}

TEST_F(SpreadsheetProgramTest, WithoutAHandlerAnOfficeSuiteOnPathOpensTheWorkbook)
{
    // Succeeds but prints nothing: an empty answer has to count as no handler, whatever the exit
    // code.
    script("xdg-mime", "exit 0");
    const QString record = bin.filePath("opened.txt");
    // Beside itself, so that no quote in the temporary folder's name ends the script's own.
    const QString office = script("libreoffice", "echo \"$@\" > \"${0%/*}/opened.txt\"");
    const auto found = findSpreadsheetProgram();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->kind, SpreadsheetProgram::Kind::Executable);
    EXPECT_EQ(found->program, office);

    DesktopShell shell;
    EXPECT_TRUE(shell.openWorkbook("/tmp/Standings.xlsx"));
    QElapsedTimer clock;
    clock.start();
    // The script runs as a process of its own and may write its record after openWorkbook has
    // returned, so wait up to five seconds for it.
    while (!QFile::exists(record) && clock.elapsed() < 5000)
        QTest::qWait(20);
    // The shell creates the file before echo fills it; this pause lets the line arrive.
    QTest::qWait(50);
    QFile opened(record);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(opened.readAll().trimmed(), "--calc /tmp/Standings.xlsx");
}

TEST_F(SpreadsheetProgramTest, NothingFoundOpensNothing)
{
    // The PATH folder is empty here, so there is neither a handler to ask for nor a suite to
    // start.
    EXPECT_FALSE(findSpreadsheetProgram());
    DesktopShell shell;
    EXPECT_FALSE(shell.openWorkbook("/tmp/Standings.xlsx"));
}
