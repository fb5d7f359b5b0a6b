// Colour contrast.
#include "platform/sys/ColorContrast.h"
#include "platform/ui/Palette.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t SystemColorFlag = 0x80000000;

int channel(std::uint32_t color, int shift)
{
    return int((color >> shift) & 0xFF);
}

// One sRGB channel's share of the light.
double linear(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(std::uint32_t color)
{
    // Red is the low byte, so shift 0 takes the red weight; the weights add up to 1, which gives
    // white 1.
    return 0.2126 * linear(channel(color, 0)) + 0.7152 * linear(channel(color, 8))
        + 0.0722 * linear(channel(color, 16));
}

double contrastRatio(std::uint32_t a, std::uint32_t b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter: black and
    // white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t readableTextColor(std::uint32_t back, std::uint32_t preferred, double minimum)
{
    if ((back & SystemColorFlag) != 0 || (preferred & SystemColorFlag) != 0)
        return preferred;
    if (contrastRatio(back, preferred) >= minimum)
        return preferred;
    // A tie goes to black. The result may still be below the minimum when that is set high.
    return contrastRatio(back, Palette::Black) >= contrastRatio(back, Palette::White) ? Palette::Black : Palette::White;
}

std::uint32_t blendedColor(std::uint32_t back, std::uint32_t fore, double share)
{
    std::uint32_t blended = 0;
    for (int shift : {0, 8, 16}) {
        // The channels are signed, so a falling one works too: from 200 to 100 at 0.25 gives 175.
        const double value = channel(back, shift) + (channel(fore, shift) - channel(back, shift)) * share;
        // Clamped so that a share outside 0 to 1 cannot spill into the neighbouring channel.
        blended |= std::uint32_t(std::clamp(int(std::lround(value)), 0, 255)) << shift;
    }
    return blended;
}
