// A season and the common database of a test data folder, with helpers that write the real-life
// rows and year effects the ratings and splits runs read.
#pragma once

#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

#include <memory>

class RatingsFixture : public ::testing::Test {
protected:
    RatingsFixture()
        : db(Database::open(folder.addSeason(QStringLiteral("Ratings Test"), false)))
        , common(Database::open(folder.commonDbPath()))
        , season(*db)
    {
    }

    // A year effect with round rates (shortstops: PO 1.6, A 2.8, DP 0.55, E 0.1; bunts 0.0075
    // per plate appearance), some overridden; returns its EraID.
    qint16 addEra(const Fields& overrides = {});
    void insert(Database& target, const QString& table, const Fields& fields);
    void addBattingLine(const QString& lahmanId, const QString& teamId, const Fields& counts);
    void addFieldingLine(const QString& lahmanId, const QString& teamId, const QString& pos, int games, double po = 0,
        double a = 0, double dp = 0, double e = 0);
    Value batter(qint32 playerId, const char* field) { return value("ZOLTBatters", playerId, field); }
    Value pitcher(qint32 playerId, const char* field) { return value("ZOLTPitchers", playerId, field); }
    Value value(const char* table, qint32 playerId, const char* field);

    TestDataFolder folder;
    std::unique_ptr<Database> db;
    std::unique_ptr<Database> common;
    SeasonBuilder season;
};
