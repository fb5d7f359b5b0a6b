// Telling a person why a window's list of a folder's files is empty.
#include "ui/services/FolderProblemWarning.h"

#include "platform/sys/FolderListing.h"
#include "program/Program.h"

void warnOfFolderProblem(Program& program, const FilesToChoose& files, const QString& title)
{
    if (files.problem.isEmpty())
        return;
    program.messages().setDialogColors(DialogScheme::Warning);
    program.messages().msgBox(files.problem, MsgButtons::OKOnly, MsgIcon::Exclamation, title);
}
