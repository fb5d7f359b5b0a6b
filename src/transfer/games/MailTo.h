// Handing an exported archive to the user's mail program.
#pragma once

#include <QString>
#include <QStringList>

struct Program;

// The addresses of the export window's recipient text, which puts ", " between them.
QStringList mailAddresses(const QString& recipients);

// Tells the user where the archive lies, since a mail handed over this way cannot carry an
// attachment, then opens a new mail to the recipients with the subject "Tarquel PC Baseball
// Export Games" and the body "Exported file <name>". When no mail program opens, says so.
void MailExportArchive(Program& program, const QString& recipients, const QString& archivePath);
