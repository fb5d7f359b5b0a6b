/*
 * Turns the number of a box or row in the statistics panel into its caption by position in fixed
 * lists, so each list must keep the order of the boxes.
 */
#include "charts/fromstats/PanelCaptions.h"

#include "charts/fromstats/StatsPanel.h"

#include <QStringList>

namespace {

const QStringList BatterCaptions{"AB", "H", "2B", "3B", "HR", "RBI", "BB", "SO", "HBP", "SH"};
const QStringList PitchingCaptions{"G", "IP", "BF", "BB", "SO", "H", "HR", "CG", "W", "L"};
const QStringList OtherCaptions{"R", "SB", "CS"};
const QStringList FieldingCaptions{"G", "PO", "A", "DP", "E"};

} // namespace

QString statBoxCaption(PlayerKind kind, int box)
{
    // The five captions start again with each fielding slot.
    if (box >= FirstFieldingBox)
        return FieldingCaptions[(box - FirstFieldingBox) % FieldingSlotBoxes];
    if (box >= 20)
        return OtherCaptions[box - 20];
    if (box < 10 && kind != PlayerKind::Batter)
        return PitchingCaptions[box];
    // Serves a batter's boxes 0 to 9 and everyone's 10 to 19: box 12 gives index 2, "2B".
    return BatterCaptions[box % 10];
}

QString statRowCaption(PlayerKind kind, int row)
{
    const bool batter = kind == PlayerKind::Batter;
    switch (row) {
    case 0:
        return batter ? QStringLiteral("Batting vsL") : QStringLiteral("Pitching");
    case 1:
        return batter ? QStringLiteral("Batting vsR") : QStringLiteral("Batting");
    default:
        return QStringLiteral("Other Stats");
    }
}
