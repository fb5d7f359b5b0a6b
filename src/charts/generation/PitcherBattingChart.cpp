// A pitcher's own batting chart.
#include "charts/generation/PitcherBattingChart.h"

#include "charts/generation/GenerationThrows.h"
#include "charts/generation/OutCells.h"
#include "charts/generation/PitcherBattingChances.h"
#include "charts/generation/PlacementScan.h"
#include "platform/sys/Rounding.h"
#include "state/game/ActiveChart.h"
#include "state/roster/PitcherRecord.h"

namespace {

// Builds a pitcher's own batting chart and its chances in the work record.
// placePitcherBattingChart falls back to a fixed default chart when there are no counts or no
// hits; otherwise it places hits, errors, walks, strikeouts and outs kind by kind on a cleared
// chart and fills the rest. Cells used by one kind are gone for the next, so the order of the
// calls shapes the chart. Symbol throws pass through cellSymbolThrow, which belongs to the caller
// and keeps the last one.
struct DefaultCell {
    const char* text;
    qint32 colour;
};

constexpr qint32 W = ChartColour::White, R = ChartColour::Red, G = ChartColour::Green, B = ChartColour::Blue;

// Text and colour belong together: a blank on blue is a strikeout, and a blank on yellow would be
// a walk.
constexpr DefaultCell DefaultChart[30]
    = {{"E", W}, {"SF", R}, {"(F)", R}, {"1*", G}, {" ", B}, {"DP", R}, {" ", B}, {"(SF)", R}, {"2", G}, {"(1+)", G},
        {"1+", G}, {" ", B}, {"F", R}, {" ", B}, {"G", R}, {"G", R}, {" ", B}, {" ", B}, {"G*", R}, {" ", B}, {"DP", R},
        {"G*", R}, {" ", B}, {" ", B}, {"F", R}, {"DP", R}, {" ", B}, {" ", B}, {"(1)", G}, {"1", G}};

// The default chart's chances in 216ths (its blue cells weigh 90; the chance stored is 88).
constexpr int DefaultSingles = 19;
constexpr int DefaultDoubles = 2;
constexpr int DefaultStrikeouts = 88;
constexpr quint8 DefaultRating = 40;

// Each part is rounded by itself: 20 doubles split at 0.2, 0.35 and 0.45 into 4, 7 and 9, but for
// small counts the parts need not add up to the whole.
int share(int count, double fraction)
{
    return int(roundHalfEven(count * fraction));
}

// Tries the scans in order, each with the full count, and stops at the first for which runScan
// returns true.
void place(WorkChart& chart, std::initializer_list<Scan> scans, int count, const CellMark& mark)
{
    for (const auto& scan : scans)
        if (runScan(chart, scan, count, mark))
            return;
}

} // namespace

// Overwrites all 30 cells, the chances and both ratings, so nothing set earlier in these fields
// survives.
void setDefaultBattingChart(PitcherRecord& work)
{
    for (size_t at = 0; at < 30; ++at) {
        work.BatCell[at] = QString::fromLatin1(DefaultChart[at].text);
        work.BatColor[at] = DefaultChart[at].colour;
    }
    work.BatSinglesChance = DefaultSingles / 216.0;
    work.BatDoublesChance = DefaultDoubles / 216.0;
    work.BatTriplesChance = 0;
    work.BatHRChance = 0;
    work.BatBBorHBPChance = 0;
    work.BatSOChance = DefaultStrikeouts / 216.0;
    work.BBRating = DefaultRating;
    work.SORating = DefaultRating;
}

void placePitcherBattingChart(PitcherRecord& work, const std::optional<PitcherBattingCounts>& battingCounts,
    double eraRbiAverage, GenerationThrows& throws, int& cellSymbolThrow)
{
    WorkChart chart(work.BatCell.edit(), work.BatColor);
    chart.clear();
    // Walks alone are not enough: a pitcher who walked but never hit gets the default chart, and
    // with it ratings of 40 in place of his own.
    if (!battingCounts
        || (battingCounts->singles <= 0 && battingCounts->doubles <= 0 && battingCounts->triples <= 0
            && battingCounts->homeRuns <= 0)) {
        setDefaultBattingChart(work);
        return;
    }
    const PitcherBattingCounts& counts = *battingCounts;
    // These chances come from the counts and not, as in FillBatterChart, from a recount of the
    // finished cells.
    work.BatSinglesChance = counts.singles / 216.0;
    work.BatDoublesChance = counts.doubles / 216.0;
    work.BatTriplesChance = counts.triples / 216.0;
    work.BatHRChance = counts.homeRuns / 216.0;
    // Either part may be negative, so the sum decides: walks of 5 and hit by pitch of -2 store 3 /
    // 216, while 2 and -5 store 0.
    work.BatBBorHBPChance = counts.walks + counts.hitByPitch > 0 ? counts.walks / 216.0 + counts.hitByPitch / 216.0 : 0;
    work.BatSOChance = counts.strikeouts / 216.0;
    work.BBRating = counts.BBRating;
    work.SORating = counts.SORating;

    const auto green = [](const char* text) { return CellMark{QString::fromLatin1(text), ChartColour::Green, {}}; };
    const Scan up = strict(10, 39);
    const Scan down = strict(39, 10);
    place(chart, {up}, counts.triples, green("3"));
    place(chart, {up}, share(counts.doubles, 0.2), green("(2)"));
    place(chart, {up}, counts.errors, {QStringLiteral("E"), ChartColour::White, {}});
    place(chart, {up}, share(counts.doubles, 0.35), green("2"));
    place(chart, {up}, share(counts.doubles, 0.45), green("2*"));
    place(chart, {down}, share(counts.singles, 0.1), green("(1+)"));
    place(chart, {down}, share(counts.singles, 0.15), green("(1)"));
    place(chart, {loose(39, 10)}, share(counts.singles, 0.2), green("1"));
    // Numbers 22 to 26 are tried first, and the whole range only if that scan returns false.
    place(chart, {loose(22, 26), loose(39, 10)}, share(counts.singles, 0.25), green("1*"));
    place(chart, {loose(22, 26), loose(39, 10)}, share(counts.singles, 0.25), green("1+"));
    place(chart, {down}, counts.homeRuns, green("HR"));
    // Walk and strikeout cells carry the same blank text, so only the colour tells them apart.
    place(chart, {down}, counts.walks, {QStringLiteral(" "), ChartColour::Yellow, {}});
    place(chart, {down}, counts.strikeouts, {QStringLiteral(" "), ChartColour::Blue, {}});

    // The same share of the outs as a batter's sacrifice flies.
    const int sacrifices = outCounts(counts.outs, counts.rbiRate, eraRbiAverage, std::nullopt).sacrificeFlies;
    // Makes a text function that draws a new throw at each call and leaves it in the caller's
    // variable. textOf is captured by value because the returned function outlives this parameter.
    const auto drawn = [&](auto textOf) {
        return [&, textOf] {
            cellSymbolThrow = throws.chart216();
            return QString::fromLatin1(textOf(cellSymbolThrow));
        };
    };
    // The count is used twice: this many "SF"/"(SF)" cells from 39 down, then as many "G*"/"(F)"
    // cells from 10 up.
    place(chart, {down}, sacrifices,
        {{}, ChartColour::Red, drawn([](int thrown) { return thrown <= 108 ? "SF" : "(SF)"; })});
    place(chart, {up}, sacrifices,
        {{}, ChartColour::Red, drawn([](int thrown) { return thrown <= 144 ? "G*" : "(F)"; })});
    // Double plays come only from here, since outCounts was given no running rating: 1 to 108
    // gives "G", 109 to 140 "DP" (32 of 216) and 141 to 216 "F".
    const auto filler = drawn([](int thrown) { return thrown <= 108 ? "G" : thrown <= 140 ? "DP" : "F"; });
    // Must run last: it turns every cell still free into an out, so a placement after it would
    // find no room.
    for (int number = 10; number <= 39; ++number)
        if (chart.isFree(number))
            chart.put(number, filler(), ChartColour::Red);
}
