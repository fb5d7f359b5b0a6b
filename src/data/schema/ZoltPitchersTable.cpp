// ZOLTPitchers: one row per pitcher and team: identity, ratings, positions, the pitching and
// batting charts, statistics, rest, injury and picture.
#include "data/schema/SeasonSchema.h"
#include "platform/ui/Palette.h"

namespace {

// Builds the definition of the ZOLTPitchers table, whose rows hold a pitcher both as pitcher and
// as batter. The field list starts with a fixed block and grows in call order: position slots, the
// pitching chart, the batting chart, pitching statistics, batting statistics, then rest and
// injury. The two charts share one helper and differ in prefix and colour, green for "pitch" and
// white for "Bat". A separate function supplies the last three fields, and an index on teamID
// completes the table.
constexpr int GreenCell = Palette::Green;
constexpr int WhiteCell = Palette::White;

} // namespace

std::vector<FieldDef> zoltPitchersAppendedFields()
{
    // Field types differ within this short list: the out count is an integer, the two ratings are
    // bytes.
    return {integerField("PitcherAutoOuts", 0), byteField("PowerRating", 0), byteField("SBRating", 0)};
}

TableSchema zoltPitchersTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("ZOLTPitchers");
    auto& f = table.def.fields;
    // Assigning the braced list discards anything already in the fields, so the loops that append
    // must stay after it.
    f = {
        counterField("playerID"),
        textField("teamID", 3, ""),
        textField("ActualTeamID", 3, ""),
        textField("LahmanPlayerID", 10, ""),
        longField("CombinedPlayerID", 0),
        textField("playerName", 25, ""),
        byteField("lgIdx", 1),
        yesNoField("Inactive", false),
        yesNoField("NoLongerWithTeam", false),
        textField("ImageFile", 255, ""),
        longField("bats", Palette::Green),
        longField("Throws", Palette::Green),
        textField("BuntRating", 1, " "),
        byteField("runRating", 0),
        byteField("BBRating", 0),
        byteField("SORating", 0),
        textField("pitcherType", 1, "S"),
        byteField("tiredRating", 0),
        byteField("secondWindRating", 0),
        yesNoField("PitchLessRest", false),
        yesNoField("PitchLessRest2", false),
        textField("DefText", 100, ""),
    };
    // Four position slots here against eight for batters; code that walks the slots of both tables
    // needs the right limit for each.
    for (int slot = 1; slot <= 4; ++slot)
        f.push_back(textField(QStringLiteral("Pos%1").arg(slot), 2, ""));
    for (int slot = 1; slot <= 4; ++slot)
        f.push_back(integerField(QStringLiteral("Pos%1Rating").arg(slot), 0));
    // No default: a position without a letter reads as "V".
    for (int slot = 1; slot <= 4; ++slot)
        f.push_back(plainField(QStringLiteral("Pos%1ErrorRating").arg(slot), FieldType::Text, 1));
    appendChartCellFields(f, QStringLiteral("pitch"), GreenCell);
    // These names are complete and take no prefix, unlike the batting shares below, where "HR"
    // becomes BatHRChance.
    for (const char* share : {"SOChance", "OutChance", "RunnerAdvanceChance", "BBorHBPChance", "HRReduceChance",
             "HRIncreaseChance", "AllowHitChance", "GreenKChance"})
        f.push_back(doubleField(share, 0));
    appendChartCellFields(f, QStringLiteral("Bat"), WhiteCell);
    for (const char* share : {"Singles", "Doubles", "Triples", "HR", "BBorHBP", "SO"})
        f.push_back(doubleField(QStringLiteral("Bat") + QLatin1String(share) + QStringLiteral("Chance"), 0));
    f.push_back(integerField("W", 0));
    f.push_back(integerField("L", 0));
    f.push_back(doubleField("Pct", 0));
    for (const char* count : {"Games", "GS", "CG", "SHO", "SV", "BS"})
        f.push_back(integerField(count, 0));
    f.push_back(doubleField("SvPct", 0));
    // What opponents did against him carries the prefix "Opp", as in OppHR, because the plain name
    // HR is used further down for his own batting. Dropping the prefix would make two fields
    // collide.
    for (const char* count : {"IPOuts", "OppHits", "OppHR", "ER"})
        f.push_back(integerField(count, 0));
    f.push_back(doubleField("ERA", 0));
    for (const char* count : {"OppBB", "OppSO", "OppIBB", "WP", "OppHBP", "BK", "BF", "OppRuns", "OppAB"})
        f.push_back(integerField(count, 0));
    f.push_back(doubleField("WHIP", 0));
    // Doubles and triples are named "2B" and "3B" here, while the season totals in ZOLTBatters
    // call them Doubles and Triples, so a field name cannot be carried over blindly between the
    // tables.
    for (const char* count : {"AB", "R", "H", "2B", "3B", "HR", "RBI", "SB", "CS"})
        f.push_back(integerField(count, 0));
    f.push_back(doubleField("SBPct", 0));
    for (const char* count : {"BB", "SO", "IBB", "HBP", "SH", "SF", "GIDP"})
        f.push_back(integerField(count, 0));
    for (const char* rate : {"Avg", "OBP", "SLG", "OPS", "RC"})
        f.push_back(doubleField(rate, 0));
    f.push_back(byteField("PitcherRestDays", 0));
    f.push_back(integerField("PitchedOnDay", 0));
    f.push_back(byteField("IPOutsToday", 0));
    f.push_back(textField("InjuryDate", 10, ""));
    f.push_back(integerField("InjuryNbrDate", 0));
    f.push_back(integerField("InjuredDays", 0));
    f.push_back(integerField("InjuredDaysRemaining", 0));
    const auto appended = zoltPitchersAppendedFields();
    f.insert(f.end(), appended.begin(), appended.end());
    // The index covers teamID, the team code, and not ActualTeamID, which is a separate field.
    table.indexes = {{QStringLiteral("ZOLTPitchersTeam"), {QStringLiteral("teamID")}}};
    return table;
}
