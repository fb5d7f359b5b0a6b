#include "platform/forms/FailedLoad.h"

#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace {

const char* const LoadFailedProperty = "tarquelLoadFailed";

} // namespace

void leaveAfterFailedLoad(QWidget& window, std::function<void()> leave)
{
    window.setProperty(LoadFailedProperty, true);
    window.setEnabled(false);
    // The opener still shows the window; nothing of it reaches the screen.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    QTimer::singleShot(0, &window, std::move(leave));
}

bool loadFailed(const QWidget& window)
{
    return window.property(LoadFailedProperty).toBool();
}
