// Windows the program minimised, brought back by the program.
#include "platform/forms/MinimisedRestore.h"

#include <QGuiApplication>
#include <QWidget>

namespace {

std::optional<bool>& forcedAnswer()
{
    static std::optional<bool> forced;
    return forced;
}

} // namespace

bool windowSystemRestoresMinimisedWindows()
{
    if (forcedAnswer())
        return *forcedAnswer();
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void forceWindowSystemRestoresMinimisedWindows(std::optional<bool> forced)
{
    forcedAnswer() = forced;
}

void showRestored(QWidget& window, Qt::WindowStates state)
{
    if (window.isVisible() && window.isMinimized() && !(state & Qt::WindowMinimized)
        && !windowSystemRestoresMinimisedWindows())
        window.hide();
    window.setWindowState(state);
    window.show();
}
