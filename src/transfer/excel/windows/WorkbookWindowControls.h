// The controls both workbook windows make alike: a control named and placed, and a white label.
#pragma once

#include "platform/forms/Colors.h"
#include "platform/ui/Palette.h"

#include <QLabel>
#include <QLatin1String>
#include <QRect>
#include <QString>

template <class Widget> Widget* named(Widget* widget, const char* name, QRect place)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(place);
    return widget;
}

// A label in white that wraps its words.
inline QLabel* whiteLabel(const char* name, const QString& text, QRect place, QWidget* parent)
{
    auto* label = named(new QLabel(text, parent), name, place);
    label->setWordWrap(true);
    setForeColor(*label, Palette::White);
    return label;
}
