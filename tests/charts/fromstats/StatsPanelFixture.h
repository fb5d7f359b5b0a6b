// A season with a team, a batter and a pitcher for the statistics panel's tests, and rows of the
// Lahman tables written as the import writes them.
#pragma once

#include "charts/fromstats/StatsStores.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

class StatsPanelFixture : public ::testing::Test {
protected:
    StatsPanelFixture();

    // A row of the table with the fields named.
    void addRow(const QString& table, const Fields& fields);
    // The first row of the table whose playerID is lahmanID.
    Recordset lahmanRow(const char* table, const QString& lahmanID);
    int rowCount(const char* table, const QString& lahmanID);
    // The store's request for the batter or pitcher, with boxes as the panel shows them.
    StatsStoreRequest request(PlayerKind kind, const QString& lahmanID);

    TestDataFolder folder;
    std::unique_ptr<Database> db;
    SeasonBuilder season;
    qint32 batter = 0;
    qint32 pitcher = 0;
};
