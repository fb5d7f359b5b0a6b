// Colour numbers of the original (0x00BBGGRR, or a system colour when the top bit is set).
#pragma once

#include "platform/ui/ColorNumbers.h"

#include <QColor>

#include <cstdint>

// The colour a number stands for; a number with the top bit set names a system colour by the
// index in its low byte (&H8000000F is the face of buttons, for instance).
QColor winColor(std::uint32_t number);

// The number of an RGB colour, red in the low byte.
std::uint32_t winColorNumber(const QColor& color);

class QWidget;

// Gives the widget a background of its own in the colour of the number.
void setBackColor(QWidget& widget, std::uint32_t color);

// Draws the widget and what it holds in the desktop's colours, on a background of its own,
// whatever colours its parent has (a menu bar on a coloured form, as the system draws it).
// It takes the desktop's new colours when the desktop's theme changes while it is shown.
void keepDesktopColors(QWidget& widget);

// Gives the widget's text the colour of the number.
void setForeColor(QWidget& widget, std::uint32_t color);
