// What the team screen and the team and player settings windows share: their white captions and
// the way back to whoever opened them.
#pragma once

#include <QRect>
#include <QString>

#include <functional>

class QLabel;
class QWidget;
struct Program;

// A bold Verdana 8 label in white at `place`.
QLabel* whiteLabel(const QString& text, QRect place, QWidget* parent);

// Back to the main menu when the window was opened from it, else to `returnToOpener` (when set).
void returnToOpener(Program& program, const std::function<void()>& returnToOpener);
