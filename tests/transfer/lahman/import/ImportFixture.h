// Helpers of the Lahman import's tests: a staging database filled row by row, the 1985 files,
// and reading what an import wrote.
#pragma once

#include "../LahmanTestSupport.h"

#include "platform/db/Database.h"
#include "transfer/lahman/StagingTables.h"
#include "transfer/lahman/import/ImportOptions.h"
#include "transfer/lahman/import/LahmanImport.h"
#include "transfer/lahman/import/LahmanTeamList.h"

#include <QStringList>

#include <initializer_list>
#include <utility>

using Columns = std::initializer_list<std::pair<const char*, Value>>;

// A staging database as the readers leave it, filled by the test.
class StagingFixture {
public:
    StagingFixture()
        : db_(Database::create(QStringLiteral(":memory:")))
    {
        createStagingTables(*db_);
    }

    Database& db() { return *db_; }

    // Adds a row in source order; columns left out are Null.
    void add(const QString& table, Columns columns)
    {
        QStringList names{QStringLiteral("ord")}, marks{QStringLiteral("?")};
        Params values{db_->scalar(QStringLiteral("SELECT count(*) + 1 FROM %1").arg(table))};
        for (const auto& [name, value] : columns) {
            names << quoteIdentifier(QString::fromLatin1(name));
            marks << QStringLiteral("?");
            values.push_back(value);
        }
        db_->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(table, names.join(QLatin1String(", ")), marks.join(QLatin1String(", "))),
            values);
    }

    void addTeam(int year, const char* lg, const char* teamId, const char* div = "E", const char* name = nullptr)
    {
        add("Teams",
            {{"yearID", year}, {"lgID", lg}, {"teamID", teamId}, {"franchID", teamId}, {"divID", div},
                {"name", name ? QString::fromLatin1(name) : QStringLiteral("Club %1").arg(teamId)}, {"W", 81},
                {"L", 81}});
    }

    void addPlayer(const char* playerId, const char* first = "First", const char* last = nullptr,
        const char* bats = "R", const char* throws = "R")
    {
        add("Master",
            {{"playerID", playerId}, {"nameFirst", first}, {"nameLast", last ? last : playerId}, {"bats", bats},
                {"throws", throws}});
    }

    // Nine batters and a pitcher of the club, as many as a game needs, each with a Master row
    // and a playerID that begins with "fill".
    void addPlayableRoster(int year, const QString& teamId)
    {
        for (int n = 1; n <= 9; ++n) {
            const QString player = QStringLiteral("fill%1b%2").arg(teamId).arg(n);
            addPlayer(player.toLatin1().constData());
            add("Batting", {{"playerID", player}, {"yearID", year}, {"stint", 1}, {"teamID", teamId}, {"AB", 400}});
        }
        const QString pitcher = QStringLiteral("fill%1p").arg(teamId);
        addPlayer(pitcher.toLatin1().constData());
        add("Pitching",
            {{"playerID", pitcher}, {"yearID", year}, {"stint", 1}, {"teamID", teamId}, {"G", 30}, {"GS", 30},
                {"IPouts", 600}, {"H", 180}, {"BB", 60}, {"ER", 80}});
    }

private:
    std::unique_ptr<Database> db_;
};

// Every listed club selected, in list order.
inline void selectAll(LahmanTeamList& list)
{
    std::vector<int> all;
    for (int n = 1; n <= int(list.size()); ++n)
        all.push_back(n);
    MarkSelectedTeams(list, all);
}

inline LahmanImportOptions importOptions(
    const QString& name = QStringLiteral("1985 Season"), int minIPOuts = 90, int minAB = 50)
{
    LahmanImportOptions options;
    options.SeasonNameTemp = name;
    options.ImportMinIPOuts = minIPOuts;
    options.ImportMinAB = minAB;
    return options;
}

inline qint64 countRows(Database& db, const QString& table, const QString& where = {}, const Params& params = {})
{
    const QString sql = QStringLiteral("SELECT count(*) FROM %1").arg(table)
        + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    return db.scalar(sql, params).toInt64();
}

// Files of DATA08 whose name begins like a season build's temporary file.
inline QStringList temporaryBuildFiles(const QString& data08)
{
    return QDir(data08).entryList({QStringLiteral("~*")}, QDir::Files);
}
