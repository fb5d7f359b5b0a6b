// What a Lahman value holds: a number only when the text is wholly a plain decimal number.
#include "transfer/lahman/LahmanValues.h"

#include <gtest/gtest.h>

TEST(LahmanValues, OnlyPlainDecimalNumbersHoldANumber)
{
    // Each text is paired with the value it has to give; an empty Value() means the text holds no
    // number, even when it starts with digits, as 12abc does.
    const struct {
        const char* text;
        Value number;
    } cases[] = {
        {"1985", 1985},
        {" 7 ", 7},
        {"+3", 3},
        {"-12", -12},
        {".258", 0.258},
        {"3.", 3.0},
        {"-2.5", -2.5},
        {"", Value()},
        {"NA", Value()},
        {"1e5", Value()},
        {"12abc", Value()},
        {"1.2.3", Value()},
        {".", Value()},
        {"-", Value()},
        {"1,000", Value()},
        {"0x10", Value()},
    };
    // Both overloads, for bytes and for UTF-16 text, have to agree on every case.
    for (const auto& c : cases) {
        EXPECT_EQ(plainNumber(QByteArrayView(c.text)), c.number) << c.text;
        EXPECT_EQ(plainNumber(QStringView(QString::fromLatin1(c.text))), c.number) << c.text;
    }
    // U+0663 is the Arabic-Indic digit three, which a Unicode-aware digit test would accept.
    EXPECT_EQ(plainNumber(QStringView(QString::fromUtf8("\u0663"))), Value()) << "only ASCII digits";
    EXPECT_TRUE(holdsNoValue(u"NA"));
    EXPECT_FALSE(holdsNoValue(u"na")) << "R writes NA in capitals; a lower-case text is a value";
}
