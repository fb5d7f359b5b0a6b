// The split run over a season: the share of outs from the roster pitchers' hands, the hand
// adjustments and their throws, which lines it leaves alone, and the splits workbook.
#include "RatingsFixture.h"

#include "charts/ratings/GenerateSplits.h"
#include "charts/ratings/RetrosheetSplits.h"
#include "charts/ratings/SplitEstimate.h"
#include "support/FakeServices.h"

#include <QFile>

#include <xlsxwriter.h>

namespace {

constexpr qint32 Switch = 65535;

class GenerateSplitsTest : public RatingsFixture {
protected:
    // Left-handers record 300 of 1,000 outs; a pitching line without a roster pitcher counts
    // toward the whole only.
    void addPitchers()
    {
        season.addPitcher(
            QStringLiteral("NYA"), QStringLiteral("Lefty"), {{"LahmanPlayerID", "left01"}, {"Throws", LeftHand}});
        season.addPitcher(
            QStringLiteral("NYA"), QStringLiteral("Righty"), {{"LahmanPlayerID", "right01"}, {"Throws", RightHand}});
        addPitchingLine("left01", "NYA", 300);
        addPitchingLine("right01", "NYA", 500);
        addPitchingLine("left01", "BOS", 200); // his roster row is on NYA only
    }

    void addPitchingLine(const QString& lahmanId, const QString& teamId, int outs)
    {
        insert(*db, QStringLiteral("LahmanPitching"),
            {{"playerID", lahmanId}, {"yearID", 1985}, {"teamID", teamId}, {"ZOLTTeamID", teamId}, {"IPOuts", outs}});
    }

    void addBatter(const QString& lahmanId, const QString& name, qint32 bats)
    {
        season.addBatter(QStringLiteral("NYA"), name, {{"LahmanPlayerID", lahmanId}, {"bats", bats}});
        addBattingLine(lahmanId, QStringLiteral("NYA"), everyCount(100));
    }

    static Fields everyCount(int value)
    {
        Fields counts;
        for (const char* stat : SplitStatistics)
            counts.emplace_back(QLatin1String(stat), value);
        return counts;
    }

    // The left part of each statistic of a player's line, checking that the two parts add up.
    SplitCounts leftParts(const QString& lahmanId)
    {
        auto rs = db->openRecordset(QStringLiteral("SELECT * FROM LahmanBatting WHERE playerID = ?"), {lahmanId});
        SplitCounts left{};
        for (size_t stat = 0; stat < SplitStatistics.size(); ++stat) {
            const QLatin1String name(SplitStatistics[stat]);
            left[stat] = rs.field(QStringLiteral("vsLeft") + name).toLong();
            EXPECT_EQ(left[stat] + rs.field(QStringLiteral("vsRight") + name).toLong(), rs.field(name).toLong())
                << lahmanId.toStdString() << " " << SplitStatistics[stat];
        }
        return left;
    }

    // Left parts: AB, GIDP, SH, SF; H..HBP; SO.
    static SplitCounts parts(int plain, int adjusted, int strikeouts)
    {
        SplitCounts left;
        left.fill(adjusted);
        std::fill(left.begin(), left.begin() + FirstAdjustedStatistic, plain);
        left[StrikeoutsStatistic] = strikeouts;
        return left;
    }

    SplitsReport split(SplitsRun run = {})
    {
        run.DataPath = folder.path();
        run.SeasonNameTemp = QStringLiteral("1975 Test");
        run.showProgress = [this](const QString& line) { progress << line; };
        return GenerateSplits(*db, dice, run);
    }

    ScriptedDice dice;
    QStringList progress;
};

TEST_F(GenerateSplitsTest, LinesAreSplitByTheShareOfOutsAndAdjustedByTheBattersHand)
{
    addPitchers();
    addBatter("lbat01", "Lefty Batter", LeftHand);
    addBatter("rbat01", "Righty Batter", RightHand);
    addBatter("sbat01", "Switch Batter", Switch);
    addBattingLine("left01", "NYA", everyCount(10)); // a pitcher's line: no roster batter
    addBattingLine("gone01", "NYA", {{"AB", 10}, {"vsLeftAB", 7}, {"vsRightAB", 1}});
    dice.scriptThrow(85, 216); // the left-handed batter's strikeouts are adjusted
    dice.scriptThrow(86, 216); // the right-handed batter's are not

    const SplitsReport report = split();
    EXPECT_DOUBLE_EQ(report.leftShare, 0.3);
    EXPECT_EQ(report.battersSplit, 3);
    EXPECT_EQ(dice.draws, 2); // the switch hitter and the lines without a batter take no throw
    EXPECT_EQ(leftParts("lbat01"), parts(30, 26, 34)); // 30 x 0.875 = 26.25, 30 x 1.125 = 33.75
    EXPECT_EQ(leftParts("rbat01"), parts(30, 32, 30)); // 30 x 1.065 = 31.95
    EXPECT_EQ(leftParts("sbat01"), parts(30, 30, 30));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT vsLeftAB FROM LahmanBatting WHERE playerID = 'gone01'")).toLong(), 7);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT vsLeftH FROM LahmanBatting WHERE playerID = 'left01'")).toLong(), 0);
    EXPECT_TRUE(report.problems.isEmpty());
}

TEST_F(GenerateSplitsTest, TheRandomOptionThrowsBeforeTheStrikeoutThrow)
{
    addPitchers();
    addBatter("lbat01", "Lefty Batter", LeftHand);
    addBatter("rbat01", "Righty Batter", RightHand);
    dice.scriptThrow(45, 216); // the left-handed batter takes the right-handed adjustment
    dice.scriptThrow(200, 216); // and keeps his strikeouts
    dice.scriptThrow(160, 216); // the right-handed batter takes none, and no strikeout throw
    SplitsRun run;
    run.SplitsRandomNoSplit = true;
    split(run);
    EXPECT_EQ(dice.draws, 3);
    EXPECT_EQ(leftParts("lbat01"), parts(30, 32, 30));
    EXPECT_EQ(leftParts("rbat01"), parts(30, 30, 30));
}

TEST_F(GenerateSplitsTest, ASeasonWithoutOutsSplitsAtATypicalShare)
{
    season.addBatter(QStringLiteral("NYA"), QStringLiteral("Switch"), {{"LahmanPlayerID", "s01"}, {"bats", Switch}});
    addBattingLine("s01", "NYA", everyCount(10));
    EXPECT_DOUBLE_EQ(split().leftShare, 0.3);
    EXPECT_EQ(leftParts("s01"), parts(3, 3, 3));
}

class SplitsWorkbook : public GenerateSplitsTest {
protected:
    // Rows of the season's sheet: team text in A, name in B, the left counts from Y and the right
    // ones from AL, each row's counts all `count`.
    struct Row {
        int row;
        const char* team;
        const char* name;
        int count;
    };

    // The season's splits workbook, made new with one worksheet; closed by the caller.
    lxw_workbook* newWorkbook(lxw_worksheet*& sheet, const char* sheetName = "1975 Test")
    {
        const QString path = folder.data08() + QLatin1Char('/') + QLatin1String(RetrosheetSplitsFile);
        lxw_workbook* book = workbook_new(QFile::encodeName(path).constData());
        sheet = workbook_add_worksheet(book, sheetName);
        return book;
    }

    // The pitchers, Fred Lynn and Jim Rice: the players of the tests that write cells one by one.
    void addLynnAndRice()
    {
        addPitchers();
        addBatter("lynn01", "Fred Lynn", LeftHand);
        addBatter("rice01", "Jim Rice", RightHand);
    }

    void writeWorkbook(const std::vector<Row>& rows, const char* sheetName = "1975 Test")
    {
        lxw_worksheet* sheet = nullptr;
        lxw_workbook* book = newWorkbook(sheet, sheetName);
        for (const auto& r : rows) {
            worksheet_write_string(sheet, lxw_row_t(r.row - 1), 0, r.team, nullptr);
            worksheet_write_string(sheet, lxw_row_t(r.row - 1), 1, r.name, nullptr);
            for (int column = 25; column <= 49; ++column)
                worksheet_write_number(sheet, lxw_row_t(r.row - 1), lxw_col_t(column - 1), r.count, nullptr);
        }
        ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
    }

    SplitsReport splitFromWorkbook()
    {
        SplitsRun run;
        run.SplitsFromRetro = true;
        return split(run);
    }

    int left(const char* lahmanId, const char* field)
    {
        return db
            ->scalar(QStringLiteral("SELECT %1 FROM LahmanBatting WHERE playerID = ?").arg(QLatin1String(field)),
                {QString::fromLatin1(lahmanId)})
            .toLong();
    }
};

TEST_F(SplitsWorkbook, BattersFoundOnTheirTeamsRowTakeTheWorkbooksSplits)
{
    addPitchers();
    addBatter("lynn01", "Fred Lynn", LeftHand);
    addBatter("rice01", "Jim Rice", RightHand);
    addBatter("gone01", "Tony Conigliaro", RightHand);
    addBatter("early01", "Carl Early", RightHand);
    writeWorkbook({
        {2, "NYA", "Carl Early", 9}, // rows 1 and 2 are headings
        {3, "BOS 1975", "Jim Rice", 5}, // another team's Jim Rice first
        {4, "1975 NYA", "  JIM RICE ", 6},
        {5, "NYa", "Tony Conigliaro", 7}, // the team ID is matched with its letter case
        {7, "NYA", "Fred Lynn", 8},
    });
    const SplitsReport report = splitFromWorkbook();
    EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join('\n').toStdString();
    EXPECT_EQ(report.fromWorkbook, 2);
    EXPECT_EQ(progress,
        QStringList({"Generating Lefty/Righty Splits ... Please Wait Fred Lynn",
            "Generating Lefty/Righty Splits ... Please Wait Jim Rice"}));
    EXPECT_EQ(left("lynn01", "vsLeftAB"), 8);
    EXPECT_EQ(left("lynn01", "vsRightSF"), 8);
    EXPECT_EQ(left("lynn01", "vsLeftGIDP"), 30); // not in the workbook: estimated
    EXPECT_EQ(left("lynn01", "vsRightGIDP"), 70);
    EXPECT_EQ(left("rice01", "vsLeftHR"), 6);
    EXPECT_EQ(left("gone01", "vsLeftAB"), 30);
    EXPECT_EQ(left("early01", "vsLeftAB"), 30);
}

TEST_F(SplitsWorkbook, EmptyCellsStoreZeroAndCellsWithoutACountKeepTheEstimate)
{
    addLynnAndRice();
    lxw_worksheet* sheet = nullptr;
    lxw_workbook* book = newWorkbook(sheet);
    worksheet_write_string(sheet, 2, 0, "NYA", nullptr);
    worksheet_write_string(sheet, 2, 1, "Fred Lynn", nullptr);
    worksheet_write_number(sheet, 2, 24, 150, nullptr); // Y: vsLeftAB; the rest empty
    worksheet_write_string(sheet, 3, 0, "NYA", nullptr);
    worksheet_write_string(sheet, 3, 1, "Jim Rice", nullptr);
    worksheet_write_string(sheet, 3, 25, "n/a", nullptr); // Z: vsLeftH
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);

    const SplitsReport report = splitFromWorkbook();
    EXPECT_EQ(left("lynn01", "vsLeftAB"), 150);
    EXPECT_EQ(left("lynn01", "vsRightAB"), 0);
    EXPECT_EQ(left("rice01", "vsLeftH"), 32);
    EXPECT_EQ(report.problems,
        QStringList{"Jim Rice (NYA): cell Z4 of the splits workbook holds \"n/a\", which is no count; his splits "
                    "were estimated."});
}

TEST_F(SplitsWorkbook, ACountBelowZeroOrBeyondTheFieldKeepsTheEstimate)
{
    addLynnAndRice();
    lxw_worksheet* sheet = nullptr;
    lxw_workbook* book = newWorkbook(sheet);
    for (int column = 24; column <= 48; ++column)
        for (lxw_row_t row : {2, 3})
            worksheet_write_number(sheet, row, lxw_col_t(column), 20, nullptr);
    worksheet_write_string(sheet, 2, 0, "NYA", nullptr);
    worksheet_write_string(sheet, 2, 1, "Fred Lynn", nullptr);
    worksheet_write_number(sheet, 2, 25, -4, nullptr); // Z: vsLeftH
    worksheet_write_string(sheet, 3, 0, "NYA", nullptr);
    worksheet_write_string(sheet, 3, 1, "Jim Rice", nullptr);
    worksheet_write_number(sheet, 3, 37, 70000, nullptr); // AL: vsRightAB
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);

    const SplitsReport report = splitFromWorkbook();
    EXPECT_EQ(report.fromWorkbook, 0);
    EXPECT_EQ(left("lynn01", "vsLeftAB"), 30); // the workbook has 20
    EXPECT_EQ(left("rice01", "vsRightAB"), 70);
    EXPECT_EQ(report.problems,
        QStringList({"Fred Lynn (NYA): cell Z3 of the splits workbook holds \"-4\", which is no count; his splits "
                     "were estimated.",
            "Jim Rice (NYA): cell AL4 of the splits workbook holds \"70000\", which is no count; his splits were "
            "estimated."}));
}

TEST_F(SplitsWorkbook, AWorkbookThatCannotServeIsNamedOnceAndTheSplitsEstimated)
{
    addPitchers();
    addBatter("lynn01", "Fred Lynn", LeftHand);
    QFile old(folder.data08() + QLatin1Char('/') + QLatin1String(RetrosheetSplitsOldFile));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray::fromHex("d0cf11e0a1b11ae1"));
    old.close();
    EXPECT_EQ(splitFromWorkbook().problems,
        QStringList{"The splits workbook Retrosheet_Splits_1961-1977.xls is in the old .xls format, which this "
                    "program does not read. Save it as Retrosheet_Splits_1961-1977.xlsx in the DATA08 folder to use "
                    "Retro Splits. The splits were estimated instead."});
    EXPECT_EQ(left("lynn01", "vsLeftAB"), 30);

    old.remove();
    EXPECT_EQ(splitFromWorkbook().problems,
        QStringList{"The splits workbook Retrosheet_Splits_1961-1977.xlsx was not found in the DATA08 folder. The "
                    "splits were estimated instead."});

    writeWorkbook({{3, "NYA", "Fred Lynn", 8}}, "1976 Test");
    EXPECT_EQ(splitFromWorkbook().problems,
        QStringList{"The splits workbook Retrosheet_Splits_1961-1977.xlsx cannot be used: it has no worksheet named "
                    "\"1975 Test\". The splits were estimated instead."});
    EXPECT_EQ(left("lynn01", "vsLeftAB"), 30);
    EXPECT_TRUE(progress.isEmpty());
}

} // namespace
