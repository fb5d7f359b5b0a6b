// The close a window's title-bar close box (or Alt+F4) brings, as the window system sends it.
#pragma once

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

// Whether the window took the close.
inline bool closeFromWindowSystem(QWidget& window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QObject* receiver = window.windowHandle() ? static_cast<QObject*>(window.windowHandle()) : &window;
    QApplication::instance()->notify(receiver, &event);
    return event.isAccepted();
}
