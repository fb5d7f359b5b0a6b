// The CSV reader: quotes, line ends and encodings as Lahman files and spreadsheets write them.
#include "transfer/lahman/CsvRecords.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

std::vector<QStringList> readAll(const QByteArray& content)
{
    CsvRecords records(content);
    std::vector<QStringList> result;
    while (records.next()) {
        QStringList fields;
        for (int i = 0; i < records.fieldCount(); ++i)
            fields << records.field(i);
        result.push_back(fields);
    }
    return result;
}

} // namespace

TEST(CsvRecords, QuotesLineEndsAndEmptyFields)
{
    const struct {
        const char* label;
        QByteArray content;
        std::vector<QStringList> expected;
    } cases[] = {
        {"LF", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"CRLF without a last line end", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"quoted comma", "name,W\n\"Washington, D.C.\",61\n", {{"name", "W"}, {"Washington, D.C.", "61"}}},
        {"doubled quote", "\"say \"\"hi\"\"\",x\n", {{"say \"hi\"", "x"}}},
        {"line end inside quotes", "\"two\r\nlines\",x\r\n", {{"two\r\nlines", "x"}}},
        {"empty fields", ",a,,\n", {{"", "a", "", ""}}},
        {"empty lines are passed over", "a\n\n\r\nb\n", {{"a"}, {"b"}}},
        {"an empty quoted field is a field", "\"\"\n", {{""}}},
        {"byte-order mark", "\xEF\xBB\xBFyearID,teamID\n", {{"yearID", "teamID"}}},
        {"a DOS end-of-file mark ends the text", "a,b\r\n1,2\r\n\x1A", {{"a", "b"}, {"1", "2"}}},
        {"and so does one after the last line", "a,b\r\n1,2\x1A", {{"a", "b"}, {"1", "2"}}},
        {"and one with a line end after it", "a,b\r\n1,2\r\n\x1A\r\n", {{"a", "b"}, {"1", "2"}}},
        {"and a run of them", "a,b\n1,2\n\x1A\x1A\x1A", {{"a", "b"}, {"1", "2"}}},
        {"one inside a line is its text",
            "a,\x1A"
            "b\n",
            {{"a",
                "\x1A"
                "b"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readAll(c.content), c.expected) << c.label;
}

TEST(CsvRecords, ReadsUtf8AndFallsBackToWindows1252)
{
    CsvRecords utf8("Pe\xC3\xB1"
                    "a,\xE2\x82\xAC\n");
    ASSERT_TRUE(utf8.next());
    EXPECT_TRUE(utf8.isUtf8());
    EXPECT_EQ(utf8.field(0), QString::fromUtf8("Peña"));
    EXPECT_EQ(utf8.field(1), QString::fromUtf8("€"));

    CsvRecords windows("Pe\xF1"
                       "a,\x80,\x93quoted\x94\n");
    ASSERT_TRUE(windows.next());
    EXPECT_FALSE(windows.isUtf8());
    EXPECT_EQ(windows.field(0), QString::fromUtf8("Peña"));
    EXPECT_EQ(windows.field(1), QString::fromUtf8("€"));
    EXPECT_EQ(windows.field(2), QString::fromUtf8("“quoted”"));

    // One line saved in Windows-1252 does not turn the file's UTF-8 names into others.
    CsvRecords mixed("Mart\xC3\xADnez,Pe\xC3\xB1"
                     "a\nGonz\xE1lez,\x80\n");
    ASSERT_TRUE(mixed.next());
    EXPECT_FALSE(mixed.isUtf8());
    EXPECT_EQ(mixed.field(0), QString::fromUtf8("Martínez"));
    EXPECT_EQ(mixed.field(1), QString::fromUtf8("Peña"));
    ASSERT_TRUE(mixed.next());
    EXPECT_EQ(mixed.field(0), QString::fromUtf8("González"));
    EXPECT_EQ(mixed.field(1), QString::fromUtf8("€"));
}

TEST(CsvRecords, TellsTheLineOfEachRecordAndToleratesAStrayQuote)
{
    CsvRecords records("h\n\"a\nb\"\nc\n\"open\"tail,x\n");
    ASSERT_TRUE(records.next());
    ASSERT_TRUE(records.next());
    EXPECT_EQ(records.lineNumber(), 2);
    ASSERT_TRUE(records.next());
    EXPECT_EQ(records.lineNumber(), 4);
    ASSERT_TRUE(records.next());
    EXPECT_EQ(records.field(0), "open\"tail");
    EXPECT_EQ(records.field(1), "x");
    EXPECT_FALSE(records.next());
    EXPECT_TRUE(records.field(7).isEmpty());
}
