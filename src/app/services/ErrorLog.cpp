// The run-time error report.
#include "app/services/ErrorLog.h"

#include "platform/sys/Paths.h"
#include "platform/sys/TextFiles.h"
#include "program/Program.h"

// Formats the text of a run-time error and reports it, first to a file and then to the user.
// WriteErrorLog takes the text for both from program.app.ErrorLocation, so that field has to be
// filled before the call.
QString runtimeErrorText(const QString& location, int errorNumber)
{
    // The blank stands where a minus sign would: 13 gives " 13" and -5 gives "-5".
    const QString number = errorNumber < 0 ? QString::number(errorNumber) : QLatin1Char(' ') + QString::number(errorNumber);
    return location + QStringLiteral("Runtime Error: ") + number;
}

void WriteErrorLog(Program& program)
{
    writeTextFile(joinPath(program.app.DataPath, QStringLiteral("\\DATA08\\TarquelErrorLog.txt")),
                  program.app.ErrorLocation + QLatin1Char('\n'), true);
    // At most the first 255 characters of the channel buffer go into the message; a shorter buffer
    // is taken whole.
    const QString message = QStringLiteral("Run Time Error Occurred - Contact Tarquel\n") + program.app.ErrorLocation
                            + QLatin1Char('\n') + program.app.MainChannelBuffer.left(255) + QLatin1Char('\n');
    program.messages().setDialogColors(DialogScheme::Warning);
    program.messages().msgBox(message, MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Tarquel Baseball"));
}
