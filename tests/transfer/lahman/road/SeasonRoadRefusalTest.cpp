// What the season road refuses before it builds anything: a season name that cannot serve and a
// game log that cannot be the schedule. Nothing is left: no file, no season, no year effect.
#include "transfer/lahman/road/SeasonRoad.h"

#include "../import/ImportFixture.h"
#include "../import/RecordingGenerators.h"

#include "platform/db/Database.h"
#include "program/Program.h"
#include "support/TestDataFolder.h"
#include "support/Unwritable.h"
#include "transfer/lahman/import/SeasonGenerators.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace roadrefusal {

QByteArray gameLogLine(const char* date, const char* visitor, const char* home)
{
    return QByteArray("\"") + date + "\",\"0\",\"Mon\",\"" + visitor + "\",\"AL\",1,\"" + home + "\",\"AL\",1,2,4"
        + QByteArray(150, ',') + "\n";
}

// Latin text as UTF-16 with the low byte first.
QByteArray utf16(const QByteArray& latin)
{
    QByteArray wide;
    for (const char c : latin)
        wide.append(c).append('\0');
    return wide;
}

TEST(SeasonRoadRefusal, ANameOrAGameLogThatCannotServeIsRefusedBeforeAnythingIsBuilt)
{
    QTemporaryDir logs;
    const auto log = [&](const char* name, const QByteArray& content) {
        writeFile(logs.filePath(name), content);
        return logs.filePath(name);
    };
    const QString good = log("good.txt", gameLogLine("19850408", "TEX", "BAL"));
    const struct {
        QString seasonName;
        QString gameLog;
        QString error; // after "Checking the season name and the game log: "
    } cases[] = {
        {"Old Season", good,
            "a season named \"Old Season\" exists already; delete it in the program or choose another name"},
        {"old season", good,
            "a season named \"old season\" exists already; delete it in the program or choose another name"},
        {QString(300, 'x'), good, "A Season Name has at most 20 characters."},
        {"   ", good, "Please specify a Season Name"},
        {"a/b", good,
            "\"a/b\" cannot be a Season Name: the season's folder takes its name, so it cannot hold / or \\ or a "
            "control character, nor be \".\", \"..\" or \"Import\"."},
        {"New", log("self.txt", gameLogLine("19850408", "BAL", "BAL")),
            "Import file has team id BAL as visitor and home team - Line 1 - Import Aborted"},
        {"New", log("year.txt", gameLogLine("19860408", "TEX", "BAL")),
            "Import file date 04/08/1986 is not in 1985, the season's year - Line 1 - Import Aborted"},
        {"New", log("empty.txt", ""), "Import file holds no games - Import Aborted"},
        {"New", logs.filePath("missing.txt"), "Import file could not be read - Import Aborted"},
        {"New", log("ml4.txt", gameLogLine("19850408", "ML4", "BAL")),
            "Import file visitor team id ML4 was not found - Line 1 - Import Aborted"},
        {"New", log("GL1985.TXT", QByteArray("\xFF\xFE") + utf16(gameLogLine("19850408", "TEX", "BAL"))),
            "GL1985.TXT is saved as UTF-16 text. Save it as plain text (ANSI or UTF-8) and import it again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error.toStdString());
        TestDataFolder folder;
        folder.addSeason("Old Season", true);
        auto program = folder.makeProgram();
        const qint64 eras = countRows(*program->CommonDb, "ZOLTYears");
        SeasonRoadRequest request;
        request.lahmanFile = QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv");
        request.year = 1985;
        request.seasonName = c.seasonName;
        request.gameLog = c.gameLog;
        const SeasonRoadOutcome outcome = buildSeasonFromLahman(*program, request, *standardSeasonGenerators());

        EXPECT_FALSE(outcome.built);
        QString expected = c.error;
        if (c.gameLog != good)
            expected = QStringLiteral("the game log %1: %2").arg(QDir::toNativeSeparators(c.gameLog), c.error);
        EXPECT_EQ(outcome.error, QLatin1String(RoadStepCheck) + QStringLiteral(": ") + expected);
        ASSERT_EQ(outcome.steps.size(), 2u) << "nothing ran after the check";
        EXPECT_EQ(countRows(*program->CommonDb, "SeasonsDB"), 1);
        EXPECT_EQ(countRows(*program->CommonDb, "ZOLTYears"), eras);
        EXPECT_EQ(QDir(folder.data08()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Old Season"});
        EXPECT_TRUE(temporaryBuildFiles(folder.data08()).isEmpty());
    }
}

// A season built whole that cannot then be put in its folder (here a folder of its name that takes
// no file) is told as that, not as a failure of the generators that ran; nothing is left of it,
// the year effects its import added included.
TEST(SeasonRoadRefusal, ASeasonThatCannotBePutInItsFolderIsToldSoAndLeavesNothing)
{
    TestDataFolder folder;
    folder.addSeason("Old Season", true);
    auto program = folder.makeProgram();
    program->CommonDb->execute("DELETE FROM ZOLTYears WHERE EraName LIKE '%1985%'");
    const qint64 eras = countRows(*program->CommonDb, "ZOLTYears");
    const QString target = folder.data08() + QStringLiteral("/New");
    ASSERT_TRUE(QDir().mkpath(target));
    SeasonRoadRequest request;
    request.lahmanFile = QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv");
    request.year = 1985;
    request.seasonName = QStringLiteral("New");
    SeasonRoadOutcome outcome;
    {
        const Unwritable takesNoFile(target);
        ASSERT_TRUE(takesNoFile.made());
        outcome = buildSeasonFromLahman(*program, request, *standardSeasonGenerators());
    }
    EXPECT_FALSE(outcome.built);
    ASSERT_FALSE(outcome.steps.empty());
    EXPECT_EQ(outcome.steps.back().caption, QLatin1String(RoadStepFinish)) << "every generator ran";
    EXPECT_TRUE(outcome.error.startsWith(QLatin1String(RoadPlacingSeason) + QStringLiteral(": ")))
        << outcome.error.toStdString();
    // The folder the person named, with the system's reason; not the program's own mark file.
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("The folder %1 cannot be written: ").arg(target)))
        << outcome.error.toStdString();
    EXPECT_FALSE(outcome.error.endsWith(QStringLiteral("cannot be written: "))) << "a reason is given";
    EXPECT_FALSE(outcome.error.contains(QStringLiteral("~import"))) << outcome.error.toStdString();
    EXPECT_EQ(countRows(*program->CommonDb, "SeasonsDB"), 1);
    EXPECT_EQ(countRows(*program->CommonDb, "ZOLTYears"), eras);
    EXPECT_TRUE(QDir(target).isEmpty());
    EXPECT_TRUE(temporaryBuildFiles(folder.data08()).isEmpty());
}

// A build that runs out of memory (a low `ulimit -v`) is told in words, not as "std::bad_alloc",
// and leaves nothing: no season, no file, no year effect.
TEST(SeasonRoadRefusal, ABuildThatRunsOutOfMemoryIsToldSoAndLeavesNothing)
{
    TestDataFolder folder;
    folder.addSeason("Old Season", true);
    auto program = folder.makeProgram();
    program->CommonDb->execute("DELETE FROM ZOLTYears WHERE EraName LIKE '%1985%'");
    const qint64 eras = countRows(*program->CommonDb, "ZOLTYears");
    SeasonRoadRequest request;
    request.lahmanFile = QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv");
    request.year = 1985;
    request.seasonName = QStringLiteral("New");
    RecordingGenerators generators;
    generators.failingStep = QStringLiteral("pitcher cells");
    generators.outOfMemory = true;
    const SeasonRoadOutcome outcome = buildSeasonFromLahman(*program, request, generators);

    EXPECT_FALSE(outcome.built);
    EXPECT_TRUE(outcome.error.startsWith(QLatin1String(RoadStepFinish) + QStringLiteral(": ")))
        << outcome.error.toStdString();
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("the program ran out of memory"))) << outcome.error.toStdString();
    EXPECT_FALSE(outcome.error.contains(QStringLiteral("bad_alloc"))) << outcome.error.toStdString();
    EXPECT_EQ(countRows(*program->CommonDb, "SeasonsDB"), 1);
    EXPECT_EQ(countRows(*program->CommonDb, "ZOLTYears"), eras);
    EXPECT_EQ(QDir(folder.data08()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Old Season"});
    EXPECT_TRUE(temporaryBuildFiles(folder.data08()).isEmpty());
}

} // namespace roadrefusal
