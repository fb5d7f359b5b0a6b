// The hyperlink label: its hover look, its click and its defaults.
#include "ui/controls/UrlLabel.h"

#include "support/FakeServices.h"

#include "platform/forms/Colors.h"
#include "program/Program.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Sends pointer and mouse events to a hyperlink label and checks its colours, underline, tooltips
// and the addresses it hands to the shell. Every test gets new fakes, a Program built from them
// and a shown window with the label in it. A click ends in fakes.shell->urls, and a refused link
// also in fakes.messages->shown, so the tests read the outcome there and no browser is needed.
// Both lists grow during a test unless it clears them.
struct UrlLabelTest : ::testing::Test {
    FakeServices fakes;
    // Built from fakes, so it must be declared after it. The window comes later still and is
    // destroyed first, taking the label with it while program is alive.
    Program program{FakeServices::make(fakes)};
    QWidget window;
    UrlLabel* label = nullptr;

    void SetUp() override
    {
        // The palette is set before the label is made, because a new label takes its starting
        // colours from its window.
        QPalette colours = window.palette();
        colours.setColor(QPalette::Window, QColor(0x20, 0x3C, 0x00));
        colours.setColor(QPalette::WindowText, QColor(0xC0, 0xFF, 0xFF));
        window.setPalette(colours);
        label = new UrlLabel(program, "UrlLabel1", &window);
        label->setGeometry(10, 10, 200, 17);
        window.show();
    }

    void pointerEnters()
    {
        // The event goes straight to the label and is handled before sendEvent returns, so the
        // checks can follow at once and do not depend on where the real pointer is.
        QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
        QApplication::sendEvent(label, &enter);
    }
    void pointerLeaves()
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
    }
    // Read from the inner label, which shows the text, so the tests check what is displayed and
    // not just the stored properties.
    QColor textColour() const { return label->lblText->palette().color(QPalette::WindowText); }
    bool underlined() const { return label->lblText->font().underline(); }
};

} // namespace

TEST_F(UrlLabelTest, ANewLabelTakesItsWindowsLook)
{
    EXPECT_EQ(window.findChild<UrlLabel*>("UrlLabel1"), label);
    EXPECT_EQ(label->caption(), "URL Label");
    EXPECT_EQ(label->lblText->text(), "URL Label");
    // Colour numbers hold blue in the high byte and red in the low one: red 0x20, green 0x3C, blue
    // 0x00 reads 0x003C20, and the text colour 0xC0, 0xFF, 0xFF reads 0xFFFFC0.
    EXPECT_EQ(label->backColor(), 0x003C20u);
    EXPECT_EQ(label->normTextColor(), 0xFFFFC0u);
    // The hover colour starts equal to the normal one, so on a new label only the underline marks
    // the hover look. The tests below set another colour to tell the two apart.
    EXPECT_EQ(label->hoverTextColor(), 0xFFFFC0u);
    EXPECT_FALSE(label->normUnderline());
    EXPECT_TRUE(label->hoverUnderline());
    EXPECT_TRUE(label->checkHover());
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label->lblText->geometry(), label->rect()) << "the inner label covers the control";
}

TEST_F(UrlLabelTest, ThePointerOverTheLabelShowsTheHoverLook)
{
    label->setHoverTextColor(0xFF00FF);
    pointerEnters();
    EXPECT_TRUE(label->showsHover());
    EXPECT_EQ(textColour(), winColor(0xFF00FF));
    EXPECT_TRUE(underlined());

    // A new normal colour shows at once, until the pointer comes over the label again.
    label->setNormTextColor(0x0000FF);
    EXPECT_EQ(textColour(), winColor(0x0000FF));
    pointerLeaves();
    pointerEnters();
    EXPECT_EQ(textColour(), winColor(0xFF00FF));

    pointerLeaves();
    EXPECT_FALSE(label->showsHover());
    EXPECT_EQ(textColour(), winColor(0x0000FF));
    EXPECT_FALSE(underlined());
}

TEST_F(UrlLabelTest, NoHoverLookWithoutCheckHoverOrWhenDisabled)
{
    label->setHoverTextColor(0xFF00FF);
    label->setCheckHover(false);
    // The label notes the pointer even while it shows no hover look. That is why switching the
    // check on below brings the look up without a second enter event.
    pointerEnters();
    EXPECT_FALSE(label->showsHover());
    EXPECT_EQ(textColour(), winColor(0xFFFFC0));

    label->setCheckHover(true);
    EXPECT_TRUE(label->showsHover()) << "the pointer is still over it";
    label->setEnabled(false);
    EXPECT_FALSE(label->showsHover()) << "disabling restores the normal look";
    EXPECT_FALSE(underlined());
    // No leave event was sent while the label was disabled, so the pointer still counts as over it
    // and the hover look returns.
    label->setEnabled(true);
    EXPECT_TRUE(label->showsHover());
}

TEST_F(UrlLabelTest, AClickOpensTheAddressThroughTheShell)
{
    label->setUrl("https://www.example.org/updates");
    EXPECT_EQ(label->toolTip(), "https://www.example.org/updates");
    EXPECT_EQ(label->lblText->toolTip(), "https://www.example.org/updates");
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_EQ(fakes.shell->urls, QStringList{"https://www.example.org/updates"});

    label->setEnabled(false);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_EQ(fakes.shell->urls.size(), 1) << "a disabled label does not react";
}

// With no program on this computer to take the link, the click is told in a box of the caption's
// title, by the file's name and folder or by the address.
TEST_F(UrlLabelTest, ALinkNoProgramOpensIsToldByTheLabelsCaption)
{
    QTemporaryDir dir;
    QFile page(dir.filePath("Standings.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    fakes.shell->refusesUrls = true;
    // The spaces around the caption are deliberate: the box title is expected without them.
    label->setCaption(" League Standings ");
    const struct {
        QString url;
        QString told;
    } cases[] = {
        {"https://www.example.org/updates",
            "No program on this computer could open the address \"https://www.example.org/updates\"."},
        {QUrl::fromLocalFile(page.fileName()).toString(),
            "No program on this computer could open the file \"Standings.htm\" in the folder \""
                + QDir::toNativeSeparators(dir.path()) + "\"."},
    };
    for (const auto& c : cases) {
        // Cleared for each case so that the size of 1 below counts this click's box alone. The
        // shell's list is not cleared, hence last(): a refused address is recorded there too.
        fakes.messages->shown.clear();
        label->setUrl(c.url);
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(20, 8));
        EXPECT_EQ(fakes.shell->urls.last(), c.url);
        ASSERT_EQ(fakes.messages->shown.size(), 1u) << c.url.toStdString();
        EXPECT_EQ(fakes.messages->last().text, c.told);
        EXPECT_EQ(fakes.messages->last().title, "League Standings");
    }
}

TEST_F(UrlLabelTest, AHiddenLabelHoldsAnAddress)
{
    // Made on the stack after the window, so it is destroyed first and leaves its parent before
    // the parent deletes its children.
    UrlLabel holder(program, "UrlLabel2", &window);
    holder.hide();
    holder.setUrl("mailto:league@example.org");
    EXPECT_EQ(holder.url(), "mailto:league@example.org");
    EXPECT_TRUE(fakes.shell->urls.isEmpty());
}
