// The start-up step that builds the season of a new data folder.
#include "app/FirstStartSeasonStep.h"

#include "app/frmSplash.h"
#include "platform/sys/FreedMemory.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TextFiles.h"
#include "platform/ui/MessageBoxes.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "transfer/lahman/import/SeasonGenerators.h"

#include <QCoreApplication>

#include <exception>

namespace {

void reportFailure(Program& program, const QString& error)
{
    program.app.ErrorLocation
        = windowErrorLocation(QStringLiteral("frmMain"), QStringLiteral("BuildFirstSeason")) + QLatin1Char(' ') + error;
    const QString logPath = errorLogPath(program.app.DataPath);
    // A full disk that stopped the build refuses the log too: the box then says what went wrong.
    const QString whatWentWrong = writeTextFile(logPath, program.app.ErrorLocation + QLatin1Char('\n'), true)
        ? QStringLiteral("What went wrong is written in %1.").arg(logPath)
        : QStringLiteral("%1\nThis could not be written in %2.").arg(error, logPath);
    program.messages().setDialogColors(DialogScheme::Warning);
    program.messages().msgBox(QStringLiteral("The 1985 season could not be built, so Tarquel PC Baseball starts "
                                             "without a season.\n%1\nA season can be created from a Lahman database "
                                             "with \"Create Season from Lahman Database\".")
                                  .arg(whatWentWrong),
        MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Tarquel PC Baseball"));
}

} // namespace

FirstStartBuilder standardFirstStartBuilder()
{
    return [](Program& program, const SeasonRoadProgress& progress) {
        const auto generators = standardSeasonGenerators();
        return buildFirstStartSeason(program, programFolder(), *generators, progress);
    };
}

void buildSeasonOnFirstStart(Program& program, const FirstStartBuilder& builder, frmSplash& splash)
{
    try {
        if (!program.CommonDb || !listsNoSeason(*program.CommonDb))
            return;
    } catch (const std::exception&) {
        return; // the activation that follows reports an unreadable seasons list
    }
    splash.showStatus(QString::fromUtf8(FirstStartCaption));
    SeasonRoadProgress progress;
    progress.lahman.yieldToEvents = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    progress.stepStarted = [&progress](const QString&) { progress.lahman.yield(); };
    FirstStartSeasonOutcome outcome;
    try {
        outcome = builder(program, progress);
    } catch (const std::exception& failure) {
        outcome.error = QString::fromUtf8(failure.what());
    }
    // The build's staging databases and tables are gone; the program keeps far less than they took.
    giveBackFreedMemory();
    splash.showStatus(QString());
    if (!outcome.built) {
        splash.hide();
        reportFailure(program, outcome.error);
        splash.show();
        splash.repaint();
    }
}
