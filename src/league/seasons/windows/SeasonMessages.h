// The message boxes of the seasons windows, each kind in its colours.
#pragma once

#include <QString>

struct Program;

// Black on red, the exclamation icon and OK.
void seasonWarning(Program& program, const QString& text, const QString& title);
// Antique white on dark olive green, no icon and OK.
void seasonSuccess(Program& program, const QString& text, const QString& title);
// Antique white on saddle brown after the system beep, the question icon, Yes and No; true for Yes.
bool seasonQuestion(Program& program, const QString& text, const QString& title);
// An uncoloured box with OK and the program's title, as the ZIP classes' messages are shown.
void plainMessage(Program& program, const QString& text);
// A failed action: the warning with what failed.
void seasonFailure(Program& program, const QString& what, const QString& cause, const QString& title);
// A season's database missing for an action ("Backup", "Export", "Copy"): not found, or, on a disk
// pulled out or failing, not reached and why.
QString missingDatabaseText(const QString& dbPath, const QString& action);
