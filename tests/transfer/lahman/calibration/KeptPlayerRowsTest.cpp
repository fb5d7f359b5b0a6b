// The season's player rows kept before a calibration pass places charts again, and put back league
// by league.
#include "transfer/lahman/calibration/KeptPlayerRows.h"

#include "platform/db/Database.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

TEST(KeptPlayerRows, TheKeptRowsOfALeagueComeBackWholeAndTheOtherLeagueStaysAsItIs)
{
    TestDataFolder folder;
    auto season = Database::open(folder.addSeason(QStringLiteral("1985 Season"), false));
    SeasonBuilder builder(*season);
    // Teams and players both carry lgIdx, the number by which restore() is told which leagues to
    // put back: 1 for Boston and 2 for St. Louis.
    builder.addTeam("BOS", "Boston Red Sox", {{"lgIdx", 1}});
    builder.addTeam("SLN", "St. Louis Cardinals", {{"lgIdx", 2}});
    const qint32 boggs = builder.addBatter("BOS", "Wade Boggs", {{"lgIdx", 1}, {"vsL20", "1B"}});
    const qint32 smith = builder.addBatter("SLN", "Ozzie Smith", {{"lgIdx", 2}, {"vsL20", "1B"}});
    const qint32 clemens = builder.addPitcher("BOS", "Roger Clemens", {{"lgIdx", 1}, {"pitch20", "K"}});
    // Table and field names are put into the SQL text because SQL cannot bind identifiers; only
    // the ID is bound.
    const auto cell = [&](const char* table, const char* field, qint32 id) {
        return season
            ->scalar(
                QStringLiteral("SELECT %1 FROM %2 WHERE playerID = ?").arg(QLatin1String(field), QLatin1String(table)),
                {id})
            .toText();
    };
    const auto rowid = [&](qint32 id) {
        return season->scalar(QStringLiteral("SELECT rowid FROM ZOLTBatters WHERE playerID = ?"), {id}).toInt64();
    };
    // The row number is taken before anything is kept or restored, so the later comparison shows
    // whether the row came back under the same one.
    const qint64 boggsRow = rowid(boggs);

    KeptPlayerRows kept(*season);
    kept.restore({1}); // nothing kept yet: nothing changes
    EXPECT_EQ(cell("ZOLTBatters", "vsL20", boggs), QStringLiteral("1B"));
    kept.keep();
    // Neither update has a WHERE clause, so both leagues change. Only then does restoring league 1
    // show that Boggs returns to 1B while Smith keeps HR.
    season->execute(QStringLiteral("UPDATE ZOLTBatters SET vsL20 = 'HR'"));
    season->execute(QStringLiteral("UPDATE ZOLTPitchers SET pitch20 = ' '"));
    kept.restore({1});
    EXPECT_EQ(cell("ZOLTBatters", "vsL20", boggs), QStringLiteral("1B"));
    EXPECT_EQ(cell("ZOLTPitchers", "pitch20", clemens), QStringLiteral("K"));
    EXPECT_EQ(cell("ZOLTBatters", "vsL20", smith), QStringLiteral("HR")) << "the other league's rows stay";
    EXPECT_EQ(rowid(boggs), boggsRow) << "with its row number";
    // Two batters were added, and Clemens is in the pitchers' table. A restore that inserted the
    // kept row without replacing the changed one would leave three.
    EXPECT_EQ(season->scalar(QStringLiteral("SELECT count(*) FROM ZOLTBatters")).toInt64(), 2);
}
