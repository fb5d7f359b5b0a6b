// Pictures held at the density of the screen a control shows on, so that a screen scaled to 150%
// or 200% draws them as sharp as an unscaled one.
#pragma once

#include <QPixmap>
#include <QSize>

class QWidget;

// How many device pixels a logical pixel of the control's screen holds (1 on an unscaled one).
qreal pictureDensity(const QWidget& control);

// An empty transparent picture of `size` logical pixels at `density`, for code to draw on in
// logical pixels.
QPixmap blankPicture(QSize size, qreal density);

// `picture` scaled into `size` logical pixels of the control's screen as `aspect` and
// `transformation` say, holding that screen's device pixels; on an unscaled screen just
// `picture.scaled(size, aspect, transformation)`.
QPixmap pictureScaledFor(const QPixmap& picture, const QWidget& control, QSize size, Qt::AspectRatioMode aspect,
    Qt::TransformationMode transformation = Qt::FastTransformation);
