// The analytic plate appearance over generated charts.
#include "transfer/lahman/calibration/PlateAppearanceModel.h"

#include "charts/effects/EffectCodes.h"

#include "charts/generation/ChartRollWeight.h"
#include "state/game/ActiveChart.h"

#include <algorithm>

namespace {

// Works out plate-appearance results by weighting chart cells instead of simulating throws. mixOf
// first averages the batters into one mix for each pitcher's hand. The constructor then sends each
// pitcher's cell through cellResults, once for every year code and both fresh and tired, and
// stores the weighted results by chart number and code. After that, expected and change only add
// up stored entries and divide by the share of throws that end the plate appearance.
constexpr int NoSubChart = 40; // a walk or strikeout rating from which the pitcher's cell stands
// Up to this number a green "D" is read as a defence cell, and a tired pitcher's red cell still
// gives an out.
constexpr int LastDefenceNumber = 15;

enum class PitcherWord { None, HRIncreased, HRReduced, SwingK };

double weightOf(int chartNumber)
{
    // Weights are counts out of 216 throws, so dividing gives a probability.
    return GetChartRollWeight(chartNumber, 0) / 216.0;
}

// The share of throws of the sub-chart below `rating`: the pitcher's walk or strikeout stands.
double standShare(int rating)
{
    if (rating >= NoSubChart)
        return 1;
    double below = 0;
    // A rating of 13 adds the weights of 10, 11 and 12; a rating of 10 or less gives 0.
    for (int number = FirstChartNumber; number < rating && number < FirstChartNumber + ChartNumbers; ++number)
        below += weightOf(number);
    return below;
}

// The factor may be negative; change uses that to subtract.
void add(PaShares& to, const PaShares& from, double factor)
{
    for (std::size_t k = 0; k < PaResultCount; ++k)
        to[k] += from[k] * factor;
}

PaShares only(PaResult result)
{
    PaShares shares{};
    share(shares, result) = 1;
    return shares;
}

// A green batter's cell under the pitcher's and the year's words.
PaResult greenResult(PaResult cell, PitcherWord pitcher, YearCode year)
{
    // This test comes first, so a batter's own home run is cut to a single even when the other
    // word raises home runs. With the year's HomeRun and the pitcher's HRReduced, a home run
    // becomes a single, but a single passes on to the next test and becomes a home run.
    if (cell == PaResult::HomeRun && (year == YearCode::FewerHomeRuns || pitcher == PitcherWord::HRReduced))
        return PaResult::Single;
    if (year == YearCode::HomeRun || pitcher == PitcherWord::HRIncreased)
        return PaResult::HomeRun;
    if (cell == PaResult::Double && year == YearCode::FewerDoubles)
        return PaResult::Single;
    if (cell == PaResult::Single && year == YearCode::Double)
        return PaResult::Double;
    if (cell == PaResult::Triple && year == YearCode::FewerTriples)
        return PaResult::Single;
    // Home runs stay as they are, and triples already are triples.
    if ((cell == PaResult::Single || cell == PaResult::Double) && year == YearCode::Triple)
        return PaResult::Triple;
    // The Strikeout, Single and Ground year codes change nothing here; cellResults deals with
    // them.
    return cell;
}

bool green(PaResult cell)
{
    return cell == PaResult::Single || cell == PaResult::Double || cell == PaResult::Triple
        || cell == PaResult::HomeRun;
}

// The results of a throw on the batter's chart whose cells have the shares `cells`.
PaShares batterChart(const PaShares& cells, PitcherWord pitcher, YearCode year)
{
    PaShares results{};
    for (std::size_t k = 0; k < PaResultCount; ++k) {
        const PaResult cell = PaResult(k);
        PaResult result = cell;
        // SwingK turns walks, hit batsmen, errors and outs into strikeouts but leaves hits
        // standing.
        if (green(cell))
            result = greenResult(cell, pitcher, year);
        else if (pitcher == PitcherWord::SwingK)
            result = PaResult::Strikeout;
        // Several cells can end in the same result, hence the adding. Each share moves to exactly
        // one result, so the total is kept.
        share(results, result) += cells[k];
    }
    return results;
}

// The league's batters as one pitcher of a hand meets them.
struct BatterMix {
    PaShares cells{}; // all batters' charts
    double strikeoutStands = 0; // the sub-chart keeps the pitcher's strikeout
    // Not scaled back to 1: it holds only the weight of swings that got past the sub-chart. For
    // two equal batters whose strikeouts stand 1 and 0.5 of the time, strikeoutStands is 0.75 and
    // this is the second one's chart times 0.25.
    PaShares afterStrikeoutSwing{}; // the charts of the swings the strikeout sub-chart gives
    double walkStands = 0;
    PaShares afterWalkSwing{};
};

BatterMix mixOf(const std::vector<ModelBatter>& batters, bool leftHandedPitcher)
{
    BatterMix mix;
    double total = 0;
    for (const ModelBatter& batter : batters)
        total += batter.plateAppearances;
    // Avoids dividing by zero; the mix then stays all zero.
    if (total <= 0)
        return mix;
    for (const ModelBatter& batter : batters) {
        const double weight = batter.plateAppearances / total;
        const PaShares& cells = leftHandedPitcher ? batter.vsLeft : batter.vsRight;
        const double strikeout = standShare(batter.SORating), walk = standShare(batter.BBRating);
        add(mix.cells, cells, weight);
        mix.strikeoutStands += weight * strikeout;
        // Weighted batter by batter, because those who escape the strikeout more often must count
        // for more in the swings that follow.
        add(mix.afterStrikeoutSwing, cells, weight * (1 - strikeout));
        mix.walkStands += weight * walk;
        add(mix.afterWalkSwing, cells, weight * (1 - walk));
    }
    return mix;
}

// The results of one pitcher's cell, fresh or tired, and the share of throws it passes on to a
// throw again (the Yellow X's non-events).
struct CellResults {
    PaShares results{};
    double rethrown = 0;
    double batterChart = 0; // the share of the throw read on the batter's chart
};

CellResults cellResults(const QString& text, qint64 colour, int number, bool automaticOut, const BatterMix& mix,
    double yellowXHitBatter, YearCode year, bool tired)
{
    CellResults cell;
    PaShares& r = cell.results;
    const auto swing = [&](PitcherWord word) {
        r = batterChart(mix.cells, word, year);
        cell.batterChart = 1;
    };
    // A swing the pitcher's chart passes on: the year's "1+" makes it a single.
    const auto plainSwing = [&] {
        // The single is settled without the batter's chart, so batterChart stays 0.
        if (year == YearCode::Single)
            r = only(PaResult::Single);
        else
            swing(PitcherWord::None);
    };
    const bool blank = text.isEmpty();
    // Tested before the colours so that it overrides green, yellow and white cells alike, even
    // "1+" and "E".
    if (year == YearCode::Ground && colour != ChartColour::Red && colour != ChartColour::Blue) {
        r = only(PaResult::Out);
    } else if (colour == ChartColour::Green) {
        // The automatic out is tested before tiredness, so it holds for a tired pitcher too. A "D"
        // above 15 falls through to the later tests.
        if (text == QLatin1String("D") && number <= LastDefenceNumber) {
            if (automaticOut)
                r = only(PaResult::Out);
            else if (tired)
                r = only(PaResult::Single);
            else
                plainSwing();
        } else if (blank && year != YearCode::Strikeout) {
            // A blank cell in a Strikeout year is kept out of here so that it reaches the SwingK
            // branch below.
            plainSwing();
        } else if (text == QLatin1String("1+")) {
            // Stands ahead of the strikeout test, so the pitcher's "1+" stays a single in a
            // Strikeout year, while his "HR" and "(HR)" give way to it.
            r = only(PaResult::Single);
        } else if (text == QLatin1String("K") || year == YearCode::Strikeout) {
            swing(PitcherWord::SwingK);
        } else if (text == QLatin1String("(HR)") || text == QLatin1String("(hr)")) {
            swing(PitcherWord::HRReduced);
        } else if (text == QLatin1String("HR")) {
            swing(PitcherWord::HRIncreased);
        } else {
            plainSwing();
        }
    } else if (colour == ChartColour::Blue) {
        // Tired, he loses the sure strikeout: the batter's hits count, and only the rest become
        // strikeouts.
        if (tired) {
            swing(PitcherWord::SwingK);
        } else {
            share(r, PaResult::Strikeout) += mix.strikeoutStands;
            // The factor is 1 because the mix already carries the weight of these swings. The year
            // code still acts on them.
            add(r, batterChart(mix.afterStrikeoutSwing, PitcherWord::None, year), 1);
            cell.batterChart = 1 - mix.strikeoutStands;
        }
    } else if (colour == ChartColour::Red) {
        if (tired && number > LastDefenceNumber)
            plainSwing();
        else
            r = only(PaResult::Out);
    } else if (colour == ChartColour::Yellow) {
        if (blank || text == QLatin1String("BB")) {
            share(r, PaResult::Walk) += mix.walkStands;
            add(r, batterChart(mix.afterWalkSwing, PitcherWord::None, year), 1);
            cell.batterChart = 1 - mix.walkStands;
        } else if (text == QLatin1String("H")) {
            r = only(PaResult::HitByPitch);
        } else if (text == QLatin1String("X")) {
            share(r, PaResult::HitByPitch) = yellowXHitBatter;
            // With a hit share of 0.25, the other 0.75 is thrown again.
            cell.rethrown = 1 - yellowXHitBatter;
        } else {
            cell.rethrown = 1; // a wild pitch or passed ball: the batter stays up
        }
    } else if (colour == ChartColour::White && text == QLatin1String("E")) {
        r = only(PaResult::Error);
    } else {
        plainSwing();
    }
    return cell;
}

} // namespace

QString yearCodeText(YearCode code)
{
    switch (code) {
    case YearCode::Blank:
        return EffectCode::Blank;
    case YearCode::HomeRun:
        return EffectCode::HomeRun;
    case YearCode::FewerHomeRuns:
        return EffectCode::FewerHomeRuns;
    case YearCode::Double:
        return EffectCode::Double;
    case YearCode::FewerDoubles:
        return EffectCode::FewerDoubles;
    case YearCode::Triple:
        return EffectCode::Triple;
    case YearCode::FewerTriples:
        return EffectCode::FewerTriples;
    case YearCode::Strikeout:
        return EffectCode::Strikeout;
    case YearCode::Single:
        return EffectCode::Single;
    case YearCode::Ground:
        return EffectCode::YearOut;
    }
    return EffectCode::Blank;
}

bool holdsYearEffect(int chartNumber)
{
    return takesEffectCell(chartNumber);
}

PlateAppearanceModel::PlateAppearanceModel(const LeagueCharts& league, double yellowXHitBatter, double tiredShare)
{
    // Index 0 is for right-handers and 1 for left-handers, matching the lookup below.
    const BatterMix mixes[2] = {mixOf(league.batters, false), mixOf(league.batters, true)};
    double total = 0;
    for (const ModelPitcher& pitcher : league.pitchers)
        total += pitcher.battersFaced;
    // endingShare_ stays 0, so empty() is true and expected and change return zeros.
    if (total <= 0 || league.batters.empty())
        return;
    double rethrown = 0;
    double batterChart = 0;
    for (const ModelPitcher& pitcher : league.pitchers) {
        const BatterMix& mix = mixes[pitcher.throwsLeft ? 1 : 0];
        for (int k = 0; k < ChartNumbers; ++k) {
            const int number = FirstChartNumber + k;
            const double weight = pitcher.battersFaced / total * weightOf(number);
            // Leaves out the throw's weight: if pitchers with 600 of 1000 batters faced have a
            // blank green cell here, the share is 0.6.
            if (pitcher.cells.colour[size_t(k)] == ChartColour::Green && pitcher.cells.text[size_t(k)].isEmpty())
                plainSwing_[size_t(k)] += pitcher.battersFaced / total;
            const bool automaticOut = std::find(pitcher.autoOutNumbers.begin(), pitcher.autoOutNumbers.end(), number)
                != pitcher.autoOutNumbers.end();
            for (std::size_t code = 0; code < YearCodeCount; ++code) {
                for (const bool tired : {false, true}) {
                    const CellResults cell = cellResults(pitcher.cells.text[size_t(k)], pitcher.cells.colour[size_t(k)],
                        number, automaticOut, mix, yellowXHitBatter, YearCode(code), tired);
                    const double part = weight * (tired ? tiredShare : 1 - tiredShare);
                    add(byNumber_[size_t(k)][code], cell.results, part);
                    // Code 0 is Blank. Counting the others too would add each throw ten times.
                    if (code == 0) {
                        rethrown += cell.rethrown * part;
                        batterChart += cell.batterChart * part;
                    }
                }
            }
        }
    }
    // If 0.02 of the throws are repeated, 0.98 end the plate appearance. Dividing by 0.98 spreads
    // the repeats over the results in proportion, as throwing again would.
    endingShare_ = 1 - rethrown;
    batterChartShare_ = endingShare_ > 0 ? batterChart / endingShare_ : 0;
}

double PlateAppearanceModel::plainSwingShare(int chartNumber) const
{
    const int k = chartNumber - FirstChartNumber;
    return k >= 0 && k < ChartNumbers ? plainSwing_[size_t(k)] : 0;
}

PaShares PlateAppearanceModel::expected(const YearRow& row) const
{
    PaShares results{};
    if (empty())
        return results;
    // The code's enum value is the index into the table, so the enum must keep running from 0
    // without gaps.
    for (int k = 0; k < ChartNumbers; ++k)
        add(results, byNumber_[size_t(k)][size_t(row[size_t(k)])], 1 / endingShare_);
    return results;
}

PaShares PlateAppearanceModel::change(int chartNumber, YearCode code) const
{
    PaShares difference{};
    if (empty())
        return difference;
    // Unlike plainSwingShare, this does not check the range: chartNumber must be from 10 to 39.
    const auto& cell = byNumber_[size_t(chartNumber - FirstChartNumber)];
    add(difference, cell[size_t(code)], 1 / endingShare_);
    // Taking away the Blank entry leaves the code's own effect. Since expected sums over chart
    // numbers with the same divisor, changes at different numbers can be added to a blank row's
    // result.
    add(difference, cell[size_t(YearCode::Blank)], -1 / endingShare_);
    return difference;
}
