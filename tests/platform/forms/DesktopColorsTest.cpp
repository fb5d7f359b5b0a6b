// The program's fixed colours under a person's desktop colours: a control whose background the
// program fixes reads under a dark or a high-contrast desktop, and looks as it did under the
// light one.
#include "platform/forms/Colors.h"
#include "platform/forms/GridView.h"
#include "platform/sys/ColorContrast.h"
#include "platform/ui/Palette.h"
#include "support/ContrastChecks.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// A form with a background of the program's own, holding the controls such forms hold: the
// captions on it, a button, a box, tabs and a grid with its scroll bars.
struct FixedBackForm {
    QWidget form;
    QLabel* caption = new QLabel(QStringLiteral("Standings"), &form);
    QCheckBox* check = new QCheckBox(QStringLiteral("Show All"), &form);
    QPushButton* button = new QPushButton(QStringLiteral("Print"), &form);
    QLineEdit* box = new QLineEdit(QStringLiteral("1985 Season"), &form);
    QTabWidget* tabs = new QTabWidget(&form);
    GridView* grid = new GridView(&form);

    explicit FixedBackForm(std::uint32_t back)
    {
        form.setObjectName(QStringLiteral("form"));
        tabs->addTab(new QWidget, QStringLiteral("Batting"));
        tabs->addTab(new QWidget, QStringLiteral("Pitching"));
        grid->grid().setRows(30);
        grid->grid().setCols(2);
        grid->grid().setText(0, 0, QStringLiteral("Team"));
        setBackColor(form, back);
        int top = 0;
        for (QWidget* control : std::initializer_list<QWidget*>{caption, check, button, box, tabs, grid}) {
            control->setGeometry(10, top, 200, control == grid ? 120 : 30);
            top += control == grid ? 130 : 40;
        }
        form.resize(240, top);
        form.show();
    }
};

const std::uint32_t FixedBacks[] = {Palette::White, Palette::Orange, rgbNumber(0xC0, 0xFF, 0xC0)};

} // namespace

TEST(DesktopColors, ControlsOnALightBackgroundOfTheProgramsReadUnderADarkOrHighContrastDesktop)
{
    const struct {
        const char* desktop;
        QPalette palette;
    } desktops[] = {{"dark", darkDesktopPalette()}, {"high contrast", highContrastDesktopPalette()}};
    for (const auto& desktop : desktops) {
        const DesktopPalette colours(desktop.palette);
        for (std::uint32_t back : FixedBacks) {
            SCOPED_TRACE(
                QStringLiteral("%1 desktop, background %2").arg(desktop.desktop, winColor(back).name()).toStdString());
            FixedBackForm fixed(back);
            EXPECT_EQ(faintTexts(fixed.form).join(QLatin1Char('\n')).toStdString(), "");
            EXPECT_EQ(fixed.form.palette().color(QPalette::Window), winColor(back));
            // The scroll bars' arrows are drawn in the text colour on the bars' light face.
            const QPalette bar = fixed.grid->verticalScrollBar()->palette();
            EXPECT_GE(contrastRatio(
                          winColorNumber(bar.color(QPalette::WindowText)), winColorNumber(bar.color(QPalette::Button))),
                ReadableContrast);
        }
    }
}

TEST(DesktopColors, UnderTheLightDesktopAFixedBackgroundLeavesTheDesktopsOtherColours)
{
    const DesktopPalette colours(QApplication::style()->standardPalette());
    for (std::uint32_t back : FixedBacks) {
        FixedBackForm fixed(back);
        const QPalette desktop = QApplication::palette();
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::Base, QPalette::Button,
                 QPalette::ButtonText, QPalette::Highlight})
            EXPECT_EQ(fixed.form.palette().color(role), desktop.color(role)) << winColor(back).name().toStdString();
    }
}

TEST(DesktopColors, AChosenTextColourAndADarkBackgroundKeepTheirColoursUnderADarkDesktop)
{
    const DesktopPalette colours(darkDesktopPalette());
    QWidget form;
    auto* caption = new QLabel(QStringLiteral("Scheduler"), &form);
    setForeColor(*caption, Palette::Red);
    setBackColor(*caption, Palette::White);
    setBackColor(form, Palette::DarkGreen);
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), winColor(Palette::Red));
    EXPECT_EQ(caption->palette().color(QPalette::Window), winColor(Palette::White));
    // Light text reads on a dark background of the program's: the desktop's colours stay.
    EXPECT_EQ(form.palette().color(QPalette::WindowText), darkDesktopPalette().color(QPalette::WindowText));
    EXPECT_EQ(form.palette().color(QPalette::Button), darkDesktopPalette().color(QPalette::Button));
}
