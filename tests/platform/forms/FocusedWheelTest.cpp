// The wheel over a control that holds a choice changes it only once the person put the focus
// there; otherwise the page under the mouse scrolls on.
#include "support/WheelTurn.h"

#include "platform/forms/ScrollingPage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A window shorter than its controls need, so that its page scrolls: a combo box, an editable
// one, a spin box, and a slider, each with a choice made, down its page.
struct ScrolledChoices {
    ScrolledChoices()
    {
        for (QComboBox* box : {combo, editable}) {
            box->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
            // The middle of three entries, like 5 in the 0 to 10 ranges below, leaves room both
            // ways, so a wheel step cannot be lost at an end.
            box->setCurrentIndex(1);
        }
        editable->setEditable(true);
        spin->setRange(0, 10);
        spin->setValue(5);
        slider->setRange(0, 10);
        slider->setValue(5);
        focusHolder->setGeometry(10, 10, 120, 24);
        combo->setGeometry(10, 150, 120, 24);
        editable->setGeometry(10, 200, 120, 24);
        spin->setGeometry(10, 250, 120, 24);
        slider->setGeometry(10, 300, 120, 24);
        window->resize(400, 300);
        page = new ScrollingPage(*window);
        // The height of 500 exceeds the window's 300, so the page has to scroll down, while the
        // width of 380 fits within 400.
        page->setLeastSize({380, 500});
        window->show();
        // A widget has the focus only while its window is active, so this wait comes before
        // setFocus. It is an EXPECT because gtest's ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        focusHolder->setFocus();
    }

    // Declared first because the initializers below use it. As their parent it also deletes the
    // controls, so their raw pointers are good only while it lives.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit* focusHolder = new QLineEdit(window.get());
    QComboBox* combo = new QComboBox(window.get());
    QComboBox* editable = new QComboBox(window.get());
    QSpinBox* spin = new QSpinBox(window.get());
    QSlider* slider = new QSlider(Qt::Horizontal, window.get());
    ScrollingPage* page = nullptr;
};

// Both functions take the window as an argument, so one table row serves each newly built
// ScrolledChoices. Values are compared as text, whatever the control's own type.
struct Choice {
    const char* name;
    std::function<QWidget*(ScrolledChoices&)> control;
    std::function<QString(ScrolledChoices&)> value;
};

const Choice choices[] = {
    {"combo box", [](ScrolledChoices& w) { return w.combo; },
        [](ScrolledChoices& w) { return w.combo->currentText(); }},
    {"editable combo box", [](ScrolledChoices& w) { return w.editable; },
        [](ScrolledChoices& w) { return w.editable->currentText(); }},
    {"spin box", [](ScrolledChoices& w) { return w.spin; }, [](ScrolledChoices& w) { return w.spin->text(); }},
    {"slider", [](ScrolledChoices& w) { return w.slider; },
        [](ScrolledChoices& w) { return QString::number(w.slider->value()); }},
};

} // namespace

TEST(FocusedWheel, OverAnUnfocusedChoiceThePageScrollsAndTheChoiceStays)
{
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.name);
        // A new window for each choice keeps one control's scrolling, focus and value from
        // reaching the next.
        ScrolledChoices w;
        QWidget* control = choice.control(w);
        // Done before the scroll position is read, so that only the wheel's own movement counts.
        // The slider, at 300, starts below the visible part, and bringing it in still leaves page
        // to scroll.
        w.page->ensureWidgetVisible(control, 0, 0);
        const QString before = choice.value(w);
        const int scrolled = w.page->verticalScrollBar()->value();
        turnWheelOver(*control, -1);
        EXPECT_EQ(choice.value(w), before);
        EXPECT_GT(w.page->verticalScrollBar()->value(), scrolled);
        EXPECT_TRUE(w.focusHolder->hasFocus());
    }
}

TEST(FocusedWheel, AFocusedChoiceTakesTheWheel)
{
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.name);
        ScrolledChoices w;
        QWidget* control = choice.control(w);
        w.page->ensureWidgetVisible(control, 0, 0);
        // Focus is set before the value and position are read, so anything focusing itself moves
        // is not taken for the wheel's work.
        control->setFocus();
        const QString before = choice.value(w);
        const int scrolled = w.page->verticalScrollBar()->value();
        turnWheelOver(*control, -1);
        // Only a difference is asked for, since one wheel step can raise one control's value and
        // lower another's.
        EXPECT_NE(choice.value(w), before);
        EXPECT_EQ(w.page->verticalScrollBar()->value(), scrolled);
    }
}
