// One seeded game between the two fixture teams, played by the computer and posted, written in
// every format and compared with the golden files of tests/data/golden/results. The game's
// result follows the engine (base running above all); when the engine changes, regenerate the
// files and read the difference before committing it:
//     TARQUEL_UPDATE_GOLDENS=1 build/tests/game_tests --gtest_filter='ResultGoldens.*'
#include "game/data/ChartLoaders.h"
#include "game/engine/GameEngine.h"
#include "game/play/PlayResolution.h"
#include "game/posting/PostingDriver.h"
#include "game/setup/GameSetup.h"
#include "game/setup/SetupFixture.h"
#include "game/writers/ExcelResults.h"
#include "game/writers/HtmlBoxScore.h"
#include "game/writers/HtmlScoreSheet.h"
#include "game/writers/ResultFile.h"
#include "game/writers/ResultGame.h"
#include "game/writers/ResultWriters.h"
#include "game/writers/TextBoxScore.h"
#include "game/writers/TextScoreSheet.h"
#include "support/ChartRecipes.h"
#include "support/GameFakes.h"

#include "data/LeagueRulesLoader.h"
#include "data/roster/TeamList.h"
#include "data/roster/TeamVsTeam.h"
#include "platform/xlsx/XlsxWorkbook.h"

#include <QDir>
#include <QFile>

namespace writer_tests {
namespace {

// Feeds both the lineups and the game, so another value changes the contents of the golden files.
constexpr std::uint64_t GoldenSeed = 5;

QString goldenPath(const QString& name)
{
    return QStringLiteral(TARQUEL_TEST_DATA "/golden/results/") + name;
}

// The file's bytes against its golden file, or, when asked to, the golden file rewritten.
void compareWithGolden(const QString& name, const QByteArray& bytes)
{
    QFile golden(goldenPath(name));
    // It is enough that the variable exists; its value is not read. The file is then rewritten
    // without a comparison, so such a run says nothing about whether the output changed.
    if (qEnvironmentVariableIsSet("TARQUEL_UPDATE_GOLDENS")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly)) << name.toStdString();
        golden.write(bytes);
        return;
    }
    // Opened without text mode, so line ends count as part of the comparison. A failed assertion
    // leaves only this helper, and the calling test goes on to its next file.
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << name.toStdString() << " is missing";
    const QByteArray expected = golden.readAll();
    if (expected == bytes)
        return;
    // Only reached when the bytes differ. Splitting at the line feed leaves the carriage return at
    // the end of each piece.
    const QList<QByteArray> want = expected.split('\n');
    const QList<QByteArray> got = bytes.split('\n');
    // value() gives an empty array past the end of a list, so the loop can run to the longer
    // length without checking bounds.
    for (qsizetype k = 0; k < std::max(want.size(), got.size()); ++k)
        if (want.value(k) != got.value(k)) {
            // Reports the first differing line, counted from 1, and stops, since one inserted line
            // would make the rest differ too.
            ADD_FAILURE() << name.toStdString() << " differs at line " << k + 1
                          << "\nwant: " << want.value(k).toStdString() << "\ngot:  " << got.value(k).toStdString();
            return;
        }
}

// Every cell of the workbook that holds something, sheet by sheet: "ScoreSheet!E1<TAB>31177".
QByteArray cellDump(const QString& path)
{
    // An .xlsx file is a zip archive, so its cell texts are compared and not its bytes. Fonts,
    // widths and colours are therefore not covered by the golden file.
    QString error;
    auto workbook = XlsxWorkbook::open(path, error);
    // The error text becomes the dump, so a workbook that cannot be opened shows its reason in the
    // comparison.
    if (!workbook)
        return error.toUtf8();
    QString dump;
    for (const QString& name : workbook->sheetNames()) {
        const XlsxSheet* sheet = workbook->sheet(name, error);
        // Rows and columns count from 1 and include the last one. A null sheet ends the loop at
        // once and adds no lines.
        for (int row = 1; sheet && row <= sheet->lastRow(); ++row)
            for (int column = 1; column <= sheet->lastColumn(); ++column)
                if (const XlsxCell cell = sheet->cell(row, column); !cell.isEmpty())
                    dump += QStringLiteral("%1!%2%3\t%4\n").arg(name, columnLetters(column)).arg(row).arg(cell.text());
    }
    return dump.toUtf8();
}

// Plays and posts a whole game before each test, so the tests share no state and each starts from
// the same finished game. A fatal failure in SetUp keeps the test body from running.
class ResultGoldens : public SetupFixture {
protected:
    void SetUp() override
    {
        // Must come first: the database, the two teams and the program used below belong to the
        // base fixture.
        SetupFixture::SetUp();
        giveLeagueAverageCharts(db(), visitors.teamId);
        giveLeagueAverageCharts(db(), home.teamId);
        LoadErrorRatingChart(*program->CommonDb, program->gameData);
        LoadFieldingChart(*program->CommonDb, program->gameData);
        LoadPitcherRestRows(db(), program->rules);
        RebuildTeamVsTeam(db());
        // The names are written before readAllTeams runs below, so that the list it reads already
        // holds them.
        SeasonBuilder(db()).update("ZOLTTeams", "teamID", visitors.teamId, {{"shortName", "Visitors"}});
        SeasonBuilder(db()).update("ZOLTTeams", "teamID", home.teamId, {{"shortName", "Home"}});
        // Also names the folder under which the second test looks for the result files.
        program->season.ActiveSeasonName = QStringLiteral("Replay");
        program->roster.TeamList = readAllTeams(db(), 0);

        // The schedule takes the teams' teamIdx, while the updates above use teamId. The new
        // game's id also enters the game's seed, so it must be set before the engine is built.
        pregame().CurrentGameID = SeasonBuilder(db()).addScheduledGame("05/10/1985", visitors.teamIdx, home.teamIdx);
        // The lineups draw from a generator of their own. The game gets another, seeded from the
        // same number and the game id, so more or fewer draws here do not shift the draws of the
        // play.
        SeededGameRandom setupRandom(GoldenSeed);
        ASSERT_TRUE(SetupUnattendedLineups(*program, setupRandom, [] {}).ready);
        BuildScoreSheetGrids(game().scoreSheet, game(), pregame().UseDH, false);
        GameSeams seams = FakeGameSeams::make(fakes);
        // Replaces the random source that came with the fakes; this has to happen before the seams
        // are moved into the engine.
        seams.random = std::make_unique<SeededGameRandom>(gameSeed(GoldenSeed, std::uint64_t(pregame().CurrentGameID)));
        GameEngine engine(*program, std::move(seams));
        registerPlayResolution(engine);
        // Set before start(), which plays the game through to its end: the next check already
        // expects it to be over.
        game().Modes.QuickPlayActive = true;
        engine.start();
        ASSERT_TRUE(game().GameIsOver);
        const PostingOutcome posted = PostGameStats(*program);
        ASSERT_TRUE(posted.posted()) << posted.reason.text.toStdString();
        WriteKeptPostingRows(*program);

        // A fixed time, since a measured one would differ from run to run. It prints as 1:05:03.
        program->gameOver.PlayTimeHours = 1;
        program->gameOver.PlayTimeMinutes = 5;
        program->gameOver.PlayTimeSeconds = 3;
    }

    // Sets all three options on each call, so nothing remains from an earlier one. The date is
    // fixed for the same reason as the play time, and the logo names are handed over even when
    // logos are off.
    ResultGame result(bool condensed, bool colours, bool logos)
    {
        program->gameOver.Options.CondensedBoxScore = condensed;
        program->gameOver.Options.UseReportColors = colours;
        program->gameOver.Options.IncludeLogosResults = logos;
        ResultLogos copies;
        copies.VisitorLogoFile = QStringLiteral("Visiting Club.png");
        copies.HomeLogoFile = QStringLiteral("home.png");
        return resultGameOf(*program, copies, QDate(2024, 6, 1));
    }

    FakeGameSeams fakes;
};

} // namespace

TEST_F(ResultGoldens, EachFormatOfOneSeededGameIsAsItsGoldenFile)
{
    const ResultGame plain = result(false, false, false);
    compareWithGolden(QStringLiteral("ScoreSheet.htm"), htmlScoreSheet(plain).bytes());
    compareWithGolden(QStringLiteral("BoxScore.htm"), htmlBoxScore(plain).bytes());
    compareWithGolden(QStringLiteral("ScoreSheet.txt"), textScoreSheet(plain).bytes());
    compareWithGolden(QStringLiteral("BoxScore.txt"), textBoxScore(plain).bytes());

    // One result serves two golden files, the condensed HTML with colours and logos and the
    // condensed text.
    const ResultGame condensed = result(true, true, true);
    compareWithGolden(QStringLiteral("BoxScoreCondensedColoured.htm"), htmlBoxScore(condensed).bytes());
    compareWithGolden(QStringLiteral("BoxScoreCondensed.txt"), textBoxScore(condensed).bytes());

    // The workbook is written to disk through the same naming and writing calls the second test
    // uses, then read back cell by cell.
    DiskGameFiles files;
    const NamedResults named = NameResultFiles(*program, files, ResultFormat::Excel, true, true, false);
    ASSERT_TRUE(named.failure.isEmpty());
    const ResultFilesOutcome written = WriteResultFiles(plain, named.names, ResultFormat::Excel, true, true, files);
    ASSERT_TRUE(written.allWritten()) << written.notWritten.join('\n').toStdString();
    compareWithGolden(QStringLiteral("GameResults.cells.txt"), cellDump(named.names.ExcelResultsPath));
}

TEST_F(ResultGoldens, AFinishedGameWritesEveryFileItsFormatAsksForIntoTheSeasonsResultsFolder)
{
    DiskGameFiles files;
    const ResultGame plain = result(false, false, false);
    for (ResultFormat format : {ResultFormat::Html, ResultFormat::Text}) {
        const NamedResults named = NameResultFiles(*program, files, format, true, true, false);
        const ResultFilesOutcome written = WriteResultFiles(plain, named.names, format, true, true, files);
        EXPECT_TRUE(written.allWritten());
    }
    // Two formats with two files each. QDir lists by name, so the order here must be alphabetical,
    // and a surplus file in the folder fails the test just as a missing one does.
    const QStringList expected{QStringLiteral("BoxScoreVIS@HOM1.htm"), QStringLiteral("BoxScoreVIS@HOM1.txt"),
        QStringLiteral("ScoreSheetVIS@HOM1.htm"), QStringLiteral("ScoreSheetVIS@HOM1.txt")};
    EXPECT_EQ(QDir(folder.data08() + QStringLiteral("/Replay/Game Results")).entryList(QDir::Files), expected);
}

} // namespace writer_tests
