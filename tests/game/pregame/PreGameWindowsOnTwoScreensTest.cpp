// The pre-game windows opened from a window on a second screen of another size: their manager
// roles' option buttons take the font size of the screen they open on, not the primary screen's.
// Run on a screen of 1920 x 1080 with one of 1024 x 768 to its right (game_windows_on_two_screens).
#include "PreGameWindowsFixture.h"
#include "support/SecondScreenOpener.h"

#include "game/pregame/windows/frmPreExGame.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QScreen>

namespace {

using pregame_windows_tests::PreGameWindows;

class TwoScreensPreGame : public PreGameWindows { };

// The point sizes of the role frames' option buttons, each once.
QList<double> roleOptionSizes(const QWidget& window)
{
    QList<double> sizes;
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>())
        if (frame->objectName().startsWith(QLatin1String("fram")))
            for (const QRadioButton* option : frame->findChildren<QRadioButton*>())
                if (!sizes.contains(option->font().pointSizeF()))
                    sizes << option->font().pointSizeF();
    return sizes;
}

} // namespace

TEST_F(TwoScreensPreGame, TheRoleButtonsTakeTheFontOfTheScreenTheWindowOpensOn)
{
    const auto opener = openerOnSecondScreen();
    if (!opener)
        GTEST_SKIP() << "needs a second screen";
    const double expected = opener->screen()->size() == QSize(1024, 768) ? 8 : 9;

    QWidget* scheduled = openScheduled();
    EXPECT_EQ(scheduled->screen(), opener->screen());
    EXPECT_EQ(roleOptionSizes(*scheduled), QList<double>{expected}) << "the scheduled games";
    scheduled->close();

    auto* exhibition = new frmPreExGame(*program, {});
    exhibition->show();
    EXPECT_EQ(exhibition->screen(), opener->screen());
    EXPECT_EQ(roleOptionSizes(*exhibition), QList<double>{expected}) << "the exhibition game";
    exhibition->close();
}
