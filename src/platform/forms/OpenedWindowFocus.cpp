// The keyboard for a window opened from one that gave way to it.
#include "platform/forms/OpenedWindowFocus.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace {

bool takesTheKeyboardWhenShown(const QWidget& window)
{
    const Qt::WindowType type = window.windowType();
    return window.isWindow() && (type == Qt::Window || type == Qt::Dialog)
        && !window.testAttribute(Qt::WA_ShowWithoutActivating)
        && !window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

// Whether none of the program's other windows on the screen stands in a frame: none is shown (the
// first window of a run), or those shown stand without one, as they do where no window manager runs
// (and so none gives a new window the focus).
bool noOtherStandsFramed(const QWidget& window)
{
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible() && takesTheKeyboardWhenShown(*other)
            && other->frameGeometry() != other->geometry())
            return false;
    return true;
}

class OpenedWindowTakesTheKeyboard : public QObject {
public:
    OpenedWindowTakesTheKeyboard(QObject* parent, std::function<void(QWidget&)> activate)
        : QObject(parent)
        , activate_(std::move(activate))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* window = qobject_cast<QWidget*>(watched);
            if (window && takesTheKeyboardWhenShown(*window)) {
                const QWidget* active = QApplication::activeWindow();
                if (active ? active != window && !active->isEnabled() : noOtherStandsFramed(*window))
                    activate_(*window);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QWidget&)> activate_;
};

} // namespace

QObject* giveOpenedWindowsTheKeyboard(QApplication& application, std::function<void(QWidget&)> activate)
{
    if (!activate)
        activate = [](QWidget& window) { window.activateWindow(); };
    auto* watcher = new OpenedWindowTakesTheKeyboard(&application, std::move(activate));
    application.installEventFilter(watcher);
    return watcher;
}
