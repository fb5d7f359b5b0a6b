// A fresh season database with one team, "AAA", and helpers that add its players and real-life
// lines for the computer manager's tests.
#pragma once

#include "charts/manager/ComputerManagerGeneration.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include "data/roster/Lineups.h"
#include "platform/db/TableDef.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class ManagerFixture : public ::testing::Test {
protected:
    // The initializers depend on each other: the folder supplies the path the database is opened
    // from, and the season builder works on that open database. The single ComputerManager row
    // matters because saving fails with none or with two.
    ManagerFixture()
        : db(Database::open(folder.addSeason(QStringLiteral("Managers"), true)))
        , season(*db)
    {
        season.addTeam("AAA", "Test Aces");
        insertRow("ComputerManager", {{"teamID", "AAA"}});
    }

    void insertRow(const QString& table, const Fields& fields)
    {
        QStringList names, marks;
        Params values;
        // Names, marks and values grow together, so the n-th question mark is bound to the n-th
        // column. A field given twice would name its column twice.
        for (const auto& [name, value] : fields) {
            names << quoteIdentifier(name);
            marks << QStringLiteral("?");
            values.push_back(value);
        }
        db->execute(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")), values);
    }

    // A batter with the same chart chances against both hands (hit = singles, on base = hit +
    // walks) at the positions given with their ratings.
    qint32 addBatter(const QString& name, double hit, double homeRuns, int run,
        const std::vector<std::pair<QString, int>>& positions, const Fields& more = {})
    {
        // The lower-case name links a chart to its real-life lines: a batter added as "Regular"
        // belongs to the lines added for "regular".
        Fields row{{"LahmanPlayerID", name.toLower()}, {"runRating", run}};
        for (const char* hand : {"vsL", "vsR"}) {
            // hit includes the home runs, so they are taken out of the singles: .25 with .02 home
            // runs leaves .23.
            row.emplace_back(QLatin1String(hand) + QStringLiteral("SinglesChance"), hit - homeRuns);
            row.emplace_back(QLatin1String(hand) + QStringLiteral("HRChance"), homeRuns);
        }
        for (size_t k = 0; k < positions.size(); ++k) {
            // Position columns count from 1, so the first pair given goes to Pos1 and Pos1Rating.
            row.emplace_back(QStringLiteral("Pos%1").arg(k + 1), positions[k].first);
            row.emplace_back(QStringLiteral("Pos%1Rating").arg(k + 1), positions[k].second);
        }
        row.insert(row.end(), more.begin(), more.end());
        return season.addBatter("AAA", name, row);
    }

    qint32 addPitcher(const QString& name, const QString& type, const Fields& more = {})
    {
        Fields row{{"LahmanPlayerID", name.toLower()}, {"pitcherType", type}};
        row.insert(row.end(), more.begin(), more.end());
        return season.addPitcher("AAA", name, row);
    }

    void addPitchingLine(const QString& lahmanId, const Fields& more, const QString& teamId = "AAA")
    {
        Fields row{{"playerID", lahmanId}, {"yearID", 1985}, {"teamID", teamId}, {"ZOLTTeamID", teamId}};
        // Extra fields are appended and do not replace the ones above, so they should name other
        // columns than the four already set.
        row.insert(row.end(), more.begin(), more.end());
        insertRow("LahmanPitching", row);
    }

    void addBattingLine(const QString& lahmanId, const Fields& more, const QString& teamId = "AAA")
    {
        Fields row{{"playerID", lahmanId}, {"yearID", 1985}, {"teamID", teamId}, {"ZOLTTeamID", teamId}};
        row.insert(row.end(), more.begin(), more.end());
        insertRow("LahmanBatting", row);
    }

    ComputerManagerTeam team() { return loadComputerManagerTeam(*db, "AAA"); }

    // One pass with the options given and the lineup kind chosen.
    ManagerReport generate(ManagerOptions options, DHLineupChoice choice = DHLineupChoice::DHLineups)
    {
        // The team is loaded anew on each call, so a run sees what the database holds now and not
        // what an earlier run left in memory.
        auto roster = team();
        return generateComputerManagerPasses(*db, roster, choice, options);
    }

    std::vector<LineupRecord> savedLineups() { return readTeamLineups(*db, "AAA"); }

    // These three must stay in this order: members are built from top to bottom and destroyed in
    // reverse, so the database closes before its folder goes.
    TestDataFolder folder;
    std::unique_ptr<Database> db;
    SeasonBuilder season;
};

// Every list and lineup asked for.
inline ManagerOptions everything(bool usage = false)
{
    // Options not named here, such as MakeFreeAgents and GenIgnoreInactive, keep their defaults.
    ManagerOptions options;
    options.GenLineups = options.GenDepthCharts = options.GenStarters = options.GenClosers = options.GenRelievers
        = true;
    options.GenBasedOnUsage = usage;
    return options;
}
