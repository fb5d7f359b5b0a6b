// Colour numbers to colours, with the system colours mapped onto the application's palette.
#include "platform/forms/Colors.h"

#include "platform/forms/BoxCaptionStyle.h"
#include "platform/sys/ColorContrast.h"
#include "platform/ui/Palette.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

namespace {

constexpr std::uint32_t SystemColorFlag = 0x80000000u;

// A widget whose text colour the program chose keeps it whatever its background.
constexpr const char* ForeColorChosen = "tarquelForeColorChosen";

// A widget in the desktop's colours follows a change of them.
constexpr const char* FollowsDesktopColors = "tarquelFollowsDesktopColors";

// How far the desktop's text colour may come towards a background the program fixed before the
// widget is given colours that read on it.
constexpr double ReadableOnFixedBack = 3.0;

QColor systemColor(int index)
{
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 0:
        return palette.color(QPalette::Base); // scroll bars
    case 1:
        return palette.color(QPalette::Window); // desktop
    case 2:
        return palette.color(QPalette::Highlight); // active caption
    case 3:
        return palette.color(QPalette::Mid); // inactive caption
    case 4:
        return palette.color(QPalette::Window); // menu
    case 5:
        return palette.color(QPalette::Base); // window background
    case 6:
        return palette.color(QPalette::Shadow); // window frame
    case 7:
        return palette.color(QPalette::WindowText); // menu text
    case 8:
        return palette.color(QPalette::Text); // window text
    case 9:
        return palette.color(QPalette::HighlightedText); // caption text
    case 12:
        return palette.color(QPalette::Window); // application workspace
    case 13:
        return palette.color(QPalette::Highlight); // highlight
    case 14:
        return palette.color(QPalette::HighlightedText);
    case 15:
        return palette.color(QPalette::Button); // button face
    case 16:
        return palette.color(QPalette::Dark); // button shadow
    case 17:
        return palette.color(QPalette::PlaceholderText); // grey text
    case 18:
        return palette.color(QPalette::ButtonText);
    case 20:
        return palette.color(QPalette::Light); // button highlight
    case 21:
        return palette.color(QPalette::Shadow); // 3-D dark shadow
    case 22:
        return palette.color(QPalette::Midlight); // 3-D light
    case 23:
        return palette.color(QPalette::ToolTipText);
    case 24:
        return palette.color(QPalette::ToolTipBase);
    default:
        return palette.color(QPalette::Window);
    }
}

// Every role of `palette`, each set, so that a widget given them keeps them whatever its parent's.
QPalette everyRoleSet(const QPalette& palette)
{
    QPalette own;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            if (role != QPalette::NoRole)
                own.setBrush(QPalette::ColorGroup(group), QPalette::ColorRole(role),
                    palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role)));
    return own;
}

} // namespace

QColor winColor(std::uint32_t number)
{
    if (number & SystemColorFlag)
        return systemColor(int(number & 0xff));
    return QColor(int(number & 0xff), int((number >> 8) & 0xff), int((number >> 16) & 0xff));
}

std::uint32_t winColorNumber(const QColor& color)
{
    return rgbNumber(color.red(), color.green(), color.blue());
}

void setBackColor(QWidget& widget, std::uint32_t color)
{
    widget.setAutoFillBackground(true);
    QPalette colours = widget.palette();
    // The desktop's colours are made for the desktop's backgrounds: a dark theme's light text on a
    // background of ours that is light too cannot be read. Such a widget and what it holds are
    // drawn in the style's own light colours, the ones the windows were laid out in.
    if (!(color & SystemColorFlag) && !widget.property(ForeColorChosen).toBool()) {
        const std::uint32_t text = winColorNumber(colours.color(QPalette::WindowText));
        if (contrastRatio(color, text) < ReadableOnFixedBack
            && contrastRatio(color, Palette::Black) >= ReadableOnFixedBack)
            colours = everyRoleSet(widget.style()->standardPalette());
    }
    colours.setColor(QPalette::Window, winColor(color));
    widget.setPalette(colours);
}

namespace {

// Gives the widget the desktop's colours again when the desktop's theme changes. Qt tells the
// change to the window, whose children take it only where they have no colours of their own: the
// widget's window is watched with the widget.
class DesktopColorsFollower : public QObject {
public:
    explicit DesktopColorsFollower(QWidget& widget)
        : QObject(&widget)
        , widget_(widget)
        , window_(widget.window())
    {
        widget.installEventFilter(this);
        if (window_ != &widget)
            window_->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((watched == &widget_ || watched == window_) && event->type() == QEvent::ApplicationPaletteChange)
            widget_.setPalette(everyRoleSet(QApplication::palette()));
        return false;
    }

private:
    QWidget& widget_;
    QPointer<QWidget> window_;
};

} // namespace

void keepDesktopColors(QWidget& widget)
{
    widget.setPalette(everyRoleSet(QApplication::palette()));
    widget.setAutoFillBackground(true);
    if (!widget.property(FollowsDesktopColors).toBool()) {
        widget.setProperty(FollowsDesktopColors, true);
        new DesktopColorsFollower(widget);
    }
}

void setForeColor(QWidget& widget, std::uint32_t color)
{
    widget.setProperty(ForeColorChosen, true);
    QPalette colours = widget.palette();
    colours.setColor(QPalette::WindowText, winColor(color));
    widget.setPalette(colours);
    // A box's caption takes the colour too, whatever colour its style draws captions in.
    if ((qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget))
        && widget.style() != boxCaptionStyle())
        widget.setStyle(boxCaptionStyle());
}
