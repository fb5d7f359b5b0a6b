// The save dialog, the overwrite question and the written export.
#include "reports/kit/ExportTarget.h"

#include "platform/sys/Paths.h"
#include "platform/ui/FileDialogs.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "reports/kit/FileWrite.h"
#include "reports/kit/Names.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <exception>

// Takes an export from the choice of its file to the message about how it went. chooseExportFile
// settles the path, and an empty result means there is nothing to write. writeExport then has
// writeExportFile make and write the bytes, and reportExportWrite tell the outcome. An ExportWrite
// carries that outcome between the two, so the writing step needs no Program and shows no message
// itself.
QString exportFilter(const QString& commandFilter)
{
    // The lookahead refuses a letter or digit after "xls": "*.xls" becomes "*.xlsx", while a
    // filter that already says "*.xlsx" is left alone and does not grow a second x.
    static const QRegularExpression workbook(QStringLiteral("\\*\\.xls(?![A-Za-z0-9])"));
    QString filter = commandFilter;
    return filter.replace(workbook, QStringLiteral("*.xlsx"));
}

std::optional<QString> chooseExportFile(Program& program, const ExportSpec& spec, const std::function<void()>& beep)
{
    // The proposal is made of names a person typed: it stays a file of the folder.
    const QString proposed = QDir(spec.folder).filePath(fileNamePart(spec.proposedName));
    const auto chosen
        = program.files().saveFile(QStringLiteral("Specify Export File"), proposed, exportFilter(spec.filter));
    if (!chosen)
        return std::nullopt;
    const QFileInfo target(*chosen);
    // A folder also counts as existing, so it has to be caught before the override question below.
    if (target.isDir()) {
        showExportFailure(program, spec.command,
            QStringLiteral("%1 is a folder. Choose a file name.").arg(QDir::toNativeSeparators(*chosen)));
        return std::nullopt;
    }
    if (target.exists()) {
        // The beep is optional, and calling an empty std::function would throw.
        if (beep)
            beep();
        program.messages().setDialogColors(spec.questionScheme);
        const MsgAnswer answer = program.messages().msgBox(
            QStringLiteral("Do you wish to override the existing file?\n") + spec.questionLine, MsgButtons::YesNo,
            MsgIcon::Question, spec.command);
        if (answer != MsgAnswer::Yes)
            return std::nullopt;
    }
    return chosen;
}

// The bytes are made in full before the file is touched, so when make throws or returns none, a
// file already at the path stays as it was. A failure comes back either as an exception in
// `unexpected` or as a text in `failure`.
ExportWrite writeExportFile(const QString& path, const std::function<ExportBytes()>& make)
{
    ExportBytes made;
    try {
        made = make();
    } catch (const std::exception&) {
        // current_exception keeps the exception alive after this block ends, so that
        // reportExportWrite can still log it.
        return {false, {}, std::current_exception(), path};
    }
    if (!made.bytes)
        return {false, made.error, nullptr, path};
    const WriteStatus written = writeWholeFile(path, *made.bytes);
    return {written.written, written.error, nullptr, path};
}

void reportExportWrite(Program& program, const ExportSpec& spec, const ExportWrite& write)
{
    if (write.unexpected) {
        // A stored exception can be read only by throwing it again. The return after the log entry
        // skips both messages below.
        try {
            std::rethrow_exception(write.unexpected);
        } catch (const std::exception& error) {
            WriteErrorLog(program, spec.errorLocation.isEmpty() ? spec.command : spec.errorLocation, error);
        }
        return;
    }
    if (write.written)
        showExportWritten(program, spec.command, write.path);
    else
        showExportFailure(program, spec.command, write.failure);
}

bool writeExport(
    Program& program, const ExportSpec& spec, const QString& path, const std::function<ExportBytes()>& make)
{
    const ExportWrite write = writeExportFile(path, make);
    reportExportWrite(program, spec, write);
    return write.written;
}

void showExportFailure(Program& program, const QString& command, const QString& reason)
{
    program.messages().setDialogColors(DialogScheme::Warning);
    program.messages().msgBox(
        QStringLiteral("Export failed: ") + reason, MsgButtons::OKOnly, MsgIcon::Exclamation, command);
}

void showExportWritten(Program& program, const QString& command, const QString& path)
{
    program.messages().setDialogColors(DialogScheme::Success);
    program.messages().msgBox(QStringLiteral("Written to ") + QDir::toNativeSeparators(path), MsgButtons::OKOnly,
        MsgIcon::Information, command);
}
