// A button of the game screen whose caption wraps onto a second line when one line is too
// narrow for it, as the screen's small push buttons need ("Computer Result", "ScoreSheet
// BoxScore"); the access key and the click are the command button's.
#pragma once

#include "platform/forms/CommandButton.h"

class GameButton : public CommandButton {
    Q_OBJECT
public:
    using CommandButton::CommandButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
