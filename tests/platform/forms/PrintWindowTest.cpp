// Printing a window's image: a maximised window goes on the page at its normal size, as soon as
// the window system has given it back, and is maximised again afterwards.
#include "platform/forms/PrintWindow.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A printer that takes every dialog and remembers the size of the window it printed.
class SizePrinting : public Printing {
public:
    QSize printedSize;
    PageOrientation current = PageOrientation::Portrait;

    bool choosePrinter(QWidget*) override { return true; }
    PageOrientation orientation() const override { return current; }
    void setOrientation(PageOrientation orientation) override { current = orientation; }
    QString printWidget(QWidget& widget, double) override
    {
        printedSize = widget.size();
        return {};
    }
};

} // namespace

TEST(PrintWindow, AMaximisedWindowIsPrintedAtItsNormalSize)
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.showMaximized();
    QTRY_VERIFY(window.size() != QSize(400, 300));
    const QSize maximised = window.size();

    SizePrinting printing;
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(printWindowImage(window, {PageOrientation::Landscape, 1.0, {}}, printing).outcome, PrintOutcome::Printed);
    EXPECT_LT(took.elapsed(), 900) << "the print waits for the normal size, not for its time limit of a second";
    EXPECT_EQ(printing.printedSize, QSize(400, 300))
        << "maximised at " << maximised.width() << "x" << maximised.height();
    EXPECT_TRUE(window.isMaximized());
    QTRY_COMPARE(window.size(), maximised);
}
