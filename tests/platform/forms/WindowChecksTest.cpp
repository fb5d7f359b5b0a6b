// The checks every window the tests open must pass: they find a caption wider than its button
// and a window too big for the smallest screen.
#include "support/WindowChecks.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/WrappingCheckBox.h"

#include <QCheckBox>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

TEST(WindowChecks, ACaptionThatDoesNotFitItsButtonIsFound)
{
    QWidget window;
    window.resize(400, 300);
    const QString caption = QStringLiteral("Play &Thru Selected Game");
    (new QPushButton(caption, &window))->setObjectName(QStringLiteral("pushTooNarrow"));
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
    wrapping->setGeometry(10, 200, 200, 44);
    auto* hidden = new QPushButton(caption, &window);
    hidden->setGeometry(10, 250, 20, 20);
    hidden->hide();

    QStringList found;
    for (const QString& clipped : clippedCaptions(window))
        found << clipped.section(QLatin1Char(' '), 0, 0);
    found.sort();
    EXPECT_EQ(found, QStringList({"boxTooNarrow", "oneLineTooLow", "oneWordTooWide", "pushTooNarrow"}));
}

TEST(WindowChecks, AWindowMustFitTheSmallestScreenWithItsControlsInside)
{
    QWidget window;
    window.resize(1024, 738);
    EXPECT_TRUE(screenFitProblem(window).isEmpty()) << qPrintable(screenFitProblem(window));
    window.resize(1033, 700);
    EXPECT_FALSE(screenFitProblem(window).isEmpty()) << "the main menu's old width";
    window.resize(1000, 760);
    EXPECT_FALSE(screenFitProblem(window).isEmpty()) << "no room for the title bar";
    window.resize(600, 400);
    auto* label = new QWidget(&window);
    label->setGeometry(420, 40, 233, 70);
    EXPECT_TRUE(screenFitProblem(window).contains(QStringLiteral("reaches outside"))) << "the about window's old line";
}
