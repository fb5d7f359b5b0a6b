// Numbers through the windows' format masks.
#include "platform/sys/NumberFormat.h"

#include <gtest/gtest.h>

// Runs values through masks in which # shows a digit only when there is one and 0 always shows
// one, so 0.2 is .200 under #.000 but 0 is 0.00 under #0.00.
TEST(NumberFormat, MasksGiveTheWindowsTexts)
{
    // Halves round away from zero: 27.125 gives 27.13. Digits beyond the mask's whole part are
    // kept, and -0.0001, rounded to nothing, loses its minus sign.
    const struct {
        double value;
        const char16_t* mask;
        const char* text;
    } cases[] = {
        {0.2, u"#.000", ".200"},
        {0, u"#.000", ".000"},
        {1, u"#.000", "1.000"},
        {12.3456, u"#.000", "12.346"},
        {0.0285, u"#.000", ".029"}, // stored just below the half
        {0.0005, u"#.000", ".001"},
        {-0.25, u"#.000", "-.250"},
        {-0.0001, u"#.000", ".000"},
        {0, u"#0.00", "0.00"},
        {3.5, u"#0.00", "3.50"},
        {27.125, u"#0.00", "27.13"},
        {0, u"##0.0", "0.0"},
        {95.133, u"##0.0", "95.1"},
        {0.96, u"##0.0", "1.0"},
        {1234567.891, u"#0.00", "1234567.89"},
        {-3.999, u"#0.00", "-4.00"},
        {10.0, u"#.000", "10.000"},
        {7, u"##0", "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.mask), QString::fromLatin1(c.text)) << c.value << " " << c.text;
}
