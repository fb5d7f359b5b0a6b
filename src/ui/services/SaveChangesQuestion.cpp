// The question a window asks before it is left with changes not saved.
#include "ui/services/SaveChangesQuestion.h"

#include "program/Program.h"

#include <QApplication>

MsgAnswer askToSaveChanges(Program& program, const QString& whatChanged, const QString& title, DialogScheme scheme)
{
    QApplication::beep();
    program.messages().setDialogColors(scheme);
    return program.messages().msgBox(whatChanged
            + QStringLiteral(". Do you want to save your changes?\n"
                             "Click Yes to save changes. Click Cancel to remain on this screen.\n"
                             "Click No to leave this screen and discard changes."),
        MsgButtons::YesNoCancel, MsgIcon::Question, title);
}
