// The colour button.
#include "platform/forms/ColorPickButton.h"

#include "platform/ui/ColorDialogs.h"

ColorPickButton::ColorPickButton(const QString& name, const QString& caption, ColorDialogs& dialogs, QWidget* parent)
    : CommandButton(name, caption, parent)
    , dialogs_(dialogs)
{
    connect(this, &QPushButton::clicked, this, &ColorPickButton::pick);
}

void ColorPickButton::pick()
{
    const std::optional<std::uint32_t> chosen = dialogs_.chooseColor(color_);
    if (!chosen)
        return;
    color_ = *chosen;
    emit colorChosen(color_);
}
