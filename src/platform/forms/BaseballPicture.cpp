// Drawing the small baseball.
#include "platform/forms/BaseballPicture.h"

#include <QPainter>
#include <QPainterPath>

QPixmap baseballPicture(int side)
{
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ball(side * 0.06, side * 0.06, side * 0.88, side * 0.88);
    painter.setPen(QPen(QColor(96, 96, 96), side / 24.0));
    painter.setBrush(Qt::white);
    painter.drawEllipse(ball);
    // The seams: two arcs that bow towards each other from the top and the bottom of the ball.
    painter.setPen(QPen(QColor(200, 16, 16), side / 14.0));
    painter.setBrush(Qt::NoBrush);
    const double inset = side * 0.36;
    painter.drawArc(QRectF(ball.left() - inset, ball.top(), inset * 2, ball.height()), -60 * 16, 120 * 16);
    painter.drawArc(QRectF(ball.right() - inset, ball.top(), inset * 2, ball.height()), 120 * 16, 120 * 16);
    return picture;
}
