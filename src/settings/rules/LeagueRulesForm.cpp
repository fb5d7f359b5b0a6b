// The league rules window's values and the rules they stand for.
#include "settings/rules/LeagueRulesForm.h"

#include "settings/rules/RuleLists.h"

namespace {

// Turns stored league rules into the window's plain values and back. showLeagueRules fills a form
// and settles combinations that must not be shown together; rulesFromForm lays the edited form
// over the stored rules. Both walk the same tables, ruleBoxes and outOfPosRules, whose member
// pointers tie a control to its rule, so an entry added there is both shown and saved.
// switchesEraKind compares the rules before and after a save.
constexpr qint16 Yes = -1;
constexpr qint16 No = 0;
constexpr qint32 DefensiveErasInUse = 1;
constexpr qint32 DefensiveErasNotInUse = -1;

} // namespace

const std::vector<RuleBox>& ruleBoxes()
{
    using R = LeagueRules;
    // The null flag marks the box whose rule is not a yes/no field; both loops over this table
    // test for it before using the pointer.
    static const std::vector<RuleBox> boxes = {
        {ActualUsageBox, "Computer Mgr Factors Actual Usage", &R::FactorActualUsage},
        {"chkLeagueDH", "DH Rule for Entire League", &R::LeagueDH},
        {"chkDHHomeTeam", "DH Rule by Home Team", &R::HometeamDH},
        {"chkParkEffects", "Use Ballpark Effects", &R::UseParkEffects},
        {YearEffectsBox, "Use Year Effects", &R::UseYearEffects},
        {DefensiveErasBox, "Use Defensive Eras", nullptr},
        {"chkInjuries", "Use YellowX Injuries", &R::UseYellowXInjuryChart},
        {StaminaBox, "Use Pitcher Stamina Rule", &R::PitcherStamina},
        {ModerateStaminaBox, "Use Moderate Stamina Level", &R::PitcherStaminaSecondary},
        {"chkBatterBBSORating", "Use Batter BB/SO Rating", &R::BatterBBSORating},
        {"chkErrorRating", "Use Error Rating", &R::UseErrorRatings},
        {"chkSpecialError", "Use Special Error Results", &R::SpecialErrorRule},
        {"chkDoNotCauseErrorsFromOuts", "Do Not Cause Errors from Outs", &R::DoNotCauseErrorsFromOuts},
        {"chkAutoOutsForOF", "Auto Outs for OF Positions", &R::AutoOutsForOF},
        {"chkCatcherORating", "Use Catcher O-Rating", &R::CatcherORating},
        {"chkIgnoreSchedLineups", "Ignore Scheduled Lineups", &R::IgnoreSchedLineups},
    };
    return boxes;
}

const std::array<OutOfPosRule, OutOfPosCount>& outOfPosRules()
{
    using R = LeagueRules;
    static const std::array<OutOfPosRule, OutOfPosCount> rules = {{
        {"cmbCOutOfPos", "DR: Catcher Out of Pos", &R::COutOfPos, "cmbCOutOfPosER", "ER: Catcher Out of Pos",
            &R::COutOfPosErrorRating},
        {"cmb1BOutOfPos", "DR: 1B Out of Pos", &R::FirstBaseOutOfPos, "cmb1BOutOfPosER", "ER: 1B Out of Pos",
            &R::FirstBaseOutOfPosErrorRating},
        {"cmbIFOutOfPos", "DR: IF Out  of Pos", &R::IFOutOfPos, "cmbIFOutOfPosER", "ER: IF Out  of Pos",
            &R::IFOutOfPosErrorRating},
        {"cmbOFOutOfPos", "DR: OF Out of Pos", &R::OFOutOfPos, "cmbOFOutOfPosER", "ER: OF Out of Pos",
            &R::OFOutOfPosErrorRating},
        {"cmbCFOutOfPos", "DR: CF Out of Pos", &R::CFOutOfPos, "cmbCFOutOfPosER", "ER: CF Out of Pos",
            &R::CFOutOfPosErrorRating},
    }};
    return rules;
}

ShownRules showLeagueRules(const LeagueRules& rules, bool seasonHasActualStats)
{
    ShownRules shown;
    LeagueRulesForm& form = shown.form;
    // Any nonzero flag ticks its box. The loop gives every box an entry, which the steps below
    // then adjust.
    for (const RuleBox& box : ruleBoxes())
        form.ticked[box.control] = box.flag ? rules.*box.flag != 0 : rules.DefChartEraID == DefensiveErasInUse;
    form.actualUsageShown = seasonHasActualStats;
    // With the box unticked, saving this form stores 0 for FactorActualUsage, whatever was stored
    // before.
    if (!seasonHasActualStats)
        form.ticked[ActualUsageBox] = false;
    if (form.ticked[ModerateStaminaBox])
        form.ticked[StaminaBox] = true;
    // A DefChartEraID of 1 with UseYearEffects at -1 has ticked both boxes in the loop above. The
    // eras box wins, and the caller learns of it through switchedEraKind.
    if (form.ticked[DefensiveErasBox] && form.ticked[YearEffectsBox]) {
        form.ticked[YearEffectsBox] = false;
        shown.switchedEraKind = true;
    }
    form.relieverMaxPosition = relieverMaxPosition(rules.RelieverMaxIPOuts);
    form.rest = restLinesOf(rules);
    for (size_t i = 0; i < OutOfPosCount; ++i) {
        const OutOfPosRule& rule = outOfPosRules()[i];
        // A rating outside its list takes the nearest end, while a letter that is not listed gives
        // -1, no selection.
        form.ratingPositions[i] = ratingPosition(rules.*rule.rating);
        form.letterPositions[i] = letterPosition(rules.*rule.letter);
    }
    return shown;
}

namespace {

// None is kept apart because turning an era kind on or off is not a switch between kinds.
enum class EraKind { None, YearEffects, DefensiveEras };

EraKind eraKindOf(const LeagueRules& rules)
{
    // Tested first so that defensive eras win when both are on, as they do in showLeagueRules.
    if (rules.DefChartEraID == DefensiveErasInUse)
        return EraKind::DefensiveEras;
    return rules.UseYearEffects != 0 ? EraKind::YearEffects : EraKind::None;
}

} // namespace

bool switchesEraKind(const LeagueRules& stored, const LeagueRules& saved)
{
    const EraKind before = eraKindOf(stored);
    const EraKind after = eraKindOf(saved);
    // Year effects to defensive eras gives true; none to defensive eras gives false. Stored rules
    // with both on count as defensive eras, so saving them with only the eras box ticked gives
    // false here.
    return before != EraKind::None && after != EraKind::None && before != after;
}

LeagueRules rulesFromForm(const LeagueRulesForm& form, const LeagueRules& stored)
{
    LeagueRules rules = stored;
    const auto ticked = [&](const QString& box) {
        const auto found = form.ticked.find(box);
        // A box missing from the map counts as unticked, so its rule is saved as off.
        return found != form.ticked.end() && found->second;
    };
    for (const RuleBox& box : ruleBoxes()) {
        // Saving also evens out the stored values: a flag of 1 comes back as -1, and a
        // DefChartEraID of 0 comes back as -1, even when nobody touched the boxes.
        if (box.flag)
            rules.*box.flag = ticked(box.control) ? Yes : No;
        else
            rules.DefChartEraID = ticked(box.control) ? DefensiveErasInUse : DefensiveErasNotInUse;
    }
    rules.RelieverMaxIPOuts = relieverMaxOutsOf(form.relieverMaxPosition);
    for (size_t i = 0; i < OutOfPosCount; ++i) {
        const OutOfPosRule& rule = outOfPosRules()[i];
        rules.*rule.rating = ratingOf(form.ratingPositions[i]);
        rules.*rule.letter = letterOf(form.letterPositions[i]);
    }
    storeRestLines(form.rest, rules);
    return rules;
}
