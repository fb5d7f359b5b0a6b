// The keypad's decimal key in a box that reads a decimal point.
#include "platform/forms/KeypadPoint.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// A key as the keyboard sends it: its key, the modifiers and the text the layout gives it.
void press(QLineEdit& box, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&box, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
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
