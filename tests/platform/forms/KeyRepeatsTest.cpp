// A held key's repeats stay in the window it went down in: the box or window its first press led
// to hears it only once it is pressed again.
#include "platform/forms/CommandButton.h"
#include "platform/forms/QtMessageBoxes.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Where the keyboard's keys go.
QWidget* keyTarget()
{
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

// What a key held down sends after its first press: a repeated press and release.
void repeatKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = keyTarget();
    ASSERT_TRUE(target);
    const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QString();
    QTest::simulateEvent(target, true, key, modifiers, text, true);
    QTest::simulateEvent(target, false, key, modifiers, text, true);
}

// A window whose default command, "Play" (Alt+P), puts a question up, as a play may.
struct PlayWindow {
    PlayWindow()
    {
        play->setDefaultRole();
        play->setGeometry(10, 10, 100, 30);
        QObject::connect(play, &QPushButton::clicked, [this] {
            ++plays;
            if (plays == askAfter) {
                MessageBoxRequest request;
                request.text = "Change pitchers?";
                request.buttons = MsgButtons::YesNo;
                question = buildMessageBox(request, nullptr);
                question->show();
                question->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(question.get()));
            }
        });
        window->resize(200, 100);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    CommandButton* play = new CommandButton(QStringLiteral("cmdPlay"), QStringLiteral("&Play"), window.get());
    int plays = 0;
    int askAfter = 3;
    std::unique_ptr<QMessageBox> question;
};

} // namespace

TEST(KeyRepeats, AHeldKeyRepeatsInItsWindowButAnswersNoBoxItOpened)
{
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Enter", Qt::Key_Return, Qt::NoModifier}, {"access key", Qt::Key_P, Qt::AltModifier}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        PlayWindow w;
        QTest::keyClick(keyTarget(), k.key, k.modifiers);
        QTest::qWait(200); // past a button's animated press
        for (int repeat = 0; repeat < 4 && !w.question; ++repeat) {
            repeatKey(k.key, k.modifiers);
            QTest::qWait(200);
        }
        ASSERT_TRUE(w.question) << "held in its own window, the key goes on playing";
        EXPECT_EQ(w.plays, 3);

        for (int repeat = 0; repeat < 5; ++repeat)
            repeatKey(Qt::Key_Return);
        EXPECT_TRUE(w.question->isVisible());
        EXPECT_EQ(w.question->clickedButton(), nullptr);

        QTest::keyClick(keyTarget(), Qt::Key_Return);
        EXPECT_EQ(w.question->clickedButton(), w.question->button(QMessageBox::Yes)) << "pressed again, it answers";
    }
}

// Shift put down while an arrow is held leaves the arrow repeating, now selecting as it goes.
TEST(KeyRepeats, AModifierPutDownDuringAHeldKeyLetsItRepeatOn)
{
    QLineEdit field(QString(20, QLatin1Char('x')));
    field.show();
    field.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
    field.setCursorPosition(0);
    QTest::keyPress(&field, Qt::Key_Right);
    for (int repeat = 0; repeat < 3; ++repeat)
        repeatKey(Qt::Key_Right);
    QTest::keyPress(&field, Qt::Key_Shift, Qt::ShiftModifier);
    for (int repeat = 0; repeat < 3; ++repeat)
        repeatKey(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(field.cursorPosition(), 7);
    EXPECT_EQ(field.selectedText(), QStringLiteral("xxx"));
}

// Shift or AltGr put down while a key is held changes what the key types, and its repeats go on
// typing that: on a French keyboard "&" becomes "1", on a German one "q" becomes "@".
TEST(KeyRepeats, AHeldKeyRepeatsOnInWhatAModifierPutDownMakesIt)
{
    struct Press {
        Qt::Key key;
        const char* text;
    };
    const struct {
        const char* name;
        quint32 scanCode;
        Press before;
        Qt::Key modifier;
        quint32 modifierScanCode;
        Qt::KeyboardModifiers modifiers;
        Press after;
        const char* typed;
    } cases[] = {
        {"Shift on a French digit key", 10, {Qt::Key_Ampersand, "&"}, Qt::Key_Shift, 50, Qt::ShiftModifier,
            {Qt::Key_1, "1"}, "&&&111"},
        {"AltGr on a German Q", 24, {Qt::Key_Q, "q"}, Qt::Key_AltGr, 92, Qt::GroupSwitchModifier, {Qt::Key_At, "@"},
            "qqq@@@"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit field;
        field.show();
        field.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
        const auto send
            = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 scanCode, const QString& text, bool repeat) {
                  QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text, repeat);
                  QApplication::sendEvent(&field, &press);
                  QKeyEvent release(QEvent::KeyRelease, key, modifiers, scanCode, 0, 0, text, repeat);
                  QApplication::sendEvent(&field, &release);
              };
        const QString before = QString::fromLatin1(c.before.text);
        const QString after = QString::fromLatin1(c.after.text);
        send(c.before.key, Qt::NoModifier, c.scanCode, before, false);
        for (int repeat = 0; repeat < 2; ++repeat)
            send(c.before.key, Qt::NoModifier, c.scanCode, before, true);
        QKeyEvent modifierDown(QEvent::KeyPress, c.modifier, c.modifiers, c.modifierScanCode, 0, 0, QString());
        QApplication::sendEvent(&field, &modifierDown);
        for (int repeat = 0; repeat < 3; ++repeat)
            send(c.after.key, c.modifiers, c.scanCode, after, true);
        EXPECT_EQ(field.text(), QString::fromLatin1(c.typed));
    }
}

// The letter after a dead key reaches the box as the input method's text, not as a press; held,
// its repeats type on there ("René" then "eee"), and reach no other window.
TEST(KeyRepeats, AKeyTheInputMethodTookRepeatsInItsWindowOnly)
{
    const auto repeatE = [](QWidget& target) {
        for (int repeat = 0; repeat < 3; ++repeat) {
            QTest::simulateEvent(&target, true, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"), true);
            QTest::simulateEvent(&target, false, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"), true);
        }
    };
    QLineEdit field;
    field.show();
    field.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
    QTest::keyClicks(&field, QStringLiteral("Ren"));
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("\u00e9"));
    QApplication::sendEvent(&field, &composed);
    repeatE(field);
    EXPECT_EQ(field.text(), QStringLiteral("Ren\u00e9eee"));

    QApplication::sendEvent(&field, &composed);
    QLineEdit other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    repeatE(other);
    EXPECT_EQ(other.text(), QString());
}
