// Gives a new control its object name, by which tests and the window's own code find it.
#pragma once

#include <QLatin1String>
#include <QString>

template <class Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

template <class Widget> Widget* named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}
