// The mail step of the export.
#include "transfer/games/MailTo.h"

#include "program/Program.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString MailTitle = QStringLiteral("Email Export Games file");

} // namespace

// Cutting at the comma alone and trimming each part tolerates uneven spacing and stray commas: "x,
// ,y," gives x and y, and an empty text gives an empty list.
QStringList mailAddresses(const QString& recipients)
{
    QStringList addresses;
    for (const QString& part : recipients.split(QLatin1Char(',')))
        if (const QString address = part.trimmed(); !address.isEmpty())
            addresses << address;
    return addresses;
}

// The first notice appears whether or not a mail program can be opened, so the user has the
// archive's path either way.
void MailExportArchive(Program& program, const QString& recipients, const QString& archivePath)
{
    // The path is put in the platform's own form once, for both messages. The mail's body carries
    // only the file name, never the folder.
    const QString shownPath = QDir::toNativeSeparators(archivePath);
    program.messages().setDialogColors(DialogScheme::Success);
    program.messages().msgBox(
        QStringLiteral("Attach file located at:\n%1\n from your email client program.").arg(shownPath),
        MsgButtons::OKOnly, MsgIcon::None, MailTitle);
    const bool opened
        = program.shell().openMail(mailAddresses(recipients), QStringLiteral("Tarquel PC Baseball Export Games"),
            QStringLiteral("Exported file ") + QFileInfo(archivePath).fileName());
    // The colours are set again because this second box is a warning, while the first was set up
    // as a success.
    if (!opened) {
        program.messages().setDialogColors(DialogScheme::Warning);
        program.messages().msgBox(
            QStringLiteral("No email program could be opened. Please send the file located at:\n%1\n"
                           "from your email client program.")
                .arg(shownPath),
            MsgButtons::OKOnly, MsgIcon::Exclamation, MailTitle);
    }
}
