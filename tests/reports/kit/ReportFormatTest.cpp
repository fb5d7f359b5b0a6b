// The reports' formatting rules: counts, masks, innings, games behind, typed numbers and dates.
#include "reports/kit/ReportFormat.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

// Checks the number and date texts of the reports against fixed strings, and the reading of typed
// numbers back from text. Some tests switch the default locale to one with a decimal comma, to
// prove that the output and the parsing do not follow it. That default belongs to the whole
// process, so these tests set it back to C at their end.
TEST(ReportFormat, CountsAreDigitsWithAMinusAndNoGrouping)
{
    // With German conventions the seven-digit count below would come out as 1.234.567.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(countText(0), "0");
    EXPECT_EQ(countText(-12), "-12");
    EXPECT_EQ(countText(1234567), "1234567");
    // A double cannot hold this value exactly, so a detour through floating point would change the
    // last digits.
    EXPECT_EQ(countText(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
    QLocale::setDefault(QLocale::c());
}

TEST(ReportFormat, MasksWriteWhatThePagesShow)
{
    const struct {
        double value;
        Mask mask;
        const char* text;
    } cases[] = {
        {0.3, Mask::Rate, ".300"},
        {1, Mask::Rate, "1.000"},
        {0, Mask::Rate, ".000"},
        {0.2865, Mask::Rate, ".287"}, // half away from zero, binary noise aside
        {0.85, Mask::RateWithZero, "0.850"},
        {0, Mask::TwoDecimals, "0.00"},
        {12.1, Mask::TwoDecimals, "12.10"},
        {3.455, Mask::TwoDecimals, "3.46"},
        {0, Mask::OneDecimal, "0.0"},
        {712.44, Mask::OneDecimal, "712.4"},
        {45.2, Mask::ShortDecimal, "45.2"},
        {1, Mask::ShortDecimal, "1.0"},
        {7.5, Mask::Whole, "8"},
        {0, Mask::Whole, "0"},
        {12, Mask::Digits, "12"},
        {45.25, Mask::None, "45.25"},
    };
    QLocale::setDefault(QLocale(QLocale::French));
    for (const auto& c : cases)
        EXPECT_EQ(maskedText(c.value, c.mask), c.text) << c.value << " " << maskText(c.mask).toString().toStdString();
    QLocale::setDefault(QLocale::c());
}

TEST(ReportFormat, InningsFromOuts)
{
    const struct {
        int outs;
        const char* text;
        // The digit after the point counts outs, not tenths: 137 outs are 45 full innings and 2
        // outs, so 45.2. Full innings carry no ".0", and negative outs count as none.
        double number;
    } cases[] = {{-3, "0", 0}, {0, "0", 0}, {1, "0.1", 0.1}, {2, "0.2", 0.2}, {3, "1", 1}, {137, "45.2", 45.2},
        {1457, "485.2", 485.2}, {1458, "486", 486}, {3004, "1001.1", 1001.1}};
    for (const auto& c : cases) {
        EXPECT_EQ(inningsText(c.outs), c.text) << c.outs;
        EXPECT_DOUBLE_EQ(inningsNumber(c.outs), c.number) << c.outs;
    }
}

TEST(ReportFormat, GamesBehindTheLeader)
{
    const struct {
        int leaderW, leaderL, w, l;
        const char* text;
    } cases[] = {
        {97, 64, 97, 64, "0"},
        {97, 64, 93, 68, "4"},
        {97, 64, 95, 65, "1.5"},
        {50, 40, 52, 41, "0"}, // a team ahead of the block's first on the sort is not below 0
        {0, 0, 0, 0, "0"},
    };
    // Half the sum of the differences in wins and losses: for 95-65 behind 97-64 that is (2 + 1) /
    // 2 = 1.5. For 52-41 against 50-40 it would be (-2 + 1) / 2 = -0.5, which is raised to 0.
    for (const auto& c : cases)
        EXPECT_EQ(gamesBehindText(gamesBehind(c.leaderW, c.leaderL, c.w, c.l)), c.text)
            << c.w << "-" << c.l << " behind " << c.leaderW << "-" << c.leaderL;
}

TEST(ReportFormat, NumbersTypedAsTextReadWithAPointInEveryLocale)
{
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(numberFromText("45.2"), 45.2);
    EXPECT_EQ(numberFromText(".300"), 0.3);
    EXPECT_EQ(numberFromText(" -3 "), -3);
    EXPECT_FALSE(numberFromText("45,2"));
    EXPECT_FALSE(numberFromText("1,000"));
    EXPECT_FALSE(numberFromText("7-3")) << "a record stays text";
    EXPECT_FALSE(numberFromText("W3"));
    EXPECT_FALSE(numberFromText(""));
    // NaN compares false with every number, so accepting it would leave a sort without a
    // consistent order.
    EXPECT_FALSE(numberFromText("nan"));
    QLocale::setDefault(QLocale::c());
}

TEST(ReportFormat, DateTextsOrderByTheDateTheyStandFor)
{
    // Compared as plain text, "12" would come after "01" and put the older date last.
    EXPECT_LT(compareDateTexts("12/30/2016", "01/02/2017"), 0) << "December before the next January";
    EXPECT_GT(compareDateTexts("05/10/1985", "04/30/1985"), 0);
    EXPECT_EQ(compareDateTexts("05/10/1985", "05/10/1985"), 0);
    EXPECT_LT(compareDateTexts("05/10/1985", "no date"), 0) << "a text that is no date comes last";
    EXPECT_GT(compareDateTexts("", "01/01/1900"), 0);
    // With no date on either side the order falls back to the texts themselves.
    EXPECT_LT(compareDateTexts("a", "b"), 0);
}
