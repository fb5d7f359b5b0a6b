// The pitcher rest block of the league rules window as plain state: five rest lines each for
// relievers and starters held as list positions, the reliever maximum, the defaults, and the
// checks a save runs first.
#pragma once

#include "league/seasons/ActionResult.h"
#include "state/season/LeagueRules.h"

#include <QString>
#include <QStringList>

#include <array>

inline constexpr int RestLinesPerGroup = 5;
inline constexpr qint16 DefaultRelieverMaxIPOuts = 15;

enum class RestGroup { Relievers, Starters };
enum class RestList { IPFrom, IPTo, Days };

// One line of a group as its three lists hold it: positions, -1 for a list left blank. An
// innings position is the outs (46 "15+"), a days position the days.
struct RestLine {
    int from = -1;
    int to = -1;
    int days = -1;
    bool operator==(const RestLine&) const = default;
};

struct RestLines {
    std::array<RestLine, RestLinesPerGroup> relievers;
    std::array<RestLine, RestLinesPerGroup> starters;
    std::array<RestLine, RestLinesPerGroup>& group(RestGroup which)
    {
        return which == RestGroup::Relievers ? relievers : starters;
    }
    const std::array<RestLine, RestLinesPerGroup>& group(RestGroup which) const
    {
        return which == RestGroup::Relievers ? relievers : starters;
    }
    bool operator==(const RestLines&) const = default;
};

// The name of a rest list: cmbIPFromR1 ... cmbDaysS5 (line counted from 1).
QString restListName(RestList list, RestGroup group, int line);

// The reliever maximum's list: 44 items, "1.0" (3 outs) to "15.0" and "15+" (46 outs); position
// q stands for q + 3 outs. A stored maximum outside 3 to 46 selects the nearest end.
const QStringList& relieverMaxItems();
int relieverMaxPosition(qint16 maxOuts);
qint16 relieverMaxOutsOf(int position);

// How many items a reliever's innings list holds under a maximum of maxOuts outs: positions 0 to
// maxOuts, never fewer than the four items up to "1.0".
int relieverInningsItemCount(int maxOuts);
// A selection kept across a refill of a list that now has itemCount items: the same position
// when the list still has it, else its last item; nothing stays nothing.
int keptPosition(int position, int itemCount);
// The relievers' innings selections after the maximum became maxOuts.
void fitRelieversToMaximum(RestLines& lines, int maxOuts);

// The lines of the rules' rest table: elements 1 to 5 the relievers' lines, 6 to 10 the
// starters'. A reliever value above the rules' maximum shows that maximum's last item.
RestLines restLinesOf(const LeagueRules& rules);
// Writes the lines into the rules' rest elements (outs -1 or 999 as stored); the elements' types
// stay.
void storeRestLines(const RestLines& lines, LeagueRules& rules);

// What "Pitcher Rest Defaults" puts in the lists (the maximum becomes 15 outs).
RestLines defaultRestLines();

// The checks before a save, line by line, relievers then starters: the range checks of every
// line first, then the days. The first failure gives its message, the title
// "League Rules/Settings" and the list to put the focus on.
ActionResult ValidatePitcherRest(const RestLines& lines);
