// An export command's file: the save dialog, the question before an existing file is replaced,
// and the write as one transaction whose failure is shown once while the old file stays.
#pragma once

#include "platform/ui/MessageBoxes.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

struct Program;

// The texts of one export command.
struct ExportSpec {
    QString command; // "Export Standings": the title of the question and of a failure
    QString folder; // where the save dialog opens: the season's folder
    QString proposedName; // the proposed file name, without extension
    QString filter; // the save dialog's filter as the command gives it; ".xls" is offered as ".xlsx"
    QString questionLine; // the overwrite question's second line
    DialogScheme questionScheme = DialogScheme::ConfirmDelete;
    QString errorLocation; // where an unexpected error is reported from ("frmStandings,Export,")
};

// The save dialog's filter: every "*.xls" of the command's filter written "*.xlsx" (the
// workbooks are .xlsx packages).
QString exportFilter(const QString& commandFilter);

// The file the user chooses in the save dialog ("Specify Export File", opening on the proposed
// name in the folder; a name without an extension takes the type's); nothing when the user
// cancels. A folder of that name
// is refused with a failure message. For a file that exists, `beep` runs, then the question
// "Do you wish to override the existing file?" with the export's second line; No gives nothing.
// The file itself is left alone: it is replaced only when the new one is complete.
std::optional<QString> chooseExportFile(
    Program& program, const ExportSpec& spec, const std::function<void()>& beep = {});

// What a writer made of the report: the file's bytes, or why there are none.
struct ExportBytes {
    std::optional<QByteArray> bytes;
    QString error;
};

// How a write went: written (to `path`), or the failure to show, or an unexpected error raised by
// the writer.
struct ExportWrite {
    bool written = false;
    QString failure;
    std::exception_ptr unexpected;
    QString path;
};

// Makes the file's bytes and writes them whole to the path, showing nothing: the file that was
// there stays unless the new one is complete.
ExportWrite writeExportFile(const QString& path, const std::function<ExportBytes()>& make);
// Tells the user how a write went, once: where the file was written, or the failure black on red,
// titled by the command, or an unexpected error through the error log and its own message.
void reportExportWrite(Program& program, const ExportSpec& spec, const ExportWrite& write);

// Makes the file's bytes and writes them whole to the path. Success says where the file went; a
// failure (the writer's or the disk's) is shown once, "Export failed: " and the reason, black on
// red, titled by the command, and the file that was there stays; an unexpected error raised by
// the writer goes to the error log and its own message instead. Returns whether the file was
// written.
[[nodiscard]] bool writeExport(
    Program& program, const ExportSpec& spec, const QString& path, const std::function<ExportBytes()>& make);

// Shows "Export failed: " and the reason, black on red, with the command as the title.
void showExportFailure(Program& program, const QString& command, const QString& reason);
// Shows where an export was written ("Written to " and the path), titled by the command.
void showExportWritten(Program& program, const QString& command, const QString& path);
