/*
 * Looks for the internet log under the program's data path and deletes it once the user has
 * answered Yes. Both functions ask InternetLog::pathIn for the path, so the check and the deletion
 * concern the same file.
 */
#include "net/windows/InternetLogClearing.h"

#include "net/session/InternetLog.h"
#include "program/Program.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

const QString Title = QStringLiteral("Tarquel PC Internet Play");

} // namespace

bool internetLogExists(const Program& program)
{
    return QFileInfo(InternetLog::pathIn(program.app.DataPath)).isFile();
}

bool clearInternetLog(Program& program)
{
    const QString path = InternetLog::pathIn(program.app.DataPath);
    // Rounds to the nearest kilobyte: 1536 bytes show as 2k, 500 bytes as 0k, and a file that is
    // not there also as 0k.
    const auto kilobytes = std::llround(double(QFileInfo(path).size()) / 1024.0);
    QApplication::beep();
    program.messages().setDialogColors(DialogScheme::GameQuestion);
    const MsgAnswer answer = program.messages().msgBox(
        QStringLiteral("Please confirm that you want to clear the Internet log file (size=%1k).\n"
                       "Click Yes to clear log file,  otherwise Click No.")
            .arg(kilobytes),
        MsgButtons::YesNo, MsgIcon::Question, Title);
    if (answer != MsgAnswer::Yes)
        return false;
    // A failed removal counts as an error only if the file is still there; one that has already
    // gone is reported as cleared.
    if (!QFile::remove(path) && QFileInfo::exists(path)) {
        program.messages().setDialogColors(DialogScheme::Warning);
        program.messages().msgBox(QStringLiteral("The Internet log file could not be cleared."), MsgButtons::OKOnly,
            MsgIcon::Exclamation, Title);
        return false;
    }
    program.messages().setDialogColors(DialogScheme::GameQuestion);
    program.messages().msgBox(
        QStringLiteral("Internet Log file has been cleared."), MsgButtons::OKOnly, MsgIcon::None, Title);
    return true;
}
