// A change the game demands of a person while something else holds the screen (quick play, a
// report, a reminder) and a game that ends under a report or the score sheet: the screen is given
// back only once each is through, and the finished game stays with its game-over window.
#include "game/windows/PlayedLineupsFixture.h"

#include "game/windows/frmBoxScore.h"
#include "game/windows/frmQuickPlay.h"
#include "game/windows/frmScoreSheet.h"

#include <QMouseEvent>

namespace lineupsplayed {

int PlayedLineups::secondBasemanMovedToFirst()
{
    open(false, 7);
    if (!playUntilHalf(1, Side::Visitor))
        return 0;
    openLineup(Side::Visitor);
    const int second = slotAt(Side::Visitor, "2B");
    if (second == 0)
        return 0;
    choose(second, "1B");
    play();
    return second;
}

// A person moves his second baseman to first while his side bats, then hands the rest of the game
// to quick play: as the side takes the field he is told and fills second base (Play before he does
// is refused); the game played on credits every play to a fielder.
TEST_F(PlayedLineups, AFielderLeftOutBeforeQuickPlayIsThePersonsToPutBack)
{
    const int second = secondBasemanMovedToFirst();
    ASSERT_NE(second, 0);

    screen->chkQuickPlay->click();
    frmQuickPlay* quick = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("frmQuickPlay") && widget->isVisible())
            quick = qobject_cast<frmQuickPlay*>(widget);
    ASSERT_TRUE(quick);
    quick->cmbGamePlayOptions->setCurrentIndex(quick->cmbGamePlayOptions->count() - 1); // the rest of the game
    quick->cmdPlay->click();

    ASSERT_TRUE(window->isVisible()) << "the visitors took the field without a second baseman: " << boxTexts();
    EXPECT_EQ(demand.side, Side::Visitor);
    EXPECT_NE(boxTexts().find("Visitor Team Lineup positions are Incomplete"), std::string::npos);
    EXPECT_EQ(game().HalfInning, Side::Home);
    // Play with second base still open: the computer makes the side's changes in quick play, yet
    // the position is the person's to fill.
    const std::size_t told = fakes.prompter->asked.size();
    const int inning = game().Inning;
    window->cmdPlay->click();
    ASSERT_TRUE(window->isVisible()) << boxTexts();
    EXPECT_EQ(game().Inning, inning) << "played on without a second baseman";
    ASSERT_GT(fakes.prompter->asked.size(), told);
    EXPECT_EQ(fakes.prompter->asked.back().text, "Visitor Team Lineup positions are Incomplete");
    // The change is the person's, though the computer makes the side's changes without showing
    // them: every editing control used to stand disabled, and the game could not go on.
    for (QWidget* control : std::initializer_list<QWidget*>{window->grdLineups, window->grdPlayers, window->grdProb,
             window->grdResults, window->cmbPos, window->cmbShowByPos})
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    const QString bench = benchBatter(Side::Visitor);
    dropBatter(bench, second);
    EXPECT_EQ(window->grdLineups->grid().text(second, LineupNameCol), bench);
    choose(second, "2B");
    window->cmdPlay->click();
    ASSERT_FALSE(window->isVisible()) << boxTexts();
    // Played on in quick play: the books of the game, as posted.
    playUntil([] { return false; });
    ASSERT_TRUE(game().GameIsOver);
    EXPECT_EQ(FinishedGameFaults(game()).join('\n').toStdString(), "");
    finishAndCheckPosted();
}

// A report opened from the screen, or the score sheet, is up while the game goes on (the
// opponent's throws, in an internet game): the visitors, their second baseman moved to first, take
// the field and are sent to the lineup window. The screen is the person's again only once the change
// is made and the report or the sheet has gone back, in either order.
void PlayedLineups::changeDemandedUnder(Holder holder, bool holderGoesBackFirst)
{
    openReport = [](frmGame&, ReportLink) {};
    const int second = secondBasemanMovedToFirst();
    ASSERT_NE(second, 0);

    if (holder == Holder::Report) {
        const QPoint at(2, 2);
        QMouseEvent release(QEvent::MouseButtonRelease, at, screen->lblLeagueStats->mapToGlobal(at), Qt::LeftButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(screen->lblLeagueStats, &release);
    } else {
        openScoreSheet();
    }
    const auto goBack = [&] {
        if (holder == Holder::Report)
            screen->returnFromReport();
        else
            screen->scoreSheetWindow()->cmdClose->click();
    };
    ASSERT_FALSE(screen->isEnabled());
    for (int throws = 0; throws < 400 && !window->isVisible() && !game().GameIsOver; ++throws) {
        if (frmReminder* reminder = screen->reminderWindow(); reminder && reminder->isVisible()) {
            reminder->cmdOK->click();
            EXPECT_FALSE(screen->isEnabled()) << "given back by the reminder under the report or sheet";
        } else {
            screen->engine().playControl(PlayControl::roll());
        }
    }
    ASSERT_TRUE(window->isVisible()) << boxTexts();
    EXPECT_EQ(demand.reason, LineupChangeReason::Positions);
    if (holderGoesBackFirst) {
        goBack();
        EXPECT_FALSE(screen->isEnabled()) << "the screen takes commands beside the lineup window";
    }
    choose(second, "2B");
    window->cmdPlay->click();
    ASSERT_FALSE(window->isVisible()) << boxTexts();
    if (!holderGoesBackFirst) {
        EXPECT_FALSE(screen->isEnabled()) << "the screen takes commands under its report or sheet";
        goBack();
    }
    EXPECT_TRUE(screen->isEnabled());
    playToTheEnd();
}

TEST_F(PlayedLineups, AReportGoingBackLeavesTheScreenToAChangeDemandedUnderIt)
{
    changeDemandedUnder(Holder::Report, true);
}

TEST_F(PlayedLineups, AChangeMadeUnderAReportLeavesTheScreenToTheReport)
{
    changeDemandedUnder(Holder::Report, false);
}

TEST_F(PlayedLineups, TheScoreSheetGoingBackLeavesTheScreenToAChangeDemandedUnderIt)
{
    changeDemandedUnder(Holder::ScoreSheet, true);
}

TEST_F(PlayedLineups, AChangeMadeUnderTheScoreSheetLeavesTheScreenToTheSheet)
{
    changeDemandedUnder(Holder::ScoreSheet, false);
}

// The visitors take the field without a second baseman and a reminder (the pitcher due to bat)
// comes up beside the lineup window: the screen is given back only when both are through, the
// reminder's OK and the change's Play in either order.
void PlayedLineups::reminderBesideADemandedChange(bool reminderFirst)
{
    const int second = secondBasemanMovedToFirst();
    ASSERT_NE(second, 0);
    for (int throws = 0; throws < 400 && !window->isVisible() && !game().GameIsOver; ++throws) {
        if (frmReminder* reminder = screen->reminderWindow(); reminder && reminder->isVisible())
            reminder->cmdOK->click();
        else
            screen->engine().playControl(PlayControl::roll());
    }
    ASSERT_TRUE(window->isVisible()) << boxTexts();
    EXPECT_EQ(demand.reason, LineupChangeReason::Positions);
    screen->reminder("Pitcher Batting Reminder", "Reminder to manager: Your pitcher, P, is due to bat next.");
    const auto play = [&] {
        choose(second, "2B");
        window->cmdPlay->click();
        ASSERT_FALSE(window->isVisible()) << boxTexts();
    };
    if (reminderFirst) {
        screen->reminderWindow()->cmdOK->click();
        EXPECT_FALSE(screen->isEnabled()) << "the screen takes commands beside the lineup window";
        play();
    } else {
        play();
        EXPECT_FALSE(screen->isEnabled()) << "the screen takes commands beside the reminder";
        screen->reminderWindow()->cmdOK->click();
    }
    EXPECT_TRUE(screen->isEnabled());
    playToTheEnd();
}

TEST_F(PlayedLineups, AReminderBesideADemandedChangeLeavesTheScreenToTheChange)
{
    reminderBesideADemandedChange(true);
}

TEST_F(PlayedLineups, AChangeMadeBesideAReminderLeavesTheScreenToTheReminder)
{
    reminderBesideADemandedChange(false);
}

// The opponent's plays go on under a report or the score sheet (opened by `openIt`) to the end of
// the game, in an internet game: the game-over window it opened, with the screen hidden.
frmGameOver* PlayedLineups::gameEndedUnder(const std::function<void()>& openIt)
{
    openReport = [](frmGame&, ReportLink) {};
    gameOverWindow = true;
    open(false, 5);
    openIt();
    EXPECT_FALSE(screen->isEnabled());
    for (int throws = 0; throws < 4000 && !over; ++throws) {
        if (window->isVisible())
            meetDemand();
        else if (frmReminder* reminder = screen->reminderWindow(); reminder && reminder->isVisible())
            reminder->cmdOK->click();
        else {
            // As the other copy's plays arrive: each applied, the last one ends the game here.
            screen->engine().playControl(PlayControl::roll());
            screen->gameEndedElsewhere();
        }
    }
    EXPECT_TRUE(over) << boxTexts();
    EXPECT_FALSE(screen->isVisible());
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<frmGameOver*>(widget); shown && shown->isVisible())
            return shown;
    return nullptr;
}

void PlayedLineups::openScoreSheet()
{
    screen->chkScore->click();
    ASSERT_TRUE(screen->scoreSheetWindow() && screen->scoreSheetWindow()->isVisible());
}

// Going back leaves the finished game to its game-over window, without its screen beside it to end
// it once more.
void PlayedLineups::staysWithItsGameOverWindow(const std::function<void()>& openIt, const std::function<void()>& goBack)
{
    frmGameOver* gameOver = gameEndedUnder(openIt);
    ASSERT_NE(gameOver, nullptr);
    goBack();
    EXPECT_FALSE(screen->isVisible()) << "the finished game's screen beside its game-over window";
    EXPECT_FALSE(program().flags.ReportFromGame);
    EXPECT_TRUE(gameOver->isEnabled());
    gameOver->close();
}

TEST_F(PlayedLineups, AGameEndedUnderAReportStaysWithItsGameOverWindow)
{
    staysWithItsGameOverWindow(
        [this] {
            const QPoint at(2, 2);
            QMouseEvent release(QEvent::MouseButtonRelease, at, screen->lblStandings->mapToGlobal(at), Qt::LeftButton,
                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(screen->lblStandings, &release);
        },
        [this] { screen->returnFromReport(); });
}

TEST_F(PlayedLineups, AGameEndedUnderTheScoreSheetStaysWithItsGameOverWindow)
{
    staysWithItsGameOverWindow([this] { openScoreSheet(); }, [this] { screen->scoreSheetWindow()->cmdClose->click(); });
}

// The game-over window finishes the game while the score sheet opened from the screen is still up:
// the sheet goes with the game, and so does the mark that it was opened from the game.
TEST_F(PlayedLineups, AGameFinishedWithItsScoreSheetUpLeavesNoMarkOfIt)
{
    frmGameOver* gameOver = gameEndedUnder([this] { openScoreSheet(); });
    ASSERT_NE(gameOver, nullptr);
    gameOver->chkFinished->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(screen);
    EXPECT_EQ(menu.returns, 1);
    EXPECT_FALSE(program().flags.ReportFromGame);
}

// The same with the box score opened from that score sheet, which stands in the sheet's place.
TEST_F(PlayedLineups, AGameFinishedWithItsBoxScoreUpLeavesNoMarkOfIt)
{
    QPointer<frmBoxScore> boxScore;
    frmGameOver* gameOver = gameEndedUnder([this, &boxScore] {
        openScoreSheet();
        screen->scoreSheetWindow()->cmdBoxScore->click();
        boxScore = screen->scoreSheetWindow()->boxScore();
        ASSERT_TRUE(boxScore && boxScore->isVisible());
    });
    ASSERT_NE(gameOver, nullptr);
    gameOver->chkFinished->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(screen);
    EXPECT_FALSE(boxScore && boxScore->isVisible());
    EXPECT_FALSE(program().flags.ReportFromGame);
}

} // namespace lineupsplayed
