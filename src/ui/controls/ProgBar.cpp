// The progress bar.
#include "ui/controls/ProgBar.h"

#include "platform/forms/Colors.h"

#include <QMouseEvent>
#include <QPainter>

// Draws a bar filled in proportion to where value_ lies between min_ and max_, and emits clicked
// when the left button is released inside it. The setters bring their input into range and queue a
// repaint; paintEvent then takes the filled part from barRect. That division relies on max_
// staying above min_, which setMax and setMin ensure.
ProgBar::ProgBar(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
}

void ProgBar::setBackColor(std::uint32_t color)
{
    backColor_ = color;
    update();
}

void ProgBar::setBarColor(std::uint32_t color)
{
    barColor_ = color;
    update();
}

void ProgBar::setVertical(bool vertical)
{
    vertical_ = vertical;
    update();
}

void ProgBar::setMax(qint32 max)
{
    if (max <= 0)
        max = 1;
    if (max <= min_)
        max = min_ + 1;
    max_ = max;
    // max_ is stored first because setValue clamps against it: with min_ 20 and value_ 50, a Max
    // of 10 becomes 21 and pulls the value to 21.
    if (value_ > max_)
        setValue(max_);
    update();
}

void ProgBar::setMin(qint32 min)
{
    if (min >= max_)
        min = max_ - 1;
    if (min < 0)
        min = 0;
    min_ = min;
    if (value_ < min_)
        setValue(min_);
    update();
}

void ProgBar::setValue(qint32 value)
{
    if (value > max_)
        value = max_;
    if (value < min_)
        value = min_;
    value_ = value;
    update();
}

void ProgBar::setBorderStyle(qint32 style)
{
    borderStyle_ = std::clamp(style, 0, 1);
    update();
}

QRect ProgBar::innerRect() const
{
    return borderStyle_ == 1 ? rect().adjusted(1, 1, -1, -1) : rect();
}

QRect ProgBar::barRect() const
{
    const QRect inner = innerRect();
    // 64 bits keep width times fill from overflowing for large ranges. An inner width of 200 with
    // 50 in 0 to 100 gives 200 * 50 / 100 = 100 pixels.
    const qint64 span = qint64(max_) - min_;
    const qint64 fill = qint64(value_) - min_;
    if (vertical_) {
        const int height = int(qint64(inner.height()) * fill / span);
        return QRect(inner.left(), inner.bottom() + 1 - height, inner.width(), height);
    }
    return QRect(inner.left(), inner.top(), int(qint64(inner.width()) * fill / span), inner.height());
}

void ProgBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(innerRect(), winColor(backColor_));
    const QRect bar = barRect();
    if (!bar.isEmpty())
        painter.fillRect(bar, winColor(barColor_));
    if (borderStyle_ == 1) {
        painter.setPen(palette().color(QPalette::WindowText));
        // A one-pixel pen draws the right and bottom lines one pixel beyond the rectangle's size,
        // hence the shrinking.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ProgBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}
