// The report windows' registration and the game screen's report links.
#include "app/ReportWindowLinks.h"

#include "app/frmMain.h"
#include "game/windows/GameScreenLinks.h"
#include "game/windows/frmGame.h"
#include "net/windows/frmGuestReportPage.h"
#include "program/Program.h"
#include "reports/windows/ReportWindow.h"

#include <QPointer>

namespace {

// Connects one registry of report windows to both the main menu and the game screen. Registration
// stores a window's factory in the registry and gives the menu a factory that loads through it, so
// both routes reach the same entry. The game screen's links are translated to a report kind, or to
// a guest page when the program is an internet guest. The tournament mode is read at each call, so
// a link follows a change of mode.
ReportKind reportOfLink(ReportLink link)
{
    switch (link) {
    case ReportLink::Standings:
        return ReportKind::Standings;
    case ReportLink::BattingLeaders:
        return ReportKind::BattingLeaders;
    case ReportLink::PitchingLeaders:
        return ReportKind::PitchingLeaders;
    case ReportLink::TeamStats:
        return ReportKind::TeamStats;
    case ReportLink::LeagueStats:
        return ReportKind::LeagueStats;
    }
    // Reached only by a value outside the enumerators above, which then counts as Standings.
    return ReportKind::Standings;
}

GuestReportPage guestPageOfLink(ReportLink link)
{
    switch (link) {
    case ReportLink::Standings:
        return GuestReportPage::Standings;
    case ReportLink::BattingLeaders:
        return GuestReportPage::BattingLeaders;
    case ReportLink::PitchingLeaders:
        return GuestReportPage::PitchingLeaders;
    case ReportLink::TeamStats:
        return GuestReportPage::TeamStats;
    case ReportLink::LeagueStats:
        return GuestReportPage::LeagueStats;
    }
    return GuestReportPage::Standings;
}

// In a tournament season the game screen's standings link opens the tournament window.
bool opensTourneyWindow(const Program& program, ReportLink link)
{
    return link == ReportLink::Standings && program.rules.TourneyMode != 0;
}

} // namespace

ReportWindows& reportWindowsOf(frmMain& main)
{
    // The search needs the type, the object name and the direct parent to match; if one differed,
    // each call would make another registry and earlier registrations would be lost to later
    // callers.
    if (auto* reports = main.findChild<ReportWindows*>(QStringLiteral("ReportWindows"), Qt::FindDirectChildrenOnly))
        return *reports;
    // The main window is the parent and deletes the registry with itself.
    return *new ReportWindows(&main);
}

void registerReportWindow(frmMain& main, ReportKind kind, ReportWindowFactory factory)
{
    ReportWindows& reports = reportWindowsOf(main);
    reports.registerWindow(kind, std::move(factory));
    main.setWindowFactory(
        reportWindowName(kind), [&reports, kind](Program& program) -> QWidget* { return reports.load(program, kind); });
}

void plugReportLinks(GameScreenLinks& links, Program& program, ReportWindows& reports)
{
    // The links may outlive the registry, so they hold a guarded pointer that turns null;
    // `program` is held by plain reference and must outlive them.
    QPointer<ReportWindows> registry(&reports);
    links.reportAvailable = [&program, registry](ReportLink link) {
        // The internet guest reads the host's pages, whatever windows it has.
        if (program.app.InternetGuest)
            return true;
        if (!registry)
            return false;
        // With TourneyMode 1, Standings asks for the tournament window while BattingLeaders still
        // asks for its own report.
        return opensTourneyWindow(program, link) ? registry->hasTourneyWindow() : registry->has(reportOfLink(link));
    };
    links.openReport = [&program, registry](frmGame& screen, ReportLink link) {
        QPointer<frmGame> back(&screen);
        // Handled before the registry is looked at, so a guest's link works without one.
        if (program.app.InternetGuest) {
            openGuestReportPage(program, guestPageOfLink(link), [back] {
                if (back)
                    back->returnFromReport();
            });
            return;
        }
        if (!registry)
            return;
        // A game that left under its report (its connection lost, its game over finished) gave
        // the main menu back itself: the report only drops the game's mark.
        registry->setGameReturn([back, &program] {
            if (back)
                back->returnFromReport();
            else
                program.flags.ReportFromGame = false;
        });
        // The way back is already set by now, so the window opens with it in place. The test is
        // the same as in reportAvailable, so the window opened is the one whose presence was
        // checked.
        if (opensTourneyWindow(program, link))
            registry->openTourneyWindow(program);
        else
            registry->show(program, reportOfLink(link));
    };
}
