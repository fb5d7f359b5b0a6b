// An active season with two teams and a few players, a Program over it with recording message
// boxes, for the season statistics maintenance.
#pragma once

#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include "program/Program.h"

#include <gtest/gtest.h>

namespace maintenance_tests {

class MaintenanceFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = folder.makeProgram();
        program->season.ActiveSeasonName = "Replay";
        program->season.SeasonDb = Database::open(folder.addSeason("Replay", true));
        SeasonBuilder builder(db());
        first = builder.addTeam("AAA", "First Club");
        second = builder.addTeam("BBB", "Second Club");
        batter = builder.addBatter("AAA", "A Batter");
        pitcher = builder.addPitcher("AAA", "A Pitcher");
    }

    Database& db() { return *program->season.SeasonDb; }
    qint64 number(const QString& sql, const Params& params = {})
    {
        return db().scalar(sql, params).orIfNull(0).toInt64();
    }
    QString text(const QString& sql, const Params& params = {}) { return db().scalar(sql, params).toText(); }
    const std::vector<MessageBoxRequest>& shown() { return folder.fakes.messages->shown; }

    TestDataFolder folder;
    std::unique_ptr<Program> program;
    qint32 first = 0, second = 0, batter = 0, pitcher = 0;
};

} // namespace maintenance_tests
