// The defence text reader of the workbook import, batter and pitcher variants, over the texts
// that show each rule of its scan; and the text the chart workbook writes, read back.
#include "transfer/excel/DefenseText.h"
#include "transfer/excel/WrittenDefenseText.h"

#include <gtest/gtest.h>

namespace {

QString positionsOf(const ParsedDefense& parsed)
{
    QStringList entries;
    for (const ParsedPosition& position : parsed.positions)
        entries << position.Position + QLatin1Char(' ') + QString::number(position.Rating);
    return entries.join(QStringLiteral(", "));
}

QString spaced(const char* text)
{
    return QString::fromUtf8(text).replace(QStringLiteral("·"), QStringLiteral(" "));
}

} // namespace

TEST(ImportDefenseText, BatterTexts)
{
    const struct {
        const char* text;
        const char* positions;
        bool catcherI;
        bool catcherO;
    } cases[] = {
        {"SS+3··2B-1··OF", "SS 3, 2B -1, LF 0, RF 0", false, false},
        {"C-2·I··1B+12··OF+4", "C -2, 1B 12, LF 4, RF 4", true, false},
        {"C·I··3B", "C 0, 3B 0", true, false},
        {"C+2·O··SS", "C 2, SS 0", false, true},
        {"C-2·O··SS", "C -2, SS 0", false, true},
        {"OF+25", "LF 18, RF 18", false, false},
        {"CF-14··3B+19", "CF -12, 3B 18", false, false},
        {"C", "C 0", false, false},
        {"SS··C", "SS 0", false, false}, // an entry on the last character is not read
        {"SS··C·", "SS 0, C 0", false, false},
        {"xx·SS", "SS 0", false, false},
        {"LF··RF", "", false, false},
        {"ss+3", "", false, false},
        {"SS+3·2B", "SS 3", false, false}, // one separator loses the next entry
        {"OF··OF··OF··OF", "LF 0, RF 0, LF 0, RF 0, LF 0, RF 0, LF 0, RF 0", false, false},
        {"SS+x··2B", "SS 0, 2B 0", false, false},
        {"", "", false, false},
    };
    for (const auto& c : cases) {
        const ParsedDefense parsed = ParseBatterDefenseText(spaced(c.text));
        EXPECT_EQ(positionsOf(parsed), QString::fromLatin1(c.positions)) << c.text;
        EXPECT_EQ(parsed.catcherI, c.catcherI) << c.text;
        EXPECT_EQ(parsed.catcherO, c.catcherO) << c.text;
    }
}

TEST(ImportDefenseText, PitcherTexts)
{
    const struct {
        const char* text;
        const char* positions;
    } cases[] = {
        {"+2··1B-1", "P 2, 1B -1"},
        {"··", "P 0"},
        {"-1", "P -1"},
        {"-1··OF+2··CF", "P -1, LF 2, RF 2, CF 0"},
        {"+1··C+2·I··SS", "P 1, C 2, P 0"}, // the "+" catcher entry looks for no mark; SS is lost
        {"+12··SS", "P 12, P 0"},
        {"+1··1B··2B··3B··SS··CF", "P 1, 1B 0, 2B 0, 3B 0, SS 0, CF 0"},
        {"OF+25··CF-14", "LF 25, RF 25, CF -14"}, // ratings as written
        {"C", ""},
        // A signed catcher entry reads no mark and moves on 5: the scan lands on the blank
        // before "I" and reads the rest as pitcher entries.
        {"C-2·I··1B+12··OF+4", "C -2, P 0, P 12, P 0, P 4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(positionsOf(ParseDefenseText(spaced(c.text))), QString::fromLatin1(c.positions)) << c.text;

    EXPECT_FALSE(ParseDefenseText(spaced("C-2·I··1B+12··OF+4")).catcherI);
    EXPECT_TRUE(ParseDefenseText(spaced("+1··C·I··SS")).catcherI);
}

TEST(ImportDefenseText, AMarkTheRowHoldsMovesTheScanOn)
{
    // With the row's catcher mark already set, "C" is followed by a move of 5, past "SS".
    const ParsedDefense parsed = ParseDefenseText(spaced("+1··C··SS"), {.I = true});
    EXPECT_EQ(positionsOf(parsed), "P 1, C 0");
    EXPECT_FALSE(parsed.catcherI) << "the text set no mark of its own";
    EXPECT_EQ(positionsOf(ParseDefenseText(spaced("+1··C··SS"))), "P 1, C 0, SS 0");
}

TEST(ImportDefenseText, LongTextsKeepEveryEntry)
{
    // More than eight entries and more than 248 characters: the reader keeps them all; the
    // import writes the first eight (four for a pitcher).
    QString text;
    for (int n = 0; n < 70; ++n)
        text += QStringLiteral("SS+1  ");
    EXPECT_GT(text.size(), 248);
    EXPECT_EQ(ParseBatterDefenseText(text).positions.size(), 70u);
}

TEST(WrittenDefenseText, TheWorkbooksTextReadsBackSlotForSlot)
{
    const auto blanks = [](std::initializer_list<const char*> texts) {
        std::vector<QString> out;
        for (const char* text : texts)
            out.push_back(QString::fromLatin1(text));
        return out;
    };
    const struct {
        std::vector<QString> positions;
        std::vector<qint16> ratings;
        std::vector<QString> letters;
        bool catcherI;
        bool catcherO;
        const char* text;
    } cases[] = {
        {blanks({"SS", "2B", "  ", "  "}), {2, 0, 0, 0}, blanks({"B", "C", " ", " "}), false, false, "SS+2B, 2B C"},
        {blanks({"1B", "C ", "LF"}), {-3, -12, 15}, blanks({"A", "Z", "V"}), true, true, "1B-3A, C -12(I)(O)Z, LF+15V"},
        // Marks without a catcher stand after the first position; a gap between slots closes.
        {blanks({"  ", "P ", "  ", "RF"}), {0, 4, 0, 0}, blanks({" ", "E", " ", "G"}), false, true, "P +4(O)E, RF G"},
        {blanks({"  ", "  "}), {0, 0}, blanks({" ", " "}), true, false, ""},
    };
    for (const auto& written : cases) {
        SCOPED_TRACE(written.text);
        const QString text = writtenDefenseText(
            written.positions, written.ratings, written.letters, written.catcherI, written.catcherO);
        EXPECT_EQ(text, written.text);
        if (text.isEmpty()) {
            EXPECT_FALSE(readWrittenDefenseText(text));
            continue;
        }
        const auto read = readWrittenDefenseText(text);
        ASSERT_TRUE(read);
        std::size_t entry = 0;
        for (std::size_t slot = 0; slot < written.positions.size(); ++slot) {
            if (written.positions[slot].trimmed().isEmpty())
                continue;
            ASSERT_LT(entry, read->positions.size());
            const WrittenPosition& back = read->positions[entry++];
            EXPECT_EQ(back.position, written.positions[slot].trimmed());
            EXPECT_EQ(back.rating, written.ratings[slot]);
            EXPECT_EQ(back.errorLetter, written.letters[slot]);
        }
        EXPECT_EQ(entry, read->positions.size());
        EXPECT_EQ(read->catcherI, written.catcherI);
        EXPECT_EQ(read->catcherO, written.catcherO);
    }
}

TEST(WrittenDefenseText, TextsTypedForTheImportAreLeftToItsScan)
{
    for (const char* typed : {"SS+3  2B-1  OF", "C-2 I  1B+12", "OF", "SS", "ss+3", "C I  3B", "-1  OF+2", "+2"})
        EXPECT_FALSE(readWrittenDefenseText(spaced(typed))) << typed;
    // Where a typed text has the workbook's form it reads as the scan reads it, and a slot
    // without a letter keeps none; an older export's "1B+9,3B-2" reads too.
    const auto typed = readWrittenDefenseText(QStringLiteral("SS+3"));
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->positions, (std::vector<WrittenPosition>{{"SS", 3, std::nullopt}}));
    const auto older = readWrittenDefenseText(QStringLiteral("1B+9,3B-2"));
    ASSERT_TRUE(older);
    EXPECT_EQ(older->positions, (std::vector<WrittenPosition>{{"1B", 9, std::nullopt}, {"3B", -2, std::nullopt}}));
}
