// Window placement.
#include "platform/forms/Placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

const QScreen* screenOf(const QWidget& window)
{
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

QMargins marginsOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
        frame.bottom() - inside.bottom()};
}

// A window the window system has shown once keeps its frame's size, hidden or not; maximised, the
// window system may leave its borders off.
bool isFramedInNormalState(const QWidget& window)
{
    return window.isWindow() && window.frameGeometry() != window.geometry()
        && !(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

// One axis: where the frame starts so that the window, `before` and `after` its frame, is centred in
// the area from `start` of `room`.
int centredStart(int start, int room, int length, int before, int after)
{
    const int framed = before + length + after;
    if (framed <= room)
        return start + (room - framed) / 2;
    return start + std::max(0, (room - length) / 2) - before;
}

} // namespace

QRect screenArea(const QWidget& window)
{
    const QScreen* screen = screenOf(window);
    return screen ? screen->geometry() : QRect();
}

QRect workArea(const QWidget& window)
{
    const QScreen* screen = screenOf(window);
    return screen ? screen->availableGeometry() : QRect();
}

QMargins frameMargins(const QWidget& window)
{
    // The frames of a desktop's windows are alike: the last one seen stands for the next.
    static QMargins lastSeen;
    if (isFramedInNormalState(window))
        return lastSeen = marginsOf(window);
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && isFramedInNormalState(*other) && !(other->windowFlags() & Qt::FramelessWindowHint)
            && (other->windowType() == Qt::Window || other->windowType() == Qt::Dialog))
            return lastSeen = marginsOf(*other);
    return lastSeen;
}

QPoint centredFramePosition(QSize size, QMargins frame, QRect area)
{
    const int left = centredStart(area.left(), area.width(), size.width(), frame.left(), frame.right());
    const int framedHeight = frame.top() + size.height() + frame.bottom();
    const int top = framedHeight <= area.height() ? area.top() + (area.height() - framedHeight) / 2 : area.top();
    return {left, top};
}

void centreOnScreen(QWidget& window)
{
    const QRect area = workArea(window);
    if (area.isEmpty())
        return;
    window.move(centredFramePosition(window.size(), frameMargins(window), area));
}
