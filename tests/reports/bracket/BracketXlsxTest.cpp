// The bracket's workbook sheet read back: the texts at their cells, centred, in the drawing of
// the layout, and no drawing where the bracket has no slot.
#include "reports/bracket/BracketWriters.h"

#include "platform/xlsx/XlsxWorkbook.h"
#include "platform/xlsx/XlsxWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList names(int count)
{
    QStringList list;
    for (int at = 1; at <= count; ++at)
        list << QStringLiteral("Team %1").arg(at);
    return list;
}

constexpr std::uint32_t Orange = 0xFF9933;
constexpr std::uint32_t Green = 0x00FF99;
constexpr std::uint32_t Blue = 0x0099CC;
constexpr std::uint32_t Yellow = 0xFFFF00;

// Owns what a read sheet depends on. readBack() hands out a pointer into a workbook held in
// workbooks, so the pointer stays good until the test ends; growth of the vector moves the
// unique_ptrs, not the workbooks behind them.
class BracketXlsx : public ::testing::Test {
protected:
    // Takes the model the whole way: sheet, workbook bytes, a file on disk, the reader, and the
    // sheet looked up by name. The checks are EXPECT because a fatal ASSERT needs a function
    // returning void; on failure the result can be null, so a caller must ASSERT_TRUE it before
    // use.
    const XlsxSheet* readBack(const BracketModel& model)
    {
        const std::optional<XlsxOutSheet> sheet = bracketWorkbookSheet(model, "1998 Season Tourney Bracket");
        EXPECT_TRUE(sheet);
        if (!sheet)
            return nullptr;
        const XlsxWriteResult written = xlsxWorkbookBytes({*sheet});
        EXPECT_TRUE(written.bytes) << written.error.toStdString();
        const QString path = dir.filePath(QStringLiteral("bracket%1.xlsx").arg(++files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(written.bytes.value_or(QByteArray()));
        // Closing writes out what QFile still buffers; the reader opens the same path next and
        // could otherwise find a cut-off file.
        file.close();
        QString error;
        workbooks.push_back(XlsxWorkbook::open(path, error));
        EXPECT_TRUE(workbooks.back()) << error.toStdString();
        return workbooks.back() ? workbooks.back()->sheet(sheet->name(), error) : nullptr;
    }

    // A written slot: its text, centred, boxed and filled.
    static void expectSlot(const XlsxSheet& sheet, const char* cell, const QString& text, std::uint32_t fill)
    {
        SCOPED_TRACE(cell);
        const XlsxCell read = sheet.cell(QString::fromLatin1(cell));
        EXPECT_EQ(read.string, text);
        int row = 0;
        int column = 0;
        // Splits the cell name: for B14 the letter gives column 2, then the digits build 1 and 14
        // as the row. One capital letter is expected; in a name such as AA4 the second letter
        // would overwrite the first. The void casts give both branches one type.
        for (const QChar c : QString::fromLatin1(cell))
            c.isLetter() ? void(column = c.unicode() - 'A' + 1) : void(row = row * 10 + c.digitValue());
        const XlsxCellStyle style = sheet.style(row, column);
        EXPECT_EQ(style.horizontal, "center");
        EXPECT_EQ(style.fill, fill);
        EXPECT_EQ(style.top, "medium");
        EXPECT_EQ(style.bottom, "medium");
    }

    // A cell the bracket leaves alone: no text and none of a slot's drawing.
    static void expectUndrawn(const XlsxSheet& sheet, int row, int column)
    {
        SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
        EXPECT_TRUE(sheet.cell(row, column).isEmpty());
        const XlsxCellStyle style = sheet.style(row, column);
        EXPECT_FALSE(style.fill);
        EXPECT_EQ(style.top, "");
        EXPECT_EQ(style.left, "");
    }

    QTemporaryDir dir;
    int files = 0;
    std::vector<std::unique_ptr<XlsxWorkbook>> workbooks;
};

} // namespace

TEST_F(BracketXlsx, TwoTeamsWriteThreeCellsAndTheRoundName)
{
    // The empty second name shows that a slot is drawn even without text: B20 has to have its fill
    // and border, yet it is missing from the list of written cells below, which counts text alone.
    BracketModel model = startingBracket(2, true, {"Boston", ""});
    model.round1Series[0] = "BOS Wins Series 4-1";
    const XlsxSheet* sheet = readBack(model);
    ASSERT_TRUE(sheet);
    expectSlot(*sheet, "B8", "Boston", Orange);
    expectSlot(*sheet, "B20", "", Orange);
    EXPECT_EQ(sheet->cell(QStringLiteral("B14")).string, "BOS Wins Series 4-1");
    EXPECT_EQ(sheet->style(14, 2).horizontal, "center");
    EXPECT_EQ(sheet->cell(QStringLiteral("B2")).string, "Championship");
    QStringList written;
    for (int row = 1; row <= sheet->lastRow(); ++row)
        for (int column = 1; column <= sheet->lastColumn(); ++column)
            if (!sheet->cell(row, column).isEmpty())
                written << QStringLiteral("%1,%2").arg(row).arg(column);
    EXPECT_EQ(written, (QStringList{"2,2", "8,2", "14,2"}));
}

TEST_F(BracketXlsx, SixteenTeamsFullyDecided)
{
    BracketModel model = startingBracket(16, false, names(16));
    // The upper team wins each series, so round2[at] is teams[2 * at]: at 7 gives teams[14], Team
    // 15 in D47. The next loop does the same again, so round3[3] is round2[6], Team 13 in F44.
    for (int at = 0; at < 8; ++at) {
        model.round1Series[std::size_t(at)] = QStringLiteral("Series %1 over").arg(at + 1);
        model.round2[std::size_t(at)] = model.teams[std::size_t(2 * at)];
    }
    for (int at = 0; at < 4; ++at)
        model.round3[std::size_t(at)] = model.round2[std::size_t(2 * at)];
    model.round4 = {"Team 1", "Team 9", "", ""};
    model.round4Series[0] = "Team 9 Wins Series 4-3";
    const XlsxSheet* sheet = readBack(model);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->cell(QStringLiteral("B2")).string, "First Round");
    EXPECT_EQ(sheet->cell(QStringLiteral("H2")).string, "Championship");
    expectSlot(*sheet, "B4", "Team 1", Yellow);
    expectSlot(*sheet, "B48", "Team 16", Yellow);
    EXPECT_EQ(sheet->cell(QStringLiteral("B47")).string, "Series 8 over");
    expectSlot(*sheet, "D47", "Team 15", Blue);
    expectSlot(*sheet, "F44", "Team 13", Green);
    expectSlot(*sheet, "H14", "Team 1", Orange);
    expectSlot(*sheet, "H38", "Team 9", Orange);
    EXPECT_EQ(sheet->cell(QStringLiteral("H26")).string, "Team 9 Wins Series 4-3");
    EXPECT_EQ(sheet->style(26, 8).horizontal, "center");
    EXPECT_EQ(sheet->cell(QStringLiteral("F38")).string, "Series 14");
    // F47, F53 and F59 are where eight teams in double elimination have their losers' final. Both
    // brackets share the sixteen-team layout, so this one must leave these cells and the lines
    // beside them in column G undrawn.
    for (const int row : {47, 53, 59})
        expectUndrawn(*sheet, row, 6);
    for (int row = 47; row <= 59; ++row)
        EXPECT_EQ(sheet->style(row, 7).bottom, "") << "no line of a losers' final at G" << row;
    EXPECT_EQ(sheet->lastRow(), 48);
}

TEST_F(BracketXlsx, EightTeamsDoubleEliminationPartlyDecided)
{
    BracketModel model = startingBracket(8, true, names(8));
    // One result takes three entries, as the model links none of them: the series text, the winner
    // in round2[0], and the loser in teams[8], the first losers' slot, which is B28.
    model.round1Series[0] = "Team 1 Wins Series 2-0";
    model.round2[0] = "Team 1";
    model.teams[8] = "Team 2";
    const XlsxSheet* sheet = readBack(model);
    ASSERT_TRUE(sheet);
    expectSlot(*sheet, "B4", "Team 1", Yellow);
    EXPECT_EQ(sheet->cell(QStringLiteral("B5")).string, "Team 1 Wins Series 2-0");
    expectSlot(*sheet, "D5", "Team 1", Blue);
    expectSlot(*sheet, "B28", "Team 2", Yellow);
    expectSlot(*sheet, "B36", "Loser Series 4", Yellow);
    EXPECT_EQ(sheet->cell(QStringLiteral("B35")).string, "Series 6");
    expectSlot(*sheet, "D41", "Winner Series 6", Blue);
    expectSlot(*sheet, "D47", "Loser Series 7", Blue);
    expectSlot(*sheet, "F47", "Winner Series 12", Green);
    EXPECT_EQ(sheet->cell(QStringLiteral("F53")).string, "Series 13");
    expectSlot(*sheet, "F59", "Loser Series 11", Green);
    expectSlot(*sheet, "H14", "Winner Series 13", Orange);
    expectSlot(*sheet, "H38", "Winner Series 11", Orange);
    EXPECT_EQ(sheet->cell(QStringLiteral("H26")).string, "Championship");
    // Eight teams and four losers fill twelve slots, the last of them at B36. The places of series
    // 7 and 8 in the sixteen-team layout, rows 40 to 42 and 46 to 48, must stay blank.
    for (const int row : {40, 41, 42, 46, 47, 48})
        expectUndrawn(*sheet, row, 2);
    EXPECT_EQ(sheet->style(53, 7).bottom, "thin") << "the losers' final leads on to the championship";
}

TEST_F(BracketXlsx, FourTeamsDoubleEliminationUseTheEightTeamSheet)
{
    const XlsxSheet* sheet = readBack(startingBracket(4, true, names(4)));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->cell(QStringLiteral("B2")).string, "Quarter Finals");
    expectSlot(*sheet, "B29", "Loser Series 1", Blue);
    EXPECT_EQ(sheet->cell(QStringLiteral("B32")).string, "Series 3");
    expectSlot(*sheet, "B35", "Loser Series 2", Blue);
    expectSlot(*sheet, "D44", "Loser Series 4", Green);
    EXPECT_EQ(sheet->cell(QStringLiteral("D38")).string, "Series 5");
    expectSlot(*sheet, "F14", "Winner Series 5", Orange);
    expectSlot(*sheet, "F38", "Winner Series 4", Orange);
    // The first column has three series here and no fourth, so these cells stay undrawn, although
    // D44 on the same row holds a slot.
    for (const int row : {41, 44, 47})
        expectUndrawn(*sheet, row, 2);
}

// A suite name of its own, because GoogleTest does not allow TEST and TEST_F in one suite. A
// bracket without a layout gives no sheet at all, and a sheet handed in by the caller stays
// without a cell.
TEST(BracketXlsxNoLayout, WritesNoCell)
{
    BracketModel model;
    model.teams[0] = "Boston";
    EXPECT_FALSE(bracketWorkbookSheet(model, "Bracket"));
    model.teamCount = 6;
    XlsxOutSheet sheet("Bracket");
    writeBracketXlsx(model, sheet);
    EXPECT_TRUE(sheet.cells().empty());
}
