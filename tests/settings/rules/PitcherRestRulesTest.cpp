// The rules window's fixed lists and the pitcher rest block as plain state: positions and stored
// values, the reliever maximum's refill, the defaults and the checks before a save.
#include "settings/rules/PitcherRestRules.h"
#include "settings/rules/RuleLists.h"

#include <gtest/gtest.h>

namespace {

// Checks the rules behind the rules window's lists without opening a window. Positions link
// everything: an innings list holds one item per out, so a position up to 45 is also a count of
// outs, and -1 means no selection. Stored rules become RestLines for showing, which are fitted to
// the reliever maximum, checked and written back. The later tests write positions as plain numbers
// and so rely on the item order that the first tests pin down.
constexpr int None = -1;
// Position 46, right after "15.0". A stored 46 selects it, but it is written back as 999.
constexpr int FifteenPlus = OpenEndedPosition;

// Lines written as {from, to, days} positions; lines not given stay blank.
RestLines lines(std::initializer_list<RestLine> relievers, std::initializer_list<RestLine> starters = {})
{
    // Starts from blank lines and overwrites only the leading ones, so neither list may be longer
    // than its array. A {} among the arguments keeps that line blank and the later ones in place.
    RestLines result;
    std::copy(relievers.begin(), relievers.end(), result.relievers.begin());
    std::copy(starters.begin(), starters.end(), result.starters.begin());
    return result;
}

} // namespace

TEST(RuleLists, ItemsAndPositions)
{
    ASSERT_EQ(inningsItems().size(), 47);
    EXPECT_EQ(inningsItems()[0], "0");
    EXPECT_EQ(inningsItems()[1], "0.1");
    EXPECT_EQ(inningsItems()[14], "4.2");
    EXPECT_EQ(inningsItems()[45], "15.0");
    EXPECT_EQ(inningsItems()[46], "15+");
    EXPECT_EQ(restDaysItems(), QStringList({"0", "1", "2", "3", "4", "5"}));
    ASSERT_EQ(outOfPosRatingItems().size(), 26);
    EXPECT_EQ(outOfPosRatingItems().last(), "-25");
    const QStringList& letters = errorLetterItems();
    ASSERT_EQ(letters.size(), 23);
    for (const char* missing : {"I", "O", "Q"})
        EXPECT_FALSE(letters.contains(missing)) << missing;
    EXPECT_EQ(letterPosition("N"), 12);
    EXPECT_EQ(letterPosition("P"), 13);
    EXPECT_EQ(letterPosition("Z"), 22);
    EXPECT_EQ(letterPosition("I"), -1);
    EXPECT_EQ(letterPosition(" "), -1);
    EXPECT_EQ(letterOf(-1), " ") << "no letter chosen stores a blank";
}

TEST(RuleLists, StoredValuesAndPositionsBothWays)
{
    // A value too large for the list is held to its last item: 20 among 16 items gives 15, and 999
    // in the full list gives 46. A negative value such as -7 selects nothing, just like -1.
    const struct {
        qint16 stored;
        int itemCount;
        int position;
    } innings[] = {{-1, 47, None}, {0, 47, 0}, {14, 47, 14}, {45, 47, 45}, {46, 47, FifteenPlus},
        {999, 47, FifteenPlus}, {15, 16, 15}, {20, 16, 15}, {-7, 47, None}};
    for (const auto& c : innings)
        EXPECT_EQ(inningsPosition(c.stored, c.itemCount), c.position) << c.stored << " in " << c.itemCount;
    EXPECT_EQ(storedOutsOf(None), -1);
    EXPECT_EQ(storedOutsOf(45), 45);
    EXPECT_EQ(storedOutsOf(FifteenPlus), 999) << "\"15+\" is stored as 999";

    EXPECT_EQ(restDaysPosition(5), 5);
    EXPECT_EQ(restDaysPosition(6), None) << "a day count the list lacks selects nothing";
    EXPECT_EQ(storedDaysOf(None), -1);

    // Ratings are stored as zero or negative and listed by size, so -7 is position 7. A value
    // outside the list takes the nearer end, -30 giving 25 and 3 giving 0, where a day count would
    // select nothing.
    const struct {
        qint16 stored;
        int position;
    } ratings[] = {{0, 0}, {-7, 7}, {-25, 25}, {-30, 25}, {3, 0}};
    for (const auto& c : ratings)
        EXPECT_EQ(ratingPosition(c.stored), c.position) << c.stored;
    EXPECT_EQ(ratingOf(7), -7);
}

TEST(PitcherRest, TheRelieverMaximumBoundsTheRelieversLists)
{
    // The list starts at three outs, so a position is the outs less 3: 15 outs are position 12,
    // and position 43 gives back 46 outs.
    ASSERT_EQ(relieverMaxItems().size(), 44);
    EXPECT_EQ(relieverMaxItems().first(), "1.0");
    EXPECT_EQ(relieverMaxItems().last(), "15+");
    EXPECT_EQ(relieverMaxPosition(15), 12) << "the default 15 outs shows \"5.0\"";
    EXPECT_EQ(relieverMaxItems()[relieverMaxPosition(15)], "5.0");
    EXPECT_EQ(relieverMaxOutsOf(43), 46);
    EXPECT_EQ(relieverMaxPosition(0), 0) << "a stored maximum below 3 selects the first item";
    EXPECT_EQ(relieverMaxPosition(999), 43);

    // One more than the maximum in outs, because zero outs has an item too.
    EXPECT_EQ(relieverInningsItemCount(3), 4) << "\"0\" to \"1.0\" whatever the maximum";
    EXPECT_EQ(relieverInningsItemCount(15), 16);
    EXPECT_EQ(relieverInningsItemCount(46), 47);

    // Lowering the maximum from 5.0 to 4.2 pulls reliever 3's IP To down to the new last item.
    RestLines shown = lines({{0, 5, 0}, {6, 11, 1}, {12, 15, 2}});
    // 14 outs leave positions 0 to 14, so only the To of 15 has to move; the From of 12 still
    // fits.
    fitRelieversToMaximum(shown, 14);
    EXPECT_EQ(shown.relievers[2], (RestLine{12, 14, 2}));
    EXPECT_EQ(shown.relievers[0], (RestLine{0, 5, 0}));
    EXPECT_EQ(shown.relievers[3], RestLine{}) << "a blank list stays blank";
    fitRelieversToMaximum(shown, 46);
    EXPECT_EQ(shown.relievers[2], (RestLine{12, 14, 2})) << "raising the maximum keeps every selection";
}

TEST(PitcherRest, RulesAndLinesBothWays)
{
    LeagueRules rules;
    rules.RelieverMaxIPOuts = 15;
    // Five relievers come before five starters, so element 5 is starter 1. Among them are a
    // reliever To of 20, above the maximum of 15, an open-ended starter and a starter line with
    // days only.
    const PitcherRestRow rows[] = {{"R", 0, 5, 0}, {"R", 6, 20, 1}, {"R", -1, -1, -1}, {"R", -1, -1, -1},
        {"R", -1, -1, -1}, {"S", 0, 5, 1}, {"S", 6, 999, 2}, {"S", -1, -1, 3}, {"S", -1, -1, -1}, {"S", -1, -1, -1}};
    std::copy(std::begin(rows), std::end(rows), rules.PitcherRestRows.begin());

    const RestLines shown = restLinesOf(rules);
    EXPECT_EQ(shown.relievers[1], (RestLine{6, 15, 1})) << "a reliever value above the maximum shows the maximum";
    EXPECT_EQ(shown.starters[1], (RestLine{6, FifteenPlus, 2}));
    EXPECT_EQ(shown.starters[2], (RestLine{None, None, 3}));

    LeagueRules stored = rules;
    // Storing what is shown turns the reliever's 20 into 15, while "15+" goes back as 999 and a
    // blank as -1.
    storeRestLines(shown, stored);
    EXPECT_EQ(stored.PitcherRestRows[1].IPOutsTo, 15);
    EXPECT_EQ(stored.PitcherRestRows[6].IPOutsTo, 999);
    EXPECT_EQ(stored.PitcherRestRows[7].IPOutsFrom, -1);
    EXPECT_EQ(stored.PitcherRestRows[7].RestDays, 3);
    EXPECT_EQ(stored.PitcherRestRows[9].pitcherType, "S") << "the types stay";

    storeRestLines(defaultRestLines(), stored);
    // These are stored values rather than positions, which is why starter 4 ends at 999 and not at
    // 46.
    const qint16 expected[][3] = {{0, 5, 0}, {6, 11, 1}, {12, 15, 2}, {-1, -1, -1}, {-1, -1, -1}, {0, 5, 1}, {6, 11, 2},
        {12, 35, 3}, {36, 999, 4}, {-1, -1, -1}};
    for (size_t i = 0; i < MaxPitcherRestRows; ++i) {
        const PitcherRestRow& row = stored.PitcherRestRows[i];
        EXPECT_EQ((std::array{row.IPOutsFrom, row.IPOutsTo, row.RestDays}),
            (std::array{expected[i][0], expected[i][1], expected[i][2]}))
            << "default element " << i + 1;
    }
}

TEST(PitcherRest, TheChecksBeforeASave)
{
    const char* const Third = "Invalid IP Range - Must be 1/3 Inning greater than previous To Setting.";
    const char* const Below = "Invalid IP Range - Must be equal or greater than From Setting.";
    const char* const Both = "Invalid IP Range - Both To and From must be set.";
    const char* const Days = "Please specify number of Days Rest.";
    // From must be exactly one out after the previous line's To: after 5 only 6 passes. A blank
    // line acts like a To of -1, so the next line starts at 0, and no line can directly follow
    // "15+", since 47 is not a position. Starter 1 may start later than 0, as {3, 4, 1} passes.
    const struct {
        const char* what;
        RestLines shown;
        const char* message; // nullptr: passes
        const char* focus;
    } cases[] = {
        {"all lists empty", RestLines{}, nullptr, ""},
        {"the defaults", defaultRestLines(), nullptr, ""},
        {"a gap after an empty line", lines({{0, 5, 0}, {}, {6, 11, 1}}), Third, "cmbIPFromR3"},
        {"an empty first line, the second from 0", lines({{}, {0, 5, 0}}), nullptr, ""},
        {"starter 2 from one out too many", lines({}, {{0, 5, 1}, {7, 11, 2}}), Third, "cmbIPFromS2"},
        {"starter 2 from the next out", lines({}, {{0, 5, 1}, {6, 11, 2}}), nullptr, ""},
        {"IP From only", lines({{0, 5, 0}, {6, None, 1}}), Below, "cmbIPToR2"},
        {"IP To only", lines({{0, 5, 0}, {None, 8, 1}}), Both, "cmbIPFromR2"},
        {"IP To below IP From", lines({}, {{4, 2, 1}}), Below, "cmbIPToS1"},
        {"a line after 15+", lines({}, {{0, FifteenPlus, 1}, {FifteenPlus, FifteenPlus, 2}}), Third, "cmbIPFromS2"},
        {"empty after 15+, then from 0", lines({}, {{0, FifteenPlus, 1}, {}, {0, 5, 2}}), nullptr, ""},
        {"missing days", lines({}, {{0, 5, 1}, {6, 11, None}}), Days, "cmbDaysS2"},
        {"a range error in a later line comes before missing days", lines({{0, 5, None}}, {{0, 5, 1}, {9, 11, 1}}),
            Third, "cmbIPFromS2"},
        {"days on a line without a range", lines({{None, None, 3}}), nullptr, ""},
        {"the last line need not reach 15+", lines({{0, 2, 0}}, {{3, 4, 1}}), nullptr, ""},
    };
    for (const auto& c : cases) {
        const ActionResult result = ValidatePitcherRest(c.shown);
        if (!c.message) {
            EXPECT_TRUE(result.ok()) << c.what << ": " << result.message.toStdString();
            continue;
        }
        EXPECT_EQ(result.message, c.message) << c.what;
        // The focus names the list to correct: R or S for the kind of pitcher, then the line
        // counted from 1.
        EXPECT_EQ(result.focus, c.focus) << c.what;
        EXPECT_EQ(result.title, "League Rules/Settings") << c.what;
    }
}
