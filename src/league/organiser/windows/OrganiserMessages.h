// The message boxes of the league organiser and the add-team window, each kind in its colours.
#pragma once

#include <QString>

struct Program;

inline constexpr char OrganiserTitle[] = "Organize Teams and Leagues";

// After the system beep: antique white on saddle brown, the question icon, Yes and No; true
// for Yes.
bool organiserQuestion(Program& program, const QString& text);
// Black on red, the exclamation icon and OK.
void organiserWarning(Program& program, const QString& text, const QString& title = QLatin1String(OrganiserTitle));
// Antique white on dark olive green, no icon and OK.
void organiserConfirmation(Program& program, const QString& text);
