// The add/import player window offscreen: a player made by hand through its checks, a 1985
// player found in the Lahman files and imported, the duplicate question, and closing by Escape.
#include "league/addplayer/windows/frmAddPlayer.h"

#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"
#include "support/WindowChecks.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the real window by clicks, typed keys and emitted signals, with recorded message boxes
// and scripted file choices in place of dialogs. A test types a filter, lists the players, clicks
// one, selects a season and imports, then looks at the controls, the last message and the rows in
// the season. File choices and box answers must be queued before the click that uses them. Each
// test starts with a new window on a 1998 season without players.
class AddPlayerWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = folder.makeProgram();
        season = Database::open(folder.addSeason(QStringLiteral("1998 Season"), false));
        SeasonBuilder builder(*season);
        builder.addLeague(1, "American League", "AL");
        builder.addDivision(1, "West", 1);
        builder.addTeam("ANA", "Anaheim Angels");
        window = new frmAddPlayer(*program, {season.get(), "ANA", 1, "Anaheim Angels", false});
        window->show();
    }
    // Runs before the fixture's members are destroyed, so the window goes before the season and
    // program it uses. The QPointer turns null if the window has already been deleted, and
    // deleting null does nothing.
    void TearDown() override { delete window.data(); }

    RecordingMessageBoxes& messages() { return *folder.fakes.messages; }
    // Gives an empty text when no box has been shown, because last() needs at least one.
    QString lastMessage() { return messages().shown.empty() ? QString() : messages().last().text; }
    qint64 number(const QString& sql) { return season->scalar(sql).toInt64(); }

    TestDataFolder folder;
    std::unique_ptr<Program> program;
    std::unique_ptr<Database> season;
    QPointer<frmAddPlayer> window;
};

} // namespace

TEST_F(AddPlayerWindow, APlayerMadeByHandPassesTheChecksOneAtATime)
{
    EXPECT_EQ(window->windowTitle(), "Tarquel Baseball - Add/Import Player to Anaheim Angels");
    EXPECT_EQ(screenFitProblem(*window), "");
    // Counts the signal over the whole test: the three refused clicks must not emit it, so one is
    // expected after the fourth.
    QSignalSpy added(window, &frmAddPlayer::playerAdded);
    window->chkAddPlayer->click();
    EXPECT_EQ(lastMessage(), "Please specify Player Name.");
    EXPECT_EQ(messages().last().title, "Add Player to Team");

    QTest::keyClicks(window->txtPlayerName, "Chuck Finley");
    window->optPitcher->click();
    // The Throws buttons belong to pitchers only. They appear with this choice and are hidden
    // again when Batter is chosen below.
    EXPECT_TRUE(window->framThrows->isVisible());
    window->optBatsLeft->click();
    window->chkAddPlayer->click();
    EXPECT_EQ(lastMessage(), "Please select Throws button.");
    window->optThrowsLeft->click();
    window->chkAddPlayer->click();
    EXPECT_EQ(lastMessage(), "Please specify Pitcher Type.");
    window->optStarter->click();
    window->chkAddPlayer->click();
    ASSERT_EQ(added.size(), 1);
    EXPECT_TRUE(lastMessage().startsWith("Player Name has been added."));
    EXPECT_EQ(number("SELECT count(*) FROM ZOLTPitchers WHERE playerName = 'Chuck Finley' AND teamID = 'ANA'"), 1);

    window->optBatter->click();
    EXPECT_FALSE(window->framThrows->isVisible());
    // The typed name survives both the successful add and the change of player type.
    EXPECT_EQ(window->txtPlayerName->text(), "Chuck Finley");
}

TEST_F(AddPlayerWindow, AHittingStarFrom1985IsFoundImportedAndAskedAboutTheSecondTime)
{
    // Answers the file question that the first click on chkDisplayList asks; without it the Lahman
    // files would not be found.
    folder.fakes.files->choices.push_back(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv"));
    QTest::keyClicks(window->txtNameFilter, "mattingly");
    window->chkDisplayList->click();
    ASSERT_TRUE(window->grdPlayers->isVisible());
    // One match gives two rows because the grid keeps an empty row on top. The player is therefore
    // in row 1, with his name in column 3.
    ASSERT_EQ(window->grdPlayers->grid().rows(), 2);
    EXPECT_EQ(window->grdPlayers->grid().text(1, 3), "Don Mattingly");
    EXPECT_GT(window->cmbEra1->count(), 0);
    EXPECT_EQ(screenFitProblem(*window), "");

    // Emitted directly, so this covers what the window does with a click and not how the grid
    // detects one.
    emit window->grdPlayers->cellClicked(1, 3);
    ASSERT_EQ(window->lstPlayer->count(), 1);
    EXPECT_TRUE(window->lstPlayer->item(0)->text().startsWith("1985 New York Yankees, POS: 1B"));
    // Only the factor for the player's own kind is shown: the PA factor for a batter, the
    // pitcher's box for a pitcher.
    EXPECT_TRUE(window->txtPAFactor->isVisible());
    EXPECT_FALSE(window->txtPitcherOut->isVisible());
    EXPECT_EQ(screenFitProblem(*window), "");

    // Choosing a player selects none of his seasons, so importing at this point is refused.
    window->chkImportPlayer->click();
    EXPECT_EQ(lastMessage(), "There are no seasons selected for Player Import");

    window->lstPlayer->setCurrentRow(0);
    window->lstPlayer->setCurrentRow(0);
    // Setting the current row does not emit itemClicked, so the signal is sent by hand. The window
    // answers by choosing the year effect of that season.
    emit window->lstPlayer->itemClicked(window->lstPlayer->item(0));
    EXPECT_EQ(window->cmbEra1->currentText(), "1985 AL");
    QSignalSpy added(window, &frmAddPlayer::playerAdded);
    window->chkImportPlayer->click();
    ASSERT_EQ(added.size(), 1) << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().startsWith("Player Chart has been Generated.")) << lastMessage().toStdString();
    EXPECT_EQ(number("SELECT count(*) FROM ZOLTBatters WHERE LahmanPlayerID = 'mattido01'"), 1);

    // Queued ahead of the click, since the question is answered while the click is still being
    // handled.
    messages().answerNext(MsgAnswer::No);
    window->chkImportPlayer->click();
    EXPECT_EQ(lastMessage(),
        "Don Mattingly already exists on this team.\nClick Yes to import Don Mattingly again, otherwise Click No.");
    EXPECT_EQ(messages().last().buttons, MsgButtons::YesNo);
    // Answering No leaves both the signal count and the number of rows where the first import put
    // them.
    EXPECT_EQ(added.size(), 1);
    EXPECT_EQ(number("SELECT count(*) FROM ZOLTBatters WHERE LahmanPlayerID = 'mattido01'"), 1);

    QSignalSpy closed(window, &frmAddPlayer::closed);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QTest::keyClick(window, Qt::Key_Escape);
    // Escape must report the closing once, not once for the key and again for the window.
    EXPECT_EQ(closed.size(), 1);
}

// 1985's Bob Hegman went to bat no time: his ratings are the generation's default, and the box
// says so under its success.
TEST_F(AddPlayerWindow, WhatTheChartGenerationCouldNotDoIsToldWithItsSuccess)
{
    folder.fakes.files->choices.push_back(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv"));
    QTest::keyClicks(window->txtNameFilter, "hegman");
    window->chkDisplayList->click();
    ASSERT_EQ(window->grdPlayers->grid().rows(), 2);
    emit window->grdPlayers->cellClicked(1, 3);
    window->lstPlayer->setCurrentRow(0);
    emit window->lstPlayer->itemClicked(window->lstPlayer->item(0));
    QSignalSpy added(window, &frmAddPlayer::playerAdded);
    window->chkImportPlayer->click();
    ASSERT_EQ(added.size(), 1) << lastMessage().toStdString();
    // The whole text is compared, including the line break after "click on ", so the generation's
    // remark must come last, after a blank line.
    EXPECT_EQ(lastMessage(),
        "Player Chart has been Generated.\n\nTo make additional changes to generated chart please click on \n"
        "Bob Hegman from the Choose Player list on the Chart Editor screen.\n\n"
        "Bob Hegman (ANA): no at-bats: walk and strikeout ratings 40");
}

namespace {

// Adds nothing to the fixture. It gives its tests a suite name of their own, by which a run can
// pick them or leave them out.
class SmallScreenAddPlayerWindow : public AddPlayerWindow { };

} // namespace

TEST_F(SmallScreenAddPlayerWindow, ABattersSeasonsAndTheirImportChoicesReadWhole)
{
    folder.fakes.files->choices.push_back(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv"));
    // One of the season's longest lines: "1985 Philadelphia Phillies, POS: 2B, AB: 663, R: 101, ...".
    QTest::keyClicks(window->txtNameFilter, "samuel");
    window->chkDisplayList->click();
    emit window->grdPlayers->cellClicked(1, 3);
    ASSERT_TRUE(window->lblRandomDoNotSplit->isVisible());
    window->lstPlayer->setCurrentRow(0);
    emit window->lstPlayer->itemClicked(window->lstPlayer->item(0));
    // The year's factor to three decimals, as the chart editor and the import show it, whole in its box.
    EXPECT_EQ(window->txtPAFactor->text().size(), 5) << window->txtPAFactor->text().toStdString();
    // The text must be narrower than the inside of the box, or its last digit would be cut off.
    EXPECT_LT(window->txtPAFactor->fontMetrics().horizontalAdvance(window->txtPAFactor->text()),
        window->txtPAFactor->contentsRect().width());
    // Lets pending layout and resize events finish first, so the widths measured below are final.
    QCoreApplication::processEvents();
    // The season's line whole, without scrolling across.
    ASSERT_EQ(window->lstPlayer->count(), 1);
    EXPECT_LE(window->lstPlayer->sizeHintForColumn(0), window->lstPlayer->viewport()->width())
        << window->lstPlayer->item(0)->text().toStdString();
    EXPECT_FALSE(window->lstPlayer->horizontalScrollBar()->isVisible());
    // No text cut short or under another control (the captions set close beside their controls
    // are the layout's own).
    const QStringList cut
        = unreadableTexts(*window).filter(QRegularExpression(QStringLiteral(" is (cut|elided)| runs under ")));
    // Only the kinds of problem named in the filter count here. On failure the remaining lines are
    // printed, one for each text.
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

TEST_F(AddPlayerWindow, ALahmanDatabaseThatCannotServeIsToldAndTheNextClickAsksAgain)
{
    // A folder with the teams file and nothing else: the chosen file exists, but the player table
    // is missing, so loading must fail with a reason.
    QTemporaryDir teamsOnly;
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv"), teamsOnly.filePath("Teams.csv")));
    folder.fakes.files->choices.push_back(teamsOnly.filePath("Teams.csv"));
    QTest::keyClicks(window->txtNameFilter, "mattingly");
    window->chkDisplayList->click();
    EXPECT_TRUE(lastMessage().startsWith("The Lahman database \"")) << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().split('\n').contains("It has no table People or Master.")) << lastMessage().toStdString();
    EXPECT_EQ(messages().last().title, "Import Player to Team");
    EXPECT_EQ(messages().last().icon, MsgIcon::Exclamation);
    EXPECT_FALSE(window->grdPlayers->isVisible());

    // A failed database is not kept. The second click has to ask for a file again, hence the two
    // questions counted below, and then carries on as if it were the first.
    folder.fakes.files->choices.push_back(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv"));
    window->chkDisplayList->click();
    EXPECT_EQ(folder.fakes.files->asked.size(), 2u);
    ASSERT_TRUE(window->grdPlayers->isVisible());
    EXPECT_EQ(window->grdPlayers->grid().text(1, 3), "Don Mattingly");
}

// The player list's empty top row is a row like the others: a click there leaves the player whose
// seasons are shown the one imported, under his own Lahman ID.
TEST_F(AddPlayerWindow, AClickOnTheEmptyTopRowKeepsThePlayerWhoseSeasonsAreShown)
{
    folder.fakes.files->choices.push_back(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv"));
    QTest::keyClicks(window->txtNameFilter, "mattingly");
    window->chkDisplayList->click();
    ASSERT_EQ(window->grdPlayers->grid().rows(), 2);
    emit window->grdPlayers->cellClicked(1, 3);
    ASSERT_EQ(window->lstPlayer->count(), 1);

    // The click needs the row's real place on screen. A height above zero makes sure that the row
    // is shown and can be hit.
    const QRect topRow = window->grdPlayers->visualRect(window->grdPlayers->model()->index(0, 3));
    ASSERT_GT(topRow.height(), 0);
    // Item views receive mouse events through their viewport. A real click is used here, unlike
    // the emitted signals elsewhere, so that the grid's own handling of the top row is covered
    // too.
    QTest::mouseClick(window->grdPlayers->viewport(), Qt::LeftButton, {}, topRow.center());
    EXPECT_TRUE(window->chkImportPlayer->isVisible());
    EXPECT_EQ(window->lblImportPlayerName->text(), "Don Mattingly");

    window->lstPlayer->setCurrentRow(0);
    emit window->lstPlayer->itemClicked(window->lstPlayer->item(0));
    QSignalSpy added(window, &frmAddPlayer::playerAdded);
    window->chkImportPlayer->click();
    ASSERT_EQ(added.size(), 1) << lastMessage().toStdString();
    EXPECT_EQ(number("SELECT count(*) FROM ZOLTBatters WHERE LahmanPlayerID = 'mattido01'"), 1);
    EXPECT_EQ(number("SELECT count(*) FROM LahmanBatting WHERE playerID = 'mattido01' AND ZOLTTeamID = 'ANA'"), 1);
    // Had the click on the empty row replaced the chosen player's ID, his statistics would have
    // been stored under an empty one.
    EXPECT_EQ(number("SELECT count(*) FROM LahmanBatting WHERE playerID = ''"), 0);
}
