// TourneyPitchers: one row per pitcher of each tournament team, with his pitching and batting
// over the tournament's games, his rest and his injury, apart from his season row in
// ZOLTPitchers. PitcherAutoOuts, the field its upgrade appends, ends it.
#include "data/schema/SeasonSchema.h"

TableSchema tourneyPitchersTable()
{
    using T = FieldType;
    TableSchema table;
    table.def.name = QStringLiteral("TourneyPitchers");
    auto& f = table.def.fields;
    // BS, SvPct, BK and SBPct are kept in the layout, written and read by nothing.
    f = {
        plainField("playerID", T::Long),
        plainField("teamID", T::Text, 3),
        plainField("ActualTeamID", T::Text, 3),
        plainField("playerName", T::Text, 25),
        plainField("lgIdx", T::Byte),
        byteField("W", 0),
        byteField("L", 0),
        doubleField("Pct", 0),
        integerField("Games", 0),
        integerField("GS", 0),
        integerField("CG", 0),
        integerField("SHO", 0),
        integerField("SV", 0),
        plainField("BS", T::Integer),
        plainField("SvPct", T::Double),
        integerField("IPOuts", 0),
        integerField("OppHits", 0),
        integerField("OppHR", 0),
        integerField("ER", 0),
        doubleField("ERA", 0),
        integerField("OppBB", 0),
        integerField("OppSO", 0),
        integerField("OppIBB", 0),
        integerField("WP", 0),
        integerField("OppHBP", 0),
        plainField("BK", T::Integer),
        integerField("BF", 0),
        integerField("OppRuns", 0),
        integerField("OppAB", 0),
        doubleField("WHIP", 0),
    };
    for (const char* count : {"AB", "R", "H", "2B", "3B", "HR", "RBI", "SB", "CS"})
        f.push_back(integerField(count, 0));
    f.push_back(plainField("SBPct", T::Double));
    for (const char* count : {"BB", "SO", "IBB", "HBP", "SH", "SF", "GIDP"})
        f.push_back(integerField(count, 0));
    for (const char* rate : {"Avg", "OBP", "SLG", "OPS", "RC"})
        f.push_back(doubleField(rate, 0));
    f.push_back(yesNoField("NoLongerWithTeam", false));
    f.push_back(byteField("PitcherRestDays", 0));
    f.push_back(integerField("PitchedOnDay", 0));
    f.push_back(byteField("IPOutsToday", 0));
    f.push_back(textField("InjuryDate", 10, " "));
    for (const char* injury : {"InjuryNbrDate", "InjuredDays", "InjuredDaysRemaining"})
        f.push_back(integerField(injury, 0));
    f.push_back(integerField("PitcherAutoOuts", 0));
    return table;
}
