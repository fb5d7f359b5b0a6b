// Colour choices through Qt's colour dialog.
#include "platform/forms/QtColorDialogs.h"

#include "platform/forms/Colors.h"

#include <QColorDialog>

std::optional<std::uint32_t> QtColorDialogs::chooseColor(std::uint32_t current)
{
    const QColor chosen = QColorDialog::getColor(winColor(current), parent_);
    // A cancelled dialog gives an invalid colour, which becomes nullopt, so the caller can tell it
    // from choosing black.
    if (!chosen.isValid())
        return std::nullopt;
    return winColorNumber(chosen);
}
