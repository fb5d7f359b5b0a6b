// The tournament window: the set-up screen, where a post season or tournament is laid out and
// built, and the results screen, where the bracket shows how the series stand, with links to the
// report windows over the tournament's tables.
#pragma once

#include "platform/forms/ElidingLabel.h"
#include "platform/ui/Palette.h"
#include "reports/bracket/BracketModel.h"
#include "reports/windows/ReportWindows.h"
#include "tourney/TourneyTeamList.h"

#include <QDate>
#include <QLine>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class CommandButton;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class ReportLinkLabel;
struct Program;

// Where the window goes besides its own controls; a link left empty is not available.
struct TourneySetupLinks {
    // Back to the window that opened it (the leagues window, the scheduled-games window, the schedule
    // editor); from the main menu it also lets an opener that stays hidden close.
    std::function<void()> returnToOpener;
    // The report windows its links open, and the way back to the game screen that opened it.
    ReportWindows* reports = nullptr;
    // A post season offered by the scheduled-games window: the last regular-season day, and the
    // first post-season day proposed.
    QDate regularSeasonEnd;
    QDate postSeasonStart;
    // The saved-game files of the stored tournament's games, asked before Restart and Remove,
    // which delete them once done. Raises DbError.
    std::function<QStringList(Program&)> tourneySavedGames;
};

class frmTourneySetup : public QWidget {
    Q_OBJECT
public:
    // Loads the window by the return flags (program.flags) and the season's tournament mode: a
    // stored tournament is shown locked, on the results screen when opened from the main menu's
    // results row or the game screen.
    frmTourneySetup(Program& program, TourneySetupLinks links, QWidget* parent = nullptr);

    // The open tournament window shown, enabled and raised again; false when none is open.
    static bool showOpenWindow();

    // The drags of the team list and the pairing labels, as the mouse starts and drops them.
    void dragFromList(int row);
    void dragFromSlot(int index);
    void dropOnSlot(int index);
    void dropOnList();

    int bracketTeams() const { return BracketTeams; }
    int bracketRounds() const { return BracketRounds; }
    int roundGames(int round) const { return RoundGames.at(std::size_t(round - 1)); }
    bool resultsView() const { return ResultsView; }
    const QString& setupType() const { return setupType_; }
    const TourneyTeamList& teamList() const { return list_; }
    // The bracket as the labels show it.
    const BracketModel& shownBracket() const { return shown_; }

    QLabel* const Label1;
    QLabel* const Label4;
    QComboBox* const cmbNbrTeams;
    std::array<QLabel*, 4> lblNbrGames{};
    std::array<QComboBox*, 4> cmbNbrGames{};
    QLabel* const lblDragDropMsg;
    QListWidget* const lstTeams;
    QLabel* const lblTeamsSorted;
    QCheckBox* const chkDoubleElimination;
    QLabel* const lblDoubleElimination;
    QLabel* const lblFirstRoundDate;
    QCalendarWidget* const Calendar;
    QLabel* const Label3;
    QLabel* const lblProgress;
    CommandButton* const chkFinish;
    CommandButton* const chkRestart;
    CommandButton* const chkModify;
    CommandButton* const chkRemoveAll;
    CommandButton* const chkResults;
    CommandButton* const chkCancel;
    ReportLinkLabel* const lblLeadersBatting;
    ReportLinkLabel* const lblLeadersPitching;
    ReportLinkLabel* const lblTeamStats;
    ReportLinkLabel* const lblLeagueStats;
    ReportLinkLabel* const lblGameResults;
    ReportLinkLabel* const lblInjuryReport;
    ReportLinkLabel* const lblGameLogs;
    ReportLinkLabel* const lblExportReports;

    // The bracket's slots: a name longer than its slot shows cut, whole in its tooltip.
    std::array<ElidingLabel*, 16> lblTeam{};
    std::array<ElidingLabel*, 8> lblRound1Series{};
    std::array<ElidingLabel*, 8> lblRound2{};
    std::array<ElidingLabel*, 4> lblRound2Series{};
    std::array<ElidingLabel*, 4> lblRound3{};
    std::array<ElidingLabel*, 2> lblRound3Series{};
    std::array<ElidingLabel*, 4> lblRound4{};
    std::array<ElidingLabel*, 2> lblRound4Series{};

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // frmTourneySetup.cpp: the controls, opening, the stored tournament and the two faces.
    void createBracketLabels();
    void layOut();
    void connectControls();
    // Runs the handler; an error is reported and answers false.
    bool guarded(const char* procedure, const std::function<void()>& handler);
    void load();
    void loadCandidates();
    void fillTeamCountCombo();
    void fillGamesCombos();
    void GetTourneyTeams();
    void ShowResultsScreen();
    void ShowSetupScreen();
    void placeBracket(bool results);
    void ResetReportLinkColors();

    // frmTourneySetupBracket.cpp: what the bracket shows.
    void ShowBracket();
    void showBracketModel(const BracketModel& model);
    void showLines();

    // frmTourneySetupChoices.cpp: the set-up choices and the pairings' drags.
    void cmbNbrTeams_Click();
    void cmbNbrGames_Click(int index);
    void setDoubleElimination(bool checked);
    void chkDoubleElimination_Click();
    void enableGamesCombos();
    void playIfOn(const QString& sound);
    void startDrag(QWidget* source);

    // frmTourneySetupActions.cpp: the commands.
    void chkFinish_Click();
    void chkModify_Click();
    void chkRestart_Click();
    void chkRemoveAll_Click();
    void chkResults_Click();
    void chkCancel_Click();
    void reportLinkClicked(ReportLinkLabel* link, ReportKind kind, bool hideWindow);
    // Closes the statistics reports that its links leave open beside the window; answers whether
    // one was open.
    bool closeStatisticsReports();
    // After a restart or a removal: the reports beside the window showed figures that are gone.
    void dropStatisticsReports();
    void leave(bool finished);
    bool askYesNo(const QString& text);
    // The tournament's saved games before a restart or removal; nothing, after saying why, when
    // they cannot be looked for.
    std::optional<QStringList> tourneySavedGames(const QString& failure);
    void removeSavedGames(const QStringList& paths);
    void showProgress(bool on);

    Program& program_;
    TourneySetupLinks links_;
    TourneyTeamList list_;
    QString setupType_; // the kind being set up: the double-elimination box sets "D" or "T"
    bool modifying_ = false; // Modify has unlocked a stored bracket: its slots are the pairings
    // The stored tournament's first round, which its calendar shows rather than a proposed day.
    std::optional<QDate> storedFirstRound_;
    bool leaving_ = false;
    BracketModel shown_;

    int BracketTeams = 0;
    int BracketRounds = 0;
    std::array<int, 4> RoundGames{};
    bool ResultsView = false;
    bool FillingControls = false;
    int DragListIndex = 0;
    std::int32_t DragTeamIdx = 0;
    QString dragText_;

    struct BracketLine {
        QLine twips;
        bool shown = false;
    };
    // LineRound2 0-7, BracketRound2 0-3, LineRound3 0-3, BracketRound3 0-1, LineRound4 0-1,
    // BracketRound4 0, in this order.
    std::vector<BracketLine> lines_;
    std::uint32_t lineColour_ = Palette::White;
};
