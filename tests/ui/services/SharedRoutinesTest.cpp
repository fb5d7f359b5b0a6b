// HTML colours and windows without a working close box.
#include "platform/sys/ColorToHtml.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

namespace {

// Sends the window a close as the window system does (its title bar's close box).
bool closeFromWindowSystem(QWidget& window)
{
    QCloseEvent event;
    // Qt marks events from the window system as spontaneous, and that mark tells this close from
    // the program's own close(). The event goes through notify because sendEvent would take the
    // mark off again.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(&window, &event);
    // An event starts out accepted, so false means that something refused the close.
    return event.isAccepted();
}

} // namespace

TEST(ColorToHtml, ColourNumbersBecomeRedGreenBlueDigits)
{
    // Red is the low byte of the number: 1193046 is 0x123456 and gives 563412. Only leading digits
    // count, so "12abc" is 12, or 0C in red, and "red" is 0.
    const struct {
        const char* text;
        const char* html;
        const char* trimmed;
    } cases[] = {
        {" 255", "FF0000", "255"},
        {" 65280", "00FF00", "65280"},
        {" 16711680", "0000FF", "16711680"},
        {" 0", "000000", "0"},
        {" 1193046", "563412", "1193046"},
        {"   4227327", "FF8040", "4227327"},
        {"12abc", "0C0000", "12abc"},
        {"red", "000000", "red"},
        {"", "000000", ""},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        EXPECT_EQ(ColorToHtml(text), c.html) << c.text;
        EXPECT_EQ(text, c.trimmed) << "the caller's variable is trimmed";
    }
    EXPECT_EQ(ColorToHtml(std::uint32_t(0x00C0FF)), "FFC000");
    // A number reads as its decimal text does, also beyond three bytes.
    for (const std::uint32_t number : {0u, 0x0Fu, 0x123456u, 0xFFFFFFu, 0x1000000u, 0x12345678u, 0xFFFFFFFFu}) {
        QString text = QString::number(number);
        // Compares the two overloads with each other: above 0xFFFFFF this fixes that they agree,
        // not which digits come out.
        EXPECT_EQ(ColorToHtml(number), ColorToHtml(text)) << number;
    }
}

TEST(RemoveCloseMenu, TheWindowSystemCannotCloseTheWindowButTheWindowCan)
{
    QWidget window;
    RemoveCloseMenu(&window);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowTitleHint);
    window.show();

    EXPECT_FALSE(closeFromWindowSystem(window));
    EXPECT_TRUE(window.isVisible());
    // close() sends an event without the spontaneous mark, so the refusal lets it through.
    EXPECT_TRUE(window.close()) << "the window's own buttons close it";
    EXPECT_FALSE(window.isVisible());
}

TEST(RemoveCloseMenu, ASecondCallChangesNothing)
{
    QDialog window;
    RemoveCloseMenu(&window);
    const Qt::WindowFlags flags = window.windowFlags();
    RemoveCloseMenu(&window);
    EXPECT_EQ(window.windowFlags(), flags);
    // A second refusal object would mean that repeated calls pile up on the window.
    EXPECT_EQ(window.findChildren<QObject*>("CloseRefusal").size(), 1);
    EXPECT_TRUE(closeMenuRemoved(&window));

    QWidget other;
    EXPECT_FALSE(closeMenuRemoved(&other));
    other.show();
    EXPECT_TRUE(closeFromWindowSystem(other)) << "a window left alone closes as usual";
}

TEST(RemoveCloseMenu, AShownWindowStaysShown)
{
    QWidget window;
    window.show();
    // Changing the flags of a visible widget hides it in Qt, so the routine must leave it shown
    // again.
    RemoveCloseMenu(&window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(closeFromWindowSystem(window));
}
