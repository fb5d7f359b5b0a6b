// LahmanPitching: real-life pitching lines of the season's pitchers, one row per player, year,
// stint and team. BFP, R and OppAB are Double: the import's estimates (243.8 batters faced) are
// stored as computed.
#include "data/schema/SeasonSchema.h"

TableSchema lahmanPitchingTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("LahmanPitching");
    auto& f = table.def.fields;
    f = {
        textField("playerID", 10, ""),
        integerField("yearID", 0),
        integerField("stint", 1),
        textField("lgID", 2, ""),
        textField("teamID", 3, ""),
        textField("ZOLTTeamID", 3, ""),
    };
    for (const char* count : {"W", "L", "G", "GS", "CG", "SHO", "SV", "IPOuts", "H", "ER", "HR", "BB", "SO"})
        f.push_back(integerField(QString::fromLatin1(count), 0));
    f.push_back(plainField("BFP", FieldType::Double)); // an empty BFP or R stays empty
    f.push_back(plainField("R", FieldType::Double));
    f.push_back(doubleField("ERA", 0));
    for (const char* count : {"IBB", "WP", "HBP", "BK", "GF"})
        f.push_back(integerField(QString::fromLatin1(count), 0));
    f.push_back(doubleField("OppAB", 0));
    // The number of seasons the line covers; Null for one season.
    f.push_back(plainField("EPC", FieldType::Text, 6));
    return table;
}
