// Storing the league rules.
#include "settings/rules/LeagueRulesStore.h"

#include "data/DataErrors.h"
#include "data/LeagueRulesLoader.h"
#include "platform/db/Database.h"
#include "program/Program.h"

namespace {

// Checks, writes and reads back the two tables that hold a season's league rules. The writers open
// a transaction, check what they need and edit existing rows in place, so a refusal returns before
// anything is written. SaveLeagueRules relies on the check having found one rules row and five
// rest rows of each type, because it then pairs rest rows and array elements by position alone.
// saveActiveSeasonRules wraps that save, reads the tables back and replaces the rules in memory
// last.
const QString RulesTable = QStringLiteral("LeagueRules");
const QString RestTable = QStringLiteral("PitcherRestSettings");

// One refusal serves both tables, so its text does not tell which check failed.
ActionResult dataError()
{
    return ActionResult::refusal(
        QString::fromLatin1(LeagueRulesDataErrorText), QStringLiteral("League Rules/Settings"));
}

bool oneRulesRow(Database& season)
{
    return season.scalar(QStringLiteral("SELECT COUNT(*) FROM LeagueRules")).toInt64() == 1;
}

// The rest rows in element order: "R" before "S", each by RestID.
Recordset openRestRows(Database& season)
{
    // SaveLeagueRules depends on this sort: it puts elements 0 to 4 on the R rows and 5 to 9 on
    // the S rows, and another order would write relievers' lines into starters' rows.
    return season.openTable(RestTable, {.orderBy = QStringLiteral("pitcherType, RestID")});
}

} // namespace

ActionResult checkLeagueRulesTables(Database& season)
{
    if (!oneRulesRow(season))
        return dataError();
    auto types = season.openRecordset(QStringLiteral("SELECT pitcherType FROM PitcherRestSettings"));
    int relievers = 0;
    int starters = 0;
    for (; !types.eof(); types.moveNext()) {
        // Trimmed so that spaces around a stored type do not spoil the count.
        const QString type = types.field(0).toText().trimmed();
        relievers += type == QLatin1String("R") ? 1 : 0;
        starters += type == QLatin1String("S") ? 1 : 0;
    }
    // The total catches rows of other types: five R, five S and one blank type pass both counts
    // but make eleven rows.
    if (relievers != 5 || starters != 5 || types.recordCount() != MaxPitcherRestRows)
        return dataError();
    return ActionResult::success();
}

ActionResult SaveLeagueRules(Database& season, const LeagueRules& rules)
{
    Transaction transaction(season);
    // Checked inside the transaction, so that the writes below belong to the same unit of work as
    // the check. Returning here leaves it uncommitted.
    if (const ActionResult checked = checkLeagueRulesTables(season); !checked.ok())
        return checked;

    auto row = season.openTable(RulesTable);
    row.edit();
    // Each call changes a field of the row opened by edit, so all calls have to come before
    // update.
    const auto set = [&](const char* name, const Value& value) { row.setField(QString::fromLatin1(name), value); };
    set("LeagueDH", rules.LeagueDH);
    set("HometeamDH", rules.HometeamDH);
    set("UseParkEffects", rules.UseParkEffects);
    set("UseYearEffects", rules.UseYearEffects);
    set("UseYellowXInjuryChart", rules.UseYellowXInjuryChart);
    set("CatcherORating", rules.CatcherORating);
    set("PitcherStamina", rules.PitcherStamina);
    set("RelieverMaxIPOuts", rules.RelieverMaxIPOuts);
    set("OFOutOfPos", rules.OFOutOfPos);
    set("CFOutOfPos", rules.CFOutOfPos);
    set("IFOutOfPos", rules.IFOutOfPos);
    set("FirstBaseOutOfPos", rules.FirstBaseOutOfPos);
    set("COutOfPos", rules.COutOfPos);
    set("BatterBBSORating", rules.BatterBBSORating);
    set("UseErrorRatings", rules.UseErrorRatings);
    set("DoNotCauseErrorsFromOuts", rules.DoNotCauseErrorsFromOuts);
    set("PitcherStaminaSecondary", rules.PitcherStaminaSecondary);
    set("AutoOutsForOF", rules.AutoOutsForOF);
    set("OFOutOfPosErrorRating", rules.OFOutOfPosErrorRating);
    set("CFOutOfPosErrorRating", rules.CFOutOfPosErrorRating);
    set("IFOutOfPosErrorRating", rules.IFOutOfPosErrorRating);
    set("FirstBaseOutOfPosErrorRating", rules.FirstBaseOutOfPosErrorRating);
    set("COutOfPosErrorRating", rules.COutOfPosErrorRating);
    set("FactorActualUsage", rules.FactorActualUsage);
    set("SpecialErrorRule", rules.SpecialErrorRule);
    set("IgnoreSchedLineups", rules.IgnoreSchedLineups);
    set("DefChartEraID", rules.DefChartEraID);
    row.update();

    auto rest = openRestRows(season);
    // The loop needs no end test because the check has counted the rows. The three fields it edits
    // are not part of the sort, so changing them does not alter a row's place in the order.
    for (const PitcherRestRow& element : rules.PitcherRestRows) {
        rest.edit();
        rest.setField(QStringLiteral("IPOutsFrom"), element.IPOutsFrom);
        rest.setField(QStringLiteral("IPOutsTo"), element.IPOutsTo);
        rest.setField(QStringLiteral("RestDays"), element.RestDays);
        rest.update();
        rest.moveNext();
    }
    transaction.commit();
    return ActionResult::success();
}

ActionResult saveDesignatedHitterRules(Database& season, bool leagueDH, bool hometeamDH)
{
    Transaction transaction(season);
    // Only the rules table is checked, since the rest rows play no part here.
    if (!oneRulesRow(season))
        return dataError();
    auto row = season.openTable(RulesTable);
    row.edit();
    row.setField(QStringLiteral("LeagueDH"), leagueDH);
    row.setField(QStringLiteral("HometeamDH"), hometeamDH);
    row.update();
    transaction.commit();
    return ActionResult::success();
}

LeagueRules storedLeagueRules(Database& season)
{
    LeagueRules rules;
    LoadLeagueRules(season, season.fieldCount(RulesTable), rules);
    LoadPitcherRestRows(season, rules);
    return rules;
}

ActionResult saveActiveSeasonRules(Program& program, const LeagueRules& rules)
{
    Database& season = seasonDatabase(program);
    Transaction transaction(season);
    if (const ActionResult saved = SaveLeagueRules(season, rules); !saved.ok())
        return saved;
    // Read back before the commit, so that a failed read leaves this transaction uncommitted and
    // program.rules untouched.
    LeagueRules stored = storedLeagueRules(season);
    transaction.commit();
    // Assigned only after commit has returned, so the rules in memory do not run ahead of the
    // tables.
    program.rules = std::move(stored);
    return ActionResult::success();
}
