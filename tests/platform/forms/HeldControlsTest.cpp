// Controls held during long work: each given back its own state, and the focus to the control that
// had it, however many of the others held it in turn while they were disabled.
#include "platform/forms/HeldControls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(HeldControls, EachComesBackAsItWasAndTheFocusToTheOneThatHadIt)
{
    QWidget window;
    auto* name = new QLineEdit(&window);
    auto* tick = new QCheckBox(&window);
    auto* off = new QPushButton(QStringLiteral("Off"), &window);
    auto* go = new QPushButton(QStringLiteral("Go"), &window);
    window.setFixedSize(400, 160);
    name->setGeometry(10, 10, 200, 24);
    tick->setGeometry(10, 44, 24, 24);
    off->setGeometry(10, 78, 90, 30);
    go->setGeometry(110, 78, 90, 30);
    tick->setChecked(true);
    off->setEnabled(false);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    name->setFocus();
    ASSERT_TRUE(name->hasFocus());

    {
        HeldControls held({name, tick, off, go});
        for (QWidget* control : std::initializer_list<QWidget*>{name, tick, off, go})
            EXPECT_FALSE(control->isEnabled());
        QTest::mouseClick(tick, Qt::LeftButton);
        EXPECT_TRUE(tick->isChecked());
        held.release();
        EXPECT_TRUE(name->hasFocus()) << "the focus went on from one disabled control to the next";
        held.release();
    }
    EXPECT_TRUE(name->isEnabled());
    EXPECT_TRUE(tick->isEnabled());
    EXPECT_TRUE(tick->isChecked());
    EXPECT_FALSE(off->isEnabled()) << "a control that was off stays off";
    EXPECT_TRUE(go->isEnabled());
    EXPECT_TRUE(name->hasFocus());

    // Without release, the end of the scope gives them back.
    go->setFocus();
    {
        HeldControls held({go, name});
        EXPECT_FALSE(go->isEnabled());
    }
    EXPECT_TRUE(go->isEnabled());
    EXPECT_TRUE(go->hasFocus());
}
