// The items of the saved-game file: texts with quotes and commas come back whole, and a line of
// the wrong shape is refused with where and why.
#include "game/save/SaveFileLines.h"

#include <gtest/gtest.h>

// Items carry no names, so they must be read in the order and with the kinds in which they were
// written.
TEST(SaveFileLines, TextsWithQuotesAndCommasAndNumbersReadBackWhole)
{
    // A null QString equals an empty one in Qt, so the first text may come back as either. The
    // last one checks that a space at the end is kept.
    const QString texts[] = {QString(), QStringLiteral("Smith, John"), QStringLiteral("Joe \"Shoeless\" Jackson"),
        QStringLiteral("\"\""), QStringLiteral(","), QStringLiteral("Café Müller"), QStringLiteral("P ")};
    SaveLineWriter out;
    for (const QString& text : texts)
        out.text(text);
    // -32768 is the lowest 16-bit value. Neither 0.1 nor a third is exact in binary, so the
    // equality checks below pass only if enough digits are written.
    out.number(-32768).real(0.1).real(1.0 / 3).single(12.5f).flag(-1).flag(0);
    out.endLine();
    ASSERT_TRUE(out.bytes().endsWith("\r\n"));

    SaveLineReader in(out.bytes());
    in.nextLine();
    for (const QString& text : texts)
        EXPECT_EQ(in.text(), text);
    EXPECT_EQ(in.integer<std::int16_t>(), -32768);
    EXPECT_EQ(in.real(), 0.1);
    EXPECT_EQ(in.real(), 1.0 / 3);
    EXPECT_EQ(in.real(), 12.5);
    EXPECT_EQ(in.flag(), -1);
    EXPECT_EQ(in.flag(), 0);
    in.endLine();
    EXPECT_TRUE(in.atEnd());
}

// Each break character turns into one space: "\n" gives one and "\r\n" gives two, hence the double
// space before the 1.
TEST(SaveFileLines, ATextWithALineBreakStaysOnItsLineAndTheFileReadsBack)
{
    SaveLineWriter out;
    out.text(QStringLiteral("Anaheim\nAngels\r\n1")).number(7);
    out.endLine();
    // The one newline left is the line's own end.
    EXPECT_EQ(out.bytes().count('\n'), 1);

    SaveLineReader in(out.bytes());
    in.nextLine();
    EXPECT_EQ(in.text().toStdString(), "Anaheim Angels  1");
    EXPECT_EQ(in.integer<int>(), 7);
    in.endLine();
    EXPECT_TRUE(in.atEnd());
}

// Each row takes items from a small file until a fault is thrown, and the expected text need only
// be part of its message.
TEST(SaveFileLines, ALineOfTheWrongShapeIsAFaultNamingItsLine)
{
    const struct {
        const char* file;
        void (*take)(SaveLineReader&);
        const char* fault;
    } cases[] = {
        {"\"a\"\r\n", [](SaveLineReader& in) { in.integer<int>(); }, "line 1: a whole number was expected"},
        {"7\r\n", [](SaveLineReader& in) { in.text(); }, "line 1: a text was expected"},
        {"300\r\n", [](SaveLineReader& in) { in.integer<std::uint8_t>(); }, "line 1: the number 300 is out of range"},
        {"\"abc\r\n", [](SaveLineReader&) {}, "line 1: a text without its closing quote"},
        {"\"a\"b\r\n", [](SaveLineReader&) {}, "line 1: text after a closing quote"},
        {"1\r\n", [](SaveLineReader& in) { in.integer<int>(), in.integer<int>(); }, "line 1: an item is missing"},
        {"1,2\r\n", [](SaveLineReader& in) { in.integer<int>(), in.endLine(); }, "line 1: 1 item(s) left over"},
        {"1\r\n", [](SaveLineReader& in) { in.integer<int>(), in.endLine(), in.nextLine(); },
            "line 2: the file ends too early"},
        {"\"PPP\"\r\n", [](SaveLineReader& in) { in.fixedText(2); }, "is longer than 2"},
        {"nan\r\n", [](SaveLineReader& in) { in.real(); }, "a number was expected"},
    };
    for (const auto& c : cases) {
        SaveLineReader in(QByteArray(c.file));
        try {
            // Inside the try because the rows that take nothing, such as the one with an unclosed
            // quote, must fail already here.
            in.nextLine();
            c.take(in);
            ADD_FAILURE() << c.file << " was accepted";
        } catch (const SaveFileFault& fault) {
            EXPECT_NE(std::string(fault.what()).find(c.fault), std::string::npos) << fault.what();
        }
    }
}
