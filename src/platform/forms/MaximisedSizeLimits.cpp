// Size limits set aside while a window system sizes a maximised window itself.
#include "platform/forms/MaximisedSizeLimits.h"

#include <QApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace {

std::optional<bool>& forcedAnswer()
{
    static std::optional<bool> forced;
    return forced;
}

constexpr char HeldMinimum[] = "tarquelHeldMinimumSize";
constexpr char HeldMaximum[] = "tarquelHeldMaximumSize";
constexpr char TakingBack[] = "tarquelTakingBackSizeLimits";

// Sets the window's limits aside as it is maximised. They are taken back once the window system
// has restored the window (a state it reports), or the window is hidden: restored by the program
// while it is shown, the window is still maximised until the window system says otherwise, and
// a limit taken back meanwhile would resize it then.
void fitSizeLimitsToState(QWidget& window, bool reported)
{
    // A limit taken back resizes the window, and a window that maximises itself as it is
    // restored (on a small screen) would otherwise set aside only the limits taken back so far.
    if (window.property(TakingBack).isValid())
        return;
    const bool maximised = window.windowState() & Qt::WindowMaximized;
    const bool held = window.property(HeldMinimum).isValid();
    if (maximised && !held && windowSystemSizesMaximisedWindows()) {
        window.setProperty(HeldMinimum, window.minimumSize());
        window.setProperty(HeldMaximum, window.maximumSize());
        window.setMinimumSize(0, 0);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (!maximised && held && (reported || !window.isVisible())) {
        const QSize minimum = window.property(HeldMinimum).toSize();
        const QSize maximum = window.property(HeldMaximum).toSize();
        window.setProperty(HeldMinimum, QVariant());
        window.setProperty(HeldMaximum, QVariant());
        window.setProperty(TakingBack, true);
        window.setMinimumSize(minimum);
        window.setMaximumSize(maximum);
        window.setProperty(TakingBack, QVariant());
        fitSizeLimitsToState(window, false);
    }
}

class StateWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool changed = event->type() == QEvent::WindowStateChange;
        if ((changed || event->type() == QEvent::Hide) && watched->isWidgetType())
            if (auto* window = static_cast<QWidget*>(watched); window->isWindow())
                fitSizeLimitsToState(*window, changed && event->spontaneous());
        return false;
    }
};

} // namespace

bool windowSystemSizesMaximisedWindows()
{
    if (forcedAnswer())
        return *forcedAnswer();
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void forceWindowSystemSizesMaximisedWindows(std::optional<bool> forced)
{
    forcedAnswer() = forced;
}

void releaseSizeLimitsWhileMaximised(QApplication& application)
{
    application.installEventFilter(new StateWatch(&application));
}
