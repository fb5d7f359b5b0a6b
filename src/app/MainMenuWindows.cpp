// The main menu's windows. Each subsystem's window is added here as it is built, for instance:
//     main.setWindowFactory("frmSeasons", [](Program& program) { return new frmSeasons(program); });
#include "app/MainMenuWindows.h"

#include "app/LeaguesWindowRestart.h"
#include "app/ReportWindowLinks.h"
#include "app/ScheduleSavedGameFiles.h"
#include "app/frmMain.h"
#include "charts/editor/windows/frmChartEditor.h"
#include "data/RestInjuryReduction.h"
#include "data/ScheduleResultsReset.h"
#include "data/StatsReset.h"
#include "game/pregame/windows/frmPreExGame.h"
#include "game/pregame/windows/frmPreSchedGame.h"
#include "game/windows/frmGameLineups.h"
#include "league/organiser/windows/frmLeagues.h"
#include "league/seasons/windows/frmSeasons.h"
#include "league/team/windows/frmDupePlayer.h"
#include "league/team/windows/frmPlayerInfo.h"
#include "league/team/windows/frmTeam.h"
#include "league/team/windows/frmTeamInfo.h"
#include "net/windows/InternetGameStart.h"
#include "net/windows/frmInternetGuest.h"
#include "net/windows/frmInternetHost.h"
#include "program/MainMenu.h"
#include "program/Program.h"
#include "reports/windows/frmExportReports.h"
#include "reports/windows/frmGameLogs.h"
#include "reports/windows/frmGameResults.h"
#include "reports/windows/frmInjuryReport.h"
#include "reports/windows/frmLeadersBatting.h"
#include "reports/windows/frmLeadersPitching.h"
#include "reports/windows/frmLeagueStats.h"
#include "reports/windows/frmStandings.h"
#include "reports/windows/frmTeamStats.h"
#include "reports/windows/frmTeamVsTeam.h"
#include "settings/game/windows/frmSettingsGame.h"
#include "settings/parks/windows/frmSettingsPark.h"
#include "settings/parks/windows/frmYearEffectEditor.h"
#include "settings/rules/windows/frmSetYear.h"
#include "settings/rules/windows/frmSettingsLeague.h"
#include "settings/schedule/windows/frmScheduler.h"
#include "settings/sound/windows/frmSettingsSound.h"
#include "tourney/windows/frmTourneySetup.h"
#include "transfer/excel/windows/frmExportSeasonExcel.h"
#include "transfer/excel/windows/frmImportExcel.h"
#include "transfer/games/windows/frmEmailDirectory.h"
#include "transfer/games/windows/frmExportGames.h"
#include "transfer/games/windows/frmImportGames.h"
#include "transfer/lahman/import/SeasonGenerators.h"
#include "transfer/lahman/windows/LahmanWizard.h"
#include "transfer/teamimport/windows/frmImportTeam.h"
#include "ui/controls/aboutdialog.h"

#include <QCalendarWidget>
#include <QPointer>

#include <memory>

namespace {

// The tournament window's links that every opener gives it, the way back aside.
TourneySetupLinks tourneyWindowLinks(ReportWindows& reports)
{
    return {.reports = &reports, .tourneySavedGames = ActiveTourneySavedGames};
}

// The windows the team screen opens.
TeamScreenLinks teamScreenLinks()
{
    TeamScreenLinks links;
    links.playerInfo = [](Program& program, frmTeam& team) { return new frmPlayerInfo(program, team); };
    return links;
}

// The schedule editor's "Setup Tournament": the tournament window, which shows the editor again
// when it closes.
std::function<void(QWidget*)> tourneySetupFromEditor(Program& program, ReportWindows& reports)
{
    return [&program, &reports](QWidget* editor) {
        QPointer<QWidget> back(editor);
        TourneySetupLinks links = tourneyWindowLinks(reports);
        links.returnToOpener = [back] {
            if (back) {
                back->setEnabled(true);
                back->show();
            }
        };
        (new frmTourneySetup(program, std::move(links)))->show();
    };
}

// The windows the league organiser opens, each returning to the organiser when it closes, and
// the season statistics maintenance its restart and daily reduction run.
// The team settings window's Ballpark Editor button: the editor on the team's park, returning
// to the team settings.
QWidget* openParkEditorFromTeamInfo(Program& program, frmTeamInfo& teamInfo)
{
    return new frmSettingsPark(program, {.returnToOpener = [&teamInfo] { teamInfo.returnFromParkEditor(); }});
}

OrganiserLinks organiserLinks(ReportWindows& reports)
{
    OrganiserLinks links;
    links.windows[QStringLiteral("frmScheduler")] = [&reports](Program& program, LeagueOrganiser& organiser) {
        const bool tourneyAtOpening = program.rules.TourneyMode != 0;
        return new frmScheduler(program,
            {.returnToLeagues =
                    [&organiser, &program, tourneyAtOpening] {
                        // The lists show a tournament's clubs in tournament mode, which the editor
                        // may set up; out of it the editor changes no club's place, and the
                        // organiser's moves not saved yet stay.
                        if (tourneyAtOpening || program.rules.TourneyMode != 0)
                            organiser.BuildTeamAlignments();
                        // The editor's Setup Tournament or Setup Post Season changes the mode.
                        organiser.CheckForPlayedSchedGames();
                        organiser.returnToOrganiser();
                    },
                .openTourneySetup = tourneySetupFromEditor(program, reports),
                .ResetLeagueStats = ResetLeagueStats});
    };
    links.windows[QStringLiteral("frmTourneySetup")] = [&reports](Program& program, LeagueOrganiser& organiser) {
        TourneySetupLinks links = tourneyWindowLinks(reports);
        links.returnToOpener = [&organiser] {
            organiser.CheckForPlayedSchedGames();
            organiser.returnToOrganiser();
        };
        return new frmTourneySetup(program, std::move(links));
    };
    links.windows[QStringLiteral("frmExportGames")]
        = [](Program& program, LeagueOrganiser& organiser) { return new frmExportGames(program, organiser); };
    links.windows[QStringLiteral("frmImportGames")]
        = [](Program& program, LeagueOrganiser& organiser) { return frmImportGames::openOn(program, organiser); };
    links.windows[QStringLiteral("frmTeam")] = [](Program& program, LeagueOrganiser& organiser) {
        TeamScreenLinks links = teamScreenLinks();
        links.returnToOpener = [&organiser] { organiser.returnToOrganiser(); };
        return new frmTeam(program, std::move(links));
    };
    links.windows[QStringLiteral("frmTeamInfo")] = [](Program& program, LeagueOrganiser& organiser) {
        auto opened = std::make_shared<QPointer<frmTeamInfo>>();
        auto* window = new frmTeamInfo(program,
            {.returnToOpener =
                    [&organiser, opened] {
                        // A team renamed there is listed by its new name; settings left unsaved
                        // keep the organiser's moves not saved yet.
                        if (!*opened || (*opened)->settingsSaved())
                            organiser.BuildTeamAlignments();
                        organiser.returnToOrganiser();
                    },
                .parkEditor =
                    [&organiser](Program& opened, frmTeamInfo& teamInfo) {
                        // The organiser is out of sight while the editor is open, and back (still
                        // disabled under the team settings) when it closes.
                        QPointer<QWidget> leagues(dynamic_cast<QWidget*>(&organiser));
                        if (leagues)
                            leagues->hide();
                        return new frmSettingsPark(opened, {.returnToOpener = [&teamInfo, leagues] {
                            if (leagues)
                                leagues->show();
                            teamInfo.returnFromParkEditor();
                        }});
                    }});
        *opened = window;
        return window;
    };
    links.windows[QStringLiteral("frmDupePlayer")] = [](Program& program, LeagueOrganiser& organiser) {
        return new frmDupePlayer(program, [&organiser] { organiser.returnToOrganiser(); });
    };
    links.windows[QStringLiteral("frmSetYear")] = [](Program& program, LeagueOrganiser& organiser) {
        return new frmSetYear(program, [&organiser] { organiser.returnToOrganiser(); });
    };
    links.windows[QStringLiteral("frmImportTeam")]
        = [](Program& program, LeagueOrganiser& organiser) { return new frmImportTeam(program, organiser); };
    links.RestartLeague = RestartLeague;
    links.ReduceRestAndInjuries = ReduceRestAndInjuries;
    return links;
}

// The report windows, one line each; the main menu's row, the game screen's link and the other
// report windows' links to a window are available once it is registered here:
//     registerReportWindow(main, ReportKind::Standings,
//         [](Program& program, ReportWindows& reports) { return new frmStandings(program, reports); });
void registerReportWindows(frmMain& main)
{
    registerReportWindow(main, ReportKind::Standings,
        [](Program& program, ReportWindows& reports) { return new frmStandings(program, reports); });
    registerReportWindow(main, ReportKind::TeamVsTeam,
        [](Program& program, ReportWindows& reports) { return new frmTeamVsTeam(program, reports); });
    registerReportWindow(main, ReportKind::GameResults,
        [](Program& program, ReportWindows& reports) { return new frmGameResults(program, reports); });
    registerReportWindow(main, ReportKind::InjuryReport,
        [](Program& program, ReportWindows& reports) { return new frmInjuryReport(program, reports); });
    registerReportWindow(main, ReportKind::GameLogs,
        [](Program& program, ReportWindows& reports) { return new frmGameLogs(program, reports); });
    registerReportWindow(main, ReportKind::LeagueStats,
        [](Program& program, ReportWindows& reports) { return new frmLeagueStats(program, reports); });
    registerReportWindow(main, ReportKind::TeamStats,
        [](Program& program, ReportWindows& reports) { return new frmTeamStats(program, reports); });
    registerReportWindow(main, ReportKind::BattingLeaders,
        [](Program& program, ReportWindows& reports) { return new frmLeadersBatting(program, reports); });
    registerReportWindow(main, ReportKind::PitchingLeaders,
        [](Program& program, ReportWindows& reports) { return new frmLeadersPitching(program, reports); });
    registerReportWindow(main, ReportKind::ExportReports,
        [](Program& program, ReportWindows& reports) { return new frmExportReports(program, reports); });
}

// The pre-game windows' links: the schedule editor from the scheduled-games window, back to it on
// its Cancel, the game screen on a saved game they offer, the game screen's report links and its
// Game Settings window, and the host window of an internet game.
PreGameLinks preGameLinks(Program& running, ReportWindows& reports, InternetHome& internet)
{
    PreGameLinks links;
    plugReportLinks(links.lineups.screen, running, reports);
    links.lineups.screen.gameSettings
        = [&running](frmGame& screen) -> QWidget* { return frmSettingsGame::openFromGame(running, screen); };
    links.hostInternetGame = [&internet, lineups = links.lineups](Program& program) {
        std::optional<ResumedGameStart> resumed;
        if (program.pregame.ResumingSavedGame)
            resumed = resumeGameToHost(program, lineups);
        if (program.pregame.ResumingSavedGame ? !resumed : !loadGameToHost(program)) {
            program.game.Roles = program.game.SavedRoles;
            if (program.mainMenu)
                program.mainMenu->returnToMainMenu();
            return;
        }
        InternetLinks net = internet.links();
        net.startupDone = [&program, net, lineups, resumed](QWidget& window) {
            if (resumed)
                openInternetResumedGame(program, net, lineups, *resumed);
            else
                openInternetLineups(program, net, lineups);
            static_cast<frmInternetHost&>(window).leaveForGame();
        };
        (new frmInternetHost(program, std::move(net)))->show();
    };
    links.resumeSavedGame = [lineups = links.lineups](Program& program) { openResumedGame(program, lineups); };
    links.editSchedule = [&reports](Program& program, frmPreSchedGame& window) {
        QPointer<frmPreSchedGame> opener(&window);
        auto* editor = new frmScheduler(program,
            {.returnToScheduledGames =
                    [opener] {
                        if (opener)
                            opener->returnFromEditor();
                    },
                .openTourneySetup = tourneySetupFromEditor(program, reports),
                .ResetLeagueStats = ResetLeagueStats});
        editor->show();
    };
    links.tourneySetup = [&reports](Program& program, frmPreSchedGame& window) {
        QPointer<frmPreSchedGame> opener(&window);
        TourneySetupLinks tourney = tourneyWindowLinks(reports);
        tourney.returnToOpener = [&program, opener] {
            if (!opener)
                return;
            // Back from the offers the main menu takes over; back from "Tourney Setup" the
            // window lists the games.
            if (program.flags.OpenedFromPreSchedGame)
                opener->returnFromEditor();
            else
                opener->close();
        };
        if (program.flags.PostSeasonSetup) {
            tourney.regularSeasonEnd = window.Calendar->selectedDate();
            tourney.postSeasonStart = tourney.regularSeasonEnd.addDays(2);
        }
        (new frmTourneySetup(program, std::move(tourney)))->show();
    };
    return links;
}

// The tournament window: the main menu's results row, and the way back to it from the game
// screen's standings link and from the report windows it opened.
void registerTourneyWindow(frmMain& main, ReportWindows& reports)
{
    main.setWindowFactory(QStringLiteral("frmTourneySetup"),
        [&reports](Program& program) { return new frmTourneySetup(program, tourneyWindowLinks(reports)); });
    reports.setTourneyWindow([&reports](Program& program) {
        if (frmTourneySetup::showOpenWindow())
            return;
        // Out of a report the main menu opened the window is the menu's results row, and gives
        // the menu back. The season's reports make way for its links, which show the tournament's.
        ReturnFlags& flags = program.flags;
        if (!flags.ReportFromGame) {
            reports.closeAll();
            flags.OpenedFromMainMenu = true;
            flags.OpenedFromLeagues = flags.OpenedFromPreSchedGame = false;
            flags.PostSeasonSetup = flags.TourneyFromPreGame = false;
        }
        (new frmTourneySetup(program, tourneyWindowLinks(reports)))->show();
    });
}

} // namespace

void registerMainMenuWindows(frmMain& main)
{
    main.setWindowFactory(
        QStringLiteral("frmAbout"), [&main](Program& program) { return new aboutdialog(program, &main); });
    main.setWindowFactory(QStringLiteral("frmSeasons"), [](Program& program) { return new frmSeasons(program); });
    ReportWindows& reports = reportWindowsOf(main);
    main.setWindowFactory(QStringLiteral("frmLeagues"),
        [&reports](Program& program) { return new frmLeagues(program, organiserLinks(reports)); });
    main.setWindowFactory(
        QStringLiteral("frmTeam"), [](Program& program) { return new frmTeam(program, teamScreenLinks()); });
    main.setWindowFactory(QStringLiteral("frmTeamInfo"),
        [](Program& program) { return new frmTeamInfo(program, {.parkEditor = openParkEditorFromTeamInfo}); });
    main.setWindowFactory(
        QStringLiteral("frmExportSeasonExcel"), [](Program& program) { return new frmExportSeasonExcel(program); });
    main.setWindowFactory(QStringLiteral("frmImportExcel"), [](Program& program) {
        auto* window = new frmImportExcel(program);
        window->BuildImportExcelList();
        return window;
    });
    main.setWindowFactory(QStringLiteral("frmSettingsLeague"), [](Program& program) {
        return openLeagueRulesWindow(
            program, [](Program& opened) { return new frmSetYear(opened, std::function<void()>()); });
    });
    main.setWindowFactory(QStringLiteral("frmLahmanImport2"),
        [](Program& program) { return startLahmanImport(program, standardSeasonGenerators); });
    main.setWindowFactory(QStringLiteral("frmPreSchedGame"), [&reports, &main](Program& program) {
        return new frmPreSchedGame(program, preGameLinks(program, reports, internetHomeOf(main, program)));
    });
    main.setWindowFactory(QStringLiteral("frmEmailDirectory"), [](Program& program) {
        return new frmEmailDirectory(program, [&program] {
            if (program.mainMenu)
                program.mainMenu->returnToMainMenu();
        });
    });
    main.setWindowFactory(QStringLiteral("frmPreExGame"), [&reports, &main](Program& program) {
        return new frmPreExGame(program, preGameLinks(program, reports, internetHomeOf(main, program)));
    });
    registerReportWindows(main);
    registerTourneyWindow(main, reports);
    main.setWindowFactory(
        QStringLiteral("frmSettingsGame"), [](Program& program) { return new frmSettingsGame(program); });
    main.setWindowFactory(
        QStringLiteral("frmSettingsSound"), [](Program& program) { return new frmSettingsSound(program); });
    main.setWindowFactory(QStringLiteral("frmSettingsPark"), [](Program& program) {
        program.flags.ParkEditorFromTeamInfo = false;
        return new frmSettingsPark(program);
    });
    main.setWindowFactory(
        QStringLiteral("frmYearEffectEditor"), [](Program& program) { return new frmYearEffectEditor(program); });
    main.setWindowFactory(QStringLiteral("frmChartEditor"), [](Program& program) {
        ChartEditorLinks links;
        links.teamScreen = [](Program& opened, std::function<void()> returnToEditor) {
            TeamScreenLinks team = teamScreenLinks();
            team.returnToOpener = std::move(returnToEditor);
            return new frmTeam(opened, std::move(team));
        };
        return new frmChartEditor(program, std::move(links));
    });
    main.setWindowFactory(QStringLiteral("frmInternetGuest"), [&main, &reports](Program& program) {
        InternetLinks net = internetHomeOf(main, program).links();
        LineupWindowLinks lineups;
        plugReportLinks(lineups.screen, program, reports);
        lineups.screen.gameSettings
            = [&program](frmGame& screen) -> QWidget* { return frmSettingsGame::openFromGame(program, screen); };
        net.startupDone = [&program, net, lineups](QWidget& window) {
            // The header told whether the host resumed a saved game; its state came with the records.
            if (program.pregame.ResumingSavedGame)
                openInternetResumedGame(program, net, lineups, ResumedGameStart{});
            else
                openInternetLineups(program, net, lineups);
            static_cast<frmInternetGuest&>(window).leaveForGame();
        };
        return new frmInternetGuest(program, std::move(net));
    });
}
