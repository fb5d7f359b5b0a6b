// Buttons and messages of the pre-game windows.
#include "game/pregame/windows/PreGameButtons.h"

#include "game/pregame/PreGameRefusal.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"

#include <QApplication>

namespace {

} // namespace

// Gives the pre-game windows one button style and two message boxes. Both boxes go through
// program.messages() and set its dialog colours just before opening, so neither depends on the
// scheme an earlier box left there. showRefusal only informs, while askGameQuestion hands the
// answer back to its caller.
CommandButton* preGameButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* button = new CommandButton(QLatin1String(name), caption, parent);
    button->setColors(Palette::DarkBlue, Palette::White);
    button->setFont(windowsFont(QStringLiteral("Calibri"), 8.25, true));
    return button;
}

void showRefusal(Program& program, const PreGameRefusal& refusal)
{
    if (refusal.beep)
        QApplication::beep();
    program.messages().setDialogColors(DialogScheme::Warning);
    program.messages().msgBox(refusal.text, MsgButtons::OKOnly, MsgIcon::Exclamation, refusal.title);
}

bool askGameQuestion(Program& program, const QString& text, const QString& title)
{
    QApplication::beep();
    program.messages().setDialogColors(DialogScheme::GameQuestion);
    // An answer other than Yes counts as a refusal of the offer.
    return program.messages().msgBox(text, MsgButtons::YesNo, MsgIcon::Question, title) == MsgAnswer::Yes;
}
