// The look of the pre-game windows' buttons and their refusals.
#pragma once

#include <QString>

class CommandButton;
class QWidget;
struct PreGameRefusal;
struct Program;

// A button drawn as the pre-game windows draw theirs: dark blue, white bold Calibri.
CommandButton* preGameButton(const char* name, const QString& caption, QWidget* parent);

// The refusal's exclamation box, black on red, after the beep when it asks for one.
void showRefusal(Program& program, const PreGameRefusal& refusal);

// A yes/no question in blue on dark orange, after the beep; true for Yes.
bool askGameQuestion(Program& program, const QString& text, const QString& title);
