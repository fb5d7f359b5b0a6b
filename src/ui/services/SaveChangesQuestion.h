// The question a window asks before it is left with changes not saved.
#pragma once

#include "platform/ui/MessageBoxes.h"

#include <QString>

struct Program;

// Beeps, then asks "<whatChanged>. Do you want to save your changes?" with the lines that say
// what Yes, Cancel and No do, Yes, No and Cancel offered, in the scheme's colours under the title.
MsgAnswer askToSaveChanges(Program& program, const QString& whatChanged, const QString& title,
    DialogScheme scheme = DialogScheme::SaveChanges);
