// TourneyBatters: one row per batter of each tournament team, with his statistics over the
// tournament's games and his injury, apart from his season row in ZOLTBatters.
#include "data/schema/SeasonSchema.h"

TableSchema tourneyBattersTable()
{
    using T = FieldType;
    TableSchema table;
    table.def.name = QStringLiteral("TourneyBatters");
    auto& f = table.def.fields;
    f = {
        plainField("playerID", T::Long),
        plainField("teamID", T::Text, 3),
        plainField("ActualTeamID", T::Text, 3),
        plainField("playerName", T::Text, 25),
        plainField("lgIdx", T::Byte),
    };
    for (const char* count : {"G", "AB", "R", "H", "Doubles", "Triples", "HR", "RBI", "SB", "CS"})
        f.push_back(integerField(count, 0));
    f.push_back(plainField("SBPct", T::Double)); // kept in the layout, written and read by nothing
    for (const char* count : {"BB", "SO", "IBB", "HBP", "SH", "SF", "GIDP"})
        f.push_back(integerField(count, 0));
    for (const char* rate : {"Avg", "OBP", "SLG", "OPS", "RC"})
        f.push_back(doubleField(rate, 0));
    for (const char* side : {"vsLeft", "vsRight"}) {
        for (const char* count : {"AB", "H", "2B", "3B", "HR", "RBI", "BB", "SO", "HBP", "SH", "SF", "GIDP"})
            f.push_back(integerField(QLatin1String(side) + QLatin1String(count), 0));
        for (const char* rate : {"Avg", "OBP", "SLG", "OPS", "RC"})
            f.push_back(doubleField(QLatin1String(side) + QLatin1String(rate), 0));
    }
    f.push_back(yesNoField("NoLongerWithTeam", false));
    f.push_back(textField("InjuryDate", 10, " "));
    for (const char* injury : {"InjuryNbrDate", "InjuredDays", "InjuredDaysRemaining"})
        f.push_back(integerField(injury, 0));
    return table;
}
