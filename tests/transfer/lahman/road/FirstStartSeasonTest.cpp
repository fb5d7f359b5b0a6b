// The first start's season: built from a shipped folder, and taken away whole when a step fails.
#include "transfer/lahman/road/FirstStartSeason.h"

#include "platform/db/Database.h"
#include "program/Program.h"
#include "support/TestDataFolder.h"
#include "transfer/lahman/import/SeasonGenerators.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace firststart {

// A shipped folder of the 1985 Lahman files, a game log and the data sources text.
struct ShippedFolder {
    QTemporaryDir dir;

    explicit ShippedFolder(const QByteArray& gameLog)
    {
        QDir().mkpath(dir.filePath("lahman-1985"));
        QDir().mkpath(dir.filePath("retrosheet-1985"));
        const QDir lahman(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985"));
        for (const QString& name : lahman.entryList({"*.csv"}))
            QFile::copy(lahman.filePath(name), dir.filePath("lahman-1985/" + name));
        QFile log(dir.filePath("retrosheet-1985/GL1985.TXT"));
        EXPECT_TRUE(log.open(QIODevice::WriteOnly));
        log.write(gameLog);
        log.close();
        QFile sources(dir.filePath(DataSourcesFileName));
        EXPECT_TRUE(sources.open(QIODevice::WriteOnly));
        sources.write("Data sources\n");
    }
};

TEST(FirstStartSeasonBuild, AStepThatFailsLeavesNoSeasonBehind)
{
    // The game log names a club the season does not have: the road stops before it builds.
    QByteArray line = "\"19850408\",\"0\",\"Mon\",\"XXX\",\"AL\",1,\"BAL\",\"AL\",1,2,4";
    line += QByteArray(150, ',') + "\n";
    ShippedFolder shipped(line);
    TestDataFolder folder;
    auto program = folder.makeProgram();
    ASSERT_TRUE(listsNoSeason(*program->CommonDb));

    const FirstStartSeasonOutcome outcome
        = buildFirstStartSeason(*program, shipped.dir.path(), *standardSeasonGenerators());

    EXPECT_FALSE(outcome.built);
    EXPECT_TRUE(outcome.error.startsWith(RoadStepCheck)) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.error.contains("XXX")) << outcome.error.toStdString();
    EXPECT_TRUE(listsNoSeason(*program->CommonDb));
    EXPECT_FALSE(program->season.SeasonDb);
    EXPECT_FALSE(QFileInfo::exists(folder.data08() + "/1985 Season"));
    EXPECT_EQ(QDir(folder.data08()).entryList({"~*"}, QDir::Files), QStringList()) << "no build file is left";
}

TEST(FirstStartSeasonBuild, AMissingShippedFolderFailsAtOnce)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    const FirstStartSeasonOutcome outcome
        = buildFirstStartSeason(*program, folder.path() + "/no such folder", *standardSeasonGenerators());
    EXPECT_FALSE(outcome.built);
    EXPECT_TRUE(outcome.error.contains("could not be read")) << outcome.error.toStdString();
    EXPECT_TRUE(listsNoSeason(*program->CommonDb));
}

} // namespace firststart
