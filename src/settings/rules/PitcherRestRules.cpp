// The pitcher rest block's state and checks.
#include "settings/rules/PitcherRestRules.h"

#include "settings/rules/RuleLists.h"

#include <algorithm>

namespace {

// Keeps the pitcher rest lines as list positions between the stored rules and the window.
// restLinesOf turns stored outs and days into positions and cuts the relievers' innings to their
// maximum; storeRestLines converts them back without checking the ranges, so ValidatePitcherRest
// has to run before a save. The reliever maximum has its own list, which starts at 3 outs, so its
// positions lie 3 below those of the innings lists.
constexpr int RelieverMaxLowest = 3;
constexpr int RelieverMinimumItems = 4; // "0", "0.1", "0.2" and "1.0" whatever the maximum

const QString RulesTitle = QStringLiteral("League Rules/Settings");

constexpr RestGroup BothGroups[] = {RestGroup::Relievers, RestGroup::Starters};

size_t elementOf(RestGroup group, int line)
{
    return size_t(group == RestGroup::Relievers ? line : RestLinesPerGroup + line);
}

ActionResult refusal(const char* message, RestList list, RestGroup group, int line)
{
    // Lines count from 0 in this code but from 1 in the list names, hence the added 1.
    return ActionResult::refusal(QString::fromLatin1(message), RulesTitle, restListName(list, group, line + 1));
}

} // namespace

QString restListName(RestList list, RestGroup group, int line)
{
    const char* kind = list == RestList::IPFrom ? "IPFrom" : list == RestList::IPTo ? "IPTo" : "Days";
    return QStringLiteral("cmb%1%2%3")
        .arg(QLatin1String(kind), group == RestGroup::Relievers ? QStringLiteral("R") : QStringLiteral("S"))
        .arg(line);
}

const QStringList& relieverMaxItems()
{
    static const QStringList items = [] {
        QStringList list;
        for (int outs = RelieverMaxLowest; outs <= OpenEndedPosition; ++outs)
            list << restListInnings(outs);
        return list;
    }();
    return items;
}

int relieverMaxPosition(qint16 maxOuts)
{
    // A maximum of 15 outs gives position 12; a stored 0 is first raised to 3 and gives position
    // 0.
    return std::clamp(int(maxOuts), RelieverMaxLowest, OpenEndedPosition) - RelieverMaxLowest;
}

qint16 relieverMaxOutsOf(int position)
{
    // Position -1, nothing selected, comes to 2 outs, which the clamp raises to 3.
    return qint16(std::clamp(position + RelieverMaxLowest, RelieverMaxLowest, OpenEndedPosition));
}

int relieverInningsItemCount(int maxOuts)
{
    // The added 1 is for position 0: 15 outs need 16 items, positions 0 to 15. A maximum of 2
    // would give 3 items and is raised to 4.
    return std::clamp(maxOuts + 1, RelieverMinimumItems, InningsItemCount);
}

int keptPosition(int position, int itemCount)
{
    if (position < 0)
        return -1;
    // With 16 items, position 20 falls back to 15 and position 9 stays.
    return std::min(position, itemCount - 1);
}

void fitRelieversToMaximum(RestLines& lines, int maxOuts)
{
    const int count = relieverInningsItemCount(maxOuts);
    for (RestLine& line : lines.relievers) {
        // From and To are cut separately, so a line from 18 to 24 under a maximum of 15 outs
        // becomes 15 to 15. Its days stay.
        line.from = keptPosition(line.from, count);
        line.to = keptPosition(line.to, count);
    }
}

RestLines restLinesOf(const LeagueRules& rules)
{
    RestLines lines;
    for (RestGroup group : BothGroups)
        for (int line = 0; line < RestLinesPerGroup; ++line) {
            const PitcherRestRow& row = rules.PitcherRestRows[elementOf(group, line)];
            lines.group(group)[size_t(line)]
                = {inningsPosition(row.IPOutsFrom), inningsPosition(row.IPOutsTo), restDaysPosition(row.RestDays)};
        }
    // The maximum goes to a list position and back so that the cut uses the value its own list
    // shows: a stored 0 counts as 3 outs.
    fitRelieversToMaximum(lines, relieverMaxOutsOf(relieverMaxPosition(rules.RelieverMaxIPOuts)));
    return lines;
}

void storeRestLines(const RestLines& lines, LeagueRules& rules)
{
    for (RestGroup group : BothGroups)
        for (int line = 0; line < RestLinesPerGroup; ++line) {
            const RestLine& shown = lines.group(group)[size_t(line)];
            PitcherRestRow& row = rules.PitcherRestRows[elementOf(group, line)];
            row.IPOutsFrom = storedOutsOf(shown.from);
            row.IPOutsTo = storedOutsOf(shown.to);
            row.RestDays = storedDaysOf(shown.days);
        }
}

RestLines defaultRestLines()
{
    RestLines lines;
    // In both groups each From is one above the To before it, as ValidatePitcherRest demands, and
    // the relievers end at the default maximum. Empty braces leave a line blank.
    lines.relievers = {{{0, 5, 0}, {6, 11, 1}, {12, 15, 2}, {}, {}}};
    lines.starters = {{{0, 5, 1}, {6, 11, 2}, {12, 35, 3}, {36, OpenEndedPosition, 4}, {}}};
    return lines;
}

ActionResult ValidatePitcherRest(const RestLines& lines)
{
    for (RestGroup group : BothGroups) {
        const auto& rows = lines.group(group);
        for (int line = 0; line < RestLinesPerGroup; ++line) {
            const RestLine& row = rows[size_t(line)];
            const bool bothChosen = row.from != -1 && row.to != -1;
            // Ranges must join without gap or overlap: after a To of 5 only a From of 6 passes.
            // The first line of a group has no line to follow and may start anywhere.
            if (line > 0 && bothChosen && row.from != rows[size_t(line - 1)].to + 1)
                return refusal("Invalid IP Range - Must be 1/3 Inning greater than previous To Setting.",
                    RestList::IPFrom, group, line);
            // This also catches a From without a To, since -1 is below every position. A wholly
            // blank line passes because both ends are -1.
            if (row.to < row.from)
                return refusal(
                    "Invalid IP Range - Must be equal or greater than From Setting.", RestList::IPTo, group, line);
            if (row.from == -1 && row.to != -1)
                return refusal("Invalid IP Range - Both To and From must be set.", RestList::IPFrom, group, line);
        }
    }
    for (RestGroup group : BothGroups)
        for (int line = 0; line < RestLinesPerGroup; ++line) {
            // Half-filled lines were refused in the first pass, so a line here has both ends or
            // neither; days on a line without a range are ignored.
            const RestLine& row = lines.group(group)[size_t(line)];
            if (row.from != -1 && row.to != -1 && row.days == -1)
                return refusal("Please specify number of Days Rest.", RestList::Days, group, line);
        }
    return ActionResult::success();
}
