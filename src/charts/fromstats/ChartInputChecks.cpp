// The checks of the chart editor's panel before a save or a generation.
#include "charts/fromstats/ChartInputChecks.h"

#include "charts/fromstats/PanelCaptions.h"
#include "charts/fromstats/PanelNumbers.h"
#include "charts/fromstats/StatsStores.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString EditorTitle = QStringLiteral("Team Chart Designer/Editor");
// The numbered boxes before the fielding ones. For a batter, 0 to 9 are one side, 10 to 19 the
// other side in the same order, and 20 to 22 his other counts.
constexpr int StatRows = 23;
// Measured in characters of the text and not by value, so "0.3333" just fits.
constexpr int SeasonCountLength = 6;

ActionResult fault(const QString& message, const QString& focus)
{
    return ActionResult::refusal(message, EditorTitle, focus);
}

// Shared by both validations: one uses it for a factor that is no number, the other for a factor
// out of range.
ActionResult invalidFactor(PlayerKind kind)
{
    return kind == PlayerKind::Batter
        ? fault(QStringLiteral("Invalid PA Percentage to Generate Batter Cells."), QStringLiteral("txtPAFactor"))
        : fault(QStringLiteral("Invalid Percentage to Generate Pitcher Cells."), QStringLiteral("txtPitcherOut"));
}

// The box as the person finds it on the panel: "Batting vsL AB", "Pitching IP", "SS fielding PO".
QString statBoxTitle(const ChartInputs& inputs, int box)
{
    // Fielding boxes are numbered on from FirstFieldingBox, FieldingSlotBoxes to a slot, so the
    // division finds the slot. Other boxes go ten to a row: box 12 is in row 1 and box 21 in row
    // 2.
    const QString caption = statBoxCaption(inputs.kind, box);
    if (box >= FirstFieldingBox) {
        const int slot = (box - FirstFieldingBox) / FieldingSlotBoxes;
        const QString position = fieldingPositionEntries().value(inputs.boxes.position[size_t(slot)]);
        return QStringLiteral("%1 fielding %2").arg(position, caption);
    }
    return QStringLiteral("%1 %2").arg(statRowCaption(inputs.kind, box / 10), caption);
}

// An empty box becomes "0"; a box that is no number, or a number no count can hold, fails. Every
// box is a count (or innings) of a season, so none can be below 0.
ActionResult checkStatBox(ChartInputs& inputs, int box)
{
    // A reference, so the "0" is written into the caller's inputs. ValidatePlayerStats relies on
    // this, because it looks for the text "0" and not for an empty box.
    QString& text = inputs.boxes.stat[size_t(box)];
    if (text.isEmpty())
        text = QStringLiteral("0");
    const std::optional<double> number = panelNumber(text);
    if (!number)
        return fault(QStringLiteral("Field must be numeric"), statBoxName(box));
    if (*number < 0)
        return fault(QStringLiteral("%1 cannot be negative.").arg(statBoxTitle(inputs, box)), statBoxName(box));
    if (!fitsStatCount(text))
        return fault(QStringLiteral("Field must be a number from 0 to 32767"), statBoxName(box));
    return ActionResult::success();
}

// Takes 64 bits so that a sum too large for the 16-bit field arrives here whole and can be
// refused.
bool fitsStoredCount(qint64 value)
{
    return value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max();
}

// What the stores write besides the boxes themselves: a batter's season counts are his two
// sides added up, a pitcher's innings are kept as outs.
ActionResult checkStoredTotals(const ChartInputs& inputs)
{
    const StatsPanelBoxes& boxes = inputs.boxes;
    if (inputs.kind == PlayerKind::Batter) {
        for (int box = 0; box < 10; ++box) {
            // Each side may fit while the sum does not: 20000 and 15000 make 35000, which is
            // refused. The refusal puts the focus on the box of the second side.
            const qint64 total
                = qint64(panelWholeNumber(boxes.stat[size_t(box)])) + panelWholeNumber(boxes.stat[size_t(box + 10)]);
            if (!fitsStoredCount(total))
                return fault(QStringLiteral("The vsL and vsR counts together must be a number from 0 to 32767"),
                    statBoxName(box + 10));
        }
    } else if (!fitsStoredCount(inningsOuts(boxes.stat[1]))) {
        // 10922.1 innings are 3 * 10922 + 1 = 32767 outs, the most a 16-bit count holds.
        return fault(QStringLiteral("IP must be a number from 0 to 10922.1"), statBoxName(1));
    }
    return ActionResult::success();
}

// The largest count the load divides by the number of seasons: a batter's season totals and
// other counts, a pitcher's pitching counts (his innings as outs) and earned runs.
qint64 largestDividedCount(const ChartInputs& inputs)
{
    const StatsPanelBoxes& boxes = inputs.boxes;
    const auto whole = [&](int box) { return qint64(panelWholeNumber(boxes.stat[size_t(box)])); };
    qint64 largest = 0;
    if (inputs.kind == PlayerKind::Batter) {
        // The two sides are added first, as the season's total is what gets divided.
        for (int box = 0; box < 10; ++box)
            largest = std::max(largest, whole(box) + whole(box + 10));
        for (int box = 20; box < StatRows; ++box)
            largest = std::max(largest, whole(box));
    } else {
        // Box 1 is the innings, which count as outs here: 200 innings weigh as 600.
        for (int box = 0; box < 10; ++box)
            largest = std::max(largest, box == 1 ? qint64(inningsOuts(boxes.stat[1])) : whole(box));
        // Earned runs have a box of their own outside the numbered ones.
        largest = std::max(largest, qint64(panelWholeNumber(boxes.ER)));
    }
    return largest;
}

// A number of seasons below 1 projects the counts up; one that carries a count beyond what a
// count holds would keep the team's real-life lines from loading.
ActionResult checkProjectedCounts(const ChartInputs& inputs)
{
    const std::optional<double> seasons = panelNumber(inputs.boxes.NbrSeasons);
    // Dividing by 1 or more cannot enlarge a count, and 0 must not reach the division below. An
    // empty box has already become "0" and so passes here.
    if (!seasons || *seasons <= 0 || *seasons >= 1)
        return ActionResult::success();
    // Testing the largest count is enough, as the others give smaller results with the same
    // divisor. 600 over 0.5 seasons makes 1200 and passes; over 0.01 it makes 60000 and is
    // refused.
    if (std::nearbyint(double(largestDividedCount(inputs)) / *seasons) > std::numeric_limits<qint16>::max())
        return fault(QStringLiteral("Divided by the number of seasons, every count must be a number from 0 to 32767"),
            QStringLiteral("txtNbrSeasons"));
    return ActionResult::success();
}

// Compares the text itself, which matches the "0" that checkStatBox puts into an empty box.
bool isZeroText(const QString& text)
{
    return text == u"0";
}

} // namespace

// Refusals pass this name as the box to focus, so box 12 gives "txtStat12".
QString statBoxName(int box)
{
    return QStringLiteral("txtStat%1").arg(box);
}

// Stops at the first fault, so the order of the checks decides which message appears. Empty boxes
// are filled with "0" on the way, and those before the fault stay filled even when the result is a
// refusal.
ActionResult ValidateChartInputs(ChartInputs& inputs)
{
    const bool batter = inputs.kind == PlayerKind::Batter;
    // Here the factor must just be a number, and only when its box is shown. Its range matters for
    // a generation and is left to ValidatePlayerStats.
    if (batter ? inputs.paFactorShown && !isPanelNumber(inputs.paFactor)
               : inputs.pitcherOutShown && !isPanelNumber(inputs.pitcherOut))
        return invalidFactor(inputs.kind);
    for (int box = 0; box < StatRows; ++box)
        if (ActionResult checked = checkStatBox(inputs, box); !checked.ok())
            return checked;
    // Comes after the loop because the totals are worked out from boxes that must already hold
    // numbers.
    if (ActionResult checked = checkStoredTotals(inputs); !checked.ok())
        return checked;
    // A pitcher's empty ER box is accepted and stays empty, unlike the numbered boxes, which get a
    // "0".
    if (!batter && !inputs.boxes.ER.isEmpty()) {
        const std::optional<double> earnedRuns = panelNumber(inputs.boxes.ER);
        if (!earnedRuns || *earnedRuns < 0 || !fitsStatCount(inputs.boxes.ER))
            return fault(QStringLiteral("Invalid value for ER."), QStringLiteral("txtER"));
    }
    for (int slot = 0; slot < FieldingSlotCount; ++slot) {
        // A slot without a position is passed over, so its boxes are neither checked nor filled.
        if (inputs.boxes.position[size_t(slot)] <= 0)
            continue;
        for (int value = 0; value < FieldingSlotBoxes; ++value)
            if (ActionResult checked = checkStatBox(inputs, fieldingBox(slot, value)); !checked.ok())
                return checked;
    }
    // A position chosen for the chart needs its rating; a rating without a position is let
    // through.
    for (size_t slot = 0; slot < inputs.chartPosition.size(); ++slot)
        if (inputs.chartPosition[slot] && !inputs.defensiveRating[slot])
            return fault(
                QStringLiteral("Please select Defensive Rating for position"), QStringLiteral("cmbDR%1").arg(slot));
    QString& seasons = inputs.boxes.NbrSeasons;
    if (seasons.isEmpty())
        seasons = QStringLiteral("0");
    else if (!isPanelNumber(seasons) || seasons.size() > SeasonCountLength)
        return fault(QStringLiteral("Field must be numeric"), QStringLiteral("txtNbrSeasons"));
    // Must come last: it divides the counts checked above by the number of seasons, whose text has
    // just been settled.
    return checkProjectedCounts(inputs);
}

// Holds the further conditions for a generation and changes nothing. It expects inputs that
// ValidateChartInputs has already been through, since an empty box would not be recognised as zero
// here.
ActionResult ValidatePlayerStats(const ChartInputs& inputs)
{
    const StatsPanelBoxes& boxes = inputs.boxes;
    if (inputs.kind == PlayerKind::Batter) {
        const std::optional<double> factor = panelNumber(inputs.paFactor);
        // The share must lie strictly between 0 and 1, so both 0 and 1 are refused, as is a text
        // that is no number.
        if (inputs.paFactorShown && !(factor && *factor > 0 && *factor < 1))
            return invalidFactor(inputs.kind);
        // At-bats on one side are enough; the batter is refused when both sides are 0.
        if (isZeroText(boxes.stat[0]) && isZeroText(boxes.stat[10]))
            return fault(QStringLiteral("Batter has no At Bats - cannot generate chart"), statBoxName(0));
    } else {
        const std::optional<double> factor = panelNumber(inputs.pitcherOut);
        // Must be above 0 but has no upper limit, unlike the batter's factor.
        if (inputs.pitcherOutShown && !(factor && *factor > 0))
            return invalidFactor(inputs.kind);
        if (isZeroText(boxes.stat[0]))
            return fault(QStringLiteral("Pitcher has no Games - cannot generate chart"), statBoxName(0));
        const QString& innings = boxes.stat[1];
        if (isZeroText(innings))
            return fault(QStringLiteral("Pitcher has no Innings Pitched - cannot generate chart"), statBoxName(1));
        // Innings with a point must end in one or two outs: "200" and "200.2" pass, "200.0" and
        // "200.3" are refused.
        if (innings.contains(u'.') && !innings.endsWith(u'1') && !innings.endsWith(u'2'))
            return fault(QStringLiteral("Invalid IP value specified - cannot generate chart"), statBoxName(1));
        if (isZeroText(boxes.stat[2]))
            return fault(QStringLiteral("Pitcher has no Batters Faced - cannot generate chart"), statBoxName(2));
    }
    // The first box of a slot holds the games at that position. Slots without a position are
    // ignored, whatever their boxes say.
    for (int slot = 0; slot < FieldingSlotCount; ++slot)
        if (boxes.position[size_t(slot)] > 0 && isZeroText(boxes.stat[size_t(fieldingBox(slot, 0))]))
            return fault(QStringLiteral("Fielder has no games at selected position - cannot generate chart"),
                statBoxName(fieldingBox(slot, 0)));
    if (!inputs.yearEffectChosen)
        return fault(QStringLiteral("Please select a Year Effect to Generate Player Chart"), QStringLiteral("cmbEra1"));
    return ActionResult::success();
}
