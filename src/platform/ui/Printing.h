// The printer: its dialog, its orientation, and a window's image printed on one page; a seam
// that tests replace with one that records.
#pragma once

#include <QString>

class QWidget;

enum class PageOrientation { Portrait, Landscape };

class Printing {
public:
    virtual ~Printing() = default;
    // The print dialog over the parent, offering neither a page range nor a selection. False when
    // the user cancels.
    virtual bool choosePrinter(QWidget* parent) = 0;
    // The printer's orientation; it stays between prints until it is set again.
    virtual PageOrientation orientation() const = 0;
    virtual void setOrientation(PageOrientation orientation) = 0;
    // Prints the widget as it is drawn on screen on one page, fitted to the page and then scaled by
    // `scale` (1: as large as the page allows). The reason when it fails, else empty.
    [[nodiscard]] virtual QString printWidget(QWidget& widget, double scale) = 0;
};
