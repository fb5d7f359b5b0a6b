// The team import window: a season other than the active one, one of its teams, and the ID and
// names the team takes in the active season.
#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class CommandButton;
class GridModel;
class GridView;
class LeagueOrganiser;
class QComboBox;
class QLabel;
class QLineEdit;
class SeasonContext;
struct Program;

// Opened by the league organiser, which stays disabled while this window is open; it stays open
// after each import and returns to the organiser on Cancel. The chosen season is opened aside and
// closed again on the next choice or on Cancel; the import writes only into the active season.
class frmImportTeam : public QWidget {
    Q_OBJECT
public:
    frmImportTeam(Program& program, LeagueOrganiser& organiser, QWidget* parent = nullptr);
    ~frmImportTeam() override;

    QLabel* const Label2;
    QLabel* const lblChooseSeason;
    QComboBox* const cmbSeason; // each item's UserRole data is the season's LeagueID
    QLabel* const lblChooseTeam;
    GridView* const grdTeams; // column 0 teamID, 1 shown, 2 shortName, 3 fullName
    QLabel* const lblTeamName;
    QLineEdit* const txtTeamName;
    QLabel* const lblTeamShortName;
    QLineEdit* const txtTeamShortName;
    QLabel* const lblTeamID;
    QLineEdit* const txtTeamID;
    QLabel* const lblProgress;
    CommandButton* const chkImportTeam;
    CommandButton* const chkCancel;

    // The chosen source team; empty while none is chosen.
    const QString& CurrentTeamID() const { return currentTeamID_; }
    void BuildSeasonComboBox();
    void BuildListOfTeams();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GridModel& teams();
    void seasonChosen(int index);
    void teamClicked(int row);
    void importClicked();
    void ClearTeamGridSelection();
    void warn(const QString& message, QWidget* focus);
    void leave();

    Program& program_;
    LeagueOrganiser& organiser_;
    std::unique_ptr<SeasonContext> source_;
    QString currentTeamID_;
    int selectedTeamRow_ = 0;
};
