// How the windows read under a person's desktop colours: the palettes a dark and a high-contrast
// desktop theme hand the program, and the texts of a window whose colour is too close to the
// colour painted behind them.
#pragma once

#include <QPalette>
#include <QRect>
#include <QStringList>

class QWidget;

// A dark desktop theme's palette: light text on dark grey, as common dark themes give.
QPalette darkDesktopPalette();

// A high-contrast desktop theme's palette: white and yellow text on black.
QPalette highContrastDesktopPalette();

// The contrast ratio below which a text is taken as unreadable where it stands.
inline constexpr double ReadableContrast = 3.0;

// The visible, enabled texts of the window drawn in a colour that contrasts with the colour
// painted behind them less than `minimum`: labels, buttons, check boxes, line edits, combo boxes,
// menu bars, tabs, list items and grid cells (their model's colour roles), each as
// "name: \"text\" #text on #back (ratio)". The colours are the ones the widget is painted in:
// its resolved palette (a style sheet's colours included), and for a text drawn on its parent,
// the nearest ancestor that paints a background.
QStringList faintTexts(const QWidget& window, double minimum = ReadableContrast);

// The contrast of `area` of the widget (the whole widget when empty) as it is drawn: of its ink
// (the pixel that stands out most) against its most common colour. A control whose colours come
// from more than one place is read so.
double drawnContrast(QWidget& widget, const QRect& area = {});

// Sets the application's palette for the life of the object and puts the one before back.
class DesktopPalette {
public:
    explicit DesktopPalette(const QPalette& palette);
    ~DesktopPalette();
    DesktopPalette(const DesktopPalette&) = delete;
    DesktopPalette& operator=(const DesktopPalette&) = delete;

private:
    QPalette before_;
};
