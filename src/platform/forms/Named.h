// Gives a new control its object name, by which tests and the window's own code find it.
#pragma once

#include <QLatin1String>

template <class Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}
