// The results workbook written and read back: the colour bands and the logos' rows, the blocks
// of pitchers past eight, the notes, the decisions, a home side too long for its usual rows, and
// files that cannot be written.
#include "game/writers/ExcelResults.h"
#include "game/writers/ResultWriters.h"
#include "game/writers/WriterGame.h"
#include "support/GameFakes.h"

#include "platform/xlsx/XlsxWorkbook.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace writer_tests {
namespace {

class ResultWorkbook : public ::testing::Test {
protected:
    // Writes the workbook of the game and opens it again.
    void write(bool scoreSheet = true, bool boxScore = true)
    {
        MemoryGameFiles files;
        const ExcelResultsOutcome outcome
            = WriteExcelResults(g.result, scoreSheet, boxScore, QStringLiteral("w"), files);
        ASSERT_TRUE(outcome.written) << outcome.error.toStdString();
        picturesLeftOut = outcome.picturesLeftOut;
        const QString path = dir.filePath(QStringLiteral("results.xlsx"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(files.files.at(QStringLiteral("w")));
        file.close();
        QString error;
        workbook = XlsxWorkbook::open(path, error);
        ASSERT_TRUE(workbook) << error.toStdString();
        scoreSheet_ = workbook->sheet(QStringLiteral("ScoreSheet"), error);
        boxScore_ = workbook->sheet(QStringLiteral("Box Score"), error);
        ASSERT_TRUE(scoreSheet_ && boxScore_);
    }

    QString logo(const char* name)
    {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = dir.filePath(QLatin1String(name));
        image.save(path, "PNG");
        return path;
    }

    void battingLines(Side side, int count)
    {
        for (int k = 1; k <= count; ++k) {
            const int id = (side == Side::Visitor ? 100 : 200) + k;
            g.bat(side, id, QStringLiteral("Batter %1").arg(id), QStringLiteral("PH"), k <= 9 ? k : 9);
        }
    }

    QTemporaryDir dir;
    WriterGame g;
    std::unique_ptr<XlsxWorkbook> workbook;
    const XlsxSheet* scoreSheet_ = nullptr;
    const XlsxSheet* boxScore_ = nullptr;
    QStringList picturesLeftOut;
};

} // namespace

TEST_F(ResultWorkbook, ColoursAndLogosPutTheTopOfBothSheetsUnderThePictures)
{
    g.result.look.colours = g.result.look.logos = true;
    g.result.logos.VisitorLogoPath = logo("visitors.png");
    g.result.logos.HomeLogoPath = logo("home.png");
    g.result.exhibition = true;
    write();

    const std::uint32_t back = 0x403F00, fore = 0xFFFFFF; // 16192 and white as RGB
    const struct {
        const XlsxSheet* sheet;
        int row, column;
        std::uint32_t fill;
    } bands[] = {
        {scoreSheet_, 1, 1, back},
        {scoreSheet_, 9, 35, fore},
        {scoreSheet_, 12, 2, fore},
        {scoreSheet_, 36, 35, fore},
        {scoreSheet_, 26, 2, back},
        {scoreSheet_, 500, 52, back},
        {boxScore_, 8, 1, fore},
        {boxScore_, 12, 23, fore},
        {boxScore_, 12, 24, back},
        {boxScore_, 40, 2, fore},
        {boxScore_, 50, 2, fore},
        {boxScore_, 72, 2, fore},
        {boxScore_, 5, 2, back},
    };
    for (const auto& band : bands) {
        const XlsxCellStyle style = band.sheet->style(band.row, band.column);
        EXPECT_EQ(style.fill, band.fill) << band.row << "," << band.column;
        EXPECT_EQ(style.fontColor, band.fill == back ? fore : back) << band.row << "," << band.column;
    }
    EXPECT_EQ(scoreSheet_->style(500, 52).fontSize, 10);

    EXPECT_EQ(scoreSheet_->cell(u"E7").text(), QStringLiteral("06/01/2024")) << "an exhibition's date is today's";
    EXPECT_TRUE(scoreSheet_->style(7, 5).bold);
    EXPECT_EQ(scoreSheet_->style(7, 5).horizontal, QStringLiteral("center"));
    EXPECT_EQ(boxScore_->cell(u"B7").text(), QStringLiteral("06/01/2024"));
    EXPECT_EQ(scoreSheet_->cell(u"E4").text(), QStringLiteral(" vs "));
    EXPECT_EQ(boxScore_->cell(u"B4").text(), QStringLiteral(" vs "));
    EXPECT_EQ(boxScore_->style(4, 2).horizontal, QStringLiteral("right"));
    EXPECT_EQ(boxScore_->style(4, 2).fontSize, 14);
    EXPECT_EQ(scoreSheet_->cell(u"E12").text(), QStringLiteral("Visitors")) << "the batting heading from row 6 to 12";
    EXPECT_EQ(boxScore_->cell(u"B50").text(), QStringLiteral("Home"));
    EXPECT_EQ(boxScore_->cell(u"B72").text(), QStringLiteral("Home")) << "the home pitching heading stays in 72";

    const auto corners = [](const XlsxSheet* sheet) {
        QStringList at;
        for (const XlsxSheetPicture& picture : sheet->pictures())
            at << QStringLiteral("%1%2 %3x%4")
                      .arg(columnLetters(picture.column))
                      .arg(picture.row)
                      .arg(qRound(picture.widthPoints))
                      .arg(qRound(picture.heightPoints));
        return at;
    };
    EXPECT_EQ(corners(scoreSheet_), (QStringList{"B1 75x75", "F1 75x75"}));
    EXPECT_EQ(corners(boxScore_), (QStringList{"B1 75x75", "E1 75x75"}));
}

TEST_F(ResultWorkbook, PlainSheetsHaveNoColourAndASheetNotAskedForKeepsOnlyItsHeadings)
{
    battingLines(Side::Visitor, 1);
    write(false, true);
    EXPECT_FALSE(boxScore_->style(1, 1).fill.has_value());
    EXPECT_FALSE(boxScore_->style(6, 2).fill.has_value());
    EXPECT_TRUE(boxScore_->style(6, 2).bold);
    EXPECT_EQ(boxScore_->cell(u"B7").text(), QStringLiteral("Batter 101"));
    EXPECT_EQ(scoreSheet_->cell(u"B6").text(), QStringLiteral("POS"));
    EXPECT_TRUE(scoreSheet_->cell(u"E6").isEmpty());
    EXPECT_TRUE(scoreSheet_->cell(u"E1").isEmpty());
}

TEST_F(ResultWorkbook, PitchersPastEightStandInAFurtherBlockUnderCopiedHeadings)
{
    for (int k = 1; k <= 9; ++k)
        g.pitch(Side::Visitor, k, QStringLiteral("Pitcher %1").arg(k), k);
    g.game.Visitor.UsedPitchers[8].WinFlag = true;
    g.pitcherRecord(Side::Visitor, 9, 10, 4, 0, 2.5);
    g.game.Visitor.UsedPitchers[7].LossFlag = true;
    g.game.scoreSheet.VisitorPitchers.setRows(11);
    for (int k = 1; k <= 9; ++k)
        g.game.scoreSheet.VisitorPitchers.setText(k, 0, QStringLiteral("Pitcher %1").arg(k));
    write();

    const struct {
        const XlsxSheet* sheet;
        const char* cell;
        const char* text;
    } cases[] = {
        {boxScore_, "B42", "Pitcher 8  L "},
        {boxScore_, "M35", "Pitcher 9  W (10-4)"},
        {boxScore_, "N35", "3"},
        {boxScore_, "W35", "2.5"},
        {boxScore_, "M34", "Visitors"},
        {boxScore_, "N34", "IP"},
        {boxScore_, "W34", "ERA"},
        {boxScore_, "C36", "0.2"},
        {boxScore_, "M36", ""},
        {scoreSheet_, "E28", "Pitcher 8"},
        {scoreSheet_, "M21", "Pitcher 9"},
        {scoreSheet_, "M20", "Visitors"},
        {scoreSheet_, "N20", "IP"},
        {scoreSheet_, "S20", "ER"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.sheet->cell(QString::fromLatin1(c.cell)).text(), QLatin1String(c.text)) << c.cell;
    EXPECT_EQ(boxScore_->style(35, 23).numberFormat, QStringLiteral("#0.00"));
}

// A season's game date is a day number the sheet formats; a date before 1 March 1900, which
// spreadsheets number differently or not at all (the 1870s and 1880s seasons), is its own text.
TEST_F(ResultWorkbook, AGameDateIsADayNumberFromMarch1900AndTextBefore)
{
    const struct {
        QDate date;
        QString text; // the text written, or empty for a day number
        double dayNumber;
    } dates[] = {
        {QDate(1871, 5, 4), QStringLiteral("05/04/1871"), 0},
        {QDate(1899, 12, 31), QStringLiteral("12/31/1899"), 0},
        {QDate(1900, 2, 28), QStringLiteral("02/28/1900"), 0},
        {QDate(1900, 3, 1), {}, 61},
        {QDate(2000, 2, 29), {}, 36585},
    };
    for (const auto& at : dates) {
        g.result.gameDate = at.date;
        write();
        for (const XlsxCell& cell : {scoreSheet_->cell(u"E1"), boxScore_->cell(u"B1")}) {
            if (at.text.isEmpty()) {
                EXPECT_EQ(cell.kind, XlsxCell::Kind::Number) << at.date.toString(Qt::ISODate).toStdString();
                EXPECT_EQ(cell.toNumber().value_or(-1), at.dayNumber) << at.date.toString(Qt::ISODate).toStdString();
            } else {
                EXPECT_EQ(cell.kind, XlsxCell::Kind::Text) << at.date.toString(Qt::ISODate).toStdString();
                EXPECT_EQ(cell.text(), at.text);
            }
        }
        EXPECT_EQ(scoreSheet_->style(1, 5).numberFormat, QStringLiteral("mm/dd/yyyy"));
    }
}

TEST_F(ResultWorkbook, NotesBeginWithTheirFirstCategoryAndAverageCarryTheirFormat)
{
    GameBatterEntry& slugger = g.bat(Side::Visitor, 1, QStringLiteral("Slugger"), QStringLiteral("1B"), 1);
    slugger.HR = 2;
    slugger.RBI = 3;
    BatterRecord& record = g.batterRecord(Side::Visitor, 1, 0.3125);
    record.HR = 12;
    record.RBI = 40;
    GameBatterEntry& doubler = g.bat(Side::Home, 2, QStringLiteral("Doubler"), QStringLiteral("2B"), 1);
    doubler.Doubles = 1;
    doubler.SB = 1;
    g.batterRecord(Side::Home, 2, 0.25).SB = 5;
    write();
    EXPECT_EQ(boxScore_->cell(u"B32").text(), QStringLiteral(" HR:Slugger (12)  RBI:Slugger (40) "));
    EXPECT_EQ(boxScore_->cell(u"B70").text(), QStringLiteral("2B:Doubler (0)  SB:Doubler (5) "));
    EXPECT_EQ(boxScore_->cell(u"W7").number, 0.3125);
    EXPECT_EQ(boxScore_->style(7, 23).numberFormat, QStringLiteral("#.000"));
    EXPECT_EQ(boxScore_->cell(u"R7").text(), QStringLiteral("0")) << "fielding figures as text";
}

TEST_F(ResultWorkbook, AHomeSideTooLongForItsRowsPushesItsNotesPitchersAndTimeDown)
{
    g.result.look.logos = true;
    battingLines(Side::Home, 22);
    g.pitch(Side::Home, 1, QStringLiteral("Home Starter"), 27);
    write();
    EXPECT_EQ(boxScore_->cell(u"B50").text(), QStringLiteral("Home"));
    EXPECT_EQ(boxScore_->cell(u"B51").text(), QStringLiteral("Batter 201"));
    EXPECT_EQ(boxScore_->cell(u"B72").text(), QStringLiteral("Batter 222")) << "every line keeps a row";
    EXPECT_EQ(boxScore_->cell(u"B75").text(), QStringLiteral("Home"));
    EXPECT_EQ(boxScore_->cell(u"B76").text(), QStringLiteral("Home Starter"));
    EXPECT_EQ(boxScore_->cell(u"B88").text(), QStringLiteral("Time to play: Less than 1 second"));
}

TEST(ResultFilesWriting, AFileThatCannotBeWrittenIsReportedAndTheOthersAreStillWritten)
{
    WriterGame g;
    ResultNames names;
    names.HtmlScoreSheetPath = QStringLiteral("/results/ScoreSheetVIS@HOM1.htm");
    names.HtmlBoxScorePath = QStringLiteral("/results/BoxScoreVIS@HOM1.htm");
    MemoryGameFiles files;
    files.unwritable << names.HtmlScoreSheetPath;
    const ResultFilesOutcome outcome = WriteResultFiles(g.result, names, ResultFormat::Html, true, true, files);
    EXPECT_FALSE(outcome.allWritten());
    ASSERT_EQ(outcome.notWritten.size(), 1);
    EXPECT_TRUE(outcome.notWritten[0].contains(QStringLiteral("ScoreSheetVIS@HOM1.htm")));
    EXPECT_EQ(files.files.count(names.HtmlBoxScorePath), 1u);
    EXPECT_TRUE(files.files.at(names.HtmlBoxScorePath).startsWith("<HTML>\r\n"));
}

} // namespace writer_tests
