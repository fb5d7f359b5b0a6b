/*
 * Puts a picture behind a window through its palette: the pixmap becomes the Window brush, and
 * automatic filling paints it.
 */
#include "platform/forms/WindowPicture.h"

#include "platform/sys/Paths.h"

#include <QFileInfo>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QWidget>

bool setWindowPicture(QWidget& window, const QString& fileName)
{
    const QString picture = joinPath(programFolder(), fileName);
    if (!QFileInfo(picture).isFile())
        return false;
    QPixmap pixmap;
    if (!pixmap.load(picture))
        return false;
    // The window is first changed here, after both checks.
    QPalette palette = window.palette();
    palette.setBrush(QPalette::Window, QBrush(pixmap));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    return true;
}
