// Codes compared with texts in line, and small numbers as shared texts.
#include "game/codes/ResultCodes.h"
#include "vocabulary/NumberText.h"

#include <gtest/gtest.h>

// A row passes only if ==, !=, the QStringView comparison and isOneOf all agree with its flag, so
// a prefix, a longer text, another case or a dropped trailing blank shows up on whichever path
// accepts it.
TEST(TextCode, ATextIsTheCodeOnlyWhenEveryCharacterIsTheCodes)
{
    const struct {
        QString text;
        TextCode code;
        bool same;
    } cases[] = {
        {"HR", ResultCode::HomeRun, true},
        {"H", ResultCode::HomeRun, false},
        {"HRX", ResultCode::HomeRun, false},
        {"hr", ResultCode::HomeRun, false},
        {"", ResultCode::HomeRun, false},
        {" ", ResultCode::NoAutoOut, true},
        {"", TextCode(""), true},
        {"YellowXInj", ResultCode::YellowXInjury, true},
        {"YellowXInk", ResultCode::YellowXInjury, false},
        {QString(QChar(0x0148)) + "R", ResultCode::HomeRun, false}, // a character past Latin-1 whose low byte is 'H'
        {"P ", TextCode("P "), true},
        {"P", TextCode("P "), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(c.text == c.code, c.same);
        EXPECT_EQ(c.text != c.code, !c.same);
        EXPECT_EQ(QStringView(c.text) == c.code, c.same);
        // Walk is in every list, so a text of BB would have to match whatever its own code; no row
        // has that text, so here the result equals the flag.
        EXPECT_EQ(isOneOf(c.text, {ResultCode::Walk, c.code}), c.same || c.text == QLatin1String("BB"));
    }
}

TEST(NumberText, SmallNumbersAreTheTextsQStringMakes)
{
    for (const int value : {0, 1, 9, 10, 99, 999, 1000, 12345, -1, -999})
        EXPECT_EQ(numberText(value), QString::number(value)) << value;
    // Equal characters are not enough here: both calls must return strings on the same buffer.
    EXPECT_TRUE(numberText(7).isSharedWith(numberText(7)));
}
