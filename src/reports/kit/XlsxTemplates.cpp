// The report workbooks' template rows and bracket sheets.
#include "reports/kit/XlsxTemplates.h"

#include <map>

namespace {

// Holds the looks, heading texts and bracket geometry of the workbooks as data, and puts them on
// sheets. A template row is looked up in one table, its look is laid over the row's columns, and
// its texts are then written from the first column. Brackets go through bracketColumns, which both
// the drawing of the sheet and the list of cells for its texts read, so the two agree as long as
// they are given the same layout and the same first-round flag.
constexpr double DefaultFontSize = 10;
constexpr std::uint32_t HeadingFill = 0xD9D9D9;
const QString DefaultFont = QStringLiteral("Liberation Sans");

QStringList standingsHeadings()
{
    return {"", "Won", "Lost", "Pct", "GB", "RF", "RA", "Home", "Div", "Streak", "Last10"};
}

QStringList battingHeadings()
{
    return {"AB", "R", "H", "2B", "3B", "HR", "RBI", "BB", "SO", "AVG", "OBP", "SLG", "OPS", "RC", "SB", "CS", "HBP",
        "SH", "SF", "GIDP"};
}

QStringList pitchingHeadings()
{
    return {"W", "L", "Pct", "ERA", "WHIP", "G", "GS", "CG", "SV", "SHO", "IP", "H", "BB", "SO", "R", "ER", "HR", "HBP",
        "AO"};
}

QStringList fieldingHeadings()
{
    return {"G", "PO", "A", "DP", "E", "PB", "Opp SB", "Opp CS", "Fld Pct", "GDP"};
}

QStringList splitHeadings(const QString& title)
{
    return QStringList{title}
    + QStringList{"AB", "H", "2B", "3B", "HR", "BB", "SO", "AVG", "OBP", "SLG", "OPS", "RC", "HBP", "SH", "SF", "GIDP"};
}

// Headings from column B, column A left to the writer.
QStringList fromB(const QStringList& headings)
{
    // The empty first text keeps the others in step with their columns, and copyTemplateRow skips
    // it, so a value already in column A survives.
    return QStringList{QString()} + headings;
}

// Takes one capital letter, so it reaches only from A (1) to Z (26); a column such as AZ has to be
// given as its number, 52.
constexpr int columnNumber(char letter)
{
    return letter - 'A' + 1;
}

// The column span is given apart from the texts and can be wider than they are: the 20 batting
// headings from column B end at U, while the look of LeagueStatsBatting runs on to V. A new
// Template value needs an entry here, or templateRow throws.
const std::map<Template, TemplateRow>& templates()
{
    using Look = TemplateRow::Look;
    // Built once, on the first call, and then kept, so references to its rows stay good while the
    // program runs.
    static const std::map<Template, TemplateRow> rows{
        {Template::StandingsHeading, {standingsHeadings(), 1, columnNumber('K'), Look::Heading}},
        {Template::TeamVsTeamTitle, {{}, 1, 52, Look::Heading}},
        {Template::TeamStatsBatting,
            {QStringList{"Batters", "G"} + battingHeadings().mid(0, 20), 1, columnNumber('V'), Look::Heading}},
        {Template::TeamStatsBattingTotals, {{"Totals"}, 1, columnNumber('V'), Look::Totals}},
        {Template::TeamStatsVsLeft, {splitHeadings("Batters vs Left"), 1, columnNumber('Q'), Look::Heading}},
        {Template::TeamStatsVsRight, {splitHeadings("Batters vs Right"), 1, columnNumber('Q'), Look::Heading}},
        {Template::TeamStatsPitching,
            {QStringList{"Pitchers", "W", "L", "Pct", "ERA", "WHIP", "G", "GS", "CG", "SV", "SHO", "IP", "H", "BB",
                 "SO", "R", "ER", "HR", "HBP", "BF", "AO"},
                1, columnNumber('U'), Look::Heading}},
        {Template::TeamStatsPitchingTotals, {{"Totals"}, 1, columnNumber('U'), Look::Totals}},
        {Template::TeamStatsFielding, {fromB(fieldingHeadings()), 1, columnNumber('K'), Look::Heading}},
        {Template::TeamStatsTitleCell, {{}, 1, 1, Look::Title}},
        {Template::LeagueStatsBatting, {fromB(battingHeadings()), 1, columnNumber('V'), Look::Heading}},
        {Template::LeagueStatsBattingTotals, {{}, 1, columnNumber('U'), Look::Totals}},
        {Template::LeagueStatsPitching, {fromB(pitchingHeadings()), 1, columnNumber('U'), Look::Heading}},
        {Template::LeagueStatsPitchingTotals, {{}, 1, columnNumber('T'), Look::Totals}},
        {Template::LeagueStatsFielding, {fromB(fieldingHeadings()), 1, columnNumber('K'), Look::Heading}},
        {Template::LeagueStatsFieldingTotals, {{}, 1, columnNumber('K'), Look::Totals}},
        {Template::ExportLeagueStatsBatting, {fromB(battingHeadings()), 1, columnNumber('U'), Look::Heading}},
        {Template::ExportLeagueStatsBattingTotals, {{}, 1, columnNumber('U'), Look::Totals}},
        {Template::ExportLeagueStatsPitching, {fromB(pitchingHeadings()), 1, columnNumber('T'), Look::Heading}},
        {Template::ExportLeagueStatsPitchingTotals, {{}, 1, columnNumber('T'), Look::Totals}},
        {Template::ExportLeagueStatsFielding, {fromB(fieldingHeadings()), 1, columnNumber('K'), Look::Heading}},
        {Template::ExportLeagueStatsFieldingTotals, {{}, 1, columnNumber('J'), Look::Totals}},
        {Template::LeadersTitle, {{}, 1, columnNumber('M'), Look::Title}},
        {Template::GameResultsHeading,
            {{"Date", "Visitors", "Home", "Results File 1", "Results File 2"}, 1, columnNumber('E'), Look::Heading}},
    };
    return rows;
}

XlsxStyle lookOf(TemplateRow::Look look)
{
    switch (look) {
    case TemplateRow::Look::Heading:
        return headingLook();
    case TemplateRow::Look::Totals:
        return totalsLook();
    case TemplateRow::Look::Title: {
        XlsxStyle style = bodyLook();
        style.bold = true;
        style.align = XlsxStyle::Align::Center;
        return style;
    }
    }
    // Reached only by a value outside the enumerators; it gets the plain look.
    return bodyLook();
}

} // namespace

XlsxStyle bodyLook()
{
    XlsxStyle style;
    style.fontName = DefaultFont;
    style.fontSize = DefaultFontSize;
    return style;
}

XlsxStyle headingLook()
{
    // Starts from the body look, so a change of the default font or size reaches the headings,
    // totals and titles as well.
    XlsxStyle style = bodyLook();
    style.bold = true;
    style.fill = HeadingFill;
    style.bottom = XlsxStyle::Border::Thin;
    return style;
}

XlsxStyle totalsLook()
{
    XlsxStyle style = bodyLook();
    style.bold = true;
    return style;
}

const TemplateRow& templateRow(Template which)
{
    // at() throws std::out_of_range for a value without an entry, instead of adding an empty row.
    return templates().at(which);
}

void copyTemplateLook(XlsxOutSheet& sheet, Template which, int row)
{
    const TemplateRow& source = templateRow(which);
    const XlsxStyle look = lookOf(source.look);
    for (int at = source.firstColumn; at <= source.lastColumn; ++at) {
        XlsxStyle& style = sheet.style(row, at);
        // The cell's own number format and alignment are read before the look overwrites the whole
        // style, and put back after it. A row may therefore be filled with numbers first and given
        // its look later without losing their masks. Fill, borders and font are not kept, so
        // colours have to be painted after this call.
        const QString numberFormat = style.numberFormat;
        const XlsxStyle::Align align = style.align;
        style = look;
        if (!numberFormat.isEmpty())
            style.numberFormat = numberFormat;
        // General counts as no alignment of its own; any other one wins over the look's, even over
        // the centring of a title.
        if (align != XlsxStyle::Align::General)
            style.align = align;
    }
}

void copyTemplateRow(XlsxOutSheet& sheet, Template which, int row)
{
    copyTemplateLook(sheet, which, row);
    // The texts go in after the look and change no style. Text number 0 lands in firstColumn, and
    // empty texts are passed over so that they do not wipe a value already there.
    const TemplateRow& source = templateRow(which);
    for (int at = 0; at < source.texts.size(); ++at)
        if (!source.texts[at].isEmpty())
            sheet.setText(row, source.firstColumn + at, source.texts[at]);
}

namespace {

// One column of a bracket: its slotRows from the top, and the series cells between pairs of them.
struct BracketColumn {
    int column;
    std::vector<int> slotRows;
    std::vector<int> series;
};

constexpr std::uint32_t Orange = 0xFF9933;
constexpr std::uint32_t Green = 0x00FF99;
constexpr std::uint32_t Blue = 0x0099CC;
constexpr std::uint32_t Yellow = 0xFFFF00;
constexpr int RoundNameRow = 2;

// Rows follow one pattern: a series cell lies midway between its two slots, and its row is the row
// of a slot in the next round. Slots 8 and 20 give series 14, which is then the first slot of the
// next column. Rounds take every second column from B, leaving the one between for the joining
// lines. The first-round flag matters only for eight and sixteen teams.
std::vector<BracketColumn> bracketColumns(BracketLayout layout, bool fullFirstRound)
{
    switch (layout) {
    case BracketLayout::TwoTeams:
        return {{columnNumber('B'), {8, 20}, {14}}};
    case BracketLayout::FourTeams:
        return {{columnNumber('B'), {8, 20, 32, 44}, {14, 38}}, {columnNumber('D'), {14, 38}, {26}}};
    case BracketLayout::EightTeams: {
        BracketColumn first{columnNumber('B'), {5, 11, 17, 23, 29, 35, 41, 47}, {8, 20, 32, 44}};
        if (!fullFirstRound) {
            // Six slots make three pairs, so the slots in rows 41 and 47 go together with their
            // series in row 44.
            first.slotRows.resize(6);
            first.series.resize(3);
        }
        return {first, {columnNumber('D'), {8, 20, 32, 44}, {14, 38}}, {columnNumber('F'), {14, 38}, {26}}};
    }
    case BracketLayout::SixteenTeams: {
        BracketColumn first{columnNumber('B'), {4, 6, 10, 12, 16, 18, 22, 24, 28, 30, 34, 36, 40, 42, 46, 48},
            {5, 11, 17, 23, 29, 35, 41, 47}};
        BracketColumn third{columnNumber('F'), {8, 20, 32, 44}, {14, 38}};
        if (!fullFirstRound) {
            // Twelve slots make six pairs; the later columns keep their full number of slots.
            first.slotRows.resize(12);
            first.series.resize(6);
            // The losers' final of a double-elimination bracket of eight teams.
            third.slotRows.insert(third.slotRows.end(), {47, 59});
            third.series.push_back(53);
        }
        return {first, {columnNumber('D'), {5, 11, 17, 23, 29, 35, 41, 47}, {8, 20, 32, 44}}, third,
            {columnNumber('H'), {14, 38}, {26}}};
    }
    }
    return {};
}

QStringList roundNames(BracketLayout layout)
{
    // Names are counted from the end, so a layout gets as many as it has columns: mid(2) leaves
    // Semi Finals and Championship for the two columns of four teams.
    const QStringList all{"First Round", "Quarter Finals", "Semi Finals", "Championship"};
    switch (layout) {
    case BracketLayout::TwoTeams:
        return all.mid(3);
    case BracketLayout::FourTeams:
        return all.mid(2);
    case BracketLayout::EightTeams:
        return all.mid(1);
    case BracketLayout::SixteenTeams:
        break;
    }
    return all;
}

} // namespace

XlsxOutSheet bracketSheet(BracketLayout layout, const QString& name, bool fullFirstRound)
{
    XlsxOutSheet sheet(name);
    const std::vector<BracketColumn> columns = bracketColumns(layout, fullFirstRound);
    const QStringList rounds = roundNames(layout);
    const std::uint32_t fills[] = {Orange, Green, Blue, Yellow}; // from the championship back
    for (std::size_t at = 0; at < columns.size(); ++at) {
        const BracketColumn& round = columns[at];
        sheet.setColumnWidth(round.column, 24);
        sheet.setColumnWidth(round.column + 1, 4);
        sheet.setText(RoundNameRow, round.column, rounds.value(int(at)));
        XlsxStyle& name = sheet.style(RoundNameRow, round.column);
        name = bodyLook();
        name.bold = true;
        name.align = XlsxStyle::Align::Center;
        // Counted from the last column, so the championship is orange whatever the layout: of
        // three columns the first gets fills[2], blue. There are four fills, enough for the four
        // columns of the largest layout.
        const std::uint32_t fill = fills[columns.size() - 1 - at];
        for (int row : round.slotRows) {
            XlsxStyle& slot = sheet.style(row, round.column);
            slot = bodyLook();
            slot.fill = fill;
            slot.align = XlsxStyle::Align::Center;
            slot.top = slot.bottom = slot.left = slot.right = XlsxStyle::Border::Medium;
        }
        // The line that joins a pair of slotRows runs down their right side, past the series cell,
        // and out to the next round.
        for (std::size_t pair = 0; pair < round.series.size() && 2 * pair + 1 < round.slotRows.size(); ++pair) {
            // Only the rows strictly between the slots get the thin line, as the slots have
            // borders of their own: slots 8 and 20 mark rows 9 to 19.
            for (int row = round.slotRows[2 * pair] + 1; row < round.slotRows[2 * pair + 1]; ++row)
                sheet.style(row, round.column).right = XlsxStyle::Border::Thin;
            // The style is changed field by field here. Assigning a whole look would wipe the
            // right border that the loop above has just drawn through this cell.
            XlsxStyle& series = sheet.style(round.series[pair], round.column);
            series.fontName = bodyLook().fontName;
            series.fontSize = bodyLook().fontSize;
            series.align = XlsxStyle::Align::Center;
            // The last column has no next round to lead to, so no line leaves its series cell.
            if (at + 1 < columns.size())
                sheet.style(round.series[pair], round.column + 1).bottom = XlsxStyle::Border::Thin;
        }
    }
    return sheet;
}

// Returns the places in the order of the rounds rather than of the columns. They come as row and
// column pairs, with the first round in teams and roundSlots starting at the second; for two teams
// roundSlots stays empty.
BracketCells bracketCells(BracketLayout layout, bool fullFirstRound)
{
    const std::vector<BracketColumn> columns = bracketColumns(layout, fullFirstRound);
    BracketCells cells;
    // A double-elimination bracket of eight teams has the third and fourth slotRows of its fourth
    // round, and that round's second series, in the third round's column (F47, F59, F53).
    std::vector<std::pair<int, int>> lateSlots;
    std::vector<std::pair<int, int>> lateSeries;
    for (std::size_t at = 0; at < columns.size(); ++at) {
        const BracketColumn& round = columns[at];
        // Column index 2 is F, the one column that receives extra slots. Its first four slots and
        // first two series stay in their own round, and what follows is held back.
        const bool roundOfThree = layout == BracketLayout::SixteenTeams && !fullFirstRound && at == 2;
        std::vector<std::pair<int, int>> slotRows;
        std::vector<std::pair<int, int>> series;
        for (std::size_t slot = 0; slot < round.slotRows.size(); ++slot)
            (roundOfThree && slot >= 4 ? lateSlots : slotRows).push_back({round.slotRows[slot], round.column});
        for (std::size_t pair = 0; pair < round.series.size(); ++pair)
            (roundOfThree && pair >= 2 ? lateSeries : series).push_back({round.series[pair], round.column});
        if (at == 0)
            cells.teams = slotRows;
        else
            cells.roundSlots.push_back(slotRows);
        cells.series.push_back(series);
    }
    // Only the short sixteen-team layout gets here, so a last round is there to add to. Its slots
    // become H14, H38, F47 and F59, and its series H26 and F53. This has to wait until the loop
    // has added column H.
    if (!lateSlots.empty()) {
        cells.roundSlots.back().insert(cells.roundSlots.back().end(), lateSlots.begin(), lateSlots.end());
        cells.series.back().insert(cells.series.back().end(), lateSeries.begin(), lateSeries.end());
    }
    return cells;
}
