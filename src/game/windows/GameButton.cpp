// Painting a button's caption on up to two lines.
#include "game/windows/GameButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

// Draws in two steps: the style paints the button with its caption taken out of the option, then
// the caption is drawn over it, wrapped by words inside the style's contents area. Without the
// clearing it would appear twice.
void GameButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, option.palette, isEnabled(),
        caption, QPalette::ButtonText);
}
