// The checks every window the tests open must pass: they find a caption wider than its button
// and a window too big for the smallest screen; and the texts that cannot be read whole.
#include "support/WindowChecks.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/WrappingCheckBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

// The window is never shown, so clippedCaptions cannot go by isVisible(), which is false for every
// control here. It has to tell a control hidden by itself from one whose window is not up yet.
TEST(WindowChecks, ACaptionThatDoesNotFitItsButtonIsFound)
{
    QWidget window;
    window.resize(400, 300);
    const QString caption = QStringLiteral("Play &Thru Selected Game");
    (new QPushButton(caption, &window))->setObjectName(QStringLiteral("pushTooNarrow"));
    // 60 pixels are far too few for a caption of this length on one line, which is all a plain
    // push button draws.
    window.findChild<QPushButton*>(QStringLiteral("pushTooNarrow"))->setGeometry(10, 10, 60, 24);
    (new CommandButton(QStringLiteral("wrapsOnTwoLines"), caption, &window))->setGeometry(10, 40, 100, 40);
    (new CommandButton(QStringLiteral("oneLineTooLow"), caption, &window))->setGeometry(10, 90, 100, 18);
    (new CommandButton(QStringLiteral("oneWordTooWide"), QStringLiteral("Intentional"), &window))
        ->setGeometry(10, 120, 30, 40);
    auto* box = new QCheckBox(QStringLiteral("Include Team Logos in Score Sheet/Box Score"), &window);
    box->setObjectName(QStringLiteral("boxTooNarrow"));
    box->setGeometry(10, 170, 120, 20);
    auto* wrapping = new WrappingCheckBox(QStringLiteral("Include Team Logos in Score Sheet/Box Score"), &window);
    wrapping->setObjectName(QStringLiteral("wrappingBox"));
    // The same caption as the box above, but 44 pixels of height leave room for a second line, so
    // this box must not be reported.
    wrapping->setGeometry(10, 200, 200, 44);
    auto* hidden = new QPushButton(caption, &window);
    hidden->setGeometry(10, 250, 20, 20);
    // Much too small for its caption, but nobody can see it, so it must be missing from the
    // result.
    hidden->hide();

    QStringList found;
    // An entry begins with the control's object name and a blank, so its first word tells which
    // control was found. The names are sorted because the order of the findings does not matter.
    for (const QString& clipped : clippedCaptions(window))
        found << clipped.section(QLatin1Char(' '), 0, 0);
    found.sort();
    EXPECT_EQ(found, QStringList({"boxTooNarrow", "oneLineTooLow", "oneWordTooWide", "pushTooNarrow"}));
}

TEST(WindowChecks, AWindowMustFitTheSmallestScreenWithItsControlsInside)
{
    QWidget window;
    // The three sizes fence in the limits from both sides: 1024 is accepted across and 1033 is
    // not, 738 is accepted down and 760 is not.
    window.resize(1024, 738);
    EXPECT_TRUE(screenFitProblem(window).isEmpty()) << qPrintable(screenFitProblem(window));
    window.resize(1033, 700);
    EXPECT_FALSE(screenFitProblem(window).isEmpty()) << "the main menu's old width";
    window.resize(1000, 760);
    EXPECT_FALSE(screenFitProblem(window).isEmpty()) << "no room for the title bar";
    window.resize(600, 400);
    auto* label = new QWidget(&window);
    // Reaches to 420 + 233 = 653 across, 53 pixels beyond the window's 600. The window itself is
    // small enough, so the text found must be about the control.
    label->setGeometry(420, 40, 233, 70);
    EXPECT_TRUE(screenFitProblem(window).contains(QStringLiteral("reaches outside"))) << "the about window's old line";
}

TEST(WindowChecks, TextsThatCannotBeReadWholeAreFound)
{
    QWidget window;
    window.resize(600, 400);
    auto* grid = new GridView(&window);
    grid->setObjectName(QStringLiteral("grdNarrow"));
    grid->grid().setCols(2);
    grid->grid().setRows(6);
    // Widths count 15 units to a pixel, so the second column's 1500 make 100 pixels: enough for
    // ".500", while 40 are too few for the team's name.
    grid->grid().setColWidth(0, 600); // 40 pixels
    grid->grid().setColWidth(1, 1500);
    grid->grid().setText(1, 0, QStringLiteral("Philadelphia Phillies"));
    grid->grid().setText(1, 1, QStringLiteral(".500"));
    grid->applySizes();
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Six rows do not fit into 60 pixels. Rows count from 0, so the last one is reported as row 5.
    grid->setGeometry(10, 10, 300, 60); // the last rows lie below its foot, with no way to them
    auto* cut = new QLabel(QStringLiteral("Batting Leaders"), &window);
    cut->setObjectName(QStringLiteral("lblCut"));
    cut->setGeometry(10, 100, 40, 20);
    auto* upper = new QLabel(QStringLiteral("Team Stats"), &window);
    upper->setObjectName(QStringLiteral("lblUpper"));
    upper->setGeometry(200, 100, 150, 20);
    auto* lower = new QLabel(QStringLiteral("League Stats"), &window);
    lower->setObjectName(QStringLiteral("lblLower"));
    // Starts at 112, while the label above runs from 100 to 119 in the same columns, so the two
    // overlap by 8 pixels.
    lower->setGeometry(200, 112, 150, 20);
    auto* box = new QCheckBox(QStringLiteral("Show as 1-league Standings"), &window);
    box->setObjectName(QStringLiteral("chkUnder"));
    // The button made next stands on top of this box, from 100 to 179 across and over its full
    // height. The caption starts left of that and runs in beneath it.
    box->setGeometry(10, 200, 300, 20);
    (new QPushButton(QStringLiteral("Export"), &window))->setGeometry(100, 190, 80, 40);
    // Has no object name, so the last check looks for its caption instead. It keeps the test from
    // passing when every label is reported.
    auto* fits = new QLabel(QStringLiteral("Fits"), &window);
    fits->setGeometry(10, 300, 100, 20);
    window.show();

    // Joined into one text, so that each check below can look for a part of a finding wherever it
    // stands in the list.
    const QString found = unreadableTexts(window).join(QLatin1Char('\n'));
    EXPECT_TRUE(found.contains(QStringLiteral("grdNarrow: cell 1,0 \"Philadelphia Phillies\" is elided")))
        << qPrintable(found);
    EXPECT_FALSE(found.contains(QStringLiteral("cell 1,1"))) << "a wide column reads";
    EXPECT_TRUE(found.contains(QStringLiteral("grdNarrow: row 5 is cut at the grid's foot"))) << qPrintable(found);
    EXPECT_TRUE(found.contains(QStringLiteral("lblCut: \"Batting Leaders\" is cut"))) << qPrintable(found);
    EXPECT_TRUE(found.contains(QStringLiteral("lblUpper \"Team Stats\" and lblLower \"League Stats\" touch")))
        << qPrintable(found);
    EXPECT_TRUE(found.contains(QStringLiteral("chkUnder: \"Show as 1-league Standings\" runs under")))
        << qPrintable(found);
    EXPECT_FALSE(found.contains(QStringLiteral("Fits")));

    // The rows are still out of sight, but the user can now scroll to them, so the finding about
    // the grid's foot must go. The events are handled first to let the view settle with its new
    // bar.
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QCoreApplication::processEvents();
    EXPECT_FALSE(unreadableTexts(window).join(QLatin1Char('\n')).contains(QStringLiteral("foot")))
        << "rows a scroll bar reaches";
}

// A tool button as wide as its caption draws its menu arrow over the caption's end; one wider by
// the arrow on either side keeps them apart, and the button is left as it was.
TEST(WindowChecks, ACaptionUnderItsButtonsMenuArrowIsFound)
{
    QWidget window;
    window.resize(300, 100);
    // setMenu does not take ownership, so one menu on the stack can serve both buttons.
    QMenu menu;
    const auto button = [&](const char* name, int extra) {
        auto* made = new QToolButton(&window);
        made->setObjectName(QLatin1String(name));
        made->setText(QStringLiteral("November"));
        made->setMenu(&menu);
        // With an instant popup the arrow is drawn inside the button's own face, where it can meet
        // the caption, and not in a section of its own beside it.
        made->setPopupMode(QToolButton::InstantPopup);
        made->setAutoRaise(true);
        // Text and menu are set before this line because sizeHint depends on them. The comparison
        // counts as 0 or 1, which puts the tight button at 10 down and the roomy one at 50, clear
        // of each other.
        made->setGeometry(10, 10 + 40 * (extra > 0), made->sizeHint().width() + extra, 23);
        return made;
    };
    QToolButton* tight = button("tight", 0);
    QToolButton* roomy = button("roomy", 30);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(captionUnderMenuArrow(*tight).startsWith("tight: \"November\" runs under its menu arrow"))
        << qPrintable(captionUnderMenuArrow(*tight));
    EXPECT_EQ(captionUnderMenuArrow(*roomy), QString());
    EXPECT_EQ(tight->text(), "November");
    EXPECT_EQ(tight->menu(), &menu);
    // The general check must pass on the same message, once, and nothing about the roomy button.
    EXPECT_EQ(unreadableTexts(window).filter("menu arrow"), QStringList{captionUnderMenuArrow(*tight)});
}

TEST(WindowChecks, TabsCutAtTheFootOfTheirBarAreFound)
{
    QWidget window;
    window.resize(600, 200);
    auto* tabs = new QTabBar(&window);
    tabs->setObjectName(QStringLiteral("tabLow"));
    tabs->addTab(QStringLiteral("American League"));
    tabs->addTab(QStringLiteral("National League"));
    // Four pixels lower than the bar asks for, while 500 across are enough for both tabs, so the
    // height is the one thing wrong.
    tabs->setGeometry(10, 10, 500, tabs->sizeHint().height() - 4);
    window.show();
    EXPECT_TRUE(unreadableTexts(window).join(QLatin1Char('\n')).contains(QStringLiteral("tabLow: its tabs are cut")));

    // With the missing height given back the whole list must be empty, which also shows that the
    // tabs were not reported for their width.
    tabs->resize(tabs->width(), tabs->sizeHint().height());
    EXPECT_TRUE(unreadableTexts(window).isEmpty()) << qPrintable(unreadableTexts(window).join(QLatin1Char('\n')));
}

TEST(WindowChecks, ADisabledButtonMustNotBeDrawnAsAnEnabledOne)
{
    QWidget window;
    window.resize(400, 300);
    auto* coloured = new CommandButton(QStringLiteral("cmdColoured"), QStringLiteral("&Next"), &window);
    coloured->setGeometry(10, 10, 100, 40);
    // The disabled buttons differ in where their colours come from: both set, none set, or the
    // text colour alone. Each of these has to be dimmed by itself.
    coloured->setColors(0x800000, 0xFFFFFF);
    coloured->setEnabled(false);
    auto* plain = new CommandButton(QStringLiteral("cmdPlain"), QStringLiteral("Cancel"), &window);
    plain->setGeometry(10, 60, 100, 40);
    plain->setEnabled(false);
    auto* textOnly = new CommandButton(QStringLiteral("cmdTextOnly"), QStringLiteral("E&xit"), &window);
    textOnly->setGeometry(10, 110, 100, 40);
    textOnly->setForeColor(0x0000C0);
    textOnly->setEnabled(false);
    // Enabled and in the same colours as the first button: drawn live by right, so it must not be
    // listed.
    auto* live = new CommandButton(QStringLiteral("cmdLive"), QStringLiteral("Play"), &window);
    live->setGeometry(10, 160, 100, 40);
    live->setColors(0x800000, 0xFFFFFF);
    window.show();

    EXPECT_EQ(disabledButtonsDrawnLive(window), QStringList()) << "each draws dimmed";
    EXPECT_FALSE(coloured->isEnabled()) << "the check leaves it disabled";
    // The colours change while the button is already disabled. Dimming worked out just at the
    // moment of disabling would be lost here.
    coloured->setColors(0x0000FF, 0xFFFFFF);
    EXPECT_EQ(disabledButtonsDrawnLive(window), QStringList()) << "new colours, dimmed too";
}
