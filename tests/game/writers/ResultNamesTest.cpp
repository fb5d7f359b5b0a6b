// Result file names by mode, the results folder, the exhibition counter and the guest's logos.
#include "game/writers/ResultNames.h"

#include "game/seams/GameFiles.h"

#include "data/roster/TeamList.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace writer_tests {
namespace {

ResultNaming regularGame()
{
    ResultNaming naming;
    naming.dataPath = QStringLiteral("/data");
    naming.seasonName = QStringLiteral("1985");
    naming.visitorTeamID = QStringLiteral("AAA");
    naming.homeTeamID = QStringLiteral("BBB");
    naming.gameID = 57;
    naming.nextResultsFile = 12;
    naming.format = ResultFormat::Html;
    naming.saveScoreSheet = naming.saveBoxScore = true;
    return naming;
}

QString bare(const QString& path)
{
    return QFileInfo(path).fileName();
}

} // namespace

TEST(ResultNaming, NamesByModeFormatAndFilesAskedFor)
{
    const struct {
        const char* what;
        void (*change)(ResultNaming&);
        const char* scoreSheet;
        const char* boxScore;
        const char* workbook;
    } cases[] = {
        {"a scheduled game", [](ResultNaming&) {}, "ScoreSheetAAA@BBB57.htm", "BoxScoreAAA@BBB57.htm", ""},
        {"an exhibition's box score as text: the counter's number",
            [](ResultNaming& n) {
                n.exhibition = true;
                n.format = ResultFormat::Text;
                n.saveScoreSheet = false;
            },
            "", "BoxScoreAAA@BBB12.txt", ""},
        {"a post season's workbook",
            [](ResultNaming& n) {
                n.tourneyMode = true;
                n.tourneyType = QStringLiteral("P");
                n.format = ResultFormat::Excel;
            },
            "", "", "PostSeasonGameResultsAAA@BBB57.xlsx"},
        {"a double-elimination tournament",
            [](ResultNaming& n) {
                n.tourneyMode = true;
                n.tourneyType = QStringLiteral("D");
            },
            "TourneyScoreSheetAAA@BBB57.htm", "TourneyBoxScoreAAA@BBB57.htm", ""},
        {"type P outside tournament mode", [](ResultNaming& n) { n.tourneyType = QStringLiteral("P"); },
            "ScoreSheetAAA@BBB57.htm", "BoxScoreAAA@BBB57.htm", ""},
        {"teamIDs that would name another folder",
            [](ResultNaming& n) {
                n.visitorTeamID = QStringLiteral("../A");
                n.homeTeamID = QStringLiteral("B\\:C");
                n.saveBoxScore = false;
            },
            "ScoreSheet.._A@B__C57.htm", "", ""},
        {"nothing asked for", [](ResultNaming& n) { n.saveScoreSheet = n.saveBoxScore = false; }, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResultNaming naming = regularGame();
        c.change(naming);
        const ResultNames names = resultNamesFor(naming);
        const bool text = naming.format == ResultFormat::Text;
        EXPECT_EQ(bare(text ? names.TextScoreSheetPath : names.HtmlScoreSheetPath), QLatin1String(c.scoreSheet));
        EXPECT_EQ(bare(text ? names.TextBoxScorePath : names.HtmlBoxScorePath), QLatin1String(c.boxScore));
        EXPECT_EQ(bare(names.ExcelResultsPath), QLatin1String(c.workbook));
        EXPECT_EQ(bare(names.ScoreSheetResultsFile), QLatin1String(c.scoreSheet));
        EXPECT_EQ(bare(names.BoxScoreResultsFile), QLatin1String(c.boxScore));
        EXPECT_EQ(bare(names.ExcelResultsFile), QLatin1String(c.workbook));
        if (*c.scoreSheet || *c.boxScore || *c.workbook)
            EXPECT_EQ(names.folder, QStringLiteral("/data/DATA08/1985/Game Results"));
    }
}

TEST(ResultNaming, TheInternetGuestWritesPlainNamesIntoItsOwnFolderAndKeepsNoNames)
{
    ResultNaming naming = regularGame();
    naming.internetGuest = true;
    naming.tourneyMode = true;
    naming.tourneyType = QStringLiteral("T");
    const ResultNames names = resultNamesFor(naming);
    EXPECT_EQ(
        names.HtmlScoreSheetPath, QStringLiteral("/data/DATA08/Internet Guest Game Results/ScoreSheetAAA@BBB57.htm"));
    EXPECT_EQ(bare(names.HtmlBoxScorePath), QStringLiteral("BoxScoreAAA@BBB57.htm"));
    EXPECT_TRUE(names.ScoreSheetResultsFile.isEmpty());
    EXPECT_TRUE(names.BoxScoreResultsFile.isEmpty());
}

class NamingResultFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = folder.makeProgram();
        program->season.SeasonDb = Database::open(folder.addSeason("Replay", true));
        program->season.ActiveSeasonName = QStringLiteral("Replay");
        SeasonBuilder season(*program->season.SeasonDb);
        program->game.Visitor.TeamIdx = season.addTeam("AAA", "Visiting Club");
        program->game.Home.TeamIdx = season.addTeam("BBB", "Home Club");
        program->roster.TeamList = readAllTeams(*program->season.SeasonDb, 0);
        program->pregame.CurrentGameID = 57;
    }

    qint64 storedCounter()
    {
        return program->season.SeasonDb->scalar("SELECT NextResultsFile FROM LeagueRules").toInt64();
    }

    TestDataFolder folder;
    std::unique_ptr<Program> program;
    DiskGameFiles diskFiles;
};

TEST_F(NamingResultFiles, AnExhibitionTakesTheCounterWhichGoesUpInMemoryAndInTheSeason)
{
    program->pregame.ExhibitionGame = true;
    program->rules.NextResultsFile = 12;
    program->season.SeasonDb->execute("UPDATE LeagueRules SET NextResultsFile = 12");

    const NamedResults named = NameResultFiles(*program, diskFiles, ResultFormat::Text, false, true, false);

    EXPECT_TRUE(named.failure.isEmpty()) << named.failure.toStdString();
    EXPECT_EQ(bare(named.names.TextBoxScorePath), QStringLiteral("BoxScoreAAA@BBB12.txt"));
    EXPECT_TRUE(named.names.TextScoreSheetPath.isEmpty());
    EXPECT_EQ(program->rules.NextResultsFile, 13);
    EXPECT_EQ(storedCounter(), 13);
    EXPECT_TRUE(QFileInfo(named.names.folder).isDir()) << "the missing folder is made";
    EXPECT_EQ(program->roster.CurrentTeamIdx, program->game.Home.TeamIdx);
}

// The season's folder renamed in a file manager while its games are played: its results folder
// is not made again in the old place, where it would stand in the way of putting the folder back.
TEST_F(NamingResultFiles, ASeasonFolderMovedAwayIsNotMadeAgainInItsOldPlace)
{
    const QString seasonFolder = folder.data08() + "/Replay";
    ASSERT_TRUE(QDir().rename(seasonFolder, seasonFolder + " old"));

    const NamedResults named = NameResultFiles(*program, diskFiles, ResultFormat::Html, true, true, false);

    EXPECT_EQ(named.failure,
        QStringLiteral("The folder \"%1\" cannot be made.")
            .arg(QDir::toNativeSeparators(seasonFolder + "/Game Results")));
    EXPECT_FALSE(QFileInfo::exists(seasonFolder));
    EXPECT_FALSE(QFileInfo::exists(seasonFolder + " old/Game Results")) << "nothing is written where it went";
}

TEST_F(NamingResultFiles, AnExhibitionPassesOverTheNumbersOfTheSameTeamsScheduledGamesAndOfFilesThere)
{
    SeasonBuilder season(*program->season.SeasonDb);
    const qint32 other = season.addTeam("CCC", "Other Club");
    const qint32 visitors = program->game.Visitor.TeamIdx;
    const qint32 home = program->game.Home.TeamIdx;
    ASSERT_EQ(season.addScheduledGame("04/08/1985", visitors, home), 1); // these two teams
    season.addScheduledGame("04/08/1985", home, visitors); // 2: the other way round
    season.addScheduledGame("04/09/1985", visitors, home); // 3: these two teams
    season.addScheduledGame("04/09/1985", visitors, other); // 4
    season.addScheduledGame("04/10/1985", other, home); // 5
    program->roster.TeamList = readAllTeams(*program->season.SeasonDb, 0);
    program->pregame.ExhibitionGame = true;
    program->rules.NextResultsFile = 1;
    program->season.SeasonDb->execute("UPDATE LeagueRules SET NextResultsFile = 1");

    const NamedResults first = NameResultFiles(*program, diskFiles, ResultFormat::Html, true, true, false);
    EXPECT_EQ(bare(first.names.HtmlBoxScorePath), QStringLiteral("BoxScoreAAA@BBB2.htm"))
        << "game 1 between the same two teams keeps its files";
    EXPECT_EQ(program->rules.NextResultsFile, 3);

    const QString earlier = QDir(first.names.folder).filePath(QStringLiteral("ScoreSheetAAA@BBB4.txt"));
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("an earlier game's");
    file.close();
    const NamedResults second = NameResultFiles(*program, diskFiles, ResultFormat::Text, true, true, false);
    EXPECT_EQ(bare(second.names.TextBoxScorePath), QStringLiteral("BoxScoreAAA@BBB5.txt"))
        << "3 is these teams' game, 4 a file already there";
    EXPECT_EQ(program->rules.NextResultsFile, 6);
    EXPECT_EQ(storedCounter(), 6);
}

// A damaged season whose schedule does not read: no number is known to be clear of a scheduled
// game's files, so the exhibition's files are not numbered and the counter stays.
TEST_F(NamingResultFiles, AnExhibitionWhoseScheduleCannotBeReadIsRefusedAndLeavesTheCounter)
{
    program->pregame.ExhibitionGame = true;
    program->rules.NextResultsFile = 1;
    program->season.SeasonDb->execute("UPDATE LeagueRules SET NextResultsFile = 1");
    const QString results = folder.data08() + "/Replay/Game Results";
    ASSERT_TRUE(QDir().mkpath(results));
    QFile earlier(results + "/BoxScoreAAA@BBB1.txt");
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    program->season.SeasonDb->execute("ALTER TABLE Schedule RENAME TO ScheduleElsewhere");

    const NamedResults named = NameResultFiles(*program, diskFiles, ResultFormat::Text, true, true, false);

    EXPECT_TRUE(named.failure.startsWith(QStringLiteral(
        "The season's schedule could not be read, so the exhibition's result files cannot be numbered: ")))
        << named.failure.toStdString();
    EXPECT_TRUE(named.names.TextBoxScorePath.isEmpty());
    EXPECT_TRUE(named.names.TextScoreSheetPath.isEmpty());
    EXPECT_EQ(program->rules.NextResultsFile, 1);
    EXPECT_EQ(storedCounter(), 1);
}

// The internet guest's exhibition goes into its own folder, which no schedule names: its own
// season's schedule, readable or not, has no say in the number, the files already there do.
TEST_F(NamingResultFiles, AGuestsExhibitionIsNumberedAfterItsFolderWhateverItsOwnSchedule)
{
    program->app.InternetGuest = true;
    program->game.Visitor.Team.teamID = QStringLiteral("VIS");
    program->game.Home.Team.teamID = QStringLiteral("HOM");
    program->pregame.ExhibitionGame = true;
    program->rules.NextResultsFile = 1;
    program->season.SeasonDb->execute("UPDATE LeagueRules SET NextResultsFile = 1");
    const QString guestFolder = folder.data08() + "/Internet Guest Game Results";
    ASSERT_TRUE(QDir().mkpath(guestFolder));
    QFile earlier(guestFolder + "/BoxScoreVIS@HOM1.txt");
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    program->season.SeasonDb->execute("ALTER TABLE Schedule RENAME TO ScheduleElsewhere");

    const NamedResults named = NameResultFiles(*program, diskFiles, ResultFormat::Text, true, true, false);

    EXPECT_EQ(named.failure.toStdString(), "");
    EXPECT_EQ(named.names.TextBoxScorePath.toStdString(), (guestFolder + "/BoxScoreVIS@HOM2.txt").toStdString());
    EXPECT_EQ(program->rules.NextResultsFile, 3);
}

TEST_F(NamingResultFiles, AScheduledGameOrNothingAskedForLeavesTheCounter)
{
    program->rules.NextResultsFile = 12;
    EXPECT_EQ(
        bare(NameResultFiles(*program, diskFiles, ResultFormat::Html, true, true, false).names.HtmlScoreSheetPath),
        QStringLiteral("ScoreSheetAAA@BBB57.htm"));
    program->pregame.ExhibitionGame = true;
    EXPECT_TRUE(NameResultFiles(*program, diskFiles, ResultFormat::Html, false, false, true).names.folder.isEmpty());
    EXPECT_EQ(program->rules.NextResultsFile, 12);
}

TEST_F(NamingResultFiles, TheGuestCopiesTheLogosOnceForAPageOrWorkbookWithLogos)
{
    program->app.InternetGuest = true;
    program->game.Visitor.Team.teamID = QStringLiteral("VIS");
    program->game.Home.Team.teamID = QStringLiteral("HOM");
    QDir(folder.path()).mkpath(QStringLiteral("Team Images"));
    const QString visitorLogo = folder.path() + QStringLiteral("/Team Images/visitors.png");
    const QString homeLogo = folder.path() + QStringLiteral("/Team Images/home.png");
    for (const QString& logo : {visitorLogo, homeLogo}) {
        QFile file(logo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("picture");
    }
    program->game.Visitor.Team.LogoPath = visitorLogo;
    program->game.Home.Team.LogoPath = homeLogo;

    const NamedResults text = NameResultFiles(*program, diskFiles, ResultFormat::Text, true, true, true);
    EXPECT_TRUE(text.logos.VisitorLogoFile.isEmpty()) << "text files show no logos";
    EXPECT_EQ(bare(text.names.TextScoreSheetPath), QStringLiteral("ScoreSheetVIS@HOM57.txt"));

    const NamedResults page = NameResultFiles(*program, diskFiles, ResultFormat::Html, true, false, true);
    const QString guestFolder = folder.data08() + QStringLiteral("/Internet Guest Game Results");
    EXPECT_EQ(page.logos.VisitorLogoFile, QStringLiteral("visitors.png"));
    EXPECT_EQ(page.logos.HomeLogoPath, guestFolder + QStringLiteral("/home.png"));
    EXPECT_TRUE(QFileInfo::exists(page.logos.VisitorLogoPath));

    QFile copy(page.logos.VisitorLogoPath);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write("kept");
    copy.close();
    NameResultFiles(*program, diskFiles, ResultFormat::Excel, true, true, true);
    QFile again(page.logos.VisitorLogoPath);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("kept")) << "a copy already there is not replaced";
}

} // namespace writer_tests
