// The keypad's decimal key in a box that reads a decimal point.
#include "platform/forms/KeypadPoint.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A key as the keyboard sends it: its key, the modifiers and the text the layout gives it.
void press(QLineEdit& box, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text, bool repeat = false)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text, repeat);
    QApplication::sendEvent(&box, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text, repeat);
    QApplication::sendEvent(&box, &up);
}

} // namespace

TEST(KeypadPoint, TheKeypadsDecimalKeyTypesAPointAndTheMainCommaStays)
{
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        const char* typed;
    } cases[] = {
        {"German keypad, its comma", Qt::Key_Comma, Qt::KeypadModifier, ",", "1.05"},
        {"US keypad, its point", Qt::Key_Period, Qt::KeypadModifier, ".", "1.05"},
        {"the comma of the main keys", Qt::Key_Comma, Qt::NoModifier, ",", "1,05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit box;
        typeKeypadDecimalAsPoint(box);
        press(box, Qt::Key_1, Qt::KeypadModifier, QStringLiteral("1"));
        press(box, c.key, c.modifiers, QString::fromLatin1(c.text));
        press(box, Qt::Key_0, Qt::KeypadModifier, QStringLiteral("0"));
        press(box, Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"));
        EXPECT_EQ(box.text(), QString::fromLatin1(c.typed));
    }
}

// Held, the key types a point at each repeat, as a held key types its character.
TEST(KeypadPoint, HeldTheKeypadsDecimalKeyRepeatsItsPoint)
{
    QLineEdit box;
    typeKeypadDecimalAsPoint(box);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    for (const bool repeat : {false, true, true})
        press(box, Qt::Key_Comma, Qt::KeypadModifier, QStringLiteral(","), repeat);
    EXPECT_EQ(box.text(), QStringLiteral("..."));
}
