// Windows the program minimised, brought back by the program.
#include "platform/forms/MinimisedRestore.h"

#include <QGuiApplication>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char MinimisedByProgram[] = "tarquelMinimisedByProgram";

std::optional<bool>& forcedAnswer()
{
    static std::optional<bool> forced;
    return forced;
}

} // namespace

bool windowSystemRestoresMinimisedWindows()
{
    // Tests whether an answer is set, not what it is, so a forced false is returned too.
    if (forcedAnswer())
        return *forcedAnswer();
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void forceWindowSystemRestoresMinimisedWindows(std::optional<bool> forced)
{
    forcedAnswer() = forced;
}

void minimiseWindow(QWidget& window)
{
    window.setProperty(MinimisedByProgram, true);
    window.showMinimized();
}

bool staysMinimised(const QWidget& window)
{
    return window.isMinimized()
        || (!windowSystemRestoresMinimisedWindows() && window.property(MinimisedByProgram).toBool());
}

void showRestored(QWidget& window, Qt::WindowStates state)
{
    // Read before the mark is cleared below, which staysMinimised relies on. Hiding first makes
    // show() open the window anew; a window not visible, or one asked to be minimised, needs no
    // hiding.
    if (window.isVisible() && staysMinimised(window) && !(state & Qt::WindowMinimized)
        && !windowSystemRestoresMinimisedWindows())
        window.hide();
    // An invalid QVariant removes the property, so from here staysMinimised goes by isMinimized()
    // alone.
    window.setProperty(MinimisedByProgram, QVariant());
    window.setWindowState(state);
    window.show();
}
