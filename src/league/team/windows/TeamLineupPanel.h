// The team screen's lineup editor: the lineup-type options, the lineup grid with its drops, Del
// and position list, the lineup list, naming, copying and the lineup details, each edit handed to
// the LineupEditor and its message shown through the message seam.
#pragma once

#include "league/team/LineupEditor.h"

#include <QObject>

#include <optional>

class CommandButton;
class GridView;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class frmTeam;
struct Program;

class TeamLineupPanel : public QObject {
public:
    // Lays its controls out on the team screen, idle and hidden.
    TeamLineupPanel(Program& program, frmTeam& team);

    const LineupEditor& editor() const { return editor_; }
    int chosenLineupNumber() const { return ChosenLineupNumber; }

    // The editor idle: no option chosen, its grid and lists hidden; the team's records were read
    // again. The copy button is offered when the team has batters and pitchers.
    void reset();
    // Another team is shown: its lineup list starts with none chosen.
    void teamChanged() { ChosenLineupNumber = 0; }
    // Saves every record of the team; on failure says so and keeps the changes.
    bool save();
    // A player let go over a row of the lineup grid (rows 1 to 9, 10 the pitcher row).
    void dropOn(int row, const LineupDrop& player);

    QGroupBox* const fraLineupType;
    QRadioButton* const optLineups;
    QRadioButton* const optDepth;
    QRadioButton* const optStarters;
    QRadioButton* const optRelievers;
    QRadioButton* const optCloser;
    QLabel* const lblDrop;
    QLabel* const Image2; // a small ball beside the drop label
    GridView* const grdLineups;
    QLabel* const lblPos;
    QComboBox* const cmbPos;
    QGroupBox* const fraVersus;
    QRadioButton* const optvsLeft;
    QRadioButton* const optvsRight;
    QLabel* const lblLineupName;
    QLineEdit* const txtLineupName;
    CommandButton* const chkSaveLineupName;
    QLabel* const lblModifyLineup;
    QComboBox* const cmbTeamLineups;
    CommandButton* const chkViewDetails;
    CommandButton* const chkCopyLineup;
    CommandButton* const chkScheduleLineup; // the team screen opens the scheduled lineups

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void connectControls();
    void chooseKind(const QString& kind);
    void showControls(const QString& kind);
    void BuildPosComboBox();
    void BuildTeamLineupsCombo();
    void showGrid();
    void filterRosterByDepth();
    void edited();
    void warn(const QString& text, const QString& title);

    void cmbTeamLineups_Click(int index);
    void cmbPos_Click(int index);
    void chkSaveLineupName_Click();
    void chkCopyLineup_Click();
    void chkViewDetails_Click();
    void lineupGridPressed(int row, int col);
    void deletePressed();
    int lineupRowAt(const QPoint& global) const;
    void dragMoved(const QPoint& global);
    void dragReleased(const QPoint& global);
    void clearHighlight();

    Program& program_;
    frmTeam& team_;
    QButtonGroup* const kinds_;
    QButtonGroup* const versus_;
    LineupEditor editor_;
    int ChosenLineupNumber = 0;
    std::optional<LineupDrop> drag_; // a row of the lineup picked up by its number
    bool rosterPressed_ = false; // a press in a roster view, which may carry a player here
    int highlightedRow_ = 0;
};
