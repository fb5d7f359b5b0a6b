// The spreadsheet program of this machine, found only to open a written workbook for the user;
// the program writes and reads workbooks itself.
#pragma once

#include <QString>

#include <optional>

struct SpreadsheetProgram {
    enum class Kind {
        DesktopHandler, // the desktop opens .xlsx files with a program of its choice
        Executable, // no desktop handler, but an office suite on PATH
    };
    Kind kind;
    QString program; // the handler's desktop file name, or the executable's path
};

// The desktop's handler of .xlsx files (xdg-mime), or else "libreoffice", "localc" or "soffice"
// on PATH; nothing when there is neither.
std::optional<SpreadsheetProgram> findSpreadsheetProgram();
