// Laying out the box score on the results workbook's sheet "Box Score". Each block stands in its
// usual rows; a block that would run into the next one moves that one down, so no line is lost.
#include "game/writers/ExcelBoxScore.h"

#include "game/record/ScoreMarks.h"
#include "game/writers/ExcelCells.h"
#include "game/writers/ResultFigures.h"
#include "game/writers/ResultGame.h"
#include "reports/kit/ReportFormat.h"
#include "state/game/GameState.h"

#include <algorithm>

namespace {

// Builds the box score sheet in memory and returns it. layoutOf first settles the rows from the
// number of batting lines, and the writers then take their rows from that layout and their columns
// from the constants here, so headings and figures line up only while both use the same ones. The
// blank form ends after the headings; a filled sheet goes on with the line score, then batting,
// notes and pitchers for each side. Team headings must be in place before the pitchers, as further
// pitcher blocks copy them.
constexpr int LogoRows = 6; // with logos the top of the sheet stands this many rows lower
constexpr int RegularInnings = 12;
// Inning 12 stands in column 14, right before the totals in 15.
constexpr int FirstInningColumn = 3; // C: inning i in column i + 2
constexpr int TotalsColumn = 15; // O
constexpr int NameColumn = 2; // B
constexpr int LastBandColumn = 35; // AI
constexpr int LastBlockColumn = 23; // W
constexpr int PitchersPerBlock = 8;
constexpr int PitcherBlockWidth = 11; // B to L, then M to W
constexpr int PlayTimeRow = 85;

const char* const BattingHeadings[] = {"POS", "AB", "R", "H", "2B", "3B", "HR", "RBI", "BB", "SO", "SB", "CS", "HBP",
    "SH", "SF", "PO", "A", "DP", "E", "GDP", "AVG"};
const char* const PitchingHeadings[] = {"IP", "H", "BB", "SO", "HR", "HBP", "R", "ER", "AO", "ERA"};

// Where one team's block stands.
struct TeamRows {
    int battingHeading;
    int notes;
    int pitchingHeading;
};

struct Layout {
    int top; // the row above the date
    TeamRows visitors;
    TeamRows home;
    int playTime;
};

// The usual rows (visitors' batting heading 6, notes 32, pitching heading 34; the home team's
// 44, 70, 72; the playing time 85), the top rows lower under the logos, and each block below
// the one before it.
Layout layoutOf(const ResultGame& result, bool logos)
{
    const GameState& game = *result.game;
    const int top = logos ? LogoRows : 0;
    // Counts the same lines that writeBatting writes, with the same useDH, so the rows set aside
    // match the rows used.
    const auto lines = [&](Side side) { return int(linesInBattingOrder(game.side(side), result.useDH).size()); };
    Layout layout;
    layout.top = top;
    TeamRows& v = layout.visitors;
    v.battingHeading = top + 6;
    // Batting lines start one row below their heading. Without logos, 30 lines fill rows 7 to 36,
    // so the notes move from 32 to 37, the pitching heading to 39 and the home batting heading to
    // 49.
    v.notes = std::max(top + 32, v.battingHeading + 1 + lines(Side::Visitor));
    v.pitchingHeading = std::max(top + 34, v.notes + 2);
    TeamRows& h = layout.home;
    // Ten rows hold the heading, eight pitchers and a blank row: 34 + 10 = 44. Under the logos
    // this heading is at 50 or lower, so at most 19 home lines fit before row 70; at 44 there is
    // room for 25.
    h.battingHeading = std::max(top + 44, v.pitchingHeading + 10);
    // Rows below the top 60 do not move under the logos.
    h.notes = std::max(70, h.battingHeading + 1 + lines(Side::Home));
    h.pitchingHeading = std::max(72, h.notes + 2);
    // From the usual heading, 72 + 13 is 85 itself, so the playing time moves only when that
    // heading does.
    layout.playTime = std::max(PlayTimeRow, h.pitchingHeading + 13);
    return layout;
}

void writeHeadings(XlsxOutSheet& sheet, const Layout& layout)
{
    // Twelve innings are headed however short the game was; writeLineScore adds the headings from
    // the thirteenth on.
    for (int inning = 1; inning <= RegularInnings; ++inning)
        headingNumber(sheet, layout.top + 2, inning + FirstInningColumn - 1, inning);
    const char* totals[] = {"R", "H", "E", "LOB"};
    for (int k = 0; k < 4; ++k)
        headingText(sheet, layout.top + 2, TotalsColumn + k, QLatin1String(totals[k]));
    for (const TeamRows& rows : {layout.visitors, layout.home}) {
        // The 21 headings fill columns 3 to 23, ending at LastBlockColumn, where writeBatting puts
        // the average.
        for (int k = 0; k < int(std::size(BattingHeadings)); ++k)
            headingText(sheet, rows.battingHeading, NameColumn + 1 + k, QLatin1String(BattingHeadings[k]));
        // The ten headings fill columns 3 to 12, which with the name column makes the 11 of
        // PitcherBlockWidth.
        for (int k = 0; k < int(std::size(PitchingHeadings)); ++k)
            headingText(sheet, rows.pitchingHeading, NameColumn + 1 + k, QLatin1String(PitchingHeadings[k]));
    }
    sheet.setColumnWidth(1, 2);
    sheet.setColumnWidth(NameColumn, 30);
}

void writeLineScore(XlsxOutSheet& sheet, const ResultGame& result, int top)
{
    const GameState& game = *result.game;
    // The totals go where this call says and not straight to TotalsColumn, because inning 13 falls
    // in column 13 + 3 - 1 = 15, the usual place of the runs.
    const int totals = lineScoreTotalsColumn(sheet, game, top + 2, RegularInnings, FirstInningColumn, TotalsColumn);
    for (Side side : BothSides) {
        const GameSide& team = game.side(side);
        const int row = top + (side == Side::Visitor ? 3 : 4);
        sheet.setText(row, NameColumn, team.Team.fullName);
        const int figures[] = {team.Runs, team.Hits, team.Errors, team.LOB};
        for (int k = 0; k < 4; ++k)
            sheet.setNumber(row, totals + k, figures[k]);
        // Columns of innings not reached stay empty.
        for (int inning = 1; inning <= game.Inning; ++inning) {
            const int column = inning + FirstInningColumn - 1;
            // A home ninth that was not played is marked with an x, to tell it from an inning
            // without runs.
            if (side == Side::Home && inning == 9 && game.HomeNinthNotPlayed)
                sheet.setText(row, column, QStringLiteral("x"));
            else
                sheet.setNumber(row, column, team.runsInInning(inning));
        }
    }
    for (int inning = RegularInnings + 1; inning <= game.Inning; ++inning)
        headingNumber(sheet, top + 2, inning + FirstInningColumn - 1, inning);
}

void writeBatting(XlsxOutSheet& sheet, const ResultGame& result, const GameSide& team, int firstRow)
{
    int row = firstRow;
    for (const GameBatterEntry* line : linesInBattingOrder(team, result.useDH)) {
        sheet.setText(row, NameColumn, line->PlayerName);
        sheet.setText(row, NameColumn + 1, line->Position);
        const int counts[] = {line->AB, line->R, line->H, line->Doubles, line->Triples, line->HR, line->RBI, line->BB,
            line->SO, line->SB, line->CS, line->HBP, line->SH, line->SF};
        // The 14 counts run from column 4 to 17 in the order of the headings, so a change to
        // either list must be made in both.
        int column = NameColumn + 2;
        for (int count : counts)
            sheet.setNumber(row, column++, count);
        // The fielding figures go on from column 18 to 22. Without a matching fielder these cells
        // stay empty, and the average keeps its place because its column is fixed.
        if (const auto fielder = matchingFielder(team, *line))
            for (int count : {fielder->PutOuts, fielder->Assists, fielder->DoublePlays, fielder->Errors,
                     fielder->GreatDefensivePlays})
                sheet.setText(row, column++, QString::number(count));
        if (result.withSeasonFigures())
            if (const BattingCounts* record = battingRecordOf(team, *line)) {
                sheet.setNumber(row, LastBlockColumn, record->Avg);
                // This format drops the leading zero: 0.312 reads .312.
                sheet.style(row, LastBlockColumn).numberFormat = QStringLiteral("#.000");
            }
        ++row;
    }
}

void writeNotes(XlsxOutSheet& sheet, const GameSide& team, int row)
{
    QString notes;
    // All categories are joined into one text for a single cell. Those without entries are left
    // out, and if none has any the cell is not written.
    for (const NoteCategory& category : noteCategories()) {
        const QString entries = noteEntries(team, category);
        if (!entries.isEmpty())
            notes += (category.gameCount == &GameBatterEntry::Doubles ? QString() : QStringLiteral(" "))
                + QLatin1String(category.label) + QLatin1Char(':') + entries;
    }
    if (!notes.isEmpty())
        sheet.setText(row, NameColumn, notes);
}

QString nameWithDecision(const ResultGame& result, const GameSide& team, const UsedPitcherSlot& pitcher)
{
    // Without season figures no record is looked up, and the decision stands in brackets after the
    // name. With them, the plain marks go to withDecision along with the record, which is null if
    // none was found.
    const bool figures = result.withSeasonFigures();
    const PitcherRecord* record = figures ? pitcherRecordOf(team, pitcher.PitcherID) : nullptr;
    const DecisionMarks marks
        = figures ? DecisionMarks{"  W ", "  L ", "  SV "} : DecisionMarks{" (W) ", " (L) ", " (SV) "};
    return withDecision(pitcher.PitcherName, pitcher, marks, record);
}

void writePitchers(XlsxOutSheet& sheet, const ResultGame& result, const GameSide& team, int headingRow)
{
    for (std::size_t k = 0; k < team.UsedPitchers.size(); ++k) {
        const UsedPitcherSlot& pitcher = team.UsedPitchers[k];
        // The ninth pitcher (k = 8) opens block 1: base is 2 + 11 = 13, column M, and the row is
        // again the first below the heading.
        const int block = int(k) / PitchersPerBlock;
        const int base = NameColumn + block * PitcherBlockWidth;
        // Only the first pitcher of a further block copies the headings, the team name included,
        // so excelBoxScore has to write them first.
        if (block > 0 && int(k) % PitchersPerBlock == 0)
            for (int offset = 0; offset < PitcherBlockWidth; ++offset)
                if (const auto heading = sheet.cell(headingRow, NameColumn + offset)) {
                    // Copied by value, so the two writes do not depend on `heading` while the
                    // sheet is being changed.
                    const XlsxOutCell copy = *heading;
                    sheet.setText(headingRow, base + offset, copy.text);
                    sheet.style(headingRow, base + offset) = copy.style;
                }
        const int row = headingRow + 1 + int(k) % PitchersPerBlock;
        sheet.setText(row, base, nameWithDecision(result, team, pitcher));
        sheet.setText(row, base + 1, inningsText(pitcher.IPOuts));
        const int counts[] = {pitcher.OppHits, pitcher.OppBB, pitcher.OppSO, pitcher.OppHR, pitcher.OppHBP,
            pitcher.OppRuns, pitcher.ER, pitcher.PitcherAutoOuts};
        // The eight counts take base + 2 to base + 9, which leaves `column` at the block's last
        // column for the ERA.
        int column = base + 2;
        for (int count : counts)
            sheet.setText(row, column++, QString::number(count));
        if (result.withSeasonFigures())
            if (const PitcherRecord* record = pitcherRecordOf(team, pitcher.PitcherID)) {
                sheet.setNumber(row, column, record->ERA);
                // At least one digit stands before the point, unlike the batting average: 0.9
                // reads 0.90.
                sheet.style(row, column).numberFormat = QStringLiteral("#0.00");
            }
    }
}

} // namespace

XlsxOutSheet excelBoxScore(const ResultGame& result, bool filled)
{
    XlsxOutSheet sheet(QStringLiteral("Box Score"));
    const ResultLook& look = result.look;
    // The blank form keeps the usual top rows even when the look asks for logos, since none are
    // placed on it.
    const Layout layout = layoutOf(result, filled && look.logos);
    if (filled && look.colours) {
        // The wide band comes first; the heading bands lie inside it and are coloured after it.
        colourBand(sheet, {1, 1, 500, 52}, look.reportColours(), false);
        colourBand(sheet, {layout.top + 2, 1, layout.top + 4, LastBandColumn}, look.reportColours(), true);
        for (const TeamRows& rows : {layout.visitors, layout.home})
            for (int row : {rows.battingHeading, rows.pitchingHeading})
                colourBand(sheet, {row, 1, row, LastBlockColumn}, look.reportColours(), true);
        settleLastCell(sheet);
    }
    writeHeadings(sheet, layout);
    if (!filled)
        return sheet;

    const GameState& game = *result.game;
    dateCell(sheet, layout.top + 1, NameColumn, result, true);
    for (Side side : BothSides) {
        const TeamRows& rows = side == Side::Visitor ? layout.visitors : layout.home;
        headingText(sheet, rows.battingHeading, NameColumn, game.side(side).Team.shortName);
        headingText(sheet, rows.pitchingHeading, NameColumn, game.side(side).Team.shortName);
    }
    writeLineScore(sheet, result, layout.top);
    for (Side side : BothSides) {
        const TeamRows& rows = side == Side::Visitor ? layout.visitors : layout.home;
        const GameSide& team = game.side(side);
        writeBatting(sheet, result, team, rows.battingHeading + 1);
        // The notes go in only with season figures, but layoutOf keeps their row either way, so
        // the pitchers do not move.
        if (result.withSeasonFigures())
            writeNotes(sheet, team, rows.notes);
        writePitchers(sheet, result, team, rows.pitchingHeading);
    }
    sheet.setText(layout.playTime, NameColumn,
        QStringLiteral("Time to play: ")
            + playTimeText(result.playTimeHours, result.playTimeMinutes, result.playTimeSeconds));
    if (look.logos)
        logoHeading(sheet, result, NameColumn, XlsxStyle::Align::Right, 5);
    return sheet;
}
