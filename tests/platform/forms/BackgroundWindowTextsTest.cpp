#include "platform/forms/BackgroundWindowTexts.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// GNOME's colours: the window text, and the disabled grey it gives a window in the background.
QPalette backdropPalette(const QColor& text)
{
    QPalette palette = QApplication::palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, text);
        palette.setColor(QPalette::Inactive, role, QColor(0x92, 0x95, 0x95));
        palette.setColor(QPalette::Disabled, role, QColor(0x92, 0x95, 0x95));
    }
    return palette;
}

int darkestInk(QWidget& widget)
{
    const QImage drawn = widget.grab().toImage();
    int darkest = 255;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            darkest = std::min(darkest, qGray(drawn.pixel(x, y)));
    return darkest;
}

} // namespace

// Behind a box, the exhibition set-up's labels took GNOME's disabled grey (#929595 on its orange):
// a window in the background keeps the active window's texts, also in the desktop's next colours.
TEST(BackgroundWindowTexts, AWindowInTheBackgroundKeepsItsTextColours)
{
    const auto restore = qScopeGuard([] { QApplication::setPalette(QPalette()); });
    QApplication::setPalette(backdropPalette(QColor(0x2E, 0x34, 0x36)));
    BackgroundWindowTexts keeping(*qApp);

    QWidget window;
    auto* label = new QLabel(QStringLiteral("Visitors"), &window);
    label->setGeometry(10, 10, 100, 20);
    auto* disabled = new QLabel(QStringLiteral("Home"), &window);
    disabled->setGeometry(10, 40, 100, 20);
    disabled->setEnabled(false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget box; // in front, as a box is
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    ASSERT_FALSE(window.isActiveWindow());
    EXPECT_LT(darkestInk(*label), 0x60);
    EXPECT_GT(darkestInk(*disabled), 0x80) << "a disabled label still greys";

    QApplication::setPalette(backdropPalette(QColor(0x00, 0x00, 0x80))); // the desktop's new colours
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::palette().color(QPalette::Inactive, QPalette::WindowText), QColor(0x00, 0x00, 0x80));
    EXPECT_EQ(QApplication::palette().color(QPalette::Inactive, QPalette::Text), QColor(0x00, 0x00, 0x80));
}
