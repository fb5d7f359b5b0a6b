// Every report window on the real 1985 season, played whole, on the smallest screen the program
// runs on (ctest's "report_windows_on_a_small_screen"; skipped on the usual test screen): no cell,
// caption or link that cannot be read whole, in any of the window's tabs. With
// TARQUEL_REPORTS_SEASON="DATA-FOLDER|SEASON" the windows read a season played beforehand instead
// (a whole season played by tarquel-quickplay, say), by hand.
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

#include "platform/forms/GridView.h"
#include "reports/windows/TabRows.h"

#include "program/Program.h"
#include "support/CheckedSeasonRun.h"
#include "support/Real1985Season.h"
#include "support/RecordingMainMenu.h"
#include "support/ReportsFixtureSeason.h"
#include "support/TestDataFolder.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

constexpr int GamesWithFiles = 30;
int pictured = 0;

template <typename Window> void registerWindow(ReportWindows& reports, ReportKind kind)
{
    reports.registerWindow(kind, [](Program& p, ReportWindows& r) -> ReportWindow* { return new Window(p, r); });
}

void settle()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

// The problems of the window as it stands, each once, named by where the window was.
void collect(const QWidget& window, const QString& where, QStringList& problems)
{
    for (const QString& problem : unreadableTexts(window))
        if (!problems.contains(where + problem))
            problems << where + problem;
    // A list's choices read whole once chosen.
    for (const QComboBox* list : window.findChildren<QComboBox*>())
        if (list->isVisibleTo(&window))
            for (const QString& problem : clippedComboItems(*list))
                if (!problems.contains(where + problem))
                    problems << where + problem;
}

// A grid that scrolls while the window has room to show more of it, past the edge it scrolls at:
// as much free space as one more row (or column) before the next control or the window's edge.
void collectNeedlessScrolling(const QWidget& window, const QString& where, QStringList& problems)
{
    for (const GridView* grid : window.findChildren<const GridView*>()) {
        if (!grid->isVisibleTo(&window) || grid->grid().rows() == 0)
            continue;
        const QRect at(grid->mapTo(&window, QPoint(0, 0)), grid->size());
        int right = window.width();
        int bottom = window.height();
        for (const QWidget* other : window.findChildren<const QWidget*>()) {
            // The progress of an export counts where it stands, shown or not.
            const bool stands = other->isVisibleTo(&window) || other->objectName() == QLatin1String("lblProgress");
            if (other == grid || !stands || other->isAncestorOf(grid) || grid->isAncestorOf(other)
                || other->parentWidget() != grid->parentWidget())
                continue;
            const QRect them = other->geometry();
            if (them.left() > at.right() && them.bottom() >= at.top() && them.top() <= at.bottom())
                right = std::min(right, them.left());
            if (them.top() > at.bottom() && them.right() >= at.left() && them.left() <= at.right())
                bottom = std::min(bottom, them.top());
        }
        const int row = grid->rowHeight(grid->grid().rows() - 1);
        const int col = grid->columnWidth(grid->grid().cols() - 1);
        if (grid->verticalScrollBar()->isVisible() && bottom - at.bottom() > 2 * row)
            problems << where
                    + QStringLiteral("%1 scrolls down with %2 pixels free under it")
                          .arg(grid->objectName())
                          .arg(bottom - at.bottom());
        if (grid->horizontalScrollBar()->isVisible() && right - at.right() > 2 * col)
            problems << where
                    + QStringLiteral("%1 scrolls across with %2 pixels free beside it")
                          .arg(grid->objectName())
                          .arg(right - at.right());
    }
}

// The window as it stands, and then in every tab of its tab bar (or rows of tabs).
void walkTabs(QWidget& window, const QString& where, QStringList& problems)
{
    const auto check = [&](int tab) {
        settle();
        const QString at = QStringLiteral("%1 %2 tab %3").arg(window.objectName(), where).arg(tab);
        collect(window, at + QStringLiteral(": "), problems);
        collectNeedlessScrolling(window, at + QStringLiteral(": "), problems);
        // The league statistics end on a whole row, the totals included, whether they scroll or not.
        if (const auto* stats = qobject_cast<const frmLeagueStats*>(&window)) {
            const GridView& grid = *stats->grdPlayers;
            const int foot = grid.viewport()->height();
            if (const int row = grid.rowAt(foot - 1);
                row >= 0 && grid.rowViewportPosition(row) + grid.rowHeight(row) > foot)
                problems << at + QStringLiteral(": grdPlayers: row %1 is cut at the grid's foot").arg(row);
        }
        if (const QString pictures = qEnvironmentVariable("TARQUEL_WINDOW_PICTURES"); !pictures.isEmpty())
            window.grab().save(QDir(pictures).filePath(QStringLiteral("%1 (%2).png").arg(at).arg(++pictured)));
    };
    if (auto* tabs = window.findChild<QTabBar*>(); tabs && tabs->isVisibleTo(&window) && tabs->count() > 1) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            check(tab);
        }
    } else if (auto* rows = window.findChild<TabRows*>(); rows && rows->isVisibleTo(&window)) {
        for (int tab = 0; tab < rows->count(); ++tab) {
            rows->setCurrentIndex(tab);
            check(tab);
        }
    } else {
        check(0);
    }
}

// Every choice of the combo box, each in every tab.
void walkChoices(QWidget& window, const char* comboName, QStringList& problems)
{
    auto* combo = window.findChild<QComboBox*>(QLatin1String(comboName));
    if (!combo || !combo->isVisibleTo(&window))
        return;
    for (int choice = 0; choice < combo->count(); ++choice) {
        combo->setCurrentIndex(choice);
        emit combo->activated(choice);
        walkTabs(window, QStringLiteral("%1 %2").arg(QLatin1String(comboName)).arg(choice), problems);
    }
}

void walk(QWidget& window, QStringList& problems)
{
    walkTabs(window, QStringLiteral("as opened"), problems);
    walkChoices(window, "cmbTeams", problems);
    walkChoices(window, "cmbNotableGames", problems);
    if (auto* logs = qobject_cast<frmGameLogs*>(&window)) {
        logs->cmbTeams->setCurrentIndex(0);
        settle();
        emit logs->grdPlayers->cellClicked(1, 0);
        walkTabs(window, QStringLiteral("a player's log"), problems);
    }
}

// The real 1985 season played whole (its first games with their result files); or the season
// TARQUEL_REPORTS_SEASON names.
std::unique_ptr<ReportsFixtureSeason> readSeason()
{
    const QStringList named = qEnvironmentVariable("TARQUEL_REPORTS_SEASON").split(QLatin1Char('|'));
    if (named.size() == 2)
        return openReportsSeason(named[0], named[1]);
    auto season = std::make_unique<ReportsFixtureSeason>();
    season->program = season->folder.makeProgram();
    Program* program = season->program.get();
    if (!buildReal1985Season(*program, QStringLiteral(TARQUEL_TEST_DATA)).built)
        return nullptr;
    program->settings.ResultsFormat = QStringLiteral("H");
    CheckedRunOptions options;
    options.runSeed = 85;
    options.resultFiles = true;
    options.gameLimit = GamesWithFiles;
    if (PlayCheckedSeason(*program, options).posted != GamesWithFiles)
        return nullptr;
    // The rest of the season without result files, in batches.
    options.resultFiles = false;
    options.gameLimit = 0;
    options.postingBatch = 100;
    const CheckedRunResult rest = PlayCheckedSeason(*program, options);
    if (rest.posted == 0 || !rest.violations.isEmpty())
        return nullptr;
    return season;
}

// Also run on a 1024 x 690 screen, what 1024 x 768 leaves a maximised window below a title bar and
// above a tall panel (ctest's "report_windows_above_a_panel").
TEST(SmallScreenReports, EveryReportWindowReadsWhole)
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    if (screen != QSize(1024, 768) && screen != QSize(1024, 690))
        GTEST_SKIP() << "for a 1024 x 768 screen or what it leaves above a panel";
    const std::unique_ptr<ReportsFixtureSeason> season = readSeason();
    ASSERT_TRUE(season) << "the season could not be built, played or opened";
    Program* program = season->program.get();

    RecordingMainMenu menu;
    program->mainMenu = &menu;
    ReportWindows reports;
    registerWindow<frmStandings>(reports, ReportKind::Standings);
    registerWindow<frmTeamVsTeam>(reports, ReportKind::TeamVsTeam);
    registerWindow<frmTeamStats>(reports, ReportKind::TeamStats);
    registerWindow<frmLeadersBatting>(reports, ReportKind::BattingLeaders);
    registerWindow<frmLeadersPitching>(reports, ReportKind::PitchingLeaders);
    registerWindow<frmLeagueStats>(reports, ReportKind::LeagueStats);
    registerWindow<frmGameResults>(reports, ReportKind::GameResults);
    registerWindow<frmInjuryReport>(reports, ReportKind::InjuryReport);
    registerWindow<frmGameLogs>(reports, ReportKind::GameLogs);
    registerWindow<frmExportReports>(reports, ReportKind::ExportReports);

    QStringList problems;
    for (ReportKind kind : {ReportKind::Standings, ReportKind::TeamVsTeam, ReportKind::TeamStats,
             ReportKind::BattingLeaders, ReportKind::PitchingLeaders, ReportKind::LeagueStats, ReportKind::GameResults,
             ReportKind::InjuryReport, ReportKind::GameLogs, ReportKind::ExportReports}) {
        ReportWindow* window = reports.show(*program, kind);
        ASSERT_NE(window, nullptr);
        settle();
        walk(*window, problems);
        if (auto* standings = qobject_cast<frmStandings*>(window)) {
            // The tables grow to their rows and columns: a division or the whole list of clubs
            // fits without scrolling.
            const auto unscrolled = [&](const char* view) {
                for (const GridView* grid : standings->grdStandings)
                    if (grid->isVisible()
                        && (grid->horizontalScrollBar()->maximum() > 0 || grid->verticalScrollBar()->maximum() > 0))
                        problems << QStringLiteral("%1 scrolls %2").arg(grid->objectName(), QLatin1String(view));
            };
            unscrolled("by division");
            standings->chkOneLeague->setChecked(true);
            walk(*window, problems);
            unscrolled("as one league");
            standings->chkExpanded->setChecked(false);
            walk(*window, problems);
        }
        if (auto* matrices = qobject_cast<frmTeamVsTeam*>(window)) {
            matrices->chkInterLeague->setChecked(true);
            walk(*window, problems);
            matrices->chkShowReport->setChecked(true);
            walk(*window, problems);
        }
        reports.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

} // namespace
