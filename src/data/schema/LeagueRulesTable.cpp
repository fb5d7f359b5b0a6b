// LeagueRules: the one row of the season's rules, in the season database.
#include "data/schema/SeasonSchema.h"

// Builds the definition of the LeagueRules table from two lists of fields. leagueRulesTable()
// holds the base list and puts the result of leagueRulesAppendedFields() behind it, so the nine
// fields here come last in the full layout and keep the order given here. Because the full layout
// takes them from this function, a field added, moved or given another default here changes both
// results at once.
std::vector<FieldDef> leagueRulesAppendedFields()
{
    return {
        yesNoField("TourneyMode", false),
        textField("TourneyType", 1, " "),
        yesNoField("FactorActualUsage", true),
        yesNoField("SpecialErrorRule", false),
        yesNoField("IgnoreSchedLineups", false),
        yesNoField("UseSBRatings", false),
        yesNoField("UsePowerRatings", false),
        longField("PowerRatingEraID", 0),
        longField("DefChartEraID", -1),
    };
}

TableSchema leagueRulesTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("LeagueRules");
    table.def.fields = {
        counterField("RulesID"),
        yesNoField("LeagueDH", false),
        yesNoField("HometeamDH", true),
        yesNoField("UseParkEffects", true),
        yesNoField("UseYearEffects", false),
        yesNoField("UseYellowXInjuryChart", true),
        yesNoField("EnhancedInjury", false),
        yesNoField("HitAndRun", false),
        yesNoField("CatcherORating", true),
        yesNoField("PitcherStamina", true),
        integerField("RelieverMaxIPOuts", 15),
        integerField("OFOutOfPos", -3),
        integerField("CFOutOfPos", -5),
        integerField("IFOutOfPos", -5),
        integerField("FirstBaseOutOfPos", -2),
        integerField("COutOfPos", -10),
        yesNoField("BatterBBSORating", true),
        yesNoField("EnhancedPitcherRestRule", false),
        longField("NextResultsFile", 1),
        yesNoField("UseErrorRatings", true),
        yesNoField("DoNotCauseErrorsFromOuts", false),
        yesNoField("PitcherStaminaSecondary", false),
        yesNoField("AutoOutsForOF", false),
        textField("OFOutOfPosErrorRating", 1, "P"),
        textField("CFOutOfPosErrorRating", 1, "P"),
        textField("IFOutOfPosErrorRating", 1, "R"),
        textField("FirstBaseOutOfPosErrorRating", 1, "M"),
        textField("COutOfPosErrorRating", 1, "R"),
    };
    // Kept in a local because begin() and end() must come from the same vector; two calls in the
    // insert would give iterators into two different ones.
    const auto appended = leagueRulesAppendedFields();
    table.def.fields.insert(table.def.fields.end(), appended.begin(), appended.end());
    // The seed row names no field, so this function gives no starting value apart from the
    // defaults in the lists.
    table.rows = {SeedRow{}};
    return table;
}
