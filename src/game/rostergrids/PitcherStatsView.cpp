// The pitchers' statistics, one row a pitcher; with real-life statistics chosen, a pitcher with
// a real-life line shows it instead of the game's (and "-" for the automatic outs it lacks).
#include "game/rostergrids/PitcherMarking.h"
#include "game/rostergrids/RosterViewCore.h"
#include "reports/kit/ReportFormat.h"

using namespace roster;

namespace {

// W to AO as the view shows them.
struct PitchingLine {
    // recordLine and actualLine fill these fields purely by position. Moving or inserting one here
    // means changing both lists, and because most are int a slip could still compile and show
    // figures under the wrong heading.
    int W = 0, L = 0;
    double Pct = 0, ERA = 0, WHIP = 0;
    int G = 0, GS = 0, CG = 0, SV = 0, SHO = 0, IPOuts = 0, H = 0, BB = 0, SO = 0, R = 0, ER = 0, HR = 0, HBP = 0,
        BF = 0;
    // Empty means the source has no such figure and prints "-"; a recorded 0 prints "0".
    std::optional<int> AO;
};

// Copies what the record holds; Pct, ERA and WHIP are taken as stored and not worked out again.
PitchingLine recordLine(const PitcherRecord& p)
{
    return {p.W, p.L, p.Pct, p.ERA, p.WHIP, p.Games, p.GS, p.CG, p.SV, p.SHO, p.IPOuts, p.OppHits, p.OppBB, p.OppSO,
        p.OppRuns, p.ER, p.OppHR, p.OppHBP, p.BF, p.PitcherAutoOuts};
}

// Same order as recordLine, with BFP going into BF and no value for AO.
PitchingLine actualLine(const ActualPitchingUsage& a)
{
    return {a.W, a.L, a.Pct, a.ERA, a.WHIP, a.G, a.GS, a.CG, a.SV, a.SHO, a.IPOuts, a.H, a.BB, a.SO, a.R, a.ER, a.HR,
        a.HBP, a.BFP, std::nullopt};
}

void putFigure(GridModel& grid, int row, int col, const QString& text)
{
    put(grid, row, col, text, GridAlign::RightTop);
}

// Writes twenty figures at data(0) to data(19), the same order as the headings from W to AO; a new
// figure has to be added in both places and pushes the stamina pair along.
void putLine(GridModel& grid, int row, const RosterColumns& at, const PitchingLine& s)
{
    putFigure(grid, row, at.data(0), number(s.W));
    putFigure(grid, row, at.data(1), number(s.L));
    putFigure(grid, row, at.data(2), rate(s.Pct));
    putFigure(grid, row, at.data(3), twoDecimals(s.ERA));
    putFigure(grid, row, at.data(4), twoDecimals(s.WHIP));
    const int counts[] = {s.G, s.GS, s.CG, s.SV, s.SHO};
    for (int k = 0; k < 5; ++k)
        putFigure(grid, row, at.data(5 + k), number(counts[k]));
    putFigure(grid, row, at.data(10), inningsText(s.IPOuts));
    // H goes to data(11) and BF, the eighth, to data(18), which leaves data(19) for AO.
    const int against[] = {s.H, s.BB, s.SO, s.R, s.ER, s.HR, s.HBP, s.BF};
    for (int k = 0; k < 8; ++k)
        putFigure(grid, row, at.data(11 + k), number(against[k]));
    putFigure(grid, row, at.data(19), s.AO ? number(*s.AO) : QStringLiteral("-"));
}

} // namespace

RosterView buildPitcherStats(const RosterViewInput& input, const RosterProfile& profile)
{
    const RosterColumns at = profile.columns();
    const bool stamina = input.PitcherStamina;
    // The team screen's build ends at the stamina pair, or before it without stamina.
    const int cols
        = profile.compactColumns ? (stamina ? at.data(23) : at.data(21)) : (stamina ? at.data(24) : at.data(23));
    auto grid = startGrid(cols, int(input.pitchers.size()) + 1, profile);

    writeHeader(*grid, at.rating,
        {{"Typ"}, {"Player", GridAlign::LeftTop}, {"W"}, {"L"}, {"Pct"}, {"ERA"}, {"WHIP"}, {"G"}, {"GS"}, {"CG"},
            {"SV"}, {"SHO"}, {"IP"}, {"H"}, {"BB"}, {"SO"}, {"R"}, {"ER", GridAlign::RightTop}, {"HR"}, {"HBP"}, {"BF"},
            {"AO"}});
    if (stamina)
        writeHeader(*grid, at.data(20), {{"T"}, {"2"}});

    InjuredList injured;
    int row = 0;
    ActiveCount active;
    for (size_t index = 0; index < input.pitchers.size(); ++index) {
        const PitcherRecord& pitcher = input.pitchers[index];
        if (!listed(pitcher.Inactive, pitcher.NoLongerWithTeam, input, profile))
            continue;
        if (countsAsActivePitcher(input.pitchers, index, input.pitchersTold))
            active.add();
        const int r = ++row;
        putPitcherNameRow(*grid, r, at, pitcher, GridAlign::LeftTop, input, profile, injured);
        // The pointer is null when the option is off or when he has no line, and either way his
        // record is shown. The choice is made for each pitcher, so one table can mix real-life and
        // game lines.
        const ActualPitchingUsage* actual
            = input.options.ShowActualStats ? findActualPitching(input, pitcher.LahmanPlayerID) : nullptr;
        putLine(*grid, r, at, actual ? actualLine(*actual) : recordLine(pitcher));
        if (stamina) {
            put(*grid, r, at.data(20), number(pitcher.tiredRating), GridAlign::CenterCenter);
            put(*grid, r, at.data(21), number(pitcher.secondWindRating), GridAlign::CenterCenter);
        }
    }

    RosterView view;
    view.kind = RosterViewKind::PitcherStats;
    view.RosterRowCount = row;
    grid->setRows(row + 1);
    // Stops one column short of the last one built. On compact columns that is data(21), the
    // second stamina column, or data(19), AO, without stamina.
    stripe(*grid, at.first, cols - 2);
    // The width is summed before the last two columns are narrowed, so it still counts them at 375
    // each.
    view.gridWidth = sizeResultsGrid(*grid, profile);
    // The last two columns are not shown.
    grid->setColWidth(grid->cols() - 1, KeyColWidth);
    // The sizing has set data(24) columns, so the two narrowed are data(22) and data(23), beyond
    // the stamina pair.
    grid->setColWidth(grid->cols() - 2, KeyColWidth);
    pitcherCaptions(view, input, profile, injured);
    view.companions.activeCount = active.caption(false, profile);
    // The two toggles test TourneyType in opposite ways, so a view never offers both.
    view.companions.toggleActual = input.TourneyType != QLatin1String("P") && input.hasActualTotals();
    view.companions.toggleStats = input.TourneyType == QLatin1String("P") && !input.PlayToActive && input.TourneyMode;
    view.grid = std::move(grid);
    return view;
}
