// Finding a program that opens workbooks.
#include "platform/sys/SpreadsheetProgram.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr char WorkbookType[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
constexpr int QueryTimeoutMs = 3000;

// Any failure here, from a missing xdg-mime to a non-zero exit, gives nothing, which sends
// findSpreadsheetProgram on to its search of PATH.
std::optional<QString> desktopHandler()
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return std::nullopt;
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QString::fromLatin1(WorkbookType)});
    // False both when the query never started and when it outlasts three seconds. The kill is
    // followed by a second wait so that the QProcess isn't destroyed with its child still running.
    if (!query.waitForFinished(QueryTimeoutMs)) {
        query.kill();
        query.waitForFinished();
        return std::nullopt;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return std::nullopt;
    const QString handler = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    // A clean exit with blank output counts as no handler too.
    if (handler.isEmpty())
        return std::nullopt;
    return handler;
}

} // namespace

std::optional<SpreadsheetProgram> findSpreadsheetProgram()
{
    if (const auto handler = desktopHandler())
        return SpreadsheetProgram{SpreadsheetProgram::Kind::DesktopHandler, *handler};
    // The first name found wins, so "soffice" is taken only when the other two are absent.
    for (const char* name : {"libreoffice", "localc", "soffice"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return SpreadsheetProgram{SpreadsheetProgram::Kind::Executable, path};
    }
    return std::nullopt;
}
