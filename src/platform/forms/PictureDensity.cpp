/*
 * Turns logical sizes into device pixels, then marks the picture with the density so that it still
 * draws at its logical size: 100 by 40 at 1.5 holds 150 by 60.
 */
#include "platform/forms/PictureDensity.h"

#include <QWidget>

qreal pictureDensity(const QWidget& control)
{
    return control.devicePixelRatioF();
}

QPixmap blankPicture(QSize size, qreal density)
{
    QPixmap picture(size * density);
    picture.setDevicePixelRatio(density);
    // A new pixmap's pixels are uninitialised until filled.
    picture.fill(Qt::transparent);
    return picture;
}

QPixmap pictureScaledFor(const QPixmap& picture, const QWidget& control, QSize size, Qt::AspectRatioMode aspect,
    Qt::TransformationMode transformation)
{
    const qreal density = pictureDensity(control);
    QPixmap scaled = picture.scaled(size * density, aspect, transformation);
    scaled.setDevicePixelRatio(density);
    return scaled;
}
