// The message boxes of the export and import windows and the e-mail directory, each kind in its
// colours: warning, question (after a beep) and notice.
#pragma once

#include <QString>

struct Program;

inline constexpr char ExportTitle[] = "Tarquel Baseball Export Games";
inline constexpr char MailTitle[] = "Email Export Games file";
inline constexpr char DirectoryTitle[] = "Email Directory";
inline constexpr char GameImportTitle[] = "Tarquel Baseball Import Games";

// Black on red, the exclamation icon and OK.
void exportWarning(Program& program, const QString& text, const QString& title);
// Antique white on saddle brown after the system beep, the question icon, Yes and No; true for Yes.
bool exportQuestion(Program& program, const QString& text, const QString& title);
// Antique white on dark olive green, no icon and OK.
void exportNotice(Program& program, const QString& text, const QString& title);
