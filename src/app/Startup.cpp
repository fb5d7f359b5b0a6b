// The start-up sequence.
#include "app/Startup.h"

#include "app/DataFolderSetup.h"
#include "platform/db/DbError.h"
#include "platform/sys/Paths.h"
#include "program/Program.h"

namespace {

void startupMessage(Program& program, const QString& text)
{
    program.messages().setDialogColors(DialogScheme::Warning);
    program.messages().msgBox(text, MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Tarquel PC Baseball"));
}

} // namespace

bool runStartup(Program& program)
{
    const auto dataFolder = resolveDataFolder();
    if (!dataFolder) {
        startupMessage(program, QStringLiteral("Unable to resolve Tarquel PC Baseball data folder - please contact Tarquel."));
        return false;
    }
    program.app.DataPath = *dataFolder;
    const auto setup = createDataFolderIfMissing(program.app.DataPath, programFolder());
    if (!setup.error.isEmpty()) {
        startupMessage(program, setup.error);
        return false;
    }
    try {
        program.CommonDb = Database::open(joinPath(program.app.DataPath, QStringLiteral("\\DATA08\\ZOLT Common.mdb")));
    } catch (const DbError& error) {
        program.app.StartupFailed = -1;
        startupMessage(program, error.message());
        return false;
    }
    return true;
}
