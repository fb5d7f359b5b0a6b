// ZOLTTeams: the season's teams, their league places, display settings, record and totals.
#include "data/schema/SeasonSchema.h"

// Builds the definition of the ZOLTTeams table, with one running list of fields that is filled
// from top to bottom. Identity, colours, settings and the win-loss record come first, followed by
// recent games, batting totals, pitching totals and fielding totals. Names are grouped in loops by
// field type, so moving a name to another loop changes its type as well as its place. The two
// fields supplied by the function below close the list.
std::vector<FieldDef> zoltTeamsAppendedFields()
{
    return {longField("GreatDefensivePlays", 0), longField("PitcherAutoOuts", 0)};
}

TableSchema zoltTeamsTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("ZOLTTeams");
    // A reference to the table's own list, so everything added through f is already in the table
    // that is returned.
    auto& f = table.def.fields;
    f = {
        counterField("TeamIdx"),
        textField("teamID", 3, ""),
        textField("fullName", 50, ""),
        textField("shortName", 20, ""),
        integerField("lgIdx", 1),
        integerField("divIdx", 1),
        textField("lgID", 2, ""),
        textField("divID", 1, ""),
        plainField("yearID", FieldType::Integer), // no year for a team added by hand
        longField("RdBackClr", 0),
        longField("RdForeClr", 0),
        longField("HmBackClr", 0),
        longField("HmForeClr", 0),
        textField("ImageFile", 255, ""),
        textField("AnthemType", 1, ""),
        yesNoField("HomeDH", false),
        integerField("ParkID", 0),
        yesNoField("ComputerManaged", false),
        yesNoField("AlwaysHumanManaged", false),
        integerField("W", 0),
        integerField("L", 0),
        doubleField("Pct", 0),
        integerField("HomeWins", 0),
        integerField("HomeLosses", 0),
        integerField("DivWins", 0),
        integerField("DivLosses", 0),
        integerField("ActualWins", 0),
        integerField("ActualLosses", 0),
    };
    // Makes Game1WL to Game10WL, one character each. The default is a space rather than an empty
    // text, so a test for an unplayed game must look for the space.
    for (int game = 1; game <= 10; ++game)
        f.push_back(textField(QStringLiteral("Game%1WL").arg(game), 1, " "));
    f.push_back(textField("WinLossStreak", 1, " "));
    f.push_back(integerField("StreakNumberGames", 0));
    for (const char* name : {"RF", "RA", "AB", "H", "2B", "3B", "HR", "RBI", "BB", "SO"})
        f.push_back(longField(name, 0));
    for (const char* name : {"SB", "CS", "HBP", "SH", "SF", "GIDP"})
        f.push_back(integerField(name, 0));
    for (const char* name : {"Avg", "OBP", "SLG", "OPS", "RC"})
        f.push_back(doubleField(name, 0));
    for (const char* name : {"Games", "GS", "CG", "SHO", "SV", "IPOuts"})
        f.push_back(integerField(name, 0));
    // The first name begins with a small "o" and the others with a capital; code that compares
    // names by exact case has to follow that.
    for (const char* name : {"oppH", "OppHR", "ER", "OppBB", "OppSO"})
        f.push_back(longField(name, 0));
    f.push_back(integerField("OppHBP", 0));
    f.push_back(doubleField("ERA", 0));
    f.push_back(doubleField("WHIP", 0));
    for (const char* name : {"PutOuts", "Assists", "Errors"})
        f.push_back(longField(name, 0));
    for (const char* name : {"DoublePlays", "PassBalls", "OpponentSB", "OpponentCS"})
        f.push_back(integerField(name, 0));
    f.push_back(doubleField("FieldingPct", 0));
    // Appended last, so these two fields follow FieldingPct.
    const auto appended = zoltTeamsAppendedFields();
    f.insert(f.end(), appended.begin(), appended.end());
    return table;
}
