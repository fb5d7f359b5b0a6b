// The team screen's two windows of the computer manager: its settings and the lineups scheduled
// for the team's games.
#include "league/team/windows/frmTeam.h"

#include "data/roster/RosterLoading.h"
#include "league/team/windows/TeamLineupPanel.h"
#include "platform/db/DbError.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Twips.h"
#include "platform/ui/Palette.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "settings/schedule/windows/frmComputerMgr.h"
#include "settings/schedule/windows/frmScheduleLineup.h"

#include <QPointer>
#include <QRadioButton>

namespace {

} // namespace

void frmTeam::createManagerWindowButtons()
{
    // Beside the archive's two buttons.
    chkCompMgr
        = new CommandButton(QStringLiteral("chkCompMgr"), QStringLiteral("Setup Computer &Manager for Team"), this);
    chkCompMgr->setColors(Palette::DarkBlue, Palette::White);
    chkCompMgr->setGeometry(twipsRect(6690, 7860, 1800, 495));
    connect(chkCompMgr, &QPushButton::clicked, this, &frmTeam::chkCompMgr_Click);
    connect(lineupPanel_->chkScheduleLineup, &QPushButton::clicked, this, &frmTeam::chkScheduleLineup_Click);
}

void frmTeam::enableManagerWindowButtons()
{
    // Not offered while the chart editor has opened the screen.
    const RosterState& roster = program_.roster;
    chkCompMgr->setEnabled(!choices_.empty() && !roster.TeamBatters.empty() && !roster.TeamPitchers.empty()
        && !program_.flags.TeamFromChartEditor);
}

void frmTeam::chkCompMgr_Click()
{
    // The window's return reads the team's lineups again: edits not saved yet are saved or
    // dropped first.
    if (!confirmLeavingLineups())
        return;
    setLineupsChanged(false);
    QPointer<frmTeam> back(this);
    auto* window = new frmComputerMgr(program_, [back](bool generated) {
        if (back)
            back->returnFromManagerWindow(generated);
    });
    setEnabled(false);
    window->show();
}

void frmTeam::chkScheduleLineup_Click()
{
    if (!confirmLeavingLineups())
        return;
    setLineupsChanged(false);
    try {
        LoadTeamLineups(program_);
    } catch (const DbError& error) {
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("chkScheduleLineup_Click")), error);
        return;
    }
    QPointer<frmTeam> back(this);
    auto* window = new frmScheduleLineup(program_, [back] {
        if (back)
            back->returnFromManagerWindow(false);
    });
    setEnabled(false);
    window->show();
}

void frmTeam::returnFromManagerWindow(bool showLineups)
{
    program_.roster.CurrentTeamID = team_.teamID;
    try {
        loadRoster();
        BuildTeamScreen();
    } catch (const DbError& error) {
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("BuildTeamScreen")), error);
    }
    setEnabled(true);
    show();
    raise();
    // After a generation of this team's computer manager its lineups are shown.
    if (showLineups)
        lineupPanel_->optLineups->click();
}
