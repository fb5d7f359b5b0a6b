// Counting a chart again after an edit.
#include "charts/editor/ChartRecount.h"

#include "vocabulary/ChartColours.h"
#include "vocabulary/ChartNumbers.h"

namespace {

// Turns a chart's 30 cells into weighted counts for each result and formats them as six text
// lines. A cell adds the weight of its chart number to at most one count, so the order of the
// tests decides where a cell that matches by both code and colour goes. Both batting charts share
// one counting loop, while the pitching chart has its own. Texts, counts and targets travel to
// sixLines in the same order, with the walk line last at index 5.
bool isSingle(const QString& code)
{
    return code == u"1" || code == u"1*" || code == u"(1)" || code == u"(1+)" || code == u"1+";
}

bool isDouble(const QString& code)
{
    return code == u"2" || code == u"2*" || code == u"(2)";
}

qint32 colourOf(std::uint32_t colour)
{
    // Cells hold their colour as a signed 32-bit number, so the constant is brought to that type
    // before the two are compared.
    return qint32(colour);
}

int weightAt(size_t at)
{
    // Turns the array index into a chart number first: index 28 asks for the weight of number 38.
    return chartNumberWeight(FirstChartNumber + int(at));
}

// Yellow cells go to hitByPitch ("H") or walks when the hit batter has a line of his own, else
// all to walks.
BattingChartCounts countBattingCells(const ChartRow& chart, bool hitByPitchLine)
{
    BattingChartCounts counts;
    for (size_t at = 0; at < chart.size(); ++at) {
        const ChartCell& cell = chart[at];
        const int weight = weightAt(at);
        // Codes are tested before colours, so a "1" on a blue cell counts as a single and not as a
        // strikeout. A red "F" matches no branch and adds nothing, which is why the counts need
        // not add up to the whole chart.
        if (isSingle(cell.code))
            counts.singles += weight;
        else if (isDouble(cell.code))
            counts.doubles += weight;
        else if (cell.code == u"3")
            counts.triples += weight;
        else if (cell.code == u"HR")
            counts.homeRuns += weight;
        else if (cell.colour == colourOf(ChartColour::Blue))
            counts.strikeouts += weight;
        else if (cell.colour == colourOf(ChartColour::Yellow)) {
            if (hitByPitchLine && cell.code == u"H")
                counts.hitByPitch += weight;
            else
                counts.walks += weight;
        }
    }
    return counts;
}

QString line(const QString& text, const ChartLineTargets& targets, size_t at, int count)
{
    // With a target of 40 and a count of 38 the line ends in "40/38"; without targets it ends in
    // "NA/38".
    const QString target = targets ? QString::number((*targets)[at]) : QStringLiteral("NA");
    return text + target + u'/' + QString::number(count);
}

// The walk line's target never shows below 0.
ChartLineTargets withWalkTargetFloor(ChartLineTargets targets)
{
    // Works on a copy, so the caller's targets stay as they are. Negative targets in the other
    // five lines are shown unchanged.
    if (targets && (*targets)[5] < 0)
        (*targets)[5] = 0;
    return targets;
}

QStringList sixLines(
    const std::array<const char*, 6>& texts, const std::array<int, 6>& counts, const ChartLineTargets& given)
{
    const ChartLineTargets targets = withWalkTargetFloor(given);
    QStringList lines;
    // Texts, counts and targets are matched by index alone, so a change of order in one needs the
    // same change in the other two.
    for (size_t at = 0; at < texts.size(); ++at)
        lines << line(QString::fromLatin1(texts[at]), targets, at, counts[at]);
    return lines;
}

} // namespace

BattingChartCounts countBatterChart(const ChartRow& chart)
{
    return countBattingCells(chart, true);
}

BattingChartCounts countPitcherBattingChart(const ChartRow& chart)
{
    // With false, hitByPitch stays 0 and an "H" cell goes to walks, so walks + hitByPitch gives
    // the full total for this chart too.
    return countBattingCells(chart, false);
}

PitchingChartCounts countPitchingChart(const ChartRow& chart)
{
    PitchingChartCounts counts;
    for (size_t at = 0; at < chart.size(); ++at) {
        const ChartCell& cell = chart[at];
        const int weight = weightAt(at);
        // "1+" is the one code counted as a single here; a green "1" falls through every test and
        // adds nothing. Red cells count as outs, unlike on a batting chart. A yellow "X" is held
        // back by the last test and is not counted either.
        if (cell.code == u"1+")
            counts.singles += weight;
        else if (cell.code == u"(hr)" || cell.code == u"(HR)")
            counts.homeRunsMinus += weight;
        else if (cell.code == u"HR")
            counts.homeRunsPlus += weight;
        else if (cell.colour == colourOf(ChartColour::Red))
            counts.outs += weight;
        else if (cell.colour == colourOf(ChartColour::Blue))
            counts.strikeouts += weight;
        else if (cell.colour == colourOf(ChartColour::Yellow) && cell.code != u"X")
            counts.walksAndHitBatters += weight;
    }
    return counts;
}

QStringList batterChartLines(BatterSide side, const BattingChartCounts& counts, const ChartLineTargets& targets)
{
    // The sixth line covers walks and hit batters together, so the two counts are added here: 20
    // and 4 show as 24.
    const std::array<int, 6> values{counts.singles, counts.doubles, counts.triples, counts.homeRuns, counts.strikeouts,
        counts.walks + counts.hitByPitch};
    if (side == BatterSide::VsLeft)
        return sixLines(
            {"vs Left 1B: ", "vs Left 2B: ", "vs Left 3B: ", "vs Left HR: ", "vs Left SO: ", "vs Left BB/HBP: "},
            values, targets);
    return sixLines(
        {"vs Right 1B: ", "vs Right 2B: ", "vs Right 3B: ", "vs Right HR: ", "vs Right SO: ", "vs Right BB/HBP: "},
        values, targets);
}

QStringList pitchingChartLines(const PitchingChartCounts& counts, const ChartLineTargets& targets)
{
    // The targets must come in this order as well: singles, both home run lines, strikeouts, outs,
    // walks.
    return sixLines({"Opp Singles: ", "Opp HR - : ", "Opp HR + : ", "Opp SO: ", "Opp Outs: ", "Opp BB/HBP: "},
        {counts.singles, counts.homeRunsMinus, counts.homeRunsPlus, counts.strikeouts, counts.outs,
            counts.walksAndHitBatters},
        targets);
}

QStringList pitcherBattingChartLines(const BattingChartCounts& counts, const ChartLineTargets& targets)
{
    return sixLines(
        {"Pitcher 1B: ", "Pitcher 2B: ", "Pitcher 3B: ", "Pitcher HR: ", "Pitcher SO: ", "Pitcher BB/HBP: "},
        {counts.singles, counts.doubles, counts.triples, counts.homeRuns, counts.strikeouts,
            counts.walks + counts.hitByPitch},
        targets);
}
