// Every test program shows a QString in a failure as its text, whichever of its files compares it.
#include <QString>

#include <gtest/gtest.h>

TEST(QStringPrinting, AFailureShowsTheTextItCompared)
{
    EXPECT_EQ(testing::PrintToString(QStringLiteral("Dale Murphy")), "\"Dale Murphy\"");
    EXPECT_EQ(testing::PrintToString(QString::fromUtf8("D\u00e1maso Garc\u00eda")), "\"D\u00e1maso Garc\u00eda\"");
    EXPECT_EQ(testing::PrintToString(QString()), "\"\"");
}
