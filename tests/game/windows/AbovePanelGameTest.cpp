// The game screen and its score windows on a screen shorter than their controls reach: ctest runs
// these with TARQUEL_TEST_SCREEN=1024x690 (the test "game_windows_above_a_panel"), a 1024 x 768
// screen less a panel of 51 pixels and a title bar; on a taller test screen they are skipped.
#include "support/FixtureGame.h"
#include "support/GameFakes.h"
#include "support/WindowChecks.h"

#include "game/windows/frmBoxScore.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmScoreSheet.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/ScrollingPage.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

bool onShortScreen()
{
    return QGuiApplication::primaryScreen()->size().height() < 721;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The window is maximised inside its screen and scrolls: each control is brought into view as a
// person would scroll to it, and is then whole inside the window and the one under the mouse at
// its middle.
void expectEachReachable(QWidget* window, std::initializer_list<QWidget*> controls)
{
    ASSERT_TRUE(window);
    settle();
    const QString name = window->objectName();
    EXPECT_TRUE(window->isMaximized()) << qPrintable(name);
    EXPECT_LE(window->frameGeometry().height(), window->screen()->availableSize().height()) << qPrintable(name);
    EXPECT_TRUE(screenFitProblem(*window).isEmpty()) << qPrintable(name + ": " + screenFitProblem(*window));
    auto* page = window->findChild<ScrollingPage*>();
    ASSERT_TRUE(page) << qPrintable(name);
    EXPECT_TRUE(page->verticalScrollBar()->isVisible()) << qPrintable(name);
    for (QWidget* control : controls) {
        page->ensureWidgetVisible(control, 0, 0);
        const QRect shown(control->mapTo(window, QPoint(0, 0)), control->size());
        EXPECT_TRUE(page->viewport()->geometry().contains(shown))
            << qPrintable(name + ": " + control->objectName()) << " at " << shown.y() << "+" << shown.height();
        QWidget* under = window->childAt(shown.center());
        EXPECT_TRUE(under == control || control->isAncestorOf(under))
            << qPrintable(name + ": " + control->objectName());
    }
}

} // namespace

TEST(AbovePanelGameScreen, TheScreenAndItsScoreWindowsScrollToTheirBottomControls)
{
    if (!onShortScreen())
        GTEST_SKIP() << "for a screen shorter than the game screen's controls reach";
    FixtureGame fixture;
    FakeGameSeams fakes;
    QPointer<frmGame> screen = fixture.open(ManagerRoles::all(false), FakeGameSeams::make(fakes));
    ASSERT_TRUE(screen);
    expectEachReachable(screen,
        {screen->chkScore, screen->chkIntBB, screen->cmdQuit, screen->lblBallPark, screen->Label1,
            screen->grdScoreBoard, screen->cmdPlay});
    EXPECT_TRUE(rowsCutAtGridFoot(*screen).isEmpty()) << qPrintable(rowsCutAtGridFoot(*screen).join('\n'));
    screen->chkScore->click();
    frmScoreSheet* sheet = screen->scoreSheetWindow();
    ASSERT_TRUE(sheet);
    expectEachReachable(sheet, {sheet->cmdBoxScore, sheet->cmdClose, sheet->grdTeams});
    sheet->cmdBoxScore->click();
    frmBoxScore* box = sheet->boxScore();
    ASSERT_TRUE(box);
    expectEachReachable(box, {box->cmdScoreSheet, box->cmdClose, box->grdTeams});
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // before the season goes
}
