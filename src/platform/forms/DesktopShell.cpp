// The desktop's handlers for addresses, documents and mails.
#include "platform/forms/DesktopShell.h"

#include "platform/sys/SpreadsheetProgram.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

#include <unistd.h>

DesktopShell::DesktopShell(NotOpened notOpened, std::chrono::milliseconds answerTime)
    : notOpened_(std::move(notOpened))
    , answerTime_(answerTime)
{
}

bool DesktopShell::openUrl(const QString& url)
{
    QUrl address = QUrl::fromUserInput(url);
    return address.isValid() && open(address);
}

bool DesktopShell::openDocument(const QString& path)
{
    return open(QUrl::fromLocalFile(path));
}

bool DesktopShell::openMail(const QStringList& to, const QString& subject, const QString& body)
{
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(to.join(QLatin1Char(',')));
    QUrlQuery query;
    if (!subject.isEmpty())
        query.addQueryItem(QStringLiteral("subject"), subject);
    if (!body.isEmpty())
        query.addQueryItem(QStringLiteral("body"), body);
    mail.setQuery(query);
    return open(mail);
}

bool DesktopShell::openWorkbook(const QString& path)
{
    const auto spreadsheet = findSpreadsheetProgram();
    if (!spreadsheet)
        return false;
    if (spreadsheet->kind == SpreadsheetProgram::Kind::DesktopHandler)
        return openDocument(path);
    return QProcess::startDetached(spreadsheet->program, {QStringLiteral("--calc"), path});
}

// xdg-open answers with its exit status whether it found a program for the item and that program
// took it; a detached start would only say that xdg-open itself started.
bool DesktopShell::open(const QUrl& item)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(item);
    auto* process = new QProcess(&openers_);
    process->setProgram(opener);
    process->setArguments({QString::fromLatin1(item.toEncoded())});
    // The program it starts may outlive this one: it must not write into our pipes.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // A session of its own, as a detached start gave it: closing or interrupting the terminal this
    // program runs from must not end the browser or mail program it starts.
    process->setChildProcessModifier([] { ::setsid(); });
    // A failure to find or start a program comes within a second; a browser xdg-open started
    // keeps it waiting until the browser ends, maybe hours later.
    QElapsedTimer handedOn;
    handedOn.start();
    QObject::connect(process, &QProcess::finished, &openers_,
        [this, process, item, handedOn](int exitCode, QProcess::ExitStatus status) {
            process->deleteLater();
            if (status == QProcess::NormalExit && exitCode != 0 && notOpened_
                && handedOn.elapsed() <= answerTime_.count())
                notOpened_(notOpenedText(item, exitCode));
        });
    process->start();
    if (process->waitForStarted())
        return true;
    delete process;
    return false;
}

QString notOpenedText(const QUrl& item, int openerStatus)
{
    // xdg-open's status 3: it found no program at all. Any other failure may be the chosen
    // program's, or, where the desktop's own opener (gio, kde-open) stands in, that it has none.
    const bool noProgram = openerStatus == 3;
    if (item.isLocalFile()) {
        const QFileInfo file(item.toLocalFile());
        return (noProgram
                ? QStringLiteral("No program on this computer could open the file \"%1\" in the folder \"%2\".")
                : QStringLiteral("The file \"%1\" in the folder \"%2\" could not be opened: this computer found no "
                                 "program for it, or the program it chose reported a failure."))
            .arg(file.fileName(), QDir::toNativeSeparators(file.path()));
    }
    if (item.scheme() == QLatin1String("mailto"))
        return (noProgram ? QStringLiteral("No email program on this computer could open the mail to \"%1\".")
                          : QStringLiteral("The mail to \"%1\" could not be opened: this computer found no email "
                                           "program, or the one it chose reported a failure."))
            .arg(item.path(QUrl::FullyDecoded));
    return (noProgram ? QStringLiteral("No program on this computer could open the address \"%1\".")
                      : QStringLiteral("The address \"%1\" could not be opened: this computer found no program for "
                                       "it, or the program it chose reported a failure."))
        .arg(item.toDisplayString());
}
