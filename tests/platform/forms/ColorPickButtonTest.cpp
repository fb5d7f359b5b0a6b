// The colour button through the colour seam, and the real colour dialog behind the seam.
#include "platform/forms/ColorPickButton.h"
#include "platform/forms/QtColorDialogs.h"

#include "support/FakeServices.h"

#include <QApplication>
#include <QColorDialog>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

TEST(ColorPickButton, OkTakesTheChosenColourAndCancelChangesNothing)
{
    RecordingColorDialogs dialogs;
    QWidget window;
    ColorPickButton button(QStringLiteral("chkRdBackColor"), QStringLiteral("Set Road Back Color"), dialogs, &window);
    EXPECT_EQ(button.objectName(), "chkRdBackColor");
    button.setColor(0x123456);
    QSignalSpy chosen(&button, &ColorPickButton::colorChosen);

    // With nothing queued in choices, this click ends as a cancel does: the colour stays and no
    // signal is sent.
    button.click();
    EXPECT_EQ(dialogs.openedOn, std::vector<std::uint32_t>{0x123456}) << "the dialog opens on the colour held";
    EXPECT_EQ(button.color(), 0x123456u);
    EXPECT_EQ(chosen.count(), 0);

    dialogs.choices.push_back(0x00FF00);
    button.click();
    EXPECT_EQ(dialogs.openedOn.back(), 0x123456u);
    EXPECT_EQ(button.color(), 0x00FF00u);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<quint32>(), 0x00FF00u);

    dialogs.choices.push_back(std::nullopt);
    button.click();
    EXPECT_EQ(dialogs.openedOn.back(), 0x00FF00u);
    EXPECT_EQ(chosen.count(), 1);
}

namespace {

// Answers the colour dialog that opens next: OK with `pick` chosen, or Cancel without one.
void answerColorDialog(QColor* shownOn, std::optional<QColor> pick)
{
    // The timer fires only once an event loop runs, here the open dialog's own. The pick is
    // copied, but shownOn must outlive the wait.
    QTimer::singleShot(0, [shownOn, pick] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        *shownOn = dialog->currentColor();
        if (pick) {
            dialog->setCurrentColor(*pick);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

} // namespace

TEST(QtColorDialogs, OpensOnTheColourAndAnswersInColourNumbers)
{
    QtColorDialogs dialogs;
    QColor shownOn;
    answerColorDialog(&shownOn, QColor(0, 0, 205));
    // Blue sits in the third byte: 205 is 0xCD, so QColor(0, 0, 205) comes back as 0xCD0000.
    EXPECT_EQ(dialogs.chooseColor(0x0000FF), std::optional<std::uint32_t>(0xCD0000));
    EXPECT_EQ(shownOn, QColor(255, 0, 0)) << "red is the low byte";

    answerColorDialog(&shownOn, std::nullopt);
    EXPECT_EQ(dialogs.chooseColor(0x00FF00), std::nullopt);
    EXPECT_EQ(shownOn, QColor(0, 255, 0));
}
