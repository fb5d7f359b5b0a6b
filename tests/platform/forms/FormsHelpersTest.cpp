// Twips, colour numbers, fonts, command buttons and waits.
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Twips.h"
#include "platform/ui/Waits.h"
#include "support/GameFakes.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <ctime>

#include <gtest/gtest.h>

TEST(FormsHelpers, TwipsAreFifteenToAPixel)
{
    EXPECT_EQ(twipsToPixels(15495), 1033);
    EXPECT_EQ(twipsToPixels(11400), 760);
    EXPECT_EQ(twipsToPixels(14), 0);
    EXPECT_EQ(pixelsToTwips(1024), 15360);
}

TEST(FormsHelpers, ColourNumbersHoldRedInTheLowByte)
{
    EXPECT_EQ(winColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(winColor(0x3C20), QColor(0x20, 0x3C, 0));
    EXPECT_EQ(winColor(0xC0FFC0), QColor(0xC0, 0xFF, 0xC0));
    EXPECT_EQ(winColorNumber(QColor(0, 0, 205)), 0xCD0000u);
    EXPECT_EQ(rgbNumber(255, 140, 0), 0x008CFFu);
    // A number with the top bit set names a system colour: the face of buttons here.
    EXPECT_EQ(winColor(0x8000000F), QApplication::palette().color(QPalette::Button));
}

TEST(FormsHelpers, WindowsFontsMapOntoInstalledStandIns)
{
    const struct {
        const char* windowsName;
        const char* family;
        bool bold;
    } cases[] = {
        {"Arial", "Liberation Sans", false},
        {"Calibri", "Carlito", false},
        {"Verdana", "DejaVu Sans", false},
        {"Arial Rounded MT Bold", "DejaVu Sans Condensed", true},
        {"Franklin Gothic Heavy", "DejaVu Sans Condensed", true},
        {"arial", "Liberation Sans", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mappedFontFamily(c.windowsName), c.family) << c.windowsName;
        const QFont font = windowsFont(c.windowsName, 9.75);
        EXPECT_EQ(font.bold(), c.bold) << c.windowsName;
        EXPECT_EQ(font.pointSizeF(), 9.75);
    }
    EXPECT_EQ(mappedFontFamily("Wingdings"), "Wingdings");
    installFontSubstitutions();
    EXPECT_EQ(QFontInfo(QFont("Arial")).family(), "Liberation Sans") << "the fonts scripts/setup installs";
    EXPECT_EQ(QFontInfo(QFont("Calibri")).family(), "Carlito");
}

TEST(FormsHelpers, TheProgramBringsTheStandInOfEveryFontItsWindowsName)
{
    // On a desktop with DejaVu alone (fonts-dejavu-core) a stand-in the program does not bring
    // falls back to DejaVu Sans, wider than the captions were laid out for.
    QStringList brought;
    const QDir fonts(QStringLiteral(TARQUEL_PROGRAM_FONTS));
    for (const QString& name : fonts.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files)) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(name));
        brought << QFontDatabase::applicationFontFamilies(id);
        QFontDatabase::removeApplicationFont(id);
    }
    for (const char* windowsName :
        {"Arial", "Calibri", "Verdana", "MS Sans Serif", "Arial Rounded MT Bold", "Franklin Gothic Heavy"})
        EXPECT_TRUE(brought.contains(mappedFontFamily(windowsName)))
            << windowsName << " stands in as " << mappedFontFamily(windowsName).toStdString();
}

TEST(FormsHelpers, CommandButtonsTakeEnterAndEscForTheirWindow)
{
    QWidget window;
    auto* ok = new CommandButton("cmdExit", "Exit", &window);
    auto* cancel = new CommandButton("cmdCancel", "Cancel", &window);
    ok->setDefaultRole();
    cancel->setCancelRole();
    int okClicks = 0;
    int cancelClicks = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++okClicks; });
    QObject::connect(cancel, &QPushButton::clicked, [&] { ++cancelClicks; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QTest::keyClick(&window, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(cancelClicks, 1);
    ok->setEnabled(false);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(okClicks, 1) << "a disabled button is not pressed";
    EXPECT_EQ(window.findChild<QPushButton*>("cmdExit"), ok);
}

TEST(FormsHelpers, AWaitLastsUntilItsClockHasRun)
{
    ManualClock clock;
    int reads = 0;
    ClockWaits waits([&] {
        ++reads;
        return clock.now += 1.0 / 64; // each look moves the clock on
    });
    waits.wait(4.0 / 64, false);
    EXPECT_EQ(reads, 5) << "the start, then until the clock has passed the end";

    ClockWaits yielding([&] { return clock.now; });
    int ticks = 0;
    QTimer ticker; // the window's timers, each tick 1/64 s of the manual clock
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        clock.now += 1.0 / 64;
    });
    ticker.start();
    yielding.wait(4.0 / 64, true);
    EXPECT_GE(ticks, 4) << "events are handled until the clock shows the wait is over";
}

TEST(FormsHelpers, AWaitThatHandlesEventsLeavesTheProcessorFree)
{
    ClockWaits waits;
    bool handled = false;
    QTimer::singleShot(20, [&] { handled = true; });
    const std::clock_t before = std::clock();
    waits.wait(0.3, true);
    const double busySeconds = double(std::clock() - before) / CLOCKS_PER_SEC;
    EXPECT_TRUE(handled) << "events are handled during the wait";
    EXPECT_LT(busySeconds, 0.1) << "the wait must not poll for events the whole time";
}

// A caption of two lines fills a low button's face. The Windows style keeps two pixels a side for
// its bevel, which cut the caption's first and last rows; the caption is drawn the same under
// every style, on a button of the desktop's face (the chart editor's) as on a coloured one.
TEST(FormsHelpers, ACommandButtonsCaptionIsDrawnWholeUnderEveryStyle)
{
    const QString before = QApplication::style()->name();
    const auto restore = qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(before)); });
    const auto darkInk = [](const QColor& pixel) { return std::max({pixel.red(), pixel.green(), pixel.blue()}) < 80; };
    const auto yellowInk = [](const QColor& pixel) { return pixel.red() > 128 && pixel.blue() < 96; };
    const auto captionInk = [&](const char* styleName, bool coloured) {
        QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(styleName)));
        QWidget window;
        auto* button = new CommandButton("chkGenSplits", "Generate Splits", &window);
        button->setFont(windowsFont("Arial", 9));
        button->setFocusPolicy(Qt::NoFocus); // no focus frame among the letters
        if (coloured)
            button->setColors(0x800000, 0x00FFFF); // yellow on navy
        // Two lines and an edge of a pixel: just the room the windows give such a caption.
        button->setGeometry(10, 10, 64, 2 * QFontMetrics(button->font()).height() + 2);
        window.show();
        const QImage drawn = button->grab().toImage();
        // Within the outer edge, where a bevel's darkest line lies.
        const QRect face = drawn.rect().adjusted(1, 1, -1, -1);
        QRect ink;
        for (int y = face.top(); y <= face.bottom(); ++y)
            for (int x = face.left(); x <= face.right(); ++x)
                if (coloured ? yellowInk(drawn.pixelColor(x, y)) : darkInk(drawn.pixelColor(x, y)))
                    ink |= QRect(x, y, 1, 1);
        return ink;
    };
    for (const bool coloured : {false, true}) {
        const QRect fusion = captionInk("fusion", coloured);
        ASSERT_GT(fusion.height(), 20) << "two lines; coloured " << coloured;
        EXPECT_EQ(captionInk("windows", coloured), fusion) << "coloured " << coloured;
    }
}

namespace {

// A desktop style that paints its own face on every button, whatever the button's colours.
class OwnFaceStyle : public QProxyStyle {
public:
    OwnFaceStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("windows")))
    {
    }
    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        if (element == CE_PushButtonBevel) {
            painter->fillRect(option->rect, QColor(0xE0, 0xE0, 0xE0));
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

// A coloured button shows its colours under a desktop style that would paint a face of its own,
// where its white caption stood on light grey; a button without colours keeps the desktop's face.
TEST(FormsHelpers, ACommandButtonsColoursShowUnderEveryStyle)
{
    const QString before = QApplication::style()->name();
    const auto restore = qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(before)); });
    QApplication::setStyle(new OwnFaceStyle);
    QWidget window;
    auto* coloured = new CommandButton("cmdTrade", "Trade Player", &window);
    coloured->setColors(0x800000, 0xFFFFFF); // white on navy
    coloured->setGeometry(10, 10, 100, 30);
    auto* plain = new CommandButton("cmdCancel", "Cancel", &window);
    plain->setGeometry(10, 50, 100, 30);
    window.show();
    const auto faceOf = [](CommandButton& button) { return button.grab().toImage().pixelColor(6, 6); };
    const QColor face = faceOf(*coloured);
    EXPECT_GT(face.blue(), face.red() + 96) << "navy, shaded: " << qPrintable(face.name());
    EXPECT_EQ(faceOf(*plain), QColor(0xE0, 0xE0, 0xE0));
}

// GNOME's style gives a window in the background its disabled caption colour (#929595 on
// #f6f5f4, 2.9:1): every button of the game screen behind a popup looked disabled. An enabled
// caption keeps the window's own colour there, and a disabled one still fades.
TEST(FormsHelpers, AnEnabledCommandButtonReadsInAWindowInTheBackground)
{
    QWidget window;
    QPalette backdrop = window.palette();
    backdrop.setColor(QPalette::Active, QPalette::ButtonText, QColor(0x2E, 0x34, 0x36));
    backdrop.setColor(QPalette::Inactive, QPalette::ButtonText, QColor(0x92, 0x95, 0x95));
    backdrop.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x92, 0x95, 0x95));
    window.setPalette(backdrop);
    auto* enabled = new CommandButton("cmdPlay", "Roll Dice", &window);
    enabled->setGeometry(10, 10, 100, 30);
    auto* disabled = new CommandButton("chkBunt", "Bunt", &window);
    disabled->setGeometry(10, 50, 100, 30);
    disabled->setEnabled(false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget popup; // in front, as the game screen's are
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&popup));
    ASSERT_FALSE(window.isActiveWindow());
    const auto darkestInk = [](CommandButton& button) {
        const QImage drawn = button.grab().toImage();
        int darkest = 255;
        for (int y = 4; y < drawn.height() - 4; ++y)
            for (int x = 4; x < drawn.width() - 4; ++x)
                darkest = std::min(darkest, qGray(drawn.pixel(x, y)));
        return darkest;
    };
    EXPECT_LT(darkestInk(*enabled), 0x60);
    EXPECT_GT(darkestInk(*disabled), 0x80);
}
