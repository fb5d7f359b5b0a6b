// The template rows and bracket sheets laid out in code.
#include "reports/kit/XlsxTemplates.h"

#include <gtest/gtest.h>

#include <set>

// Checks the headings, looks and bracket drawings that the code lays out on sheets. Template rows
// are looked at both through their description and as copied to a sheet that already has content,
// which has to survive. Bracket sheets are compared with bracketCells for the same layout, so the
// positions and the drawing must agree.
TEST(XlsxTemplates, TemplateRowsWriteTheirHeadingsAndLooks)
{
    XlsxOutSheet sheet("Standings");
    sheet.setText(3, 1, "American League East");
    copyTemplateRow(sheet, Template::StandingsHeading, 3);
    EXPECT_EQ(sheet.cell(3, 1)->text, "American League East") << "column A stays the writer's";
    EXPECT_EQ(sheet.cell(3, 2)->text, "Won");
    EXPECT_EQ(sheet.cell(3, 11)->text, "Last10");
    EXPECT_TRUE(sheet.cell(3, 11)->style.bold);
    EXPECT_EQ(sheet.cell(3, 11)->style.fill, 0xD9D9D9u);
    // K is column 11, so the next column must not even have a cell.
    EXPECT_FALSE(sheet.cell(3, 12)) << "the look ends at K";

    const struct {
        Template which;
        int lastColumn;
        const char* first;
        const char* last;
    } rows[] = {
        {Template::TeamStatsBatting, 22, "Batters", "GIDP"},
        {Template::TeamStatsVsLeft, 17, "Batters vs Left", "GIDP"},
        {Template::TeamStatsPitching, 21, "Pitchers", "AO"},
        {Template::TeamStatsFielding, 11, "", "GDP"},
        {Template::LeagueStatsBatting, 22, "", "GIDP"},
        {Template::ExportLeagueStatsBatting, 21, "", "GIDP"},
        {Template::LeagueStatsPitching, 21, "", "AO"},
        {Template::ExportLeagueStatsFieldingTotals, 10, nullptr, nullptr},
        {Template::GameResultsHeading, 5, "Date", "Results File 2"},
    };
    for (const auto& c : rows) {
        const TemplateRow& row = templateRow(c.which);
        EXPECT_EQ(row.lastColumn, c.lastColumn) << int(c.which);
        // Null marks a row whose texts are not compared, only its last column. An empty string is
        // different: it expects a heading row that leaves column A blank.
        if (!c.first)
            continue;
        EXPECT_EQ(row.texts.first(), c.first) << int(c.which);
        EXPECT_EQ(row.texts.last(), c.last) << int(c.which);
        // Texts start at column A, so a longer list would put headings beyond the styled part of
        // the row.
        EXPECT_LE(row.texts.size(), row.lastColumn) << int(c.which);
    }
    // The count includes the empty text for column A, so 21 texts reach U, while the look goes one
    // column further, to V.
    EXPECT_EQ(templateRow(Template::LeagueStatsBatting).texts.size(), 21) << "headings B to U";
    EXPECT_EQ(templateRow(Template::LeagueStatsPitching).texts.size(), 20) << "headings B to T";

    XlsxOutSheet totals("TeamStats");
    totals.setNumber(2, 2, 7);
    // Set before the look is copied, to prove that copying adds the bold without replacing the
    // format.
    totals.style(2, 2).numberFormat = "#";
    copyTemplateLook(totals, Template::TeamStatsBattingTotals, 2);
    EXPECT_TRUE(totals.cell(2, 2)->style.bold);
    EXPECT_EQ(totals.cell(2, 2)->style.numberFormat, "#") << "a format the writer set stays";
    EXPECT_FALSE(totals.cell(2, 1)->kind == XlsxOutCell::Kind::Text) << "the look only";
}

TEST(XlsxTemplates, BracketSheetsDrawTheSlotsTheBracketUses)
{
    const struct {
        BracketLayout layout;
        bool full;
        int teams;
        // Counts start at the second round, as the slots of the first round are the teams. The
        // series below start at the first round: eight teams give 4, 2 and 1.
        std::vector<std::size_t> roundSlots;
        std::vector<std::size_t> series;
    } cases[] = {
        {BracketLayout::TwoTeams, true, 2, {}, {1}},
        {BracketLayout::FourTeams, true, 4, {2}, {2, 1}},
        {BracketLayout::EightTeams, true, 8, {4, 2}, {4, 2, 1}},
        {BracketLayout::EightTeams, false, 6, {4, 2}, {3, 2, 1}},
        {BracketLayout::SixteenTeams, true, 16, {8, 4, 2}, {8, 4, 2, 1}},
        {BracketLayout::SixteenTeams, false, 12, {8, 4, 4}, {6, 4, 2, 2}},
    };
    for (const auto& c : cases) {
        const BracketCells cells = bracketCells(c.layout, c.full);
        // The sizes are asserted before the loops index both lists, since a shorter list would be
        // read past its end.
        ASSERT_EQ(int(cells.teams.size()), c.teams) << int(c.layout);
        ASSERT_EQ(cells.roundSlots.size(), c.roundSlots.size()) << int(c.layout);
        for (std::size_t at = 0; at < c.roundSlots.size(); ++at)
            EXPECT_EQ(cells.roundSlots[at].size(), c.roundSlots[at]) << int(c.layout) << " round " << at + 2;
        ASSERT_EQ(cells.series.size(), c.series.size()) << int(c.layout);
        for (std::size_t at = 0; at < c.series.size(); ++at)
            EXPECT_EQ(cells.series[at].size(), c.series[at]) << int(c.layout) << " series " << at + 1;

        const XlsxOutSheet sheet = bracketSheet(c.layout, "Bracket", c.full);
        // A set counts a position once even if it is listed twice, which the comparison with the
        // filled cells below relies on.
        std::set<std::pair<int, int>> slotRows(cells.teams.begin(), cells.teams.end());
        for (const auto& round : cells.roundSlots)
            slotRows.insert(round.begin(), round.end());
        for (const auto& [row, column] : slotRows) {
            const auto cell = sheet.cell(row, column);
            ASSERT_TRUE(cell) << row << "," << column;
            EXPECT_TRUE(cell->style.fill.has_value());
            EXPECT_EQ(cell->style.top, XlsxStyle::Border::Medium);
        }
        // The loop above proves that each slot is drawn; counting the filled cells proves that
        // nothing else is.
        int filled = 0;
        for (const auto& [position, cell] : sheet.cells())
            filled += cell.style.fill.has_value() ? 1 : 0;
        EXPECT_EQ(filled, int(slotRows.size())) << "no slot the bracket does not use is drawn";
    }
    // The championship column is orange, the first round of sixteen yellow; round names in row 2.
    const XlsxOutSheet sixteen = bracketSheet(BracketLayout::SixteenTeams, "16", true);
    EXPECT_EQ(sixteen.cell(14, 8)->style.fill, 0xFF9933u);
    EXPECT_EQ(sixteen.cell(4, 2)->style.fill, 0xFFFF00u);
    EXPECT_EQ(sixteen.cell(2, 2)->text, "First Round");
    EXPECT_EQ(sixteen.cell(2, 8)->text, "Championship");
    const BracketCells eightDouble = bracketCells(BracketLayout::SixteenTeams, false);
    // Pairs are row and column, so (47, 6) is F47. Index 2 means round four here because these
    // lists begin with round two, while the series of the same round have index 3.
    EXPECT_EQ(eightDouble.roundSlots[2][2], std::make_pair(47, 6)) << "lblRound4(2) at F47";
    EXPECT_EQ(eightDouble.series[3][1], std::make_pair(53, 6)) << "lblRound4Series(1) at F53";
    const XlsxOutSheet two = bracketSheet(BracketLayout::TwoTeams, "2", true);
    // With two teams the first round is already the championship, so its colour and its name stand
    // in column B.
    EXPECT_EQ(two.cell(8, 2)->style.fill, 0xFF9933u);
    EXPECT_EQ(two.cell(2, 2)->text, "Championship");
}
