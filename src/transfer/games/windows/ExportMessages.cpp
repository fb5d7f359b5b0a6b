// The game transfer windows' message boxes.
#include "transfer/games/windows/ExportMessages.h"

#include "program/Program.h"

#include <QApplication>

void exportWarning(Program& program, const QString& text, const QString& title)
{
    // The box takes no colours of its own as an argument, so each of these functions sets its
    // scheme just before showing its box; otherwise an earlier scheme could still be in force.
    program.messages().setDialogColors(DialogScheme::Warning);
    program.messages().msgBox(text, MsgButtons::OKOnly, MsgIcon::Exclamation, title);
}

bool exportQuestion(Program& program, const QString& text, const QString& title)
{
    QApplication::beep();
    program.messages().setDialogColors(DialogScheme::ConfirmDelete);
    // Only Yes gives true, so any other answer counts as a refusal.
    return program.messages().msgBox(text, MsgButtons::YesNo, MsgIcon::Question, title) == MsgAnswer::Yes;
}

void exportNotice(Program& program, const QString& text, const QString& title)
{
    program.messages().setDialogColors(DialogScheme::Success);
    program.messages().msgBox(text, MsgButtons::OKOnly, MsgIcon::None, title);
}
