// The top-level window of a name that a test has opened from a menu or a button.
#pragma once

#include <QApplication>
#include <QWidget>

// A top-level window of that name that is open, or nullptr.
QWidget* shownWindow(const QString& name);

// A top-level window of that name and class that is not hidden, or nullptr.
template <typename T> T* openWindow(const char* name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name) && !widget->isHidden())
            if (auto* window = qobject_cast<T*>(widget))
                return window;
    return nullptr;
}
