// How the statistics panel reads the numbers typed into its boxes.
#pragma once

#include <QString>

#include <optional>

// The number a box holds: a plain decimal number with an optional sign and point ("12", "-3",
// "45.2", ".5", "45."), blanks around it allowed. Empty text, letters and anything else give
// nothing.
std::optional<double> panelNumber(const QString& text);

// Whether the text is such a number.
inline bool isPanelNumber(const QString& text)
{
    return panelNumber(text).has_value();
}

// The whole number a box holds, the nearest one with a half to the even neighbour; 0 for text
// that is no number.
int panelWholeNumber(const QString& text);

// Whether the box's number fits the 16-bit counts the statistics are kept in.
bool fitsStatCount(const QString& text);

// A stored number as the panel shows it: whole numbers without a point, others in their shortest
// form (2.5, 0.915).
QString panelText(double value);
