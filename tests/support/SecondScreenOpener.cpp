// A window on a test's second screen.
#include "support/SecondScreenOpener.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

std::unique_ptr<QWidget> openerOnSecondScreen()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        return nullptr;
    auto opener = std::make_unique<QWidget>();
    opener->resize(400, 300);
    // Placed before it is shown, 50 pixels in from the corner of the second screen's free area.
    opener->move(screens[1]->availableGeometry().topLeft() + QPoint(50, 50));
    opener->show();
    opener->activateWindow();
    // A window that does not become active or lands on another screen also gives nullptr, so
    // callers must check.
    if (!QTest::qWaitForWindowActive(opener.get()) || opener->screen() != screens[1])
        return nullptr;
    return opener;
}
