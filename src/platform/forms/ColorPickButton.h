// A command button that holds a colour and lets the user choose another in the colour dialog.
#pragma once

#include "platform/forms/CommandButton.h"

#include <cstdint>

class ColorDialogs;

class ColorPickButton : public CommandButton {
    Q_OBJECT
public:
    ColorPickButton(const QString& name, const QString& caption, ColorDialogs& dialogs, QWidget* parent);

    // The colour number (0x00BBGGRR) the dialog opens on; setting it announces nothing.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t color) { color_ = color; }

signals:
    // A click whose dialog ended with OK; a cancelled dialog changes nothing and says nothing.
    void colorChosen(quint32 color);

private:
    void pick();

    ColorDialogs& dialogs_;
    std::uint32_t color_ = 0;
};
