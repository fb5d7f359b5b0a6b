// The progress bar: a rectangle that fills in proportion to a value within a range, from the
// left or, vertical, from the bottom.
#pragma once

#include <QWidget>

#include <cstdint>

class ProgBar : public QWidget {
    Q_OBJECT
public:
    // A new bar: button-face background, highlight bar, horizontal, 0 to 100, value 50, border.
    ProgBar(const QString& name, QWidget* parent);

    // Colours are numbers 0x00BBGGRR; a number with the top bit set names a system colour.
    std::uint32_t backColor() const { return backColor_; }
    void setBackColor(std::uint32_t color);
    std::uint32_t barColor() const { return barColor_; }
    void setBarColor(std::uint32_t color);
    bool vertical() const { return vertical_; }
    void setVertical(bool vertical);

    // The setters keep 1 <= Max, 0 <= Min < Max and Min <= Value <= Max: a value out of range
    // is pulled into it, and a Max or Min that leaves Value outside pulls Value along.
    qint32 max() const { return max_; }
    void setMax(qint32 max);
    qint32 min() const { return min_; }
    void setMin(qint32 min);
    qint32 value() const { return value_; }
    void setValue(qint32 value);
    // 0 no border, 1 a single line round the bar; other values are pulled to the nearer.
    qint32 borderStyle() const { return borderStyle_; }
    void setBorderStyle(qint32 style);

    // The filled part of the bar, in the widget's pixels; empty when Value is Min.
    QRect barRect() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect innerRect() const;

    std::uint32_t backColor_ = 0x8000000F;
    std::uint32_t barColor_ = 0x8000000D;
    bool vertical_ = false;
    qint32 max_ = 100;
    qint32 min_ = 0;
    qint32 value_ = 50;
    qint32 borderStyle_ = 1;
};
