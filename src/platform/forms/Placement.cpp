// Window placement.
#include "platform/forms/Placement.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The screen of the program's window that last had the focus, kept while that window moves and
// after it is hidden or gone.
QScreen* lastFocusScreen()
{
    static QPointer<QScreen> screen;
    static QMetaObject::Connection moves;
    static const bool following = [] {
        const auto follow = [](QWindow* focused) {
            if (!focused)
                return;
            screen = focused->screen();
            QObject::disconnect(moves);
            moves = QObject::connect(focused, &QWindow::screenChanged, focused, [](QScreen* moved) { screen = moved; });
        };
        follow(QGuiApplication::focusWindow());
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, follow);
        return true;
    }();
    (void)following;
    return screen;
}

// The screen of the window a hidden one is opened from: its parent's, else the active window's,
// else that of the window last active. Until it is shown Qt gives such a window the primary screen.
QScreen* openersScreen(const QWidget& window)
{
    QScreen* lastFocused = lastFocusScreen();
    const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (parent && parent != &window)
        return parent->screen();
    if (const QWidget* active = QApplication::activeWindow(); active && active != &window)
        return active->screen();
    return lastFocused;
}

QScreen* screenOf(const QWidget& window)
{
    if (!window.isVisible())
        if (QScreen* opener = openersScreen(window))
            return opener;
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

void takeOpenersScreen(QWidget& window)
{
    if (window.isVisible() || !window.isWindow())
        return;
    QScreen* screen = screenOf(window);
    const QScreen* current = window.screen();
    if (!screen || !current || screen == current)
        return;
    // Moved there first, so that the window keeps to its new screen and is maximised on it.
    window.move(screen->availableGeometry().topLeft() + window.pos() - current->availableGeometry().topLeft());
    window.setScreen(screen);
}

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
    takeOpenersScreen(window);
    const QRect area = workArea(window);
    if (area.isEmpty())
        return;
    window.move(centredFramePosition(window.size(), frameMargins(window), area));
}
