// Splitting a batter's totals in the statistics panel into his lines against each hand.
#include "charts/fromstats/PanelSplits.h"

#include "charts/fromstats/ChartInputChecks.h"
#include "charts/fromstats/PanelNumbers.h"
#include "platform/sys/Rounding.h"

namespace {

constexpr double LeftShare = 0.3;
constexpr double LeftHandedFactor = 0.875;
constexpr double RightHandedFactor = 1.065;
constexpr qint32 BatsLeft = 255;
constexpr qint32 BatsRight = 65280;
constexpr int StatRows = 23;
const QString EditorTitle = QStringLiteral("Team Chart Designer/Editor");

// The values are box numbers: a field's vs-left box is its value and its vs-right box is that plus
// 10.
enum Field { AB, H, Doubles, Triples, HR, RBI, BB, SO, HBP, SH };
constexpr Field SplitOrder[] = {AB, SO, SH, H, Doubles, Triples, HR, RBI, BB, HBP};
// AB, SO and SH are left out, so they keep the plain 30 per cent share whatever the hand.
constexpr Field HandFields[] = {H, Doubles, Triples, HR, RBI, BB, HBP};

int r(double x)
{
    return int(roundHalfEven(x));
}

} // namespace

std::optional<double> splitHandFactor(qint32 batsColour, int throwResult)
{
    if (batsColour != BatsLeft && batsColour != BatsRight)
        return std::nullopt;
    if (throwResult >= 150 && throwResult <= 170)
        return std::nullopt;
    const bool reversed = throwResult >= 40 && throwResult <= 50;
    const bool left = batsColour == BatsLeft;
    // A left-hander gets 0.875 and a right-hander 1.065; a throw of 45 swaps the two.
    return left != reversed ? LeftHandedFactor : RightHandedFactor;
}

ActionResult splitPanelTotals(
    StatsPanelBoxes& boxes, PlayerKind kind, qint32 batsColour, const std::function<int()>& roll)
{
    // All 23 boxes are checked, even the vs-right row about to be overwritten and the three that
    // are not split.
    for (int box = 0; box < StatRows; ++box) {
        QString& text = boxes.stat[size_t(box)];
        if (text.isEmpty())
            text = QStringLiteral("0");
        if (!isPanelNumber(text))
            return ActionResult::refusal(QStringLiteral("Field must be numeric"), EditorTitle, statBoxName(box));
        if (!fitsStatCount(text))
            return ActionResult::refusal(
                QStringLiteral("Field must be a number from -32768 to 32767"), EditorTitle, statBoxName(box));
    }
    // An empty AB box was filled with "0" in the loop above, so it is refused here too.
    if (kind == PlayerKind::Batter && boxes.stat[0] == u"0")
        return ActionResult::refusal(
            QStringLiteral("Batter has no At Bats - cannot generate splits"), EditorTitle, statBoxName(0));
    // The totals are copied out first because the split writes its vs-left shares over the very
    // boxes they came from.
    std::array<int, 10> totals{};
    for (size_t field = 0; field < totals.size(); ++field)
        totals[field] = panelWholeNumber(boxes.stat[field]);
    // The vs-right box gets the remainder, not its own rounded share, so the two rows always add
    // up to the total.
    const auto write = [&](Field field, int left) {
        boxes.stat[size_t(field)] = QString::number(left);
        boxes.stat[size_t(field) + 10] = QString::number(totals[size_t(field)] - left);
    };
    for (Field field : SplitOrder)
        write(field, r(totals[size_t(field)] * LeftShare));
    const int throwResult = roll ? roll() : 0;
    // The hand factor works on the rounded vs-left share. With 151 hits the first pass writes 45
    // and 106; a left-hander's 45 × 0.875 = 39.375 then gives 39 and 112.
    if (const std::optional<double> factor = splitHandFactor(batsColour, throwResult))
        for (Field field : HandFields)
            write(field, r(panelWholeNumber(boxes.stat[size_t(field)]) * *factor));
    return ActionResult::success();
}

QString splitQuestion()
{
    return QStringLiteral("Do you wish to generate lefty/righty splits for this player? Input fields from the vsL "
                          "Row will be split and will override existing input on vsL and vsR rows.\n"
                          "Click Yes to Generate Splits. Click No to retain existing fields on vsL and vsR rows.");
}
