// The desktop's handlers for addresses, documents and mails.
#include "platform/forms/DesktopShell.h"

#include "platform/sys/SpreadsheetProgram.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>
#include <QUrlQuery>

bool DesktopShell::openUrl(const QString& url)
{
    QUrl address = QUrl::fromUserInput(url);
    return address.isValid() && QDesktopServices::openUrl(address);
}

bool DesktopShell::openDocument(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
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
    return QDesktopServices::openUrl(mail);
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
