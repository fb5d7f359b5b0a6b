// The schedule editor: the active season's regular-season schedule by day, games added by
// dragging teams, removed, imported from Retrosheet files, exported, and its report.
#pragma once

#include "settings/schedule/RetroGames.h"
#include "settings/schedule/ScheduleRows.h"
#include "settings/schedule/windows/SchedulerLinks.h"
#include "state/roster/TeamListEntry.h"

#include <QDate>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class CommandButton;
class GridView;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class TeamDropLabel;
class UrlLabel;
struct Program;

// Opened modeless, while the season is not in tournament mode, by the leagues window or the
// scheduled-games window after they set the return flags and hid or disabled themselves; its
// Cancel returns to the opener through the links. It works on the active season's database. Back
// from a set-up that made the season a tournament or post season it only reads the schedule.
class frmScheduler : public QWidget {
    Q_OBJECT
public:
    explicit frmScheduler(Program& program, SchedulerLinks links = {}, QWidget* parent = nullptr);

    QCalendarWidget* const Calendar;
    GridView* const grdSched;
    QListWidget* const lstTeams;
    QLabel* const Label2;
    QLabel* const Label3;
    QLabel* const Label4;
    QLabel* const lblAt;
    TeamDropLabel* const lblVisitors;
    TeamDropLabel* const lblHome;
    QLabel* const lblNbrGames;
    QComboBox* const cmbNbrGames;
    CommandButton* const chkAddGames;
    CommandButton* const cmdRemoveGames;
    CommandButton* const chkRemoveAll;
    CommandButton* const chkImport;
    CommandButton* const chkImportGameLog;
    CommandButton* const chkExport;
    CommandButton* const chkReport;
    CommandButton* const chkTourneySetup;
    CommandButton* const cmdCancel;
    QLabel* const lblProgress;
    UrlLabel* const UrlLabel1;

    // The window state, read by tests.
    qint32 schedVisitorIdx() const { return SchedVisitorIdx; }
    qint32 schedHomeIdx() const { return SchedHomeIdx; }
    int schedGameCount() const { return SchedGameCount; }
    int listedGameCount() const { return ListedGameCount; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void layOut();
    void connectControls();
    // Runs a handler; an unexpected error goes to the error log and answers false.
    bool guarded(const char* procedure, const std::function<void()>& handler);
    // Whether the schedule and the teams could be read.
    bool load();

    void LoadSchedule();
    void ListGamesForDate();
    void FillTeamList();
    void FillNbrGamesCombo();
    // "Setup Tournament" over an empty schedule, "Setup Post Season" over one played through, else
    // hidden: as the schedule stands after each change made here.
    void showTourneyButton();
    // The commands that change the schedule only outside a tournament: the tournament's games are
    // numbered after the season's, and a statistics reset would clear the tournament's.
    void followSeasonMode();
    void setCalendarDate(QDate date);
    void selectionChanged();
    void showProgress(const QString& text);
    void hideProgress();

    void teamPressed(QListWidgetItem* item);
    void teamDropped(TeamDropLabel* label, qint32& chosenIdx);
    void cancelClicked();
    void tourneySetupClicked();

    // In frmSchedulerActions.cpp.
    void addGamesClicked();
    void removeGamesClicked();
    void removeAllClicked();
    void importClicked(RetroFileKind kind);
    void offerStatsReset(const QString& question, const QString& title);
    // The saved games of the season's games about to be removed: of these GameIDs, or of every game.
    QStringList savedGamesOf(const std::vector<qint32>* gameIds) const;
    void removeSavedGames(const QStringList& paths, const QString& title);
    void exportClicked();
    void reportClicked();

    void warning(const QString& text, const QString& title);
    bool question(const QString& text, const QString& title);
    void notice(const QString& text, const QString& title);

    Program& program_;
    SchedulerLinks links_;
    // The leagues window opened the editor: Cancel goes back to it even after a tournament set-up
    // from here has cleared the return flags.
    bool openedFromLeagues_ = false;

    qint32 SchedVisitorIdx = 0;
    qint32 SchedHomeIdx = 0;
    qint32 DraggedTeamIdx = 0;
    QString DraggedTeamText; // the text the original carried in its hidden drag box
    QDate LastSchedDate;
    int SchedGameCount = 0;
    int UnplayedGameCount = 0;
    int ListedGameCount = 0;
    int SelFirstRow = 0;
    int SelLastRow = 0;
    int PlayedGameCount = 0;
    std::vector<ScheduledGame> ScheduleList;
    std::vector<TeamListEntry> listedTeams_; // lstTeams' teams, in its order
};
