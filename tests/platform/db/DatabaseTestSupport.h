// A scratch database file for the database layer's tests.
#pragma once

#include "platform/db/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

class ScratchDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.filePath(QStringLiteral("scratch.mdb"));
        db = Database::create(path);
    }

    // A table of the kinds of field the program uses, with two rows.
    void createPlayers()
    {
        db->createTable({"Players",
            {{"PlayerID", FieldType::Counter}, {"playerName", FieldType::Text, 50},
                {"Active", FieldType::Boolean, 0, Value(false)}, {"Age", FieldType::Byte}, {"oppH", FieldType::Integer},
                {"2B", FieldType::Long}, {"AVG", FieldType::Double}, {"Notes", FieldType::Memo}}});
        db->execute("INSERT INTO Players (playerName, Active, Age, oppH, \"2B\", AVG) VALUES (?, ?, ?, ?, ?, ?)",
            {"Ripken", true, 24, 12, 32, 0.282});
        db->execute("INSERT INTO Players (playerName, Active) VALUES (?, ?)", {"Murray", false});
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<Database> db;
};
