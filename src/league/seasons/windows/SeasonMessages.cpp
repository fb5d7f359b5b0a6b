// Seasons message boxes.
#include "league/seasons/windows/SeasonMessages.h"

#include "platform/sys/FolderListing.h"
#include "program/Program.h"

#include <QApplication>

// Shows the message boxes of the seasons windows through program.messages(). Each box has its
// colours set just before it opens, since msgBox itself is given none. seasonFailure goes through
// seasonWarning, while missingDatabaseText shows nothing and only words a message for its caller.
void seasonWarning(Program& program, const QString& text, const QString& title)
{
    program.messages().setDialogColors(DialogScheme::Warning);
    program.messages().msgBox(text, MsgButtons::OKOnly, MsgIcon::Exclamation, title);
}

void seasonSuccess(Program& program, const QString& text, const QString& title)
{
    program.messages().setDialogColors(DialogScheme::Success);
    program.messages().msgBox(text, MsgButtons::OKOnly, MsgIcon::None, title);
}

bool seasonQuestion(Program& program, const QString& text, const QString& title)
{
    QApplication::beep();
    program.messages().setDialogColors(DialogScheme::ConfirmDelete);
    // Any answer other than Yes gives false, so a caller goes ahead only on a clear Yes.
    return program.messages().msgBox(text, MsgButtons::YesNo, MsgIcon::Question, title) == MsgAnswer::Yes;
}

void plainMessage(Program& program, const QString& text)
{
    program.messages().setDialogColors(DialogColors{});
    program.messages().msgBox(text, MsgButtons::OKOnly, MsgIcon::None, QStringLiteral("Tarquel Baseball"));
}

void seasonFailure(Program& program, const QString& what, const QString& cause, const QString& title)
{
    // Without a cause the line break is left out too, so the text does not end in an empty line.
    seasonWarning(program, cause.isEmpty() ? what : what + QLatin1Char('\n') + cause, title);
}

QString missingDatabaseText(const QString& dbPath, const QString& action)
{
    // Asked first, because a file on a disk that cannot be reached would otherwise be told as
    // missing, and the user sent to another season instead of to the disk.
    if (const QString why = unreachableReason(dbPath); !why.isEmpty())
        return QStringLiteral("Season database file for %1 cannot be reached (%2): check the disk, then try again.")
            .arg(action, why);
    return QStringLiteral("Season database file for %1 was not found. Choose another Season.").arg(action);
}
