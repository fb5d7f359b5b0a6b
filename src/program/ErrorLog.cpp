// The run-time error report.
#include "program/ErrorLog.h"

#include "platform/db/DbError.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TextFiles.h"
#include "program/Program.h"

#include <new>
#include <stdexcept>

QString windowErrorLocation(const QString& windowName, const QString& procedureWords)
{
    return windowName + QLatin1Char(',') + procedureWords + QLatin1Char(',');
}

QString moduleErrorLocation(const QString& routineName)
{
    return QStringLiteral("Module1, ") + routineName;
}

QString runtimeErrorText(const QString& location, int errorNumber)
{
    // The blank before a number that is not negative comes on top of the one after the colon: 9 is
    // shown after two blanks, -2147219503 after one.
    const QString number
        = errorNumber < 0 ? QString::number(errorNumber) : QLatin1Char(' ') + QString::number(errorNumber);
    return location + QStringLiteral("Runtime Error: ") + number;
}

QString errorLogPath(const QString& dataPath)
{
    return joinPath(dataPath, QStringLiteral("\\DATA08\\TarquelErrorLog.txt"));
}

namespace {

// Every WriteErrorLog overload ends here. The log and the message box both take the location from
// ErrorLocation, so it has to be set before the call.
bool report(Program& program, const QString& why)
{
    // Without a reason the whole line is left out, its newline included, so the report gets no
    // empty line in its place.
    const QString whyLine = why.isEmpty() ? QString() : why + QLatin1Char('\n');
    // Without a data folder the path would fall back to the file system's root.
    const bool logged = !program.app.DataPath.isEmpty()
        && writeTextFile(
            errorLogPath(program.app.DataPath), program.app.ErrorLocation + QLatin1Char('\n') + whyLine, true);
    // The box alone shows the internet-play message, cut to its first 255 characters; the log does
    // not hold it.
    const QString message = QStringLiteral("Run Time Error Occurred - Contact Tarquel\n") + program.app.ErrorLocation
        + QLatin1Char('\n') + whyLine + program.app.MainChannelBuffer.left(255) + QLatin1Char('\n');
    program.messages().setDialogColors(DialogScheme::Warning);
    program.messages().msgBox(message, MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Tarquel Baseball"));
    return logged;
}

} // namespace

bool WriteErrorLog(Program& program)
{
    return report(program, QString());
}

bool WriteErrorLog(Program& program, const QString& location, int errorNumber)
{
    program.app.ErrorLocation = runtimeErrorText(location, errorNumber);
    return WriteErrorLog(program);
}

bool WriteErrorLog(Program& program, const QString& location, int errorNumber, const QString& why)
{
    program.app.ErrorLocation = runtimeErrorText(location, errorNumber);
    return report(program, why);
}

// The kinds are tried in order, and a derived type counts as its base: std::bad_array_new_length
// gets 7 as a std::bad_alloc. A plain std::runtime_error matches none of them and gets 5.
int errorNumber(const std::exception& error)
{
    if (const auto* dbError = dynamic_cast<const DbError*>(&error))
        return dbError->number();
    if (dynamic_cast<const std::out_of_range*>(&error))
        return 9;
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return 7;
    return 5;
}

bool WriteErrorLog(Program& program, const QString& location, const std::exception& error)
{
    // A damaged file, one without a field or a table that is read or with no value in a field, is
    // named with what to do; other errors keep the bare report.
    if (const auto* dbError = dynamic_cast<const DbError*>(&error); dbError && dbError->namesItsPlace())
        return WriteErrorLog(program, location, dbError->number(), dbError->message());
    // A database error that does not name its place comes here too. It keeps its own number,
    // through errorNumber, but its message is not reported.
    return WriteErrorLog(program, location, errorNumber(error));
}
