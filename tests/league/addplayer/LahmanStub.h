// A small Lahman staging database written row by row, for the seasons grid's cases.
#pragma once

#include "platform/db/Database.h"
#include "transfer/lahman/StagingTables.h"

#include <QTemporaryDir>

#include <memory>

// Creates a staging database in a temporary folder and lets a test fill it one row at a time. The
// batting, pitching and fielding helpers supply the key columns and pass everything through add,
// which builds the INSERT; db() then hands the filled database to the code under test.
class LahmanStub {
public:
    // Works only because dir_ is declared before db_: members are built in that order, and the
    // path needs the folder.
    LahmanStub()
        : db_(Database::create(dir_.filePath(QStringLiteral("staging.db"))))
    {
        createStagingTables(*db_);
    }

    Database& db() { return *db_; }

    // Inserts a row of the named columns; a Null value leaves the column empty.
    void add(const QString& table, const QStringList& columns, const Params& values)
    {
        QStringList quoted;
        QStringList marks;
        for (const QString& column : columns) {
            quoted << QLatin1Char('"') + column + QLatin1Char('"');
            marks << QStringLiteral("?");
        }
        // Only names go into the SQL text. Values are bound to the marks, so there must be one for
        // each column, in the same order.
        db_->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(table, quoted.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
            values);
    }

    void batting(const QString& id, int year, int stint, const QString& team, const QStringList& columns = {},
        const Params& values = {})
    {
        // The extra columns follow the fixed ones, so a caller must not name G or another fixed
        // column again.
        add(QStringLiteral("Batting"), QStringList{"playerID", "yearID", "stint", "teamID", "lgID", "G"} + columns,
            joined({id, year, stint, team, QStringLiteral("AL"), 100}, values));
    }

    void pitching(const QString& id, int year, int stint, const QStringList& columns = {}, const Params& values = {})
    {
        // G is not among the fixed columns here; a test that needs games passes it.
        add(QStringLiteral("Pitching"), QStringList{"playerID", "yearID", "stint", "teamID", "lgID"} + columns,
            joined({id, year, stint, QStringLiteral("NYA"), QStringLiteral("AL")}, values));
    }

    void fielding(const QString& id, int year, int stint, const QString& pos, int games, int putouts = 0,
        int assists = 0, int errors = 0, int doublePlays = 0)
    {
        add(QStringLiteral("Fielding"), {"playerID", "yearID", "stint", "Pos", "G", "PO", "A", "E", "DP"},
            {id, year, stint, pos, games, putouts, assists, errors, doublePlays});
    }

private:
    static Params joined(Params first, const Params& second)
    {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }

    // Destroyed after db_, so the database is closed before its folder is removed.
    QTemporaryDir dir_;
    std::unique_ptr<Database> db_;
};
