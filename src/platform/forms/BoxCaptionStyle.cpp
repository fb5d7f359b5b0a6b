// The style that draws box captions in their window-text colour.
#include "platform/forms/BoxCaptionStyle.h"

#include "platform/forms/StyleOverApplication.h"

#include <QProxyStyle>
#include <QStyleOptionButton>

namespace {

// Wraps a base style and changes only the two caption elements; everything else goes to the base
// as it came.
class BoxCaptionColours : public QProxyStyle {
public:
    explicit BoxCaptionColours(QStyle* base)
        : QProxyStyle(base)
    {
    }

    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        const auto* box = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (box && (element == CE_CheckBoxLabel || element == CE_RadioButtonLabel)) {
            // The option is const and belongs to the caller, so the colour is changed in a copy
            // that lasts for this one caption.
            QStyleOptionButton caption = *box;
            // All three groups are set, so the caption has its window-text colour whichever group
            // the base style draws it from, a disabled box's included.
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                caption.palette.setBrush(group, QPalette::Text, caption.palette.brush(group, QPalette::WindowText));
            QProxyStyle::drawControl(element, &caption, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

QStyle* boxCaptionStyleOver(QStyle* base)
{
    return new BoxCaptionColours(base);
}

QStyle* boxCaptionStyle()
{
    // Made at the first call and kept for the later ones, while the style itself is asked for anew
    // each time.
    static StyleOverApplication style(boxCaptionStyleOver);
    return style.style();
}
