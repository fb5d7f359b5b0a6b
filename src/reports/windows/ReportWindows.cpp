// Loading, closing and leaving the report windows.
#include "reports/windows/ReportWindows.h"

#include "program/Program.h"
#include "reports/windows/ReportWindow.h"

#include <utility>

// Keeps at most one remembered window per report kind: a registered factory makes it on demand,
// and load and show reuse it while it exists. Leaving works the other way: closeAll closes what is
// loaded, and returnToOpener picks the tournament window, the game screen or the main menu from
// program.flags. A kind must be registered before load can make its window.
QString reportWindowName(ReportKind kind)
{
    switch (kind) {
    case ReportKind::Standings:
        return QStringLiteral("frmStandings");
    case ReportKind::TeamVsTeam:
        return QStringLiteral("frmTeamVsTeam");
    case ReportKind::TeamStats:
        return QStringLiteral("frmTeamStats");
    case ReportKind::BattingLeaders:
        return QStringLiteral("frmLeadersBatting");
    case ReportKind::PitchingLeaders:
        return QStringLiteral("frmLeadersPitching");
    case ReportKind::LeagueStats:
        return QStringLiteral("frmLeagueStats");
    case ReportKind::GameResults:
        return QStringLiteral("frmGameResults");
    case ReportKind::InjuryReport:
        return QStringLiteral("frmInjuryReport");
    case ReportKind::GameLogs:
        return QStringLiteral("frmGameLogs");
    case ReportKind::ExportReports:
        return QStringLiteral("frmExportReports");
    }
    return {};
}

ReportWindows::ReportWindows(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("ReportWindows"));
}

void ReportWindows::registerWindow(ReportKind kind, ReportWindowFactory factory)
{
    factories_[kind] = std::move(factory);
}

// An empty factory counts as none, because load calls whatever passes this test and calling an
// empty std::function throws.
bool ReportWindows::has(ReportKind kind) const
{
    const auto found = factories_.find(kind);
    return found != factories_.end() && found->second;
}

ReportWindow* ReportWindows::loaded(ReportKind kind) const
{
    const auto found = loaded_.find(kind);
    // The QPointer turns null once its window is destroyed, so a window that is gone reads as not
    // loaded and load makes a fresh one.
    return found == loaded_.end() ? nullptr : found->second.data();
}

ReportWindow* ReportWindows::load(Program& program, ReportKind kind)
{
    if (ReportWindow* window = loaded(kind))
        return window;
    if (!has(kind))
        return nullptr;
    ReportWindow* window = factories_.at(kind)(program, *this);
    loaded_[kind] = window;
    return window;
}

ReportWindow* ReportWindows::show(Program& program, ReportKind kind)
{
    ReportWindow* window = load(program, kind);
    if (!window)
        return nullptr;
    if (window->isVisible())
        window->raise();
    window->show();
    window->activateWindow();
    return window;
}

void ReportWindows::openTourneyWindow(Program& program)
{
    if (tourneyWindow_)
        tourneyWindow_(program);
}

void ReportWindows::closeAll()
{
    for (auto& [kind, window] : loaded_)
        if (window)
            window->close();
    loaded_.clear();
}

void ReportWindows::returnToOpener(Program& program)
{
    ReturnFlags& flags = program.flags;
    // The tournament wins when both flags are set. Its window opens before the flags are cleared,
    // so the callback still sees them set.
    if (flags.ReportFromTourney && tourneyWindow_) {
        tourneyWindow_(program);
        flags.ReportFromTourney = false;
        flags.ShowPostSeasonStats = false;
        return;
    }
    if (flags.ReportFromGame) {
        flags.ShowPostSeasonStats = false;
        // The callback is taken out before it runs, so it cannot run twice and may itself register
        // a new one.
        if (auto back = std::exchange(gameReturn_, {})) {
            back();
            return;
        }
        flags.ReportFromGame = false;
    }
    // Without the tournament window or the game screen to go back to, the main menu takes over.
    flags.ReportFromTourney = false;
    flags.ShowPostSeasonStats = false;
    flags.OpenedFromMainMenu = false;
    if (program.mainMenu)
        program.mainMenu->returnToMainMenu();
}
