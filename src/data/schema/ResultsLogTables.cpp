// ZOLTBatterResultsLog and ZOLTPitcherResultsLog: one row per player line of every posted game,
// tournament games marked by TourneyGame. Each layout ends with the fields its upgrade appends.
#include "data/schema/SeasonSchema.h"

namespace {

const char* const FieldingCounters[]
    = {"PutOuts", "Assists", "Errors", "DoublePlays", "PassBalls", "OpponentSB", "OpponentCS"};

void addGameKeys(std::vector<FieldDef>& f)
{
    // The template's layout holds three fields the program never names: a key and two spares.
    // They count: readers tell the current layout by its number of fields.
    f.push_back(counterField("LogID"));
    f.push_back(longField("GameID", 0));
    f.push_back(textField("GameDate", 10, "")); // "mm/dd/yyyy"
    f.push_back(longField("PlayerID", 0));
    f.push_back(textField("TeamID", 3, ""));
}

void addInjuryAndSpares(std::vector<FieldDef>& f)
{
    f.push_back(textField("InjuryDate", 10, ""));
    for (const char* name : {"InjuryNbrDate", "InjuredDays", "InjuredDaysRemaining", "Spare1", "Spare2"})
        f.push_back(integerField(name, 0));
}

} // namespace

TableSchema batterResultsLogTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("ZOLTBatterResultsLog");
    auto& f = table.def.fields;
    addGameKeys(f);
    for (const char* name :
        {"R", "SB", "CS", "AB", "BB", "H", "2B", "3B", "HR", "RBI", "SO", "HBP", "SH", "SF", "GIDP"})
        f.push_back(integerField(name, 0));
    for (const char* split : {"vsLeft", "vsRight"})
        for (const char* name : {"AB", "BB", "H", "2B", "3B", "HR", "RBI", "SO", "HBP", "SH", "SF", "GIDP"})
            f.push_back(integerField(QLatin1String(split) + QLatin1String(name), 0));
    f.push_back(textField("Position", 2, ""));
    for (const char* name : FieldingCounters)
        f.push_back(integerField(name, 0));
    addInjuryAndSpares(f);
    f.push_back(integerField("GreatDefensivePlays", 0));
    f.push_back(yesNoField("TourneyGame", false));
    return table;
}

TableSchema pitcherResultsLogTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("ZOLTPitcherResultsLog");
    auto& f = table.def.fields;
    addGameKeys(f);
    for (const char* name : {"Games", "GS", "CG", "SHO", "SV", "IPOuts", "OppHits", "OppHR", "ER", "OppBB", "OppSO",
             "OppIBB", "OppHBP", "WP", "OppRuns", "OppAB", "BF", "W", "L"})
        f.push_back(integerField(name, 0));
    f.push_back(byteField("PitcherRestDays", 0));
    f.push_back(integerField("PitchedOnDay", 0));
    f.push_back(textField("Position", 2, ""));
    for (const char* name : FieldingCounters)
        f.push_back(integerField(name, 0));
    for (const char* name :
        {"AB", "BB", "R", "H", "2B", "3B", "HR", "RBI", "SB", "CS", "SO", "HBP", "SH", "SF", "GIDP", "IBB"})
        f.push_back(integerField(name, 0));
    addInjuryAndSpares(f);
    f.push_back(integerField("GreatDefensivePlays", 0));
    f.push_back(integerField("PitcherAutoOuts", 0));
    f.push_back(yesNoField("TourneyGame", false));
    return table;
}
