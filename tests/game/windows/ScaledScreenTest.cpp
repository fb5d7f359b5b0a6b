// The game windows' pictures on a screen scaled to 200% or 150%: ctest runs these with
// TARQUEL_TEST_SCREEN=2048x1536@2 and 1536x1152@1.5 (the tests "game_windows_on_scaled_screens"
// and "..._at_150_percent"); on an unscaled screen they are skipped.
#include "support/FixtureGame.h"
#include "support/GameFakes.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"

#include "game/windows/frmGame.h"
#include "game/windows/frmGameLineups.h"
#include "program/Program.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

qreal screenScale()
{
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// A picture stretched from its logical size over the screen's device pixels shows blurred: one
// drawn there holds them, and still fills no more than its control.
void expectHeldAtTheScreensScale(const QLabel& label)
{
    const QPixmap picture = label.pixmap();
    ASSERT_FALSE(picture.isNull()) << qPrintable(label.objectName());
    EXPECT_EQ(picture.devicePixelRatio(), screenScale()) << qPrintable(label.objectName());
    const QSizeF shown = picture.deviceIndependentSize();
    EXPECT_LE(shown.width(), label.width() + 0.5) << qPrintable(label.objectName());
    EXPECT_LE(shown.height(), label.height() + 0.5) << qPrintable(label.objectName());
    EXPECT_GE(std::max(shown.width() / label.width(), shown.height() / label.height()), 0.99)
        << qPrintable(label.objectName()) << " fills its control one way";
}

} // namespace

TEST(ScaledScreen, TheGameScreensBallAndAFieldersPictureAreDrawnAtTheScreensScale)
{
    if (screenScale() == 1)
        GTEST_SKIP() << "for a scaled screen";
    FixtureGame fixture;
    FakeGameSeams fakes;
    frmGame* screen = fixture.open(ManagerRoles::all(false), FakeGameSeams::make(fakes));
    ASSERT_TRUE(screen);
    expectHeldAtTheScreensScale(*screen->imgBall);
    // The home pitcher's photograph, wider than its place, which shows it whole.
    const QString photograph = fixture.folder().path() + "/pitcher.png";
    QImage taken(300, 200, QImage::Format_RGB32);
    taken.fill(Qt::darkBlue);
    ASSERT_TRUE(taken.save(photograph));
    fixture.program().game.Home.LineupDetails.PitcherImageFile = photograph;
    screen->SetFielderLabels();
    QLabel* pitcher = screen->lblP;
    const QPoint at(1, 1);
    QMouseEvent move(QEvent::MouseMove, at, pitcher->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pitcher, &move);
    ASSERT_TRUE(screen->aicPlayer->isVisibleTo(screen));
    expectHeldAtTheScreensScale(*screen->aicPlayer);
}

TEST(ScaledScreen, TheLineupWindowsLogoIsDrawnAtTheScreensScale)
{
    if (screenScale() == 1)
        GTEST_SKIP() << "for a scaled screen";
    FixtureGame fixture;
    RecordingMainMenu menu;
    SeasonBuilder(*fixture.program().season.SeasonDb).addLeague(1, "Test League", "TL");
    fixture.program().mainMenu = &menu;
    ManagerRoles roles = ManagerRoles::all(false);
    roles.Home = {true, false, false};
    fixture.program().game.Roles = roles;
    FakeGameSeams fakes;
    LineupWindowLinks links;
    links.gameSeams = [&fakes](Program&) { return FakeGameSeams::make(fakes); };
    QPointer<frmGameLineups> window = openPreGameLineups(fixture.program(), std::move(links));
    ASSERT_TRUE(window);
    expectHeldAtTheScreensScale(*window->aicTeam);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // before the season goes
}
