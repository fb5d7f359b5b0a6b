// The host's person who sets up a post season on the season played to its end before hosting
// (--post-season), and the person who looks at every report the game screen's links open
// (--look-at-reports): each window the link opens is grabbed with its text beside the results,
// then closed.
#include "CopyRobot.h"

#include "CopyResults.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "program/Program.h"
#include "tourney/windows/frmTourneySetup.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTextBrowser>

namespace {

constexpr int kLookMs = 400; // a window looked at before its first press

bool usable(QWidget* widget)
{
    return widget && widget->isVisible() && widget->isEnabled();
}

const char* const kLinks[]
    = {"lblStandings", "lblLeadersBatting", "lblLeadersPitching", "lblTeamStats", "lblLeagueStats"};

// The windows a report link opens, and the button that closes each.
const std::pair<const char*, const char*> kReportWindows[] = {{"frmGuestReportPage", "cmdClose"},
    {"frmStandings", "cmdCancel"}, {"frmLeadersBatting", "cmdCancel"}, {"frmLeadersPitching", "cmdCancel"},
    {"frmTeamStats", "cmdCancel"}, {"frmLeagueStats", "cmdCancel"}, {"frmTourneySetup", "chkCancel"}};

} // namespace

bool CopyRobot::postSeasonStep()
{
    if (!plan_.postSeason || postSeasonSet_)
        return false;
    auto* window = qobject_cast<frmTourneySetup*>(shown("frmTourneySetup"));
    if (!usable(window) || !ready(kLookMs))
        return false;
    // Four clubs, the best records first, in two rounds of one game each.
    window->cmbNbrTeams->setCurrentIndex(1);
    QStringList seeded;
    for (int slot = 0; slot < 4 && window->lstTeams->count() > 0; ++slot) {
        seeded << window->lstTeams->item(0)->text();
        window->dragFromList(0);
        window->dropOnSlot(slot);
    }
    for (int round = 0; round < window->bracketRounds(); ++round)
        window->cmbNbrGames[std::size_t(round)]->setCurrentIndex(0);
    journal_.write(QStringLiteral("post-season"), seeded.join(QStringLiteral(" ; ")));
    window->grab().save(prefix() + QStringLiteral("-tourney-setup.png"));
    postSeasonSet_ = true;
    return press(window->chkFinish, QStringLiteral("frmTourneySetup"));
}

bool CopyRobot::reportsStep()
{
    if (!plan_.lookAtReports)
        return false;
    for (const auto& [name, close] : kReportWindows) {
        QWidget* window = shown(name);
        if (!usable(window) || !ready(kLookMs))
            continue;
        if (reportLooked_ == 0)
            return false; // not opened by a link: someone else's
        const QString link = QLatin1String(kLinks[reportLooked_ - 1]);
        const QString file = prefix() + QStringLiteral("-report-") + link + u'-' + QLatin1String(name);
        QStringList lines;
        lines << window->windowTitle();
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                lines << QStringLiteral("label ") + label->objectName() + QStringLiteral(" | ") + label->text();
        for (GridView* grid : window->findChildren<GridView*>())
            if (grid->isVisible())
                lines << gridTextLines(*grid);
        for (QTextBrowser* page : window->findChildren<QTextBrowser*>())
            lines << QStringLiteral("== page") << page->toPlainText();
        writeText(file + QStringLiteral(".txt"), lines.join(u'\n') + u'\n');
        window->grab().save(file + QStringLiteral(".png"));
        return press(window->findChild<QWidget*>(QLatin1String(close)), QLatin1String(name));
    }
    return false;
}

bool CopyRobot::reportLinksStep(QWidget& screen)
{
    if (!plan_.lookAtReports || reportLooked_ >= int(std::size(kLinks)) || !ready(kLookMs))
        return false;
    // A few plays into the game, the standing of the series on the screen.
    if (decisionPlays_ < 4 + 2 * reportLooked_)
        return false;
    auto* link = screen.findChild<QLabel*>(QLatin1String(kLinks[reportLooked_]));
    if (!usable(link))
        return false;
    ++reportLooked_;
    journal_.write(QStringLiteral("press"), QStringLiteral("frmGame ") + link->objectName() + u' ' + link->text());
    if (reportLooked_ == 1)
        screen.grab().save(prefix() + QStringLiteral("-report-game-screen.png"));
    QPointer<QLabel> clicked(link);
    act([clicked] {
        if (clicked)
            QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    });
    return true;
}
