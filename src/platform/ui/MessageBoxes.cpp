// Message boxes as the program asks for them: the colour schemes and the colours of the next box.
#include "platform/ui/MessageBoxes.h"

#include "platform/ui/ColorNumbers.h"

// Turns a message scheme into its colours and shows message boxes with the colours set beforehand.
// msgBox gathers its arguments and the pending colours into one request and hands it to present(),
// which a derived class supplies.
DialogColors schemeColors(DialogScheme scheme)
{
    const auto pair = [](std::uint32_t text, std::uint32_t back) { return DialogColors{text, back, text, back}; };
    switch (scheme) {
    case DialogScheme::Warning:
        return pair(rgbNumber(0, 0, 0), rgbNumber(255, 0, 0));
    case DialogScheme::GameQuestion:
        return pair(rgbNumber(0, 0, 255), rgbNumber(255, 140, 0));
    case DialogScheme::ConfirmDelete:
        return pair(rgbNumber(250, 235, 215), rgbNumber(139, 69, 19));
    case DialogScheme::Success:
        return pair(rgbNumber(250, 235, 215), rgbNumber(85, 107, 47));
    case DialogScheme::SaveChanges:
        return pair(rgbNumber(245, 245, 245), rgbNumber(0, 0, 205));
    case DialogScheme::ChartQuestion:
        return pair(rgbNumber(124, 252, 0), rgbNumber(49, 79, 79));
    case DialogScheme::GameWarning:
        return pair(rgbNumber(0, 0, 0), rgbNumber(255, 69, 0));
    case DialogScheme::ReportQuestion:
        return pair(rgbNumber(0, 0, 0), rgbNumber(95, 158, 160));
    }
    // Reached only by a value that names no scheme; all four colours stay unset, which leaves the
    // box in the system's colours.
    return {};
}

MsgAnswer MessageBoxes::msgBox(
    const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title, int defaultButton)
{
    MessageBoxRequest request{text, title, buttons, icon, defaultButton, pending_};
    // The request already holds its copy. Clearing before present() means that a box opened while
    // this one waits does not inherit its colours, and that colours set meanwhile survive for the
    // next box.
    pending_ = DialogColors{};
    return present(request);
}
