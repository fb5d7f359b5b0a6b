// Printing a window's own image: the print dialog, the controls left off the page, the window
// in its normal state and the page in the window's orientation and scale, all put back after.
#pragma once

#include "platform/ui/Printing.h"

#include <QString>

#include <vector>

class QWidget;

struct PrintSpec {
    PageOrientation orientation = PageOrientation::Landscape;
    double scale = 1.0; // of the page the window is fitted to
    std::vector<QWidget*> hidden; // controls left off the page
};

enum class PrintOutcome { Cancelled, Printed, Failed };

struct [[nodiscard]] PrintResult {
    PrintOutcome outcome = PrintOutcome::Cancelled;
    QString error; // why it failed

    bool operator==(const PrintResult&) const = default;
};

// Asks for the printer (no page range, no selection); on Cancel nothing changes. Otherwise hides
// the listed controls, shows the window in its normal state, turns the page to the print settings'
// orientation and prints the window's image at their scale; then the controls' visibility,
// the window's state and the printer's orientation are what they were, also when printing fails.
PrintResult printWindowImage(QWidget& window, const PrintSpec& spec, Printing& printing);
