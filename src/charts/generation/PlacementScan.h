// The placement scan every chart generator uses: a number of 216ths becomes cells by visiting
// chart numbers in a set order and taking each free cell whose weight the count still covers.
#pragma once

#include "charts/generation/WorkChart.h"

#include <QString>

#include <climits>
#include <functional>
#include <vector>

class GenerationThrows;

// A strict fit takes a cell when the count is at least its weight; a loose fit when it is at
// least the weight less one, so the count may end at -1.
enum class Fit { Strict, Loose };

// Chart numbers from..to in that order, both included: 28 -> 20 visits 28, 27, ..., 20.
struct Scan {
    int from;
    int to;
    Fit fit;
};

constexpr Scan strict(int from, int to)
{
    return {from, to, Fit::Strict};
}
constexpr Scan loose(int from, int to)
{
    return {from, to, Fit::Loose};
}

// What a taken cell gets: a fixed text, or one drawn for each cell taken (drawText, called
// after the fit test), and a colour.
struct CellMark {
    QString text;
    qint32 colour = 0;
    std::function<QString()> drawText;
};

// Runs one scan. Returns true once the count is 0 or less after a visited chart number (the
// group is finished; at once for a count of 0 or less), false when the scan ends with some
// count left.
bool runScan(WorkChart& chart, const Scan& scan, int& count, const CellMark& mark);

// Where a phase's scans come from: a new percentile throw, the throw the group made at its
// start, or no throw (a phase with one fixed list of scans).
enum class PhaseThrow { New, GroupThrow, None };

// The scans a phase runs when its throw is at most lastThrow (the first alternative that
// holds the throw is taken).
struct Alternative {
    int lastThrow;
    std::vector<Scan> scans;
};

// A phase runs only when the group's count at its start lies in minCount..maxCount.
struct Phase {
    int minCount = INT_MIN;
    int maxCount = INT_MAX;
    PhaseThrow throwKind = PhaseThrow::New;
    std::vector<Alternative> alternatives;
};

struct GroupPlan {
    bool throwAtStart = false; // one throw at the start of the group, for GroupThrow phases
    std::vector<Phase> phases;
};

// Places one group: nothing (and no throw) when the count is 0 or less; otherwise its phases in
// order until the count is 0 or less. What is left after the last phase is dropped.
void placeGroup(WorkChart& chart, const GroupPlan& plan, int& count, const CellMark& mark, GenerationThrows& throws);

// A phase that always runs and throws for its scans.
inline Phase thrownPhase(std::vector<Alternative> alternatives)
{
    return {INT_MIN, INT_MAX, PhaseThrow::New, std::move(alternatives)};
}
// A phase that runs when the group's count at its start lies in minCount..maxCount.
inline Phase phaseFor(int minCount, int maxCount, std::vector<Alternative> alternatives)
{
    return {minCount, maxCount, PhaseThrow::New, std::move(alternatives)};
}
// A phase without a throw: its scans, always.
inline Phase fixedPhase(std::vector<Scan> scans)
{
    return {INT_MIN, INT_MAX, PhaseThrow::None, {{100, std::move(scans)}}};
}
