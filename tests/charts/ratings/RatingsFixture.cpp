// A season and the common database of a test data folder, with real-life rows and year effects.
#include "RatingsFixture.h"

#include "platform/db/TableDef.h"

#include <QStringList>

// Writes every row this fixture puts in a database: the era, batting and fielding helpers hand
// their name and value pairs to this one INSERT builder. Names are quoted, because columns such as
// 1BPORate begin with a digit, while values are bound to question marks in the same order. Era
// rows go to the common database and batting and fielding lines to the season's.
void RatingsFixture::insert(Database& target, const QString& table, const Fields& fields)
{
    QStringList names;
    QStringList marks;
    Params values;
    for (const auto& [name, value] : fields) {
        names << quoteIdentifier(name);
        marks << QStringLiteral("?");
        values.push_back(value);
    }
    target.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(quoteIdentifier(table), names.join(QLatin1String(", ")), marks.join(QLatin1String(", "))),
        values);
}

qint16 RatingsFixture::addEra(const Fields& overrides)
{
    Fields rates{{"EraName", "Test Era"}, {"PAFactor", 0.9}, {"SHRate", 0.0075}, {"PErrorsRate", 0.03},
        {"PPORate", 0.2}, {"PARate", 0.5}, {"PDPRate", 0.03}, {"CErrorsRate", 0.07}, {"CPORate", 5.0},
        {"CPctPOSO", 0.9}, {"CARate", 0.4}, {"CDPRate", 0.06}, {"1BErrorsRate", 0.07}, {"1BPORate", 8.0},
        {"1BARate", 0.6}, {"1BDPRate", 0.75}, {"2BErrorsRate", 0.08}, {"2BPORate", 2.0}, {"2BARate", 2.7},
        {"2BDPRate", 0.6}, {"3BErrorsRate", 0.12}, {"3BPORate", 0.7}, {"3BARate", 1.75}, {"3BDPRate", 0.16},
        {"SSErrorsRate", 0.1}, {"SSPORate", 1.6}, {"SSARate", 2.8}, {"SSDPRate", 0.55}, {"OFErrorsRate", 0.04},
        {"OFPORate", 2.0}, {"OFARate", 0.06}, {"OFDPRate", 0.01}};
    // An override replaces the default in place, so its column is named once in the INSERT.
    // {"SHRate", 0.01} changes 0.0075 to 0.01, while a name without a default is added at the end.
    for (const auto& field : overrides) {
        auto same
            = std::find_if(rates.begin(), rates.end(), [&](const auto& rate) { return rate.first == field.first; });
        if (same != rates.end())
            same->second = field.second;
        else
            rates.push_back(field);
    }
    insert(*common, QStringLiteral("ZOLTYears"), rates);
    // Read right after the insert on the same connection, since another insert on common would
    // change it.
    return qint16(common->lastInsertRowId());
}

void RatingsFixture::addBattingLine(const QString& lahmanId, const QString& teamId, const Fields& counts)
{
    // These four columns are already set, so counts should hold other columns only.
    Fields row{{"playerID", lahmanId}, {"yearID", 1985}, {"teamID", teamId}, {"ZOLTTeamID", teamId}};
    row.insert(row.end(), counts.begin(), counts.end());
    insert(*db, QStringLiteral("LahmanBatting"), row);
}

void RatingsFixture::addFieldingLine(const QString& lahmanId, const QString& teamId, const QString& pos, int games,
    double po, double a, double dp, double e)
{
    insert(*db, QStringLiteral("LahmanFielding"),
        {{"playerID", lahmanId}, {"yearID", 1985}, {"teamID", teamId}, {"ZOLTTeamID", teamId}, {"POS", pos},
            {"G", games}, {"PO", po}, {"A", a}, {"DP", dp}, {"E", e}});
}

Value RatingsFixture::value(const char* table, qint32 playerId, const char* field)
{
    // Table and column names cannot be bound, so they go into the text. The playerID matched here
    // is a number, unlike the text id the Lahman rows hold under that name.
    return db->scalar(QStringLiteral("SELECT %1 FROM %2 WHERE playerID = ?")
                          .arg(quoteIdentifier(QLatin1String(field)), QLatin1String(table)),
        {playerId});
}
