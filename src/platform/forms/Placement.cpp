// Window placement.
#include "platform/forms/Placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

const QScreen* screenOf(const QWidget& window)
{
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// The margins the window system gives the window's frame: known once the window is framed, or where
// the system frames a window as soon as it is made; none before.
QMargins marginsOf(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return window.isWindow() && handle ? handle->frameMargins() : QMargins();
}

// Maximised, the window system may leave a window's borders off.
bool isInNormalState(const QWidget& window)
{
    return !(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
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
    if (const QMargins own = marginsOf(window); !own.isNull() && isInNormalState(window))
        return lastSeen = own;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && isInNormalState(*other) && !(other->windowFlags() & Qt::FramelessWindowHint)
            && (other->windowType() == Qt::Window || other->windowType() == Qt::Dialog))
            if (const QMargins margins = marginsOf(*other); !margins.isNull())
                return lastSeen = margins;
    return lastSeen;
}

QPoint centredFramePosition(QSize size, QMargins frame, QRect area)
{
    const int left = centredStart(area.left(), area.width(), size.width(), frame.left(), frame.right());
    const int framedHeight = frame.top() + size.height() + frame.bottom();
    const int top = framedHeight <= area.height() ? area.top() + (area.height() - framedHeight) / 2 : area.top();
    return {left, top};
}

int heightWithin(int design, int least, QRect area, QMargins frame)
{
    if (area.isEmpty())
        return design;
    return std::clamp(area.height() - frame.top() - frame.bottom(), std::min(least, design), design);
}

void centreOnScreen(QWidget& window)
{
    const QRect area = workArea(window);
    if (area.isEmpty())
        return;
    window.move(centredFramePosition(window.size(), frameMargins(window), area));
}
