// The scheduled lineups of a team: its coming games with the lineup each will start with, its
// saved batting lineups, scheduling and removing one, and lineups taken from a Retrosheet game
// log.
#pragma once

#include "settings/schedule/ScheduledLineups.h"

#include <QWidget>

#include <functional>
#include <vector>

class CommandButton;
class GridView;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class UrlLabel;
struct Program;

// Opened modeless by the team screen for program.roster's current team, its roster and lineups
// loaded; left only through Cancel (or Esc), which makes the team of the opening current again
// and calls `returnToTeam`.
class frmScheduleLineup : public QWidget {
    Q_OBJECT
public:
    frmScheduleLineup(Program& program, std::function<void()> returnToTeam, QWidget* parent = nullptr);

    QLabel* const Label2;
    GridView* const grdSchedLineup;
    GridView* const grdLineups;
    QGroupBox* const fraVersus;
    QRadioButton* const optvsLeft;
    QRadioButton* const optvsRight;
    QLabel* const lblChooseLineup;
    QComboBox* const cmbTeamLineups;
    QLabel* const lblAnother;
    QComboBox* const cmbTeams;
    QLineEdit* const txtLineupName;
    QLabel* const lblProgress;
    UrlLabel* const UrlLabel2;
    CommandButton* const chkImport;
    CommandButton* const chkScheduleLineup;
    CommandButton* const chkCancel;

    qint32 chosenLineupID() const { return ChosenLineupID; }
    qint32 chosenGameID() const { return ChosenGameID; }
    const std::vector<TeamGameEntry>& teamGames() const { return TeamGames; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void fitToTexts();
    void SetScheduleGridColumns();
    // False when the games could not be read (told); the list is then empty.
    bool LoadTeamGames();
    void ListTeamGames();
    void LoadTeamList();
    void BuildTeamLineupsCombo();
    void ShowChosenLineup();
    void applyCaption();
    void teamChosen(int index);
    void lineupChosen(int index);
    void gameClicked(int row);
    void scheduleClicked();
    void deletePressed();
    void importClicked();
    void cancelClicked();
    void warn(const QString& text, const QString& title);
    void notify(const QString& text, const QString& title);

    Program& program_;
    std::function<void()> returnToTeam_;
    QString OpenedTeamID;
    qint32 OpenedTeamIdx = 0;
    qint32 ChosenLineupID = 0;
    qint32 ChosenGameID = 0;
    bool FillingTeams = false;
    std::vector<TeamGameEntry> TeamGames;
    QString LastMatchedDate; // kept between two imports of the window
};
