// A check box whose caption wraps at its blanks onto the lines the box's height holds, as a
// window's design expects of a check box two lines high; the whole box takes the click.
#pragma once

#include <QCheckBox>

class WrappingCheckBox : public QCheckBox {
    Q_OBJECT
public:
    WrappingCheckBox(const QString& caption, QWidget* parent);

    // The area the caption is drawn in, beside the box.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};
