// What the league rules window shows of the rules, as plain values: which rule boxes are ticked,
// the out-of-position choices, the reliever maximum and the rest lines; how stored rules are
// shown and how a save turns the window's values back into rules.
#pragma once

#include "settings/rules/PitcherRestRules.h"
#include "state/season/LeagueRules.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

// A rule check box, its label and the rule it stands for. "Use Defensive Eras" stands for
// DefChartEraID (1 ticked, -1 not) and has no flag.
struct RuleBox {
    QString control;
    QString label;
    qint16 LeagueRules::*flag = nullptr;
};
// The sixteen boxes in the window's order, top to bottom.
const std::vector<RuleBox>& ruleBoxes();
inline constexpr char ActualUsageBox[] = "chkFactorActualUsage";
inline constexpr char YearEffectsBox[] = "chkYearEffects";
inline constexpr char DefensiveErasBox[] = "chkDefEra";
inline constexpr char StaminaBox[] = "chkPitcherStamina";
inline constexpr char ModerateStaminaBox[] = "chkPitcherStaminaSecondary";

// A position's pair of out-of-position lists: the defensive rating and the error letter.
struct OutOfPosRule {
    QString ratingList;
    QString ratingLabel;
    qint16 LeagueRules::*rating;
    QString letterList;
    QString letterLabel;
    QString LeagueRules::*letter;
};
// Catcher, first base, infield, outfield, centre field.
inline constexpr int OutOfPosCount = 5;
const std::array<OutOfPosRule, OutOfPosCount>& outOfPosRules();

struct LeagueRulesForm {
    std::map<QString, bool> ticked; // by box name
    bool actualUsageShown = false; // the season holds actual statistics
    int relieverMaxPosition = 0;
    RestLines rest;
    std::array<int, OutOfPosCount> ratingPositions{};
    std::array<int, OutOfPosCount> letterPositions{};
};

struct ShownRules {
    LeagueRulesForm form;
    // The stored rules had year effects and defensive eras both on: only the eras box is ticked,
    // and a save sends every league to choose its era again.
    bool switchedEraKind = false;
};

// The window's values for the stored rules. The actual-usage box is shown (and ticked by its
// rule) only when the season holds actual statistics; the moderate stamina level ticks the
// stamina rule too; defensive eras untick year effects.
ShownRules showLeagueRules(const LeagueRules& rules, bool seasonHasActualStats);

// Whether saving `saved` over `stored` goes from one kind of era to the other (year effects to
// defensive eras or back), however the boxes were clicked on the way: every league's era then
// has to be chosen again, as its stored one is of the other kind.
bool switchesEraKind(const LeagueRules& stored, const LeagueRules& saved);

// The rules with the window's values in place of those it edits; every other field of `stored`
// stays (tournament state, counters, the rules nothing edits, the rest rows' types).
LeagueRules rulesFromForm(const LeagueRulesForm& form, const LeagueRules& stored);
