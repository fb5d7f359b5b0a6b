// The team screen's roster actions: the player's settings and active flag, release, trade, and
// the draft mode that lists the free-agent pool for the team chosen in the list to claim from.
#include "league/team/windows/frmTeam.h"

#include "data/actual/ActualStats.h"
#include "data/roster/PlayerPictureFolder.h"
#include "data/roster/RosterLoading.h"
#include "game/seams/GameFiles.h"
#include "league/moves/PlayerMoves.h"
#include "league/moves/windows/frmTradePlayer.h"
#include "league/team/RosterActions.h"
#include "league/team/SavedClubGame.h"
#include "league/team/windows/TeamLineupPanel.h"
#include "platform/db/DbError.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Twips.h"
#include "platform/ui/Palette.h"
#include "program/ErrorLog.h"
#include "program/Program.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>

namespace {

// The row of roster buttons (twips).
constexpr int ActionsTop = 7260;
// Buttons start 1800 + 120 = 1920 twips apart: 2850, 4770, 6690, 8610 and 10530. The fifth ends at
// 12330, inside the 15360 of the layout.
constexpr int ActionsLeft = 2850;
constexpr int ActionWidth = 1800;
constexpr int ActionHeight = 495;
constexpr int ActionGap = 120;

const QString PlayerInfoTitle = QStringLiteral("Team Management - Player Information");
const QString ActiveTitle = QStringLiteral("Team Management - Activate/Inactivate Player");
const QString ReleaseTitle = QStringLiteral("Team Management - Release Player");
const QString TradeTitle = QStringLiteral("Team Management - Trade Player");
const QString DraftTitle = QStringLiteral("Team Management - Claim/Draft Player");

const QString TeamViewInstruction = QStringLiteral(
    "Use Drag and Drop to set lineups, rotations or depth. To remove player, select name, then press Del key.");
// Stands in Label2 during draft mode; BuildTeamScreen puts the lineup instruction back.
const QString DraftInstruction
    = QStringLiteral("To claim or draft a player, select the player name cell, then Click Claim/Draft Player.");

// The team view's controls that draft mode hides, those of the lineup editor and the computer
// manager included; a control the window does not have is passed over.
constexpr const char* TeamViewControls[]
    = {"fraLineupType", "chkShowInact", "lblShowInact", "chkPlayerInfo", "chkActInact", "chkRelease",
        "chkImportCompMgr", "chkExportCompMgr", "chkTrade", "chkDraft", "chkCompMgr", "chkSave", "cmdCancel",
        "chkCopyLineup", "chkScheduleLineup", "lblDrop", "Image2", "grdLineups", "lblPos", "cmbPos", "fraVersus",
        "lblLineupName", "txtLineupName", "chkSaveLineupName", "lblModifyLineup", "cmbTeamLineups", "chkViewDetails"};

// Searches from the front and gives null when no record has the ID. The pointer leads into the
// vector itself, so it must not be kept across a reload of the roster.
template <class Record> Record* entryOf(std::vector<Record>& records, qint32 playerID)
{
    for (Record& record : records)
        if (record.playerID == playerID)
            return &record;
    return nullptr;
}

} // namespace

// Builds the buttons from a table. The five of the team view come first and the two of draft mode
// last, which the placing below depends on.
void frmTeam::createRosterActions()
{
    const struct {
        // The address of the window's own member, filled in as the loop makes the button.
        CommandButton** button;
        const char* name;
        const char* caption;
        void (frmTeam::*click)();
    } buttons[] = {
        {&chkPlayerInfo, "chkPlayerInfo", "Set &Player Info", &frmTeam::chkPlayerInfo_Click},
        {&chkActInact, "chkActInact", "&Activate/Inactivate Player", &frmTeam::chkActInact_Click},
        {&chkRelease, "chkRelease", "&Release Player", &frmTeam::chkRelease_Click},
        {&chkTrade, "chkTrade", "&Trade Player", &frmTeam::chkTrade_Click},
        {&chkDraft, "chkDraft", "Claim or &Draft Player", &frmTeam::chkDraft_Click},
        {&chkDraftPlayer, "chkDraftPlayer", "Claim/&Draft Player", &frmTeam::chkDraftPlayer_Click},
        {&cmdDraftCancel, "cmdDraftCancel", "Cancel", &frmTeam::cmdDraftCancel_Click},
    };
    // Runs on from button to button and goes back to the start at chkDraftPlayer, so the sixth
    // button lies on the first and the seventh, at 4770, on the second.
    int left = ActionsLeft;
    for (const auto& entry : buttons) {
        // The member is set right after this, before the test for chkDraftPlayer below. Until its
        // own turn chkDraftPlayer is null, so the earlier buttons do not match it.
        auto* button = new CommandButton(QLatin1String(entry.name), QLatin1String(entry.caption), this);
        *entry.button = button;
        button->setColors(Palette::DarkBlue, Palette::White);
        // The draft mode's two buttons stand where the first two of the team view do.
        if (button == chkDraftPlayer)
            left = ActionsLeft;
        button->setGeometry(twipsRect(left, ActionsTop, ActionWidth, ActionHeight));
        left += ActionWidth + ActionGap;
        connect(button, &QPushButton::clicked, this, entry.click);
    }
    // Comes after the loop, which painted this button blue like the others.
    cmdDraftCancel->setColors(Palette::Red, Palette::White);
    // Both wait hidden until ShowDraftScreen, as they share their places with two buttons of the
    // team view.
    chkDraftPlayer->hide();
    cmdDraftCancel->hide();
    // Esc belongs to Cancel; while draft mode hides Cancel it leaves draft mode instead.
    for (QShortcut* shortcut : findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::Key_Escape))
            connect(shortcut, &QShortcut::activated, this, [this] {
                // Outside draft mode this does nothing and Esc stays with Cancel. The loop
                // connects the shortcuts that exist at this moment, so the Cancel button must have
                // been set up before.
                if (DraftMode && cmdDraftCancel->isEnabled())
                    cmdDraftCancel->click();
            });
}

void frmTeam::enableRosterActions(bool hasTeams)
{
    // Opened from the chart editor the screen works on the editor's team alone: no moves between
    // teams, no other team, and its computer manager is not exchanged.
    const bool fromChartEditor = program_.flags.TeamFromChartEditor;
    // Release, trade and draft need teams, no tournament and an opener other than the chart
    // editor. In a tournament the active flag can still be changed and another team chosen; from
    // the chart editor the list of teams is locked too.
    const bool moves = hasTeams && program_.rules.TourneyMode == 0 && !fromChartEditor;
    // Without a playerInfo link there is no window to open, so the button stays disabled.
    chkPlayerInfo->setEnabled(hasTeams && bool(links_.playerInfo));
    chkActInact->setEnabled(hasTeams);
    chkRelease->setEnabled(moves);
    chkTrade->setEnabled(moves);
    chkDraft->setEnabled(moves);
    chkExportCompMgr->setEnabled(hasTeams && !fromChartEditor);
    chkImportCompMgr->setEnabled(hasTeams && !fromChartEditor);
    cmbTeams->setEnabled(!fromChartEditor);
}

// With no view built yet the answer is false, which chosenPlayer then turns into a pitcher.
bool frmTeam::batterShown() const
{
    const auto current = rosterState_.current();
    return current && isBatterView(*current);
}

// The ID alone does not tell a batter from a pitcher; the view shown decides. An ID of 0 means
// nobody is chosen, so the handlers call warnWithoutPlayer first.
PlayerRef frmTeam::chosenPlayer() const
{
    return {batterShown() ? PlayerKind::Batter : PlayerKind::Pitcher, program_.roster.CurrentPlayerID};
}

void frmTeam::warnRefused(const ActionResult& result)
{
    program_.messages().setDialogColors(DialogScheme::Warning);
    program_.messages().msgBox(result.message, MsgButtons::OKOnly, MsgIcon::Exclamation, result.title);
}

// True means the user was warned and the action must stop, which lets callers chain it with other
// refusals by ||.
bool frmTeam::warnWithoutPlayer(const QString& title, bool beep)
{
    if (program_.roster.CurrentPlayerID != 0)
        return false;
    if (beep)
        QApplication::beep();
    program_.messages().setDialogColors(DialogScheme::Warning);
    program_.messages().msgBox(
        QStringLiteral("Please select Player Name"), MsgButtons::OKOnly, MsgIcon::Exclamation, title);
    return true;
}

// A club's game saved in progress plays on with the roster it was saved with: a player who left
// would finish it for the club he left, past the statistics his move carried on.
bool frmTeam::refusedForSavedGame(const QString& title, const QString& move)
{
    DiskGameFiles files;
    std::optional<SavedClubGame> saved;
    // When the season cannot be read it is unknown whether a game is saved, so the move is
    // refused: the fault is logged and no message appears.
    try {
        saved = SavedGameOfClub(seasonDatabase(program_), files, program_.app.DataPath,
            program_.season.ActiveSeasonName, program_.roster.CurrentTeamIdx);
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmTeam,refusedForSavedGame"), error);
        return true;
    }
    if (!saved)
        return false;
    QApplication::beep();
    program_.messages().setDialogColors(DialogScheme::Warning);
    // The first arg call fills the player, the move and the team in one pass; the next two fill
    // the game's number and its date. The move is a participle such as "traded", to fit "cannot be
    // traded".
    program_.messages().msgBox(
        QStringLiteral("%1 cannot be %2 while the %3 have a saved game in progress (game %4 of %5).\n"
                       "Saved game must be completed first.")
            .arg(program_.roster.CurrentPlayerName, move, team_.TeamFullName)
            .arg(saved->gameID)
            .arg(saved->gameDate),
        MsgButtons::OKOnly, MsgIcon::Exclamation, title);
    return true;
}

// Entries are marked and not erased, so the other records keep their places in the vectors. The
// rows must not be empty, since the first one is read below.
void frmTeam::dropFromRoster(const std::vector<PlayerRef>& rows)
{
    RosterState& roster = program_.roster;
    for (const PlayerRef& player : rows) {
        if (player.kind == PlayerKind::Batter) {
            // A row that is not in the roster loaded is passed over.
            if (BatterRecord* entry = entryOf(roster.TeamBatters, player.playerID))
                entry->NoLongerWithTeam = -1;
        } else if (PitcherRecord* entry = entryOf(roster.TeamPitchers, player.playerID)) {
            entry->NoLongerWithTeam = -1;
        }
    }
    // The kind of the first row decides which views are built again.
    const PlayerKind kind = rows.front().kind;
    refreshViews(kind == PlayerKind::Batter, kind == PlayerKind::Pitcher);
}

// Changes the records in memory first, then has the panel show them. It does not read the lineups
// from the database again, which would drop edits not saved yet.
void frmTeam::leftLineups(const std::vector<PlayerRef>& rows)
{
    for (const PlayerRef& player : rows)
        removePlayerFromLineupRecords(program_.roster.TeamLineups, player);
    lineupPanel_->reset();
}

// Call it before the move: it looks the rows up under the team or pool given in where, and after
// the move they are no longer there. An empty optional tells the caller to stop.
std::optional<std::vector<PlayerRef>> frmTeam::rowsOfMove(const PlayerRef& player, const QString& where)
{
    try {
        return rowsMovedTogether(seasonDatabase(program_), where, player);
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmTeam,rowsOfMove"), error);
        return std::nullopt;
    }
}

// Settings and the active flag

void frmTeam::chkPlayerInfo_Click()
{
    if (warnWithoutPlayer(PlayerInfoTitle, true))
        return;
    // Set before the link is called, so that the settings window finds it ready when it is built.
    CurrentPlayerIsBatter = batterShown();
    if (!links_.playerInfo)
        return;
    // Null means no window was made, and the screen then stays enabled. Otherwise it is disabled
    // first and the window shown after.
    if (QWidget* settings = links_.playerInfo(program_, *this)) {
        setEnabled(false);
        settings->show();
    }
}

void frmTeam::chkActInact_Click()
{
    if (warnWithoutPlayer(ActiveTitle, false))
        return;
    TogglePlayerInactive();
}

void frmTeam::TogglePlayerInactive()
{
    RosterState& roster = program_.roster;
    const PlayerRef player = chosenPlayer();
    // Batters and pitchers have different record types; the pointer to the flag lets the code
    // below handle both. It stays null when the player is not in the roster, and then nothing is
    // stored.
    qint16* inactive = nullptr;
    if (player.kind == PlayerKind::Batter) {
        if (BatterRecord* entry = entryOf(roster.TeamBatters, player.playerID))
            inactive = &entry->Inactive;
    } else if (PitcherRecord* entry = entryOf(roster.TeamPitchers, player.playerID)) {
        inactive = &entry->Inactive;
    }
    if (inactive) {
        // 0 is active and other values are inactive: a stored 0 becomes -1, and -1 becomes 0.
        const bool toInactive = *inactive == 0;
        try {
            // The database comes first and the record in memory follows on success, so the two
            // agree. A refusal is shown to the user, an error is logged, and both leave the flag
            // as it was.
            const ActionResult result = storePlayerInactive(seasonDatabase(program_), team_.teamID, player, toInactive);
            if (result.ok()) {
                *inactive = toInactive ? -1 : 0;
            } else {
                warnRefused(result);
            }
        } catch (const DbError& error) {
            WriteErrorLog(program_, QStringLiteral("frmTeam,TogglePlayerInactive"), error);
        }
    }
    // Reached after a refusal or an error as well, so the grids show what the roster now holds.
    refreshViews();
}

// Release and trade

void frmTeam::chkRelease_Click()
{
    // The player test comes first, because the saved game message names the chosen player.
    if (warnWithoutPlayer(ReleaseTitle, true) || refusedForSavedGame(ReleaseTitle, QStringLiteral("released")))
        return;
    // Copied before the views are rebuilt, for the message at the end.
    const QString name = program_.roster.CurrentPlayerName;
    QApplication::beep();
    program_.messages().setDialogColors(DialogScheme::ConfirmDelete);
    const MsgAnswer answer = program_.messages().msgBox(QStringLiteral("Please confirm. Do you wish to release ") + name
            + QStringLiteral("?\nClick Yes to confirm.\nClick No to cancel."),
        MsgButtons::YesNo, MsgIcon::Question, ReleaseTitle);
    // Any other answer leaves the player where he is.
    if (answer != MsgAnswer::Yes)
        return;
    const PlayerRef player = chosenPlayer();
    // Read while the player still belongs to the team; dropFromRoster and leftLineups need the
    // rows once he is gone.
    const auto rows = rowsOfMove(player, team_.teamID);
    if (!rows)
        return;
    PlayerPictureFolder pictures(program_.app.DataPath);
    ActionResult result;
    try {
        // Three ways out: an exception is logged and ends the action, a refusal shows its reason,
        // and success goes on. The roster in memory is touched in the last case alone.
        result = ReleasePlayer(seasonDatabase(program_), pictures, team_.teamID, player);
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmTeam,chkRelease_Click"), error);
        return;
    }
    if (!result.ok()) {
        warnRefused(result);
        return;
    }
    dropFromRoster(*rows);
    leftLineups(*rows);
    program_.messages().setDialogColors(DialogScheme::Success);
    program_.messages().msgBox(
        name + QStringLiteral(" has been released."), MsgButtons::OKOnly, MsgIcon::None, ReleaseTitle);
}

void frmTeam::chkTrade_Click()
{
    if (warnWithoutPlayer(TradeTitle, true) || refusedForSavedGame(TradeTitle, QStringLiteral("traded")))
        return;
    const PlayerRef player = chosenPlayer();
    const auto rows = rowsOfMove(player, team_.teamID);
    if (!rows)
        return;
    // Holds the player and his team as they are at the click.
    const TradeRequest request{
        .player = player,
        .playerName = program_.roster.CurrentPlayerName,
        .sourceTeamIdx = program_.roster.CurrentTeamIdx,
        .sourceTeamID = team_.teamID,
    };
    auto* trade = new frmTradePlayer(program_, request);
    // The rows are copied into the handler, which runs long after this function has returned. The
    // screen as context ends the connection when the screen is deleted.
    connect(trade, &frmTradePlayer::traded, this, [this, rows = *rows] {
        dropFromRoster(rows);
        leftLineups(rows);
    });
    // Closing gives the screen back whether or not a trade was made; what changed was already
    // handled by the traded signal.
    connect(trade, &frmTradePlayer::closed, this, [this] {
        setEnabled(true);
        activateWindow();
    });
    setEnabled(false);
    trade->show();
}

// Draft mode

void frmTeam::chkDraft_Click()
{
    // Lineup changes not saved would be lost when draft mode ends: ask first.
    if (!confirmLeavingLineups())
        return;
    // The question leaves the flag set, and changes the user gave up must not be asked about
    // again.
    setLineupsChanged(false);
    // The pool takes the place of the team in CurrentTeamID alone. CurrentTeamIdx and team_ stay
    // on the team in the list, which is the one that claims, while the loads below bring in the
    // pool's players.
    program_.roster.CurrentTeamID = QString::fromLatin1(FreeAgentTeamID);
    actual_ = teamActualLines(LoadActualStats(seasonDatabase(program_), program_.roster.CurrentTeamID));
    LoadTeamBatters(program_);
    LoadTeamPitchers(program_);
    // Views built from the team's roster are dropped before the pool is shown.
    rosterState_.clearAll();
    ShowDraftScreen();
    buildPreferredView();
}

// May run again while draft mode lasts, as when another team is chosen: controls already hidden
// are skipped, so hiddenByDraft_ gets no second entry for them.
void frmTeam::ShowDraftScreen()
{
    DraftMode = true;
    for (const char* name : TeamViewControls) {
        auto* control = findChild<QWidget*>(QLatin1String(name));
        // Tests whether the control itself was hidden, so one the team view had hidden on its own
        // is not noted and does not appear when draft mode ends.
        if (control && !control->isHidden()) {
            control->hide();
            hiddenByDraft_.emplace_back(control);
        }
    }
    chkDraftPlayer->show();
    cmdDraftCancel->show();
    // The position filter goes with the first three tabs, 0 to 2; on the others it is hidden.
    const int tab = tabRoster->currentIndex();
    if (tab >= 0 && tab < 3) {
        BuildShowByPosComboBox();
        lblShowByPos->show();
        cmbShowByPos->show();
    } else {
        lblShowByPos->hide();
        cmbShowByPos->hide();
    }
    Label2->setText(DraftInstruction);
    applyCaption();
}

void frmTeam::chooseReceivingTeam()
{
    const int index = cmbTeams->currentIndex();
    const qint32 previous = program_.roster.CurrentTeamIdx;
    // Reads the TeamIdx kept as the entry's data.
    program_.roster.CurrentTeamIdx = cmbTeams->itemData(index).toInt();
    // A failed read leaves team_ on the team before, so putting back the index and the list entry
    // is enough.
    if (!loadCurrentTeam()) {
        program_.roster.CurrentTeamIdx = previous;
        const auto current = choiceOfTeam(choices_, previous);
        const QSignalBlocker restoring(cmbTeams);
        cmbTeams->setCurrentIndex(current ? int(*current) : -1);
    }
    // The grids still hold the pool.
    program_.roster.CurrentTeamID = QString::fromLatin1(FreeAgentTeamID);
    // Brings the caption to the new team and starts the position filter afresh.
    ShowDraftScreen();
}

void frmTeam::chkDraftPlayer_Click()
{
    if (warnWithoutPlayer(DraftTitle, false))
        return;
    const QString name = program_.roster.CurrentPlayerName;
    const PlayerRef player = chosenPlayer();
    // Looked up in the pool, where the player is until DraftPlayer has moved him to team_.
    const auto rows = rowsOfMove(player, QString::fromLatin1(FreeAgentTeamID));
    if (!rows)
        return;
    ActionResult result;
    try {
        result = DraftPlayer(seasonDatabase(program_), team_.teamID, player);
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmTeam,chkDraftPlayer_Click"), error);
        return;
    }
    if (!result.ok()) {
        warnRefused(result);
        return;
    }
    // The pool's grids lose the player at once. The claiming team's roster and lineups are read
    // when draft mode ends.
    dropFromRoster(*rows);
    program_.messages().setDialogColors(DialogScheme::Success);
    program_.messages().msgBox(name + QStringLiteral(" has been drafted by ") + team_.TeamFullName, MsgButtons::OKOnly,
        MsgIcon::None, DraftTitle);
}

void frmTeam::cmdDraftCancel_Click()
{
    // The team last chosen in the list becomes the one shown. Without a choice the data would
    // convert to 0, so the index is then left alone.
    if (cmbTeams->currentIndex() >= 0)
        program_.roster.CurrentTeamIdx = cmbTeams->currentData().toInt();
    lblShowByPos->hide();
    cmbShowByPos->hide();
    rosterState_.options.ShowByPosition.clear();
    // Also puts the team's own ID back in CurrentTeamID in place of the pool's, so loadRoster
    // reads the team's players again.
    if (loadCurrentTeam())
        loadRoster();
    // A control deleted in the meantime has become null in its QPointer and is skipped.
    for (const QPointer<QWidget>& control : hiddenByDraft_)
        if (control)
            control->show();
    // Emptied so that the next draft mode notes its own controls from the start.
    hiddenByDraft_.clear();
    chkDraftPlayer->hide();
    cmdDraftCancel->hide();
    // Cleared before the lineup panel and the views are rebuilt, so that draftMode() already
    // answers false to them.
    DraftMode = false;
    lineupPanel_->teamChanged();
    BuildTeamScreen();
}
