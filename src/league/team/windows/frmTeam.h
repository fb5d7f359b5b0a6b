// The team screen: one team of the active season at a time, its batters and pitchers in six
// roster views (charts, chart chances, statistics), the team list, the views' toggles and
// position filter, and leaving with the lineup save question.
#pragma once

#include "game/rostergrids/LineupRosterViews.h"
#include "game/rostergrids/RosterViewState.h"
#include "game/rostergrids/TeamRosterViews.h"
#include "league/seasons/PlayerRef.h"
#include "league/team/TeamScreenTeams.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class CommandButton;
class GridView;
class LeagueOrganiser;
class QCheckBox;
class QComboBox;
class QLabel;
class QTabBar;
class ScrollingPage;
class TeamLineupPanel;
class frmTeam;
struct ActionResult;
struct Program;

// Where the roster views start (twips): past the lineup editor's grid, which is 2865 twips wide from
// 120, with the 90-twip gap the tabs keep beside the list of teams.
inline constexpr int TeamRosterLeft = 3075;

// Where the screen goes besides its own views; a missing one does nothing.
struct TeamScreenLinks {
    // Shows the opener again when the screen was not opened from the main menu (the league
    // organiser).
    std::function<void()> returnToOpener;
    // Saves the team's edited lineup records in place of the lineup editor's own save; false keeps
    // the screen.
    std::function<bool(frmTeam&)> saveLineups;
    // Opens the player settings of CurrentPlayerID; the screen is disabled until it returns.
    std::function<QWidget*(Program&, frmTeam&)> playerInfo;
};

// Opened modeless, left only through Cancel (or Esc). Opened from the main menu it returns there
// (program.flags.OpenedFromMainMenu), otherwise to its opener.
class frmTeam : public QWidget {
    Q_OBJECT
public:
    explicit frmTeam(Program& program, TeamScreenLinks links = {}, QWidget* parent = nullptr);
    ~frmTeam() override;

    // Rebuilds the screen for the current team, whose roster the caller has loaded: its saved
    // lineups read again, the preferred batter view on its tab, the caption naming the team.
    void BuildTeamScreen();
    // The view shown built again from the roster (after the roster changed): the first current
    // one among the kinds asked for, in the order of the tabs.
    void refreshViews(bool batters = true, bool pitchers = true);
    // The position filter's entries ("All Positions", "C ", "1B" ...), the first chosen, which
    // rebuilds the batter view shown.
    void BuildShowByPosComboBox();
    // The lineup editor marks its changes; leaving or choosing another team then asks to save.
    void setLineupsChanged(bool changed);
    bool lineupsChanged() const { return LineupsChanged; }
    // Before anything that would drop unsaved lineup changes: asks "Team Lineups and Depth" and
    // saves on Yes. False when the user stays (Cancel, or a save that failed).
    bool confirmLeavingLineups();
    // The lineup editor: its controls, its records and its save.
    TeamLineupPanel& lineupEditor() const { return *lineupPanel_; }

    const ScreenTeam& team() const { return team_; }
    std::optional<RosterViewKind> shownView() const { return rosterState_.current(); }
    const RosterViewState& rosterState() const { return rosterState_; }
    int RosterRowCount() const { return rosterRowCount_; }
    // The player a press on a name started to drag, for the lineup grid to take; 0 is the row of
    // the lineup grid a drag started from (none: the roster grids).
    const std::optional<RosterPick>& draggedPlayer() const { return dragged_; }
    int DragSourceRow = 0;
    // Set as the player settings open: whether the player was chosen in a batter view.
    bool CurrentPlayerIsBatter = false;

    QLabel* const lblAnother;
    QComboBox* const cmbTeams;
    QTabBar* const tabRoster;
    GridView* const grdPlayers;
    GridView* const grdProb;
    GridView* const grdResults;
    QLabel* const lblActive;
    QCheckBox* const chkShowInact;
    QLabel* const lblShowInact;
    QCheckBox* const chkShowPitcherBat;
    QLabel* const lblShowPitcherBat;
    QLabel* const lblShowByPos;
    QComboBox* const cmbShowByPos;
    CommandButton* const chkToggleActual;
    CommandButton* const chkToggleStats;
    QLabel* const Label2;
    CommandButton* const chkSave;
    CommandButton* const cmdCancel;

    // The roster actions (frmTeamActions.cpp) on the player chosen in the grid: his settings, his
    // active flag, release and trade; and the draft mode, in which the grids list the free-agent
    // pool and the team chosen in the list is the one that claims.
    CommandButton* chkPlayerInfo = nullptr;
    CommandButton* chkActInact = nullptr;
    CommandButton* chkRelease = nullptr;
    CommandButton* chkTrade = nullptr;
    CommandButton* chkDraft = nullptr;
    CommandButton* chkDraftPlayer = nullptr; // draft mode only
    CommandButton* cmdDraftCancel = nullptr; // draft mode only; Esc while it lasts
    // The computer manager's archive of the team (frmTeamManagerArchive.cpp).
    CommandButton* chkExportCompMgr = nullptr;
    CommandButton* chkImportCompMgr = nullptr;
    // The computer manager's settings and the scheduled lineups (frmTeamManagerWindows.cpp), each
    // a window of its own while the screen waits disabled.
    CommandButton* chkCompMgr = nullptr;
    bool draftMode() const { return DraftMode; }

    // The team chart workbook of the team shown (frmTeamChartExport.cpp), offered in the chart
    // views.
    CommandButton* chkExportExcel = nullptr;
    QCheckBox* chkExcludeInactive = nullptr;
    QLabel* lblExcludeInactive = nullptr;
    // Puts the window into draft mode for the team chosen in the list (the roster already holds
    // the pool).
    void ShowDraftScreen();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layOut();
    void connectControls();
    void load();
    void loadTeamList();
    bool loadCurrentTeam();
    void loadRoster();
    void buildPreferredView();
    void applyCaption();
    void applyWindowState();

    void buildView(RosterViewKind kind);
    void rebuild(RosterViewKind kind);
    GridView* gridOf(RosterViewKind kind) const;
    void SizeRosterGrids();

    void createRosterActions();
    void createChartExport();
    void showChartExport(bool shown);
    void chkExportExcel_Click();
    // The roster buttons a season allows: none without teams; no moves in tournament mode.
    void enableRosterActions(bool hasTeams);
    void chkPlayerInfo_Click();
    void createManagerArchiveButtons();
    void chkExportCompMgr_Click();
    void chkImportCompMgr_Click();
    void createManagerWindowButtons();
    void enableManagerWindowButtons();
    void chkCompMgr_Click();
    void chkScheduleLineup_Click();
    // Back from either window: the screen's team current again, its roster and lineups reread.
    void returnFromManagerWindow(bool showLineups);
    void chkActInact_Click();
    void chkRelease_Click();
    void chkTrade_Click();
    void chkDraft_Click();
    void chkDraftPlayer_Click();
    void cmdDraftCancel_Click();
    void TogglePlayerInactive();
    // Draft mode's team list: the chosen team receives the claims; the grids keep the pool.
    void chooseReceivingTeam();
    // Whether a batter view is shown; the chosen player is of that kind.
    bool batterShown() const;
    // The chosen player, of the kind the view shown lists.
    PlayerRef chosenPlayer() const;
    // Shows why a player action was refused: its message, under its title.
    void warnRefused(const ActionResult& result);
    // Warns that no player is chosen, under the action's title; false when one is.
    bool warnWithoutPlayer(const QString& title, bool beep);
    bool refusedForSavedGame(const QString& title, const QString& move);
    // The roster entries of the rows a move took no longer show: he left for another team or the
    // pool.
    void dropFromRoster(const std::vector<PlayerRef>& rows);
    // The lineup records in memory lose the rows that left, as the stored rows did; the editor's
    // changes not saved yet stay.
    void leftLineups(const std::vector<PlayerRef>& rows);
    // The rows a move of the chosen player takes from the team shown (the pool in draft mode);
    // nothing, with the fault logged, when the season cannot be read.
    std::optional<std::vector<PlayerRef>> rowsOfMove(const PlayerRef& player, const QString& where);

    void cmbTeams_Click(int index);
    void tabRoster_Click(int tab);
    void cmbShowByPos_Click(int index);
    void chkShowInact_Click();
    void chkShowPitcherBat_Click();
    void chkToggleActual_Click();
    void chkToggleStats_Click();
    void cmdCancel_Click();
    void rosterGridClicked(GridView* grid, int row);
    void rosterGridDoubleClicked(GridView* grid, int row);
    void rosterGridPressed(GridView* grid, int row, int col);

    Program& program_;
    TeamScreenLinks links_;
    const RosterProfile profile_ = teamRosterProfile();
    RosterViewState rosterState_;
    TeamActualLines actual_;
    std::vector<TeamChoice> choices_;
    ScreenTeam team_;
    bool LineupsChanged = false;
    int rosterRowCount_ = 0;
    int gridWidth_ = 0; // twips, of the grid shown
    int ScreenWidthPixels = 0;
    std::optional<RosterPick> dragged_;
    TeamLineupPanel* lineupPanel_ = nullptr;
    ScrollingPage* page_ = nullptr;
    bool DraftMode = false;
    std::vector<QPointer<QWidget>> hiddenByDraft_; // the team view's controls, shown again after it
};
