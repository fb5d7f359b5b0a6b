// Seasons message boxes.
#include "league/seasons/windows/SeasonMessages.h"

#include "program/Program.h"

#include <QApplication>

void seasonWarning(Program& program, const QString& text, const QString& title)
{
    program.messages().setDialogColors(DialogScheme::Warning);
    program.messages().msgBox(text, MsgButtons::OKOnly, MsgIcon::Exclamation, title);
}

void seasonSuccess(Program& program, const QString& text, const QString& title)
{
    program.messages().setDialogColors(DialogScheme::Success);
    program.messages().msgBox(text, MsgButtons::OKOnly, MsgIcon::None, title);
}

bool seasonQuestion(Program& program, const QString& text, const QString& title)
{
    QApplication::beep();
    program.messages().setDialogColors(DialogScheme::ConfirmDelete);
    return program.messages().msgBox(text, MsgButtons::YesNo, MsgIcon::Question, title) == MsgAnswer::Yes;
}

void plainMessage(Program& program, const QString& text)
{
    program.messages().setDialogColors(DialogColors{});
    program.messages().msgBox(text, MsgButtons::OKOnly, MsgIcon::None, QStringLiteral("Tarquel Baseball"));
}

void seasonFailure(Program& program, const QString& what, const QString& cause, const QString& title)
{
    seasonWarning(program, cause.isEmpty() ? what : what + QLatin1Char('\n') + cause, title);
}
