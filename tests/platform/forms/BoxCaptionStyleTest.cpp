#include "platform/forms/BoxCaptionStyle.h"
#include "platform/forms/Colors.h"

#include <QApplication>
#include <QCheckBox>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// GNOME's style draws a box's caption in an entry field's text colour, not the window-text one.
class EntryTextCaptionsStyle : public QProxyStyle {
public:
    EntryTextCaptionsStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion")))
    {
    }
    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        const auto* box = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (box && (element == CE_CheckBoxLabel || element == CE_RadioButtonLabel)) {
            QStyleOptionButton caption = *box;
            caption.palette.setBrush(QPalette::WindowText, caption.palette.text());
            QProxyStyle::drawControl(element, &caption, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// The lightest ink of the box's caption, right of its indicator, on the green.
int lightestCaptionInk(QAbstractButton& box)
{
    box.setGeometry(0, 0, 160, 24);
    const QImage drawn = box.grab().toImage();
    int lightest = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 40; x < drawn.width(); ++x)
            lightest = std::max(lightest, qGray(drawn.pixel(x, y)));
    return lightest;
}

} // namespace

// White captions on the green read white under a style that draws captions in the entry fields'
// dark text colour: the game settings' check boxes and the chart editor's radio buttons read dark
// on dark under GNOME's style.
TEST(BoxCaptionStyle, ABoxCaptionTakesTheColourItsWindowGivesIt)
{
    const QString before = QApplication::style()->name();
    const auto restore = qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(before)); });
    QWidget window;
    setBackColor(window, 0x004000);
    window.setAutoFillBackground(true);
    auto* check = new QCheckBox(QStringLiteral("Game Play Sounds"), &window);
    auto* radio = new QRadioButton(QStringLiteral("Computer Manager"), &window);
    QApplication::setStyle(new EntryTextCaptionsStyle);
    ASSERT_LT(lightestCaptionInk(*check), 0x80) << "the style's own caption colour";

    const std::unique_ptr<QStyle> captions(boxCaptionStyleOver(new EntryTextCaptionsStyle));
    for (QAbstractButton* box : std::initializer_list<QAbstractButton*>{check, radio}) {
        setForeColor(*box, 0xFFFFFF);
        box->setStyle(captions.get());
        EXPECT_GT(lightestCaptionInk(*box), 0xE0) << qPrintable(box->text());
        box->setEnabled(false);
        EXPECT_GT(lightestCaptionInk(*box), 0xE0) << qPrintable(box->text()) << " disabled, as under Fusion";
        box->setEnabled(true);
    }

    // A box given a colour takes the application's style so, and keeps it when given another.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    auto* given = new QCheckBox(QStringLiteral("Dice Roll Sounds"), &window);
    setForeColor(*given, 0xFFFFFF);
    QStyle* const drawing = given->style();
    EXPECT_NE(drawing, QApplication::style());
    setForeColor(*given, 0x00FFFF);
    EXPECT_EQ(given->style(), drawing);
}
