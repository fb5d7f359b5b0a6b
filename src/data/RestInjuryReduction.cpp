// The daily reduction of rest and injury days.
#include "data/RestInjuryReduction.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/TableDef.h"
#include "platform/ui/MessageBoxes.h"
#include "program/Program.h"
#include "state/roster/BatterPostingFields.h"
#include "state/roster/PitcherPostingFields.h"

namespace {

// Lets one day pass for rest and injuries, either in the season's tables by SQL or on a single row
// held in memory, with the same rule that only values above 0 go down. The table version checks
// for rows before each update and reports its progress through a callback; it opens no transaction
// itself, so its caller decides what a failure undoes. The entry point for the user wraps it in
// one and turns the outcome into a message. An emptiness check selects the constant 1, so a Null
// answer can only mean that there is no row.
bool hasRows(Database& season, const QString& table)
{
    return !season.scalar(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(quoteIdentifier(table))).isNull();
}

// Stops at 0 and leaves negative values alone, matching the conditions in the SQL updates.
template <class Days> void reduceDay(Days& days)
{
    if (days > 0)
        --days;
}

} // namespace

RestReduction reduceRestAndInjuryDays(
    Database& season, bool tourneyMode, const std::function<void(ReducedTable)>& reduced)
{
    const QString batters = tourneyMode ? QStringLiteral("TourneyBatters") : QStringLiteral("ZOLTBatters");
    const QString pitchers = tourneyMode ? QStringLiteral("TourneyPitchers") : QStringLiteral("ZOLTPitchers");
    if (!hasRows(season, batters))
        return RestReduction::NoBatters;
    season.execute(QStringLiteral("UPDATE %1 SET InjuredDaysRemaining = InjuredDaysRemaining - 1 "
                                  "WHERE InjuredDaysRemaining > 0")
                       .arg(quoteIdentifier(batters)));
    // The callback may be empty, and calling an empty std::function would throw.
    if (reduced)
        reduced(ReducedTable::Batters);
    if (!hasRows(season, pitchers))
        return RestReduction::NoPitchers;
    // The WHERE keeps a row when either number is above 0, so each number needs its own CASE: rest
    // 0 with 3 injured days becomes 0 and 2, not -1 and 2.
    season.execute(QStringLiteral(
        "UPDATE %1 SET "
        "PitcherRestDays = CASE WHEN PitcherRestDays > 0 THEN PitcherRestDays - 1 ELSE PitcherRestDays END, "
        "InjuredDaysRemaining = CASE WHEN InjuredDaysRemaining > 0 THEN InjuredDaysRemaining - 1 "
        "ELSE InjuredDaysRemaining END "
        "WHERE PitcherRestDays > 0 OR InjuredDaysRemaining > 0")
                       .arg(quoteIdentifier(pitchers)));
    if (reduced)
        reduced(ReducedTable::Pitchers);
    return RestReduction::Reduced;
}

void reduceRowDays(BatterPostingFields& batter)
{
    reduceDay(batter.InjuredDaysRemaining);
}

void reduceRowDays(PitcherPostingFields& pitcher, bool rest)
{
    if (rest)
        reduceDay(pitcher.PitcherRestDays);
    reduceDay(pitcher.InjuredDaysRemaining);
}

void ReduceRestAndInjuries(Program& program)
{
    MessageBoxes& boxes = program.messages();
    // Set inside the try block and read only after it; the catch block returns, so it always has a
    // value by then.
    RestReduction outcome;
    try {
        // Both tables or neither: a day half let pass would count the batters down twice once
        // the person tries again.
        Database& season = seasonDatabase(program);
        Transaction transaction(season);
        outcome = reduceRestAndInjuryDays(season, program.rules.TourneyMode != 0);
        transaction.commit();
    } catch (const DbError& error) {
        boxes.setDialogColors(DialogScheme::Warning);
        boxes.msgBox(QStringLiteral("Pitcher rest and injury days could not be reduced.\n%1").arg(error.message()),
            MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Reduce Rest and Injuries"));
        return;
    }
    if (outcome != RestReduction::Reduced) {
        boxes.setDialogColors(DialogScheme::Warning);
        boxes.msgBox(outcome == RestReduction::NoBatters ? QStringLiteral("Batter database error - contact Tarquel")
                                                         : QStringLiteral("Pitcher database error - contact Tarquel"),
            MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Reduce Rest and Injuries"));
        return;
    }
    if (program.pregame.PlayToActive)
        return;
    boxes.setDialogColors(DialogScheme::Success);
    boxes.msgBox(QStringLiteral("Pitcher rest and injury days have been reduced by 1 day."), MsgButtons::OKOnly,
        MsgIcon::None, QStringLiteral("Organize Teams and Leagues"));
}
