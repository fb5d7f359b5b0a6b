// Colour choices through Qt's colour dialog.
#pragma once

#include "platform/ui/ColorDialogs.h"

class QWidget;

class QtColorDialogs : public ColorDialogs {
public:
    explicit QtColorDialogs(QWidget* parent = nullptr)
        : parent_(parent)
    {
    }
    std::optional<std::uint32_t> chooseColor(std::uint32_t current) override;

private:
    // Not owned. It becomes the parent of the dialog; null gives a dialog without one.
    QWidget* parent_;
};
