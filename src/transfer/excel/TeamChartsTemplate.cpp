// The template sheet of the team chart workbook, laid out in code.
#include "transfer/excel/TeamChartsTemplate.h"

#include "transfer/excel/ChartSheetColumns.h"

namespace {

using namespace chartTemplate;

constexpr std::uint32_t HeadingFill = 0xD9D9D9;
constexpr std::uint32_t TitleFill = 0x1F3864;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr double DataFontSize = 9;

// Takes the style by value, so the caller's copy stays as it was. All four sides are overwritten,
// so a caller that wants a different edge must set it afterwards, as headingStyle does with its
// bottom.
XlsxStyle boxed(XlsxStyle style)
{
    style.top = style.bottom = style.left = style.right = XlsxStyle::Border::Thin;
    return style;
}

XlsxStyle dataStyle(XlsxStyle::Align align = XlsxStyle::Align::Center)
{
    XlsxStyle style;
    style.fontSize = DataFontSize;
    style.align = align;
    return boxed(style);
}

// Starts from the centred data style, so font size and side borders match the rows below. The
// medium bottom edge must be set after dataStyle, whose boxing would otherwise put it back to
// thin.
XlsxStyle headingStyle()
{
    XlsxStyle style = dataStyle();
    style.bold = true;
    style.fill = HeadingFill;
    style.bottom = XlsxStyle::Border::Medium;
    return style;
}

// Styles columns 1 to lastColumn, then writes the title in column 2, the chart numbers, and the
// tail texts from AG on. lastColumn limits only the styling: a tail longer than it would be
// written into unstyled cells, so two tail texts go with AH and three with AI. Column 1 gets no
// text here; callers add "Run" where it is wanted.
void heading(SheetSim& sheet, int row, const QString& title, const QStringList& tail, int lastColumn)
{
    for (int column = 1; column <= lastColumn; ++column)
        sheet.style(row, column) = headingStyle();
    sheet.style(row, 2).align = XlsxStyle::Align::Left;
    sheet.setText(row, 2, title);
    // The number follows from the column: C gives 3 - 3 + 10 = 10 and AF gives 32 - 3 + 10 = 39,
    // so 30 columns carry 10 to 39.
    for (int column = FirstChartColumn; column <= LastChartColumn; ++column)
        sheet.setText(row, column, QString::number(column - FirstChartColumn + 10));
    // An empty text skips its column without shifting the later ones. The batter heading passes an
    // empty first text, so "Rating" lands in 33 + 1 = 34, which is AH.
    for (int at = 0; at < tail.size(); ++at)
        if (!tail[at].isEmpty())
            sheet.setText(row, AG + at, tail[at]);
}

// The captions of the columns right of the printed area that the row kinds below a heading fill.
template <std::size_t N> void dataCaptions(SheetSim& sheet, int row, const std::array<const char*, N>& chances)
{
    // The captions take consecutive columns in array order, so the order of the array decides
    // which column each one names. The column count comes from the array's own size; only text is
    // written, no style.
    for (std::size_t at = 0; at < N; ++at)
        sheet.setText(row, chartSheet::FirstChanceColumn + int(at), QLatin1String(chances[at]));
    sheet.setText(row, chartSheet::CellsPrintColumn, QStringLiteral("Cells"));
}

void ratingCaptions(SheetSim& sheet, int row)
{
    sheet.setText(row, chartSheet::PowerColumn, QStringLiteral("Power"));
    sheet.setText(row, chartSheet::StealColumn, QStringLiteral("SB"));
}

// Styles the cells of columns A to AI and writes no text. Column 2 is the one aligned left, in
// line with the title that heading puts there.
void dataRow(SheetSim& sheet, int row)
{
    for (int column = 1; column <= AI; ++column)
        sheet.style(row, column) = dataStyle(column == 2 ? XlsxStyle::Align::Left : XlsxStyle::Align::Center);
}

// Replaces the whole style of the cell in column 1. An empty text still leaves a styled, boxed
// cell, which is how the run rating's cell is made.
void mark(SheetSim& sheet, int row, const QString& text, bool bold = false)
{
    XlsxStyle style = dataStyle();
    style.bold = bold;
    sheet.style(row, 1) = style;
    if (!text.isEmpty())
        sheet.setText(row, 1, text);
}

} // namespace

SheetSim teamChartsTemplate()
{
    SheetSim sheet;
    XlsxStyle title;
    title.bold = true;
    title.fontSize = 14;
    title.fill = TitleFill;
    title.fontColor = White;
    for (int column = 1; column <= TeamNameColumn; ++column)
        sheet.style(TitleRow, column) = title;
    sheet.setText(TitleRow, 1, QStringLiteral("Tarquel Baseball Team Charts"));
    // Changes one field of the style the loop assigned, so it has to follow the loop; before it,
    // the assignment would wipe the alignment out.
    sheet.style(TitleRow, TeamNameColumn).align = XlsxStyle::Align::Right;

    heading(sheet, BatterHeadingRow, QStringLiteral("Batters (vs LHP / vs RHP)"), {QString(), QStringLiteral("Rating")},
        AH);
    sheet.setText(BatterHeadingRow, 1, QStringLiteral("Run"));
    dataRow(sheet, DataRow);
    heading(sheet, PitcherHeadingRow, QStringLiteral("Starting Pitchers"),
        {QStringLiteral("Tired"), QStringLiteral("2nd W")}, AH);
    dataRow(sheet, PitcherDataRow);
    heading(sheet, RelieverHeadingRow, QStringLiteral("Relief Pitchers"),
        {QStringLiteral("Tired"), QStringLiteral("2nd W")}, AH);
    heading(sheet, BattingHeadingRow, QStringLiteral("Pitchers Batting"),
        {QStringLiteral("Bunt"), QStringLiteral("BB"), QStringLiteral("SO")}, AI);
    sheet.setText(BattingHeadingRow, 1, QStringLiteral("Run"));
    dataRow(sheet, BattingDataRow);

    ratingCaptions(sheet, BatterHeadingRow);
    dataCaptions(sheet, BatterHeadingRow, chartSheet::BattingChanceCaptions);
    dataCaptions(sheet, PitcherHeadingRow, chartSheet::PitchingChanceCaptions);
    // Relievers get the same chance captions as starters. The template styles no separate data row
    // under their heading; PitcherDataRow is the single pitcher row it holds.
    dataCaptions(sheet, RelieverHeadingRow, chartSheet::PitchingChanceCaptions);
    ratingCaptions(sheet, BattingHeadingRow);
    dataCaptions(sheet, BattingHeadingRow, chartSheet::BattingChanceCaptions);
    // Of the four headings, this is the one that gets a caption for the name number.
    sheet.setText(BattingHeadingRow, chartSheet::NameNumberColumn, QStringLiteral("Name no."));

    mark(sheet, BuntMarkB, QStringLiteral("B"));
    mark(sheet, BuntMarkA, QStringLiteral("A"), true);
    mark(sheet, RunRatingCell, QString(), true);
    mark(sheet, WalkLabel, QStringLiteral("BB"));
    mark(sheet, StrikeoutLabel, QStringLiteral("SO"));
    mark(sheet, StarterRelieverMark, QStringLiteral("S/R"), true);

    sheet.setColumnWidth(1, 5);
    sheet.setColumnWidth(2, 24);
    for (int column = FirstChartColumn; column <= LastChartColumn; ++column)
        sheet.setColumnWidth(column, 5.5);
    sheet.setColumnWidth(AG, 6);
    sheet.setColumnWidth(AH, 6);
    sheet.setColumnWidth(AI, 5);
    return sheet;
}
