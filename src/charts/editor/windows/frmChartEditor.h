// The team chart designer and editor: a season of the seasons list (any, not only the active
// one), a team of it and one of its players, whose two charts are edited by dropping result codes
// from a palette on their cells, with his ratings and positions, and saved back.
#pragma once

#include "charts/editor/ChartEditSession.h"
#include "charts/editor/ChartRecount.h"
#include "charts/editor/EditorChoice.h"
#include "charts/editor/PositionSlots.h"
#include "charts/fromstats/StatsPanel.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class ChartPaletteView;
class ChartStripView;
class CommandButton;
class GridView;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class SeasonContext;
class UrlLabel;
struct ActionResult;
struct ChartInputs;
struct StatsStoreRequest;
struct Program;

// The windows of other parts the editor opens.
struct ChartEditorLinks {
    // Team management on program.roster's current team of the active season; it calls
    // returnToEditor when it closes. Nothing when it could not open.
    std::function<QWidget*(Program&, std::function<void()> returnToEditor)> teamScreen;
};

// Opened modeless from the main menu, which it gives back on Cancel (or Esc) with the active
// season open again. The chosen season is opened aside and closed on the next choice or on
// Cancel; the windows it opens (add team, create season) work on it, and it is disabled while
// they are open.
class frmChartEditor : public QWidget {
    Q_OBJECT
public:
    explicit frmChartEditor(Program& program, ChartEditorLinks links = {}, QWidget* parent = nullptr);
    ~frmChartEditor() override;

    // The seasons of SeasonsDB in table order, each item's data its LeagueID; none chosen.
    void BuildSeasonComboBox();
    // The chosen season's teams, and the chosen team's players.
    void BuildListOfTeams();
    void BuildListOfPlayers();

    // The shown chart was edited and not saved.
    bool chartChanged() const { return ChartChanged; }
    const SeasonContext* season() const { return season_.get(); }

    QLabel* const Label2;
    QLabel* const lblChooseSeason;
    QComboBox* const cmbSeason;
    CommandButton* const chkCreateSeason;
    QLabel* const lblChooseTeam;
    GridView* const grdTeams; // columns teamID, lgIdx, TeamIdx, YearID, the text shown
    CommandButton* const chkCreateTeam;
    QLabel* const lblChoosePlayer;
    GridView* const grdPlayers; // columns playerID, "Batter" or "Pitcher", the name shown
    CommandButton* const chkDeletePlayer;
    CommandButton* const chkCreatePlayer;
    // Shown with the players of a chosen team in the maker's functions mode.
    CommandButton* const chkBaseballReference;
    CommandButton* const chkImportBaseballReference;
    UrlLabel* const UrlLabel1;

    QLabel* const lblChartEffects;
    QLabel* const lblRollChances;
    std::array<QLabel*, 12> lblVar{};
    QLabel* const lblResults;
    ChartPaletteView* const grdResults;
    CommandButton* const chkUndo;
    QLabel* const lblChart1;
    ChartStripView* const grdPlayerChart1;
    QLabel* const lblChart2;
    ChartStripView* const grdPlayerChart2;

    QLabel* const lblRunRating;
    QComboBox* const cmbRunRating;
    QLabel* const lblBuntRating;
    QComboBox* const cmbBuntRating;
    QLabel* const lblSORating;
    QComboBox* const cmbSORating;
    QLabel* const lblBBRating;
    QComboBox* const cmbBBRating;
    QLabel* const lblPitcherTired;
    QComboBox* const cmbPitcherTired;
    QLabel* const lblSecondWind;
    QComboBox* const cmbSecondWind;
    QGroupBox* const framPitcherType;
    QRadioButton* const optStarter;
    QRadioButton* const optReliever;
    QGroupBox* const framCatcher;
    QRadioButton* const optIRating;
    QRadioButton* const optORating;
    QRadioButton* const optNone;
    std::array<QLabel*, 8> lblDRPos{};
    std::array<QComboBox*, 8> cmbPosition{};
    std::array<QComboBox*, 8> cmbDR{};
    std::array<QComboBox*, 8> cmbER{};

    CommandButton* const chkTeam;
    CommandButton* const chkSave;
    CommandButton* const cmdCancel;

    // The statistics panel and the generation commands (frmChartEditorStats.cpp).
    QLabel* lblPlayerStats = nullptr; // "Actual Player Stats: <name> (<club>)"
    QLabel* lblStatsRow1 = nullptr;
    QLabel* lblStatsRow2 = nullptr;
    QLabel* lblStatsRow3 = nullptr;
    std::array<QLabel*, StatBoxCount> lblStat{};
    std::array<QLineEdit*, StatBoxCount> txtStat{};
    std::array<QComboBox*, FieldingSlotCount> cmbPos{};
    QLabel* lblER = nullptr;
    QLineEdit* txtER = nullptr;
    QLabel* lblNbrSeasons = nullptr;
    QLineEdit* txtNbrSeasons = nullptr;
    QLabel* lblPAFactor = nullptr;
    QLineEdit* txtPAFactor = nullptr;
    QLabel* lblPitcherOutPercentage = nullptr;
    QLineEdit* txtPitcherOut = nullptr;
    QLabel* lblEra1 = nullptr;
    QComboBox* cmbEra1 = nullptr;
    CommandButton* chkGenerate = nullptr;
    CommandButton* chkGenSplits = nullptr;
    QCheckBox* chkRandomDoNotSplit = nullptr;
    CommandButton* chkGenBatters = nullptr;
    CommandButton* chkGenPitchers = nullptr;
    QCheckBox* chkRatingsOnly = nullptr;
    CommandButton* cmdAdjustPitcherTired = nullptr;
    CommandButton* cmdAdjustSOBBRatings = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The design heights of the lists of teams and players (twips).
    static constexpr int TeamsListHeight = 2415;
    static constexpr int PlayersListHeight = 2340;

    void layOut();
    void connectControls();
    void FillEditorCombos();
    void applyWindowState();

    // Choices (frmChartEditorChoice.cpp).
    void cmbSeason_Click(int index);
    void openChosenSeason(const QString& name);
    void grdTeams_Click(int row);
    void grdPlayers_Click(int row);
    void chkDeletePlayer_Click();
    void ClearPlayerPanel();
    void forgetChosenPlayer();
    void showChosenEntries();
    void hidePlayerList();
    // Asks about an unsaved chart before it is left; Yes saves it. False when the user stays
    // (Cancel, or a save that was refused), the lists then back on what the window shows.
    bool confirmLeavingChart();
    // The shown player again from his rows as they are now, which another window may have
    // rewritten; the panel is emptied when he is no longer on the team.
    void showStoredPlayerAgain();
    // The statistics rows of the shown player as they are now under a panel kept as shown.
    void takeStoredFieldingRows();

    // The player panel (frmChartEditorPanel.cpp).
    void DisplayBatterChart(const BatterRecord& batter);
    void DisplayPitcherChart(PitcherRecord& pitcher);
    void showPositions(PlayerKind kind, std::span<const QString> positions, std::span<const qint16> ratings,
        std::span<const QString> letters);
    void showCharts();
    void CountChart1Results();
    void CountChart2Results();
    void showPanel(PlayerKind kind);
    void pickUp(int column);
    void paletteReleased(QPoint globalPos);
    void dropOn(EditedChart chart, int column);
    void dropOnPlayerList(int column);
    void chkUndo_Click();
    void chkSave_Click();
    ActionResult saveShownChart();
    ActionResult saveChartCells();
    void panelEdited();
    void positionChosen(size_t slot);
    void positionDeleted(size_t slot);
    void moveSlotsUp(size_t slot);
    std::vector<PositionSlot> shownSlots(size_t count) const;
    void showSlot(size_t slot, const PositionSlot& entry);

    // The Baseball Reference import (frmChartEditorBBRef.cpp).
    void chkImportBaseballReference_Click();
    void chkBaseballReference_Click();
    // The statistics panel (frmChartEditorStats.cpp).
    void buildStatsPanel();
    void layOutStatsPanel();
    void connectStatsPanel();
    void LoadYearEffectList();
    void LoadYearEffectAverages(PlayerKind kind, int lgIdx);
    void loadPanelStatistics(PlayerKind kind, const QString& lahmanPlayerID, const QString& statsTeamID, int lgIdx);
    void showStatsCaptions(PlayerKind kind);
    void showStatsPanel(bool shown);
    void showPlayerGenerationControls();
    void showSeasonGenerationControls();
    StatsPanelBoxes shownBoxes() const;
    void showBoxes(const StatsPanelBoxes& boxes);
    ChartInputs shownInputs() const;
    ActionResult checkedInputs(bool forGeneration);
    void statsEdited();
    void cmbEra1_Click(int index);
    void chkGenerate_Click();
    void chkGenSplits_Click();
    void regenerate(PlayerKind kind);
    void cmdAdjustPitcherTired_Click();
    void cmdAdjustSOBBRatings_Click();
    void readTeamPlayersAgain(const QString& where);
    StatsStoreRequest storeRequest() const;
    void linkShownPlayer(const QString& lahmanPlayerID);
    void loadSeasonActualTotals();

    // Openers and leaving (frmChartEditor.cpp).
    void chkCreateSeason_Click();
    void chkCreateTeam_Click();
    void chkCreatePlayer_Click();
    void openAddPlayer(bool AddPlayerFromBBRef);
    void chkTeam_Click();
    void returnFromOpened();
    void returnFromTeamScreen();
    void cmdCancel_Click();
    bool refusedForSavedGame();
    void warn(const QString& message, const QString& focus = {});
    void showResult(const ActionResult& result);

    Program& program_;
    ChartEditorLinks links_;
    std::unique_ptr<SeasonContext> season_;
    std::vector<EditorTeamRow> teams_;
    EditorRoster roster_;
    int ChosenSeasonPlayedGames = 0;
    QString CurrentTeamID;
    qint32 CurrentTeamIdx = 0;
    qint32 ChosenTeamLgIdx = 0;
    qint16 ImportYearID = 0; // 0 when the team has no year
    QString ChosenTeamName;
    PlayerRef current_; // playerID 0 when no player is chosen
    QString CurrentPlayerName;
    std::optional<PlayerRef> shown_; // the player whose panel is shown
    std::optional<ChartEditSession> session_;
    std::optional<ChartCodeDrag> carried_;
    bool ChartChanged = false;
    bool FillingPanel = false;
    // The statistics panel's state.
    YearAverages year_;
    qint32 SelectedEraID = 0;
    bool EraChosen = false;
    bool StatsFound = false;
    qint16 StatsYearID = 0;
    qint16 StatsStint = 0;
    ChartLineTargets targets1_;
    ChartLineTargets targets2_;
    std::vector<qint64> shownFieldingRows_;
    QString shownLahmanID_;
    int shownLgIdx_ = 0;
    qint32 ChosenBatterHand = 0;
    bool seasonHasActualTotals_ = false;
    int ScreenWidthPixels = 0;
};
