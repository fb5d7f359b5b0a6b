// A fresh season database with a builder, for the league organiser's tests.
#pragma once

#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class OrganiserFixture : public ::testing::Test {
protected:
    OrganiserFixture()
        : db(Database::open(folder.addSeason(QStringLiteral("Test 1985"), true)))
        , season(*db)
    {
    }

    // The first column of every row of a query, as text.
    QStringList column(const QString& sql, const Params& params = {})
    {
        QStringList values;
        for (auto rs = db->openRecordset(sql, params); !rs.eof(); rs.moveNext())
            values << rs.field(0).toText();
        return values;
    }
    qint64 count(const QString& table, const QString& where = QStringLiteral("1"), const Params& params = {})
    {
        return db->scalar("SELECT COUNT(*) FROM " + table + " WHERE " + where, params).toInt64();
    }
    // Makes every later statement that writes the table fail, as a locked or damaged table would.
    void failWritesTo(const QString& table)
    {
        for (const char* event : {"INSERT", "UPDATE", "DELETE"})
            db->execute(
                QStringLiteral("CREATE TRIGGER fail_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                    .arg(table, QLatin1String(event)));
    }

    TestDataFolder folder;
    std::unique_ptr<Database> db;
    SeasonBuilder season;
};
