// Laying out the score sheet on the results workbook's sheet "ScoreSheet".
#include "game/writers/ExcelScoreSheet.h"

#include "game/writers/ExcelCells.h"
#include "game/writers/ResultFigures.h"
#include "game/writers/ResultGame.h"
#include "state/game/GameState.h"

namespace {

// With logos everything stands this many rows lower, under the pictures.
constexpr int LogoRows = 6;
// Innings 1 to 12 fill columns 6 to 17, which puts the totals at 12 + 6 = 18. A change to this or
// to FirstInningColumn means changing TotalsColumn with it.
constexpr int RegularInnings = 12;
constexpr int FirstInningColumn = 6; // F: inning i in column i + 5
constexpr int TotalsColumn = 18; // R
constexpr int NameColumn = 5; // E
constexpr int LastBandColumn = 35; // AI
// Eight rows under the visitors' pitching heading are 21 to 28, short of the home batting heading
// at 30; a ninth pitcher goes to a new block on the right.
constexpr int PitchersPerBlock = 8;
constexpr int PitchingColumns = 7; // name, IP, H, BB, SO, R, ER
// One more than PitchingColumns, so a column stays free between blocks: the first takes columns 5
// to 11 and the second starts at 13.
constexpr int BlockWidth = 8; // a further block of pitchers starts this many columns on

// The rows of one side's part of the sheet, before the logos move it.
struct SideRows {
    int battingHeading;
    int pitchingHeading;
};
// Thirteen rows lie between each batting heading and its pitching heading, 7 to 19 here and 31 to
// 43 for the home side.
constexpr SideRows VisitorRows{6, 20};
constexpr SideRows HomeRows{30, 44};

const char* const PitchingHeadings[] = {"IP", "H", "BB", "SO", "R", "ER"};

// Runs before writeLineScore, which writes over some of these totals headings in a long game, and
// before writeSide, which copies the pitching headings for further blocks.
void writeHeadings(XlsxOutSheet& sheet, int top)
{
    headingText(sheet, top + 2, 2, QStringLiteral("Auto Outs"));
    headingText(sheet, top + 2, NameColumn, QStringLiteral("Teams"));
    for (int inning = 1; inning <= RegularInnings; ++inning)
        headingNumber(sheet, top + 2, inning + FirstInningColumn - 1, inning);
    const char* totals[] = {"R", "H", "E", "LOB"};
    for (int k = 0; k < 4; ++k)
        headingText(sheet, top + 2, TotalsColumn + k, QLatin1String(totals[k]));
    for (const SideRows& rows : {VisitorRows, HomeRows}) {
        const int batting = top + rows.battingHeading;
        headingText(sheet, batting, 2, QStringLiteral("POS"));
        headingText(sheet, batting, 3, QStringLiteral("DR"));
        headingText(sheet, batting, 4, QStringLiteral("RR"));
        for (int inning = 1; inning <= RegularInnings; ++inning)
            headingNumber(sheet, batting, inning + FirstInningColumn - 1, inning);
        for (int k = 0; k < 6; ++k)
            headingText(sheet, top + rows.pitchingHeading, NameColumn + 1 + k, QLatin1String(PitchingHeadings[k]));
    }
    sheet.setColumnWidth(1, 4);
    sheet.setColumnWidth(2, 10);
    sheet.setColumnWidth(NameColumn, 28);
}

void writeLineScore(XlsxOutSheet& sheet, const ResultGame& result, int top)
{
    const GameState& game = *result.game;
    const GridModel& teams = game.scoreSheet.Teams;
    // Past twelve innings this heads a new set of totals further right, and the last loop below
    // puts inning numbers over the old ones. With 13 innings, R moves from column 18 to 19 and
    // column 18 is headed 13.
    const int totals = lineScoreTotalsColumn(sheet, game, top + 2, RegularInnings, FirstInningColumn, TotalsColumn);
    for (Side side : BothSides) {
        const GameSide& team = game.side(side);
        const int row = top + (side == Side::Visitor ? 3 : 4);
        const int gridRow = side == Side::Visitor ? 1 : 2;
        sheet.setText(row, 2, teams.text(gridRow, 0));
        sheet.setText(row, NameColumn, teams.text(gridRow, 1));
        const int figures[] = {team.Runs, team.Hits, team.Errors, team.LOB};
        for (int k = 0; k < 4; ++k)
            sheet.setNumber(row, totals + k, figures[k]);
        for (int inning = 1; inning <= game.Inning; ++inning)
            sheet.setNumber(row, inning + FirstInningColumn - 1, team.runsInInning(inning));
    }
    // The fixed headings stop at 12, so the line score and both batting headings get the extra
    // innings here; a game of 12 innings or fewer skips the loop.
    for (int inning = RegularInnings + 1; inning <= game.Inning; ++inning)
        for (int row : {2, VisitorRows.battingHeading, HomeRows.battingHeading})
            headingNumber(sheet, top + row, inning + FirstInningColumn - 1, inning);
}

void writeSide(XlsxOutSheet& sheet, const ResultGame& result, Side side, int top)
{
    const GameState& game = *result.game;
    const SideRows rows = side == Side::Visitor ? VisitorRows : HomeRows;
    const GridModel& batters = game.scoreSheet.batters(side);
    // Grid columns keep their numbers on the sheet, and grid row 1 lands right under the batting
    // heading. Column 0 is not carried over, and an empty grid cell leaves the sheet's cell as it
    // was.
    for (int row = 1; row <= lastUsedRow(batters); ++row)
        for (int col = 1; col < batters.cols(); ++col)
            if (!batters.text(row, col).isEmpty())
                sheet.setText(top + rows.battingHeading + row, col, batters.text(row, col));

    const GridModel& pitchers = game.scoreSheet.pitchers(side);
    const int headingRow = top + rows.pitchingHeading;
    const int last = lastUsedRow(pitchers);
    // Pitchers count from 1: number 9 gives block (9 - 1) / 8 = 1, base column 5 + 8 = 13 and,
    // with remainder 0, the first row under the heading.
    for (int k = 1; k <= last; ++k) {
        const int block = (k - 1) / PitchersPerBlock;
        const int baseColumn = NameColumn + block * BlockWidth;
        // The first pitcher of a further block brings the headings along, the team's name
        // included. A column without a heading cell is passed over.
        if (block > 0 && (k - 1) % PitchersPerBlock == 0)
            for (int col = 0; col < PitchingColumns; ++col)
                if (const auto heading = sheet.cell(headingRow, NameColumn + col)) {
                    XlsxOutCell copy = *heading;
                    sheet.setText(headingRow, baseColumn + col, copy.text);
                    sheet.style(headingRow, baseColumn + col) = copy.style;
                }
        const int row = headingRow + 1 + (k - 1) % PitchersPerBlock;
        // Capped at seven columns, so a wider grid does not run into the next block.
        for (int col = 0; col < std::min(headedColumns(pitchers), PitchingColumns); ++col)
            sheet.setText(row, baseColumn + col, pitchers.text(k, col));
    }
}

} // namespace

XlsxOutSheet excelScoreSheet(const ResultGame& result, bool filled)
{
    XlsxOutSheet sheet(QStringLiteral("ScoreSheet"));
    const ResultLook& look = result.look;
    // An unfilled sheet gets no pictures, so it is not moved down even when logos are asked for.
    const int top = filled && look.logos ? LogoRows : 0;
    if (filled && look.colours) {
        // This range contains the heading rows coloured next, so it goes first.
        colourBand(sheet, {1, 1, 500, 52}, look.reportColours(), false);
        for (int row : {2, 3, 4})
            colourBand(sheet, {top + row, 1, top + row, LastBandColumn}, look.reportColours(), true);
        for (const SideRows& rows : {VisitorRows, HomeRows})
            colourBand(sheet, {top + rows.battingHeading, 1, top + rows.battingHeading, LastBandColumn},
                look.reportColours(), true);
        settleLastCell(sheet);
    }
    writeHeadings(sheet, top);
    // The game itself is read only after this point; an unfilled sheet needs just `result.look`.
    if (!filled)
        return sheet;

    dateCell(sheet, top + 1, NameColumn, result, false);
    writeLineScore(sheet, result, top);
    const GameState& game = *result.game;
    // The names must stand in the headings before writeSide runs, because it copies the pitching
    // heading, name and all, for a ninth or later pitcher.
    for (Side side : BothSides) {
        const SideRows rows = side == Side::Visitor ? VisitorRows : HomeRows;
        headingText(sheet, top + rows.battingHeading, NameColumn, game.side(side).Team.shortName);
        headingText(sheet, top + rows.pitchingHeading, NameColumn, game.side(side).Team.shortName);
    }
    for (Side side : BothSides)
        writeSide(sheet, result, side, top);
    if (look.logos)
        logoHeading(sheet, result, NameColumn, XlsxStyle::Align::Center, 6);
    return sheet;
}
