// TourneyTeams: one row per team of the tournament or post season: its identity from ZOLTTeams,
// its record overall, at home and by round, and its totals over the tournament's games. The
// fields of the first layout (71) come first, then those the two widenings appended.
#include "data/schema/SeasonSchema.h"

namespace {

// Kept in the layout, written and read by nothing: new rows hold no value in them.
FieldDef unused(const char* name, FieldType type)
{
    return plainField(QLatin1String(name), type);
}

} // namespace

std::vector<FieldDef> tourneyTeamsAppendedFields()
{
    std::vector<FieldDef> fields = {longField("GreatDefensivePlays", 0), longField("PitcherAutoOuts", 0)};
    for (int round = 1; round <= 4; ++round)
        for (const char* result : {"W", "L"})
            fields.push_back(byteField(QStringLiteral("LRound%1%2").arg(round).arg(QLatin1String(result)), 0));
    return fields;
}

TableSchema tourneyTeamsTable()
{
    using T = FieldType;
    TableSchema table;
    table.def.name = QStringLiteral("TourneyTeams");
    auto& f = table.def.fields;
    f = {
        plainField("teamID", T::Text, 3),
        plainField("TeamIdx", T::Long),
        plainField("lgIdx", T::Byte),
        // As wide as ZOLTTeams.fullName, which it is copied from.
        plainField("fullName", T::Text, 50),
        plainField("shortName", T::Text, 20),
        byteField("W", 0),
        byteField("L", 0),
        doubleField("Pct", 0),
        byteField("HomeWins", 0),
        byteField("HomeLosses", 0),
    };
    for (int round = 1; round <= 4; ++round)
        for (const char* result : {"W", "L"})
            f.push_back(byteField(QStringLiteral("Round%1%2").arg(round).arg(QLatin1String(result)), 0));
    for (const char* count : {"RF", "RA", "AB", "H", "2B", "3B", "HR", "RBI", "SB", "CS"})
        f.push_back(integerField(count, 0));
    f.push_back(unused("SBPct", T::Double));
    f.push_back(integerField("BB", 0));
    f.push_back(integerField("SO", 0));
    f.push_back(unused("IBB", T::Integer));
    for (const char* count : {"HBP", "SH", "SF", "GIDP"})
        f.push_back(integerField(count, 0));
    for (const char* rate : {"Avg", "OBP", "SLG", "OPS", "RC"})
        f.push_back(doubleField(rate, 0));
    for (const char* count : {"Games", "GS", "CG", "SHO", "SV"})
        f.push_back(integerField(count, 0));
    f.push_back(unused("BS", T::Integer));
    f.push_back(unused("SvPct", T::Double));
    for (const char* count : {"IPOuts", "OppH", "OppHR", "ER", "OppBB", "OppSO"})
        f.push_back(integerField(count, 0));
    f.push_back(unused("BAOpp", T::Double));
    f.push_back(doubleField("ERA", 0));
    f.push_back(unused("OppIBB", T::Integer));
    f.push_back(unused("WP", T::Integer));
    f.push_back(integerField("OppHBP", 0));
    for (const char* name : {"BK", "GF", "OppAB"})
        f.push_back(unused(name, T::Integer));
    f.push_back(doubleField("WHIP", 0));
    for (const char* count : {"PutOuts", "Assists", "Errors", "DoublePlays", "PassBalls", "OpponentSB", "OpponentCS"})
        f.push_back(integerField(count, 0));
    f.push_back(doubleField("FieldingPct", 0));
    for (auto& field : tourneyTeamsAppendedFields())
        f.push_back(field);
    return table;
}
