// The batters' statistics: for each batter his whole line, then his lines against left- and
// right-handers; the pitchers' batting lines follow when asked for. With real-life statistics
// chosen, a player with a real-life line shows it instead of the game's.
#include "game/rostergrids/BatterBlockRows.h"
#include "game/rostergrids/RosterFrame.h"
#include "game/rostergrids/RosterViewCore.h"

using namespace roster;

namespace {

// One line of the view's figures, from G to GIDP. A split line has no G, R, SB or CS ("-").
struct StatsLine {
    // Empty means the line has no such figure and shows the dash; a count of zero is a value and
    // is written as a number.
    std::optional<int> G;
    int AB = 0;
    std::optional<int> R;
    int H = 0, Doubles = 0, Triples = 0, HR = 0, RBI = 0, BB = 0, SO = 0;
    double Avg = 0, OBP = 0, SLG = 0, OPS = 0, RC = 0;
    std::optional<int> SB, CS;
    int HBP = 0, SH = 0, SF = 0, GIDP = 0;
};

StatsLine wholeLine(int G, const BattingCounts& c)
{
    return {G, c.AB, c.R, c.H, c.Doubles, c.Triples, c.HR, c.RBI, c.BB, c.SO, c.Avg, c.OBP, c.SLG, c.OPS, c.RC, c.SB,
        c.CS, c.HBP, c.SH, c.SF, c.GIDP};
}

StatsLine wholeLine(const ActualBattingUsage& a)
{
    return {a.G, a.AB, a.R, a.H, a.Doubles, a.Triples, a.HR, a.RBI, a.BB, a.SO, a.Avg, a.OBP, a.SLG, a.OPS, a.RC, a.SB,
        a.CS, a.HBP, a.SH, a.SF, a.GIDP};
}

// G, R, SB and CS are passed as std::nullopt in their places, which keeps the figures after them
// in the right positions.
StatsLine splitLine(const ActualSplitFigures& s)
{
    return {std::nullopt, s.AB, std::nullopt, s.H, s.Doubles, s.Triples, s.HR, s.RBI, s.BB, s.SO, s.Avg, s.OBP, s.SLG,
        s.OPS, s.RC, std::nullopt, std::nullopt, s.HBP, s.SH, s.SF, s.GIDP};
}

// Packs the batter's separate fields into an ActualSplitFigures, so that the game's splits and the
// real-life ones pass through the same splitLine. The initialiser goes by position: the twelve
// counts first, then the five computed figures.
StatsLine vsLeftLine(const BatterRecord& b)
{
    return splitLine(
        {b.vsLeftAB, b.vsLeftH, b.vsLeft2B, b.vsLeft3B, b.vsLeftHR, b.vsLeftRBI, b.vsLeftBB, b.vsLeftSO, b.vsLeftHBP,
            b.vsLeftSH, b.vsLeftSF, b.vsLeftGIDP, b.vsLeftAvg, b.vsLeftOBP, b.vsLeftSLG, b.vsLeftOPS, b.vsLeftRC});
}

StatsLine vsRightLine(const BatterRecord& b)
{
    return splitLine({b.vsRightAB, b.vsRightH, b.vsRight2B, b.vsRight3B, b.vsRightHR, b.vsRightRBI, b.vsRightBB,
        b.vsRightSO, b.vsRightHBP, b.vsRightSH, b.vsRightSF, b.vsRightGIDP, b.vsRightAvg, b.vsRightOBP, b.vsRightSLG,
        b.vsRightOPS, b.vsRightRC});
}

void putCount(GridModel& grid, int row, int col, std::optional<int> value)
{
    if (value)
        put(grid, row, col, number(*value), GridAlign::RightTop);
    else
        put(grid, row, col, QStringLiteral("-"), GridAlign::CenterCenter);
}

void putLine(GridModel& grid, int row, const RosterColumns& at, const StatsLine& s)
{
    putCount(grid, row, at.data(0), s.G);
    // The 0 in second place is a filler that keeps the columns in step: at k = 1 the loop takes
    // s.R instead, which may be empty, and writes it to data(2).
    const int counts[] = {s.AB, 0, s.H, s.Doubles, s.Triples, s.HR, s.RBI, s.BB, s.SO};
    for (int k = 0; k < 9; ++k)
        putCount(grid, row, at.data(1 + k), k == 1 ? s.R : std::optional<int>(counts[k]));
    const double rates[] = {s.Avg, s.OBP, s.SLG, s.OPS};
    for (int k = 0; k < 4; ++k)
        put(grid, row, at.data(10 + k), rate(rates[k]), GridAlign::RightTop);
    put(grid, row, at.data(14), oneDecimal(s.RC), GridAlign::RightTop);
    putCount(grid, row, at.data(15), s.SB);
    putCount(grid, row, at.data(16), s.CS);
    const int tail[] = {s.HBP, s.SH, s.SF, s.GIDP};
    for (int k = 0; k < 4; ++k)
        putCount(grid, row, at.data(17 + k), tail[k]);
}

} // namespace

RosterView buildBatterStats(const RosterViewInput& input, const RosterProfile& profile)
{
    const RosterColumns at = profile.columns();
    const int label = at.data(22);
    const int ratings = at.data(23);
    // A count, so one more than the last index: without the ratings the label is the last column,
    // with them the ratings are.
    const int cols = input.BatterBBSORating ? at.data(24) : at.data(23);
    // Three rows a batter and two a pitcher, before any filter: 10 batters and 5 pitchers give 30
    // + 10 = 40, plus the header. This is an upper limit that setRows later cuts to the rows used.
    const int rows = int(3 * input.batters.size() + (input.options.ShowPitcherBatting ? 2 * input.pitchers.size() : 0));
    auto grid = startGrid(cols, rows + 1, profile);

    writeHeader(*grid, at.rating,
        {{"RT"}, {"Player"}, {"G"}, {"AB"}, {"R"}, {"H"}, {"2B"}, {"3B"}, {"HR"}, {"RBI"}, {"BB"}, {"SO"}, {"Avg"},
            {"OBP"}, {"SLG"}, {"OPS"}, {"RC"}, {"SB"}, {"CS"}, {"HBP"}, {"SH"}, {"SF"}, {"GIDP"}, {" "},
            {" ", GridAlign::LeftTop}});
    if (input.BatterBBSORating)
        put(*grid, 0, ratings, QStringLiteral("B/K"), GridAlign::CenterCenter);
    // The defence on a batter's vsL row and a pitcher's second row, over the name.
    grid->setToolTipRule({at.name, at.name, at.name});

    // The home view leaves "vsL" and "vsR" on the grid's alignment.
    const bool alignedLabels = profile.alignedStatsLabels && !(profile.twinQuirks && input.side == Side::Home);
    const std::optional<GridAlign> labelAlign
        = alignedLabels ? std::optional<GridAlign>(GridAlign::RightTop) : std::nullopt;
    // Null means the game's own figures are used, either because real-life statistics are off or
    // because no real-life line was found for the player. The choice is made per player, so one
    // view can mix both sources.
    const auto actualLine = [&](const QString& LahmanPlayerID) -> const ActualBattingUsage* {
        return input.options.ShowActualStats ? findActualBatting(input, LahmanPlayerID) : nullptr;
    };
    InjuredList injured;
    ActiveCount active;
    int row = 0;
    const auto firstRow = [&](const auto& player, const QString& kind) {
        const int first = ++row;
        putBatterNameRow(*grid, first, at, player, kind, input, profile, injured);
        if (input.BatterBBSORating)
            putColored(*grid, first, ratings, number(player.BBRating), GridAlign::CenterCenter, Yellow);
        return first;
    };
    // The second row for batters and pitchers alike. A batter's also takes his vsL figures while a
    // pitcher's has none, so the row number goes back to the caller, who writes them.
    const auto defenceRow = [&](const auto& player) {
        const int second = ++row;
        put(*grid, second, at.id, QString());
        putBatterDefenceRow(*grid, second, at, player);
        if (input.BatterBBSORating)
            putColored(*grid, second, ratings, number(player.SORating), GridAlign::CenterCenter, Blue, White);
        grid->setRowToolTip(second, true);
        return second;
    };

    for (const BatterRecord& batter : input.batters) {
        if (!listed(batter.Inactive, batter.NoLongerWithTeam, input, profile))
            continue;
        // Ahead of the position filter, so active batters it hides are still counted.
        if (countsAsActiveBatter(input.batters, batter, input.pitchersTold))
            active.add();
        if (!passesPositionFilter(batter, input.options.ShowByPosition))
            continue;
        const int first = firstRow(batter, QStringLiteral("B"));
        // Looked up once and used for all three rows, so a batter's whole line and his splits come
        // from the same source.
        const ActualBattingUsage* actual = actualLine(batter.LahmanPlayerID);
        putLine(*grid, first, at, actual ? wholeLine(*actual) : wholeLine(batter.G, batter));
        put(*grid, first, label, QStringLiteral(" "));

        const int vsLeft = defenceRow(batter);
        putLine(*grid, vsLeft, at, actual ? splitLine(actual->vsLeft) : vsLeftLine(batter));
        put(*grid, vsLeft, label, QStringLiteral("vsL"), labelAlign);

        // The batter's third row has blank rating and name cells but keeps the batting hand's
        // colour, so the block reads as one.
        const int vsRight = ++row;
        put(*grid, vsRight, at.id, QString());
        put(*grid, vsRight, at.rating, QStringLiteral(" "), GridAlign::CenterCenter);
        putColored(*grid, vsRight, at.name, QStringLiteral(" "), GridAlign::CenterCenter, std::uint32_t(batter.bats));
        putLine(*grid, vsRight, at, actual ? splitLine(actual->vsRight) : vsRightLine(batter));
        put(*grid, vsRight, label, QStringLiteral("vsR"), labelAlign);
    }
    if (input.options.ShowPitcherBatting) {
        for (const PitcherRecord& pitcher : input.pitchers) {
            if (!listed(pitcher.Inactive, pitcher.NoLongerWithTeam, input, profile))
                continue;
            const int first = firstRow(pitcher, QStringLiteral("P"));
            const ActualBattingUsage* actual = actualLine(pitcher.LahmanPlayerID);
            // A pitcher gets his whole line and no splits, which is why his block has two rows.
            putLine(*grid, first, at, actual ? wholeLine(*actual) : wholeLine(pitcher.Games, pitcher));
            defenceRow(pitcher);
        }
    }

    RosterView view;
    view.kind = RosterViewKind::BatterStats;
    view.RosterRowCount = row;
    grid->setRows(row + 1);
    // Stops short of the last column, so the ratings keep their yellow and blue; without ratings
    // it is the label column that stays unstriped.
    stripe(*grid, at.first, cols - 2);
    view.gridWidth = sizeResultsGrid(*grid, profile);
    // The spare column before the label is not shown.
    grid->setColWidth(at.data(21), KeyColWidth);
    view.companions.injuries = injured.caption();
    view.companions.positionFilter = true;
    view.companions.pitcherBatting = true;
    view.companions.activeCount = active.caption(true, profile);
    // The two toggles exclude each other: this one needs a TourneyType other than "P", the next
    // one needs "P".
    view.companions.toggleActual = input.TourneyType != QLatin1String("P") && input.hasActualTotals();
    view.companions.toggleStats = input.TourneyType == QLatin1String("P") && !input.PlayToActive && input.TourneyMode;
    view.grid = std::move(grid);
    return view;
}
