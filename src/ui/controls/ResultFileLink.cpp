#include "ui/controls/ResultFileLink.h"

#include "platform/sys/Shell.h"
#include "program/Program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// Why a file cannot be looked at though it may be there (its folder taken out of reach); empty
// when it can be, or is simply not there.
QString unreachableReason(const QString& path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) == 0 || errno == ENOENT || errno == ENOTDIR)
        return {};
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

bool openResultFile(Program& program, const QString& link, const QString& title)
{
    const QFileInfo file(QUrl(link).toLocalFile());
    QString problem;
    if (const QString why = unreachableReason(file.filePath()); !why.isEmpty())
        problem = QStringLiteral("The result file \"%1\" in the folder \"%2\" cannot be read (") + why
            + QStringLiteral(").");
    else if (!QFileInfo(file.path()).isDir())
        problem = QStringLiteral("The result file \"%1\" is no longer there: its folder \"%2\" is gone.");
    else if (!file.exists())
        problem = QStringLiteral("The result file \"%1\" is no longer in the folder \"%2\".");
    else if (!file.isFile())
        problem = QStringLiteral("\"%1\" in the folder \"%2\" is not a file, so it cannot be opened.");
    else if (QFile readable(file.filePath()); !readable.open(QIODevice::ReadOnly))
        problem = QStringLiteral("The result file \"%1\" in the folder \"%2\" cannot be read (")
            + readable.errorString() + QStringLiteral(").");
    // What a power cut leaves of a file whose name reached the disk before its contents: the browser
    // would show a blank page and say nothing.
    else if (file.size() == 0)
        problem = QStringLiteral(
            "The result file \"%1\" in the folder \"%2\" is empty: the computer stopped before it reached the disk.");
    if (problem.isEmpty()) {
        if (program.shell().openUrl(link))
            return true;
        problem = QStringLiteral("No program on this computer could open the result file \"%1\" in the folder \"%2\".");
    }
    tellFileNotOpened(program, problem, file, title);
    return false;
}

void tellFileNotOpened(Program& program, const QString& problem, const QFileInfo& file, const QString& title)
{
    program.messages().setDialogColors(DialogScheme::Warning);
    program.messages().msgBox(problem.arg(file.fileName(), QDir::toNativeSeparators(file.path())), MsgButtons::OKOnly,
        MsgIcon::Exclamation, title);
}
