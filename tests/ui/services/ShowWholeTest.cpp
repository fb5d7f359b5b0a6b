// A stored value shown whole in a box that takes fewer characters by typing.
#include "ui/services/ShowWhole.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

TEST(ShowWhole, ALongValueIsShownWholeAndTheBoxTakesItsOwnLengthOnceWhatItHoldsFits)
{
    QLineEdit box;
    box.setMaxLength(5);
    showWhole(box, "abc");
    EXPECT_EQ(box.maxLength(), 5) << "a value that fits leaves the box as it was";

    showWhole(box, "abcdefgh");
    EXPECT_EQ(box.text(), "abcdefgh");
    EXPECT_EQ(box.cursorPosition(), 0);
    box.end(false);
    QTest::keyClicks(&box, "xy");
    EXPECT_EQ(box.text(), "abcdefgh") << "no longer than the stored value";

    // Emptied, or given a value that fits, the box takes five characters again.
    box.clear();
    QTest::keyClicks(&box, "1234567");
    EXPECT_EQ(box.text(), "12345");
    showWhole(box, "abcdefgh");
    showWhole(box, "ab");
    EXPECT_EQ(box.maxLength(), 5);
}
