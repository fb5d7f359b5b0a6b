// Club colours on labels.
#include "game/windows/ClubColors.h"

#include "platform/forms/Colors.h"
#include "platform/sys/ColorContrast.h"
#include "state/game/GameTeamRecord.h"

namespace {

// Paints a label with a club's Rd colours for the visitor or its Hm colours for the home side,
// passing the text colour through a contrast check against the chosen background.
constexpr double MinimumContrast = 3.0;

} // namespace

void setClubColors(QWidget& label, const GameTeamRecord& team, Side side)
{
    const auto back = std::uint32_t(side == Side::Visitor ? team.RdBackClr : team.HmBackClr);
    const auto fore = std::uint32_t(side == Side::Visitor ? team.RdForeClr : team.HmForeClr);
    setBackColor(label, back);
    setForeColor(label, readableTextColor(back, fore, MinimumContrast));
}
