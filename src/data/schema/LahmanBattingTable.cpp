// LahmanBatting: real-life batting lines of the season's players, one row per player, year,
// stint and team, with the line split against left- and right-handed pitching and, for a season
// built with a game log, the games he started against left- and right-handed starters, and of
// them those as the designated hitter.
#include "data/schema/SeasonSchema.h"

namespace {

const char* const battingCounts[]
    = {"AB", "R", "H", "2B", "3B", "HR", "RBI", "SB", "CS", "BB", "SO", "IBB", "HBP", "SH", "SF", "GIDP"};
const char* const splitCounts[] = {"AB", "H", "2B", "3B", "HR", "RBI", "BB", "SO", "HBP", "SH", "SF", "GIDP"};

} // namespace

TableSchema lahmanBattingTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("LahmanBatting");
    auto& f = table.def.fields;
    f = {
        textField("playerID", 10, ""), integerField("yearID", 0), textField("lgID", 2, ""), integerField("stint", 1),
        textField("teamID", 3, ""), textField("ZOLTTeamID", 3, ""),
        plainField("G", FieldType::Integer), // an empty G stays empty
    };
    for (const char* count : battingCounts)
        f.push_back(integerField(QString::fromLatin1(count), 0));
    f.push_back(integerField("lgIdx", 0));
    // The number of seasons the line covers; Null for one season.
    f.push_back(plainField("HitRunRating", FieldType::Text, 6));
    for (const char* side : {"vsLeft", "vsRight"})
        for (const char* count : splitCounts)
            f.push_back(integerField(QLatin1String(side) + QLatin1String(count), 0));
    for (const char* starts : {"GSvsL", "GSvsR", "DHvsL", "DHvsR"})
        f.push_back(integerField(QString::fromLatin1(starts), 0));
    return table;
}
