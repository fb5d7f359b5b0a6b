// Window placement.
#include "platform/forms/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QRect screenArea(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

void centreOnScreen(QWidget& window)
{
    const QRect area = screenArea(window);
    if (area.isEmpty())
        return;
    window.move(area.left() + (area.width() - window.width()) / 2, area.top() + (area.height() - window.height()) / 2);
}
