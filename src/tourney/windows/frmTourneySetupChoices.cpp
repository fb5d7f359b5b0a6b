// The tournament window's set-up choices: the team count, the games of each round, double
// elimination, and the first-round pairings dragged between the team list and the slots.
#include "tourney/windows/frmTourneySetup.h"

#include "data/roster/TeamList.h"
#include "platform/forms/CommandButton.h"
#include "program/Program.h"
#include "reports/windows/ReportLinkLabel.h"
#include "tourney/TourneyMode.h"
#include "ui/services/SoundPlayback.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>

namespace {

// Turns the user's choices on the setup screen into the fields chkFinish_Click reads: the team
// count, the games of each round, the kind and the slots of list_. connectControls routes choices
// and clicks through guarded to their handlers. A drag starts in eventFilter, where a press has
// dragFromList or dragFromSlot fill DragTeamIdx, dragText_ and DragListIndex before startDrag
// opens it; the drop returns through eventFilter to dropOnSlot or dropOnList. The dropped data
// serves only to recognise the drag by its type, so those three fields carry the team and are
// checked against the slots or the list again on the drop.
const QString TeamDragType = QStringLiteral("application/x-tarquel-tourney-team");

} // namespace

void frmTourneySetup::connectControls()
{
    connect(cmbNbrTeams, &QComboBox::currentIndexChanged, this,
        [this] { guarded("cmbNbrTeams_Click", [this] { cmbNbrTeams_Click(); }); });
    for (int index = 0; index < 4; ++index)
        connect(cmbNbrGames[std::size_t(index)], &QComboBox::currentIndexChanged, this,
            [this, index] { guarded("cmbNbrGames_Click", [this, index] { cmbNbrGames_Click(index); }); });
    connect(chkDoubleElimination, &QCheckBox::toggled, this,
        [this] { guarded("chkDoubleElimination_Click", [this] { chkDoubleElimination_Click(); }); });
    const std::pair<CommandButton*, std::function<void()>> commands[] = {
        {chkFinish, [this] { chkFinish_Click(); }},
        {chkModify, [this] { chkModify_Click(); }},
        {chkRestart, [this] { chkRestart_Click(); }},
        {chkRemoveAll, [this] { chkRemoveAll_Click(); }},
        {chkResults, [this] { chkResults_Click(); }},
        {chkCancel, [this] { chkCancel_Click(); }},
    };
    // The captures copy each button and handler, since the array they come from is gone when
    // connectControls returns.
    for (const auto& [command, handler] : commands)
        connect(command, &QPushButton::clicked, this, [this, command = command, handler = handler] {
            guarded(qPrintable(command->objectName() + QStringLiteral("_Click")), handler);
        });
    // The last value says whether this window hides while the report is open: the four statistics
    // reports leave it up, the other four take its place.
    const std::tuple<ReportLinkLabel*, ReportKind, bool> reportLinks[] = {
        {lblTeamStats, ReportKind::TeamStats, false},
        {lblLeadersBatting, ReportKind::BattingLeaders, false},
        {lblLeadersPitching, ReportKind::PitchingLeaders, false},
        {lblLeagueStats, ReportKind::LeagueStats, false},
        {lblGameResults, ReportKind::GameResults, true},
        {lblInjuryReport, ReportKind::InjuryReport, true},
        {lblGameLogs, ReportKind::GameLogs, true},
        {lblExportReports, ReportKind::ExportReports, true},
    };
    for (const auto& [link, kind, hideWindow] : reportLinks) {
        connect(link, &ReportLinkLabel::clicked, this, [this, link = link, kind = kind, hideWindow = hideWindow] {
            guarded("lblReport_Click", [this, link, kind, hideWindow] { reportLinkClicked(link, kind, hideWindow); });
        });
    }
    for (ReportLinkLabel* link : {lblTeamStats, lblLeadersBatting, lblLeadersPitching, lblLeagueStats, lblGameResults,
             lblInjuryReport, lblGameLogs, lblExportReports})
        connect(link, &ReportLinkLabel::hovered, this, [this, link] {
            ResetReportLinkColors();
            link->showHovered();
        });
}

void frmTourneySetup::cmbNbrTeams_Click()
{
    if (FillingControls || cmbNbrTeams->currentIndex() < 0)
        return;
    chkFinish->setEnabled(true);
    BracketTeams = cmbNbrTeams->currentData().toInt();
    // Counted with the box as it stands. If it was ticked, setDoubleElimination(false) below runs
    // the box's handler, which for 4 or 8 teams counts the rounds again without double
    // elimination.
    BracketRounds = roundsOfBracket(BracketTeams, chkDoubleElimination->isChecked(), BracketRounds);
    const bool offerDouble = (BracketTeams == 4 || BracketTeams == 8) && !program_.flags.PostSeasonSetup;
    chkDoubleElimination->setVisible(offerDouble);
    chkDoubleElimination->setEnabled(offerDouble);
    lblDoubleElimination->setVisible(offerDouble);
    setDoubleElimination(false);
    lstTeams->setEnabled(true);
    enableGamesCombos();
    for (QWidget* control : std::initializer_list<QWidget*>{lblDragDropMsg, Label3, lblFirstRoundDate})
        control->show();
    ShowSetupScreen();
    ShowBracket();
}

void frmTourneySetup::cmbNbrGames_Click(int index)
{
    QComboBox* games = cmbNbrGames[std::size_t(index)];
    if (FillingControls || games->currentIndex() < 0)
        return;
    // Stores the number the entry carries, not its position: an entry carrying 5 picked in the
    // second box sets RoundGames[1] to 5.
    RoundGames[std::size_t(index)] = games->currentData().toInt();
}

// Sets the box as code does, which runs its handler only when the value changes.
void frmTourneySetup::setDoubleElimination(bool checked)
{
    if (chkDoubleElimination->isChecked() == checked)
        return;
    chkDoubleElimination->setChecked(checked);
}

void frmTourneySetup::chkDoubleElimination_Click()
{
    // On the results screen ShowBracket sets this box itself to match the stored kind, and that
    // must not count as a new choice.
    if (ResultsView)
        return;
    const bool checked = chkDoubleElimination->isChecked();
    // Has to come before ShowBracket, which sets the box from setupType_ and would otherwise undo
    // the click.
    setupType_ = checked ? TourneyKind::DoubleElimination : TourneyKind::Tournament;
    if (BracketTeams == 4 || BracketTeams == 8)
        BracketRounds = roundsOfBracket(BracketTeams, checked, BracketRounds);
    enableGamesCombos();
    ShowSetupScreen();
    ShowBracket();
}

void frmTourneySetup::enableGamesCombos()
{
    // The limit of 4 keeps a bracket with more rounds within the four boxes.
    for (int round = 0; round < BracketRounds && round < 4; ++round)
        cmbNbrGames[std::size_t(round)]->setEnabled(true);
}

void frmTourneySetup::playIfOn(const QString& sound)
{
    if (!sound.isEmpty() && program_.settings.MiscSounds != 0)
        PlaySoundFile(program_, sound, 0);
}

void frmTourneySetup::dragFromList(int row)
{
    // Cleared first, so that a press on no usable row leaves DragTeamIdx at 0 and startDrag does
    // nothing.
    dragText_.clear();
    DragTeamIdx = 0;
    QListWidgetItem* item = lstTeams->item(row);
    if (!item || item->text().isEmpty())
        return;
    dragText_ = item->text();
    DragListIndex = row;
    DragTeamIdx = item->data(Qt::UserRole).toInt();
}

void frmTourneySetup::dragFromSlot(int index)
{
    dragText_.clear();
    DragTeamIdx = 0;
    // Labels count from 0 and slots from 1, so label 0 reads slot 1. An empty slot offers nothing
    // to drag.
    if (index < 0 || index >= 16 || list_.slot(index + 1).fullName.isEmpty())
        return;
    dragText_ = list_.slot(index + 1).fullName;
    DragListIndex = index;
    DragTeamIdx = list_.slot(index + 1).TeamIdx;
}

void frmTourneySetup::dropOnSlot(int index)
{
    // Only an empty slot inside the bracket takes a team; with 8 teams those are indexes 0 to 7.
    if (DragTeamIdx == 0 || dragText_.isEmpty() || index < 0 || index >= BracketTeams
        || !list_.slot(index + 1).fullName.isEmpty())
        return;
    // A team dragged from another slot moves: its old slot is freed, the list left as it is.
    const bool fromSlot = DragListIndex < 16 && list_.slot(DragListIndex + 1).TeamIdx == DragTeamIdx
        && list_.slot(DragListIndex + 1).fullName == dragText_;
    // DragListIndex holds a list row or a slot index, and the team tells which. If row 3 of the
    // list carries team 12 while slot 4 holds team 7, the slot test fails and the row matches.
    const bool fromList = !fromSlot && lstTeams->item(DragListIndex)
        && lstTeams->item(DragListIndex)->data(Qt::UserRole).toInt() == DragTeamIdx;
    if (!fromSlot && !fromList)
        return;
    playIfOn(program_.settings.LeagueOrgDropSound);
    program_.roster.CurrentTeamIdx = DragTeamIdx;
    // SelTeamName and SelTeamID are read below from this selection, so it has to come first.
    SelectTeamByIndex(program_.roster, DragTeamIdx);
    lblTeam[std::size_t(index)]->setWholeText(program_.roster.SelTeamName);
    TourneyTeamRecord& slot = list_.slot(index + 1);
    slot.teamID = program_.roster.SelTeamID;
    slot.TeamIdx = DragTeamIdx;
    slot.fullName = dragText_;
    if (fromSlot) {
        // The old slot cannot be the target: it still holds the team's name, and a target with a
        // name was refused above.
        TourneyTeamRecord& old = list_.slot(DragListIndex + 1);
        old.TeamIdx = 0;
        old.teamID.clear();
        old.fullName.clear();
        lblTeam[std::size_t(DragListIndex)]->setWholeText(QStringLiteral("Team %1").arg(DragListIndex + 1));
    } else {
        // takeItem hands the item over to the caller, so it is deleted here. Later rows move up by
        // one, which makes the old index useless.
        delete lstTeams->takeItem(DragListIndex);
    }
    dragText_.clear();
    DragTeamIdx = 0;
    DragListIndex = 0;
}

void frmTourneySetup::dropOnList()
{
    if (FillingControls || DragListIndex < 0 || DragListIndex >= 16)
        return;
    TourneyTeamRecord& slot = list_.slot(DragListIndex + 1);
    // A row dragged from the list and dropped back on it normally matches no slot, and nothing
    // changes.
    if (slot.TeamIdx == 0 || slot.TeamIdx != DragTeamIdx || slot.fullName != dragText_)
        return;
    playIfOn(program_.settings.LineupRemoveSound);
    lblTeam[std::size_t(DragListIndex)]->setWholeText(QStringLiteral("Team %1").arg(DragListIndex + 1));
    slot.TeamIdx = 0;
    slot.fullName.clear();
    slot.teamID.clear();
    dragText_.clear();
    DragTeamIdx = 0;
    loadCandidates();
}

void frmTourneySetup::startDrag(QWidget* source)
{
    if (DragTeamIdx == 0)
        return;
    auto* data = new QMimeData;
    data->setData(TeamDragType, dragText_.toUtf8());
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    // The call returns only when the drag is over, so the drop has already been handled by then.
    drag->exec(Qt::MoveAction);
}

bool frmTourneySetup::eventFilter(QObject* watched, QEvent* event)
{
    const auto slotOf = [this](QObject* object) {
        for (std::size_t i = 0; i < lblTeam.size(); ++i)
            if (lblTeam[i] == object)
                return int(i);
        return -1;
    };
    // A scrolling list gets its mouse and drop events on its viewport, not on the list widget
    // itself.
    const bool onList = watched == lstTeams->viewport();
    const int slot = slotOf(watched);
    if (!onList && slot < 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        if (!isEnabled() || (onList && !lstTeams->isEnabled()))
            break;
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (onList) {
            QListWidgetItem* item = lstTeams->itemAt(at);
            if (!item)
                break;
            lstTeams->setCurrentItem(item);
            guarded("lstTeams_MouseDown", [this, item] { dragFromList(lstTeams->row(item)); });
        } else {
            guarded("lblTeam_MouseDown", [this, slot] { dragFromSlot(slot); });
        }
        startDrag(static_cast<QWidget*>(watched));
        // The press on the list is passed on for the list's own handling; a label's press is used
        // up here.
        return onList ? false : true;
    }
    // Both events must be accepted for Qt to deliver the drop. Their classes derive from
    // QDropEvent, so one cast serves them and the drop alike.
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (drag->mimeData() && drag->mimeData()->hasFormat(TeamDragType)) {
            drag->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData() || !drop->mimeData()->hasFormat(TeamDragType))
            break;
        drop->acceptProposedAction();
        if (onList)
            guarded("lstTeams_DragDrop", [this] { dropOnList(); });
        else
            guarded("lblTeam_DragDrop", [this, slot] { dropOnSlot(slot); });
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
