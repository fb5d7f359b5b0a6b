// tarquel-season-import as a user runs it: it refuses a data folder that another copy holds,
// tells a failure and leaves nothing, and names a season as it was typed.
#include "../LahmanTestSupport.h"

#include "platform/db/Database.h"
#include "platform/sys/SingleInstanceLock.h"
#include "support/TestDataFolder.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace seasonimporttool {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun runTool(const QString& dataFolder, const QString& seasonName, const QString& gameLog)
{
    QProcess tool;
    QStringList arguments{"--data-folder", dataFolder, "--lahman", QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985"),
        "--year", "1985", "--season", seasonName, "--seed", "7"};
    if (!gameLog.isEmpty())
        arguments << "--game-log" << gameLog;
    tool.start(QStringLiteral(TARQUEL_SEASON_IMPORT), arguments);
    EXPECT_TRUE(tool.waitForFinished(120000));
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
        QString::fromUtf8(tool.readAllStandardError())};
}

TEST(SeasonImportTool, RefusesADataFolderAnotherCopyHolds)
{
    TestDataFolder folder;
    SingleInstanceLock running(folder.path());
    ASSERT_TRUE(running.tryLock());
    const ToolRun run = runTool(folder.path(), "1985 Season", QString());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("is in use by Tarquel PC Baseball or one of its tools; close it first"))
        << run.err.toStdString();
    EXPECT_EQ(Database::open(folder.commonDbPath())->scalar("SELECT count(*) FROM SeasonsDB").toInt64(), 0);
}

TEST(SeasonImportTool, AFailureIsToldAndLeavesNothing)
{
    TestDataFolder folder;
    QTemporaryDir logs;
    const QString log = logs.filePath("GL.TXT");
    writeFile(log,
        QByteArray("\"19850408\",\"0\",\"Mon\",\"TEX\",\"AL\",1,\"TEX\",\"AL\",1,2,4") + QByteArray(150, ',') + "\n");
    const ToolRun run = runTool(folder.path(), "1985 Season", log);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("Import file has team id TEX as visitor and home team - Line 1"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("nothing was built")) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains("is active"));
    EXPECT_EQ(Database::open(folder.commonDbPath())->scalar("SELECT count(*) FROM SeasonsDB").toInt64(), 0);
}

TEST(SeasonImportTool, NamesTheSeasonAsTypedAndGivesItItsDataSources)
{
    TestDataFolder folder;
    const ToolRun run
        = runTool(folder.path(), "Run %2 %1", QStringLiteral(TARQUEL_TEST_DATA "/retrosheet-1985/GL1985.TXT"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("Season \"Run %2 %1\" is active: 26 teams, 2103 scheduled games."))
        << run.out.toStdString();
    QFile sources(folder.data08() + "/Run %2 %1/Data sources.txt");
    ASSERT_TRUE(sources.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(sources.readAll());
    EXPECT_TRUE(text.startsWith("Data sources of Run %2 %1\n"));
    EXPECT_TRUE(text.contains("Retrosheet at www.retrosheet.org."));
}

} // namespace seasonimporttool
