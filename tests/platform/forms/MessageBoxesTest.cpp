// Message boxes in the caller's colours, and the keys that answer them.
#include "platform/forms/Colors.h"
#include "platform/forms/QtMessageBoxes.h"

#include "support/FakeServices.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// Tests message boxes at two levels. RecordingMessageBoxes keeps the request each msgBox call
// makes, which shows the colours that call took up; buildMessageBox turns a MessageBoxRequest into
// a real QMessageBox, whose properties, polished palette and answers to keys are read back. The
// colours come from schemeColors or are set field by field, and dialogStyleSheet turns them into
// style sheet text.
TEST(MessageBoxes, ColoursApplyToTheNextBoxOnlyAndALaterCallReplacesThem)
{
    RecordingMessageBoxes boxes;
    boxes.setDialogColors(DialogScheme::Success);
    // Both calls come before any box, so the second must replace Success entirely instead of
    // waiting its turn for a later box.
    boxes.setDialogColors(DialogScheme::ConfirmDelete);
    boxes.answerNext(MsgAnswer::No);
    EXPECT_EQ(boxes.msgBox("Delete season?", MsgButtons::YesNo, MsgIcon::Question, "Tarquel Baseball"), MsgAnswer::No);
    EXPECT_EQ(boxes.last().colors, schemeColors(DialogScheme::ConfirmDelete));
    EXPECT_EQ(*boxes.last().colors.background, rgbNumber(139, 69, 19));

    // The box above used up the colours, so this request must carry a DialogColors with no field
    // set.
    boxes.msgBox("Done", MsgButtons::OKOnly, MsgIcon::Information, "Tarquel Baseball");
    EXPECT_EQ(boxes.last().colors, DialogColors{}) << "no call before it: the system's colours";
}

TEST(MessageBoxes, EverySchemeRepeatsItsColoursForEditFields)
{
    const struct {
        DialogScheme scheme;
        std::uint32_t text;
        std::uint32_t back;
    } cases[] = {
        {DialogScheme::Warning, rgbNumber(0, 0, 0), rgbNumber(255, 0, 0)},
        {DialogScheme::GameQuestion, rgbNumber(0, 0, 255), rgbNumber(255, 140, 0)},
        {DialogScheme::ConfirmDelete, rgbNumber(250, 235, 215), rgbNumber(139, 69, 19)},
        {DialogScheme::Success, rgbNumber(250, 235, 215), rgbNumber(85, 107, 47)},
        {DialogScheme::SaveChanges, rgbNumber(245, 245, 245), rgbNumber(0, 0, 205)},
        {DialogScheme::ChartQuestion, rgbNumber(124, 252, 0), rgbNumber(49, 79, 79)},
        {DialogScheme::GameWarning, rgbNumber(0, 0, 0), rgbNumber(255, 69, 0)},
        {DialogScheme::ReportQuestion, rgbNumber(0, 0, 0), rgbNumber(95, 158, 160)},
    };
    // The fields are text, background, then the same pair for edit fields, so each scheme's two
    // colours are expected twice in that order.
    for (const auto& c : cases)
        EXPECT_EQ(schemeColors(c.scheme), (DialogColors{c.text, c.back, c.text, c.back})) << int(c.scheme);
}

TEST(MessageBoxes, TheBoxShowsTheColoursTitleIconAndButtonsItWasGiven)
{
    MessageBoxRequest request;
    request.text = "Save changes?";
    request.title = "Ballpark Editor";
    request.buttons = MsgButtons::YesNoCancel;
    request.icon = MsgIcon::Question;
    // Counted from 1 in the order Yes, No, Cancel: 2 makes No the default, as checked below.
    request.defaultButton = 2;
    request.colors = schemeColors(DialogScheme::SaveChanges);
    const auto box = buildMessageBox(request, nullptr);
    // The box is never shown here. Style sheet colours reach a widget's palette when it is
    // polished, so without this call the palette would still hold the system's colours.
    box->ensurePolished();

    EXPECT_EQ(box->windowTitle(), "Ballpark Editor");
    EXPECT_EQ(box->text(), "Save changes?");
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    EXPECT_EQ(box->palette().color(QPalette::Window), QColor(0, 0, 205));
    // QMessageBox gives its text label this object name. The text colour is read from the label
    // itself, since that is the widget that draws it.
    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    label->ensurePolished();
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(245, 245, 245));
}

TEST(MessageBoxes, AColourLeftOutStaysTheSystems)
{
    // Colour numbers hold red in the lowest byte: 0x0000FF becomes #ff0000 here, and QColor(255,
    // 0, 0) as the background below.
    const QString textOnly = dialogStyleSheet(DialogColors{0x0000FF, {}, {}, {}});
    EXPECT_TRUE(textOnly.contains("color: #ff0000"));
    EXPECT_FALSE(textOnly.contains("background-color"));
    EXPECT_TRUE(dialogStyleSheet(DialogColors{}).isEmpty());

    MessageBoxRequest request;
    request.colors.background = 0x0000FF;
    const auto box = buildMessageBox(request, nullptr);
    box->ensurePolished();
    EXPECT_EQ(box->palette().color(QPalette::Window), QColor(255, 0, 0));
    // An unstyled box supplies the expected colour, so the check holds under whatever palette the
    // desktop sets.
    const QColor systemText = QMessageBox().palette().color(QPalette::WindowText);
    EXPECT_EQ(box->palette().color(QPalette::WindowText), systemText);
}

// Esc answers a box as Cancel, or as its only button; a Yes/No question (whose No may end an
// internet game or decline the guest) waits for Yes or No instead of taking Esc for No.
TEST(MessageBoxes, EscapeAnswersOnlyABoxWithACancelOrASingleButton)
{
    const struct {
        MsgButtons buttons;
        QMessageBox::StandardButton answer; // NoButton: the box stays open
    } cases[] = {
        {MsgButtons::YesNo, QMessageBox::NoButton},
        {MsgButtons::YesNoCancel, QMessageBox::Cancel},
        {MsgButtons::OKOnly, QMessageBox::Ok},
        {MsgButtons::OKCancel, QMessageBox::Cancel},
        {MsgButtons::RetryCancel, QMessageBox::Cancel},
    };
    for (const auto& c : cases) {
        MessageBoxRequest request;
        request.text = "Continue the game?";
        request.buttons = c.buttons;
        const auto box = buildMessageBox(request, nullptr);
        box->show();
        box->activateWindow();
        // Without an active window there is no focus widget, and the keys below would have nowhere
        // to go.
        ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
        QWidget* focused = QApplication::focusWidget();
        // The key goes to the focused widget, as a typed one would, and reaches the box only if
        // that widget leaves it unhandled.
        QTest::keyClick(focused ? focused : box.get(), Qt::Key_Escape);
        // If nothing was clicked, clickedButton() is null and standardButton() gives NoButton,
        // which is the value the YesNo row expects.
        EXPECT_EQ(box->standardButton(box->clickedButton()), c.answer) << int(c.buttons);
        EXPECT_EQ(box->isVisible(), c.answer == QMessageBox::NoButton) << int(c.buttons);
        // Only the YesNo row should get here: Esc must leave the box able to take an answer, and
        // Return then presses Yes.
        if (box->isVisible()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(box->clickedButton(), box->button(QMessageBox::Yes)) << "Enter still answers";
        }
        box->close();
    }
}
