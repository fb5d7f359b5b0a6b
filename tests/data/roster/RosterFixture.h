// A fresh season database with a builder, and loader rules over the test's data folder.
#pragma once

#include "data/roster/RosterLoadRules.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

#include <memory>

class RosterFixture : public ::testing::Test {
protected:
    RosterFixture()
        : db(Database::open(folder.addSeason(QStringLiteral("Test 1985"), true)))
        , season(*db)
    {
        rules.DataPath = folder.path();
    }

    TestDataFolder folder;
    std::unique_ptr<Database> db;
    SeasonBuilder season;
    RosterLoadRules rules;
};
