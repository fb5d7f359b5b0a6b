// Contrast of text colours on their backgrounds.
#include "platform/sys/ColorContrast.h"

#include <gtest/gtest.h>

// Checks contrast, fallback text colour and blending against worked values. Colours are 0xBBGGRR,
// so 0x0000FF is red, and ratios run from 1 for equal colours to 21 for black with white.
TEST(ColorContrast, RatiosOfKnownPairs)
{
    EXPECT_NEAR(contrastRatio(0x000000, 0xFFFFFF), 21.0, 0.01);
    EXPECT_NEAR(contrastRatio(0xFFFFFF, 0x000000), 21.0, 0.01) << "either way round";
    EXPECT_NEAR(contrastRatio(0x0000FF, 0x0000FF), 1.0, 0.001);
    EXPECT_NEAR(contrastRatio(0x000080, 0x0000FF), 2.74, 0.01) << "dark red on red";
}

TEST(ColorContrast, ATextColourThatDoesNotReadGivesWayToBlackOrWhite)
{
    // Dark red on red reaches only 2.74 of the 3.0 asked for, so it gives way; black has about
    // 5.25 there against 4.0 for white.
    const struct {
        const char* name;
        std::uint32_t back, preferred, chosen;
    } cases[] = {
        {"dark red on red", 0x0000FF, 0x000080, 0x000000},
        {"navy on black", 0x000000, 0x800000, 0xFFFFFF},
        {"white on navy reads", 0x800000, 0xFFFFFF, 0xFFFFFF},
        {"yellow on white", 0xFFFFFF, 0x00FFFF, 0x000000},
        {"a system colour is kept", 0x8000000F, 0x000080, 0x000080},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readableTextColor(c.back, c.preferred, 3.0), c.chosen) << c.name;
}

TEST(ColorContrast, ABlendLiesBetweenItsColours)
{
    // Halfway is 127.5 in each channel, rounded up to 0x80.
    EXPECT_EQ(blendedColor(0x000000, 0xFFFFFF, 0.5), 0x808080u);
    EXPECT_EQ(blendedColor(0x008C60, 0xFF0000, 0.0), 0x008C60u);
    EXPECT_EQ(blendedColor(0x008C60, 0xFF0000, 1.0), 0xFF0000u);
    // Lowest channel: 0x30 + 0.25 * (0x60 - 0x30) = 0x3C.
    EXPECT_EQ(blendedColor(0x102030, 0x405060, 0.25), 0x1C2C3Cu);
}
