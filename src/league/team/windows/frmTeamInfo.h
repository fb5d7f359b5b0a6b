// The team settings: one team's names, colours, home ballpark, anthem, designated hitter at home,
// managers and logo, and a list to switch to another team.
#pragma once

#include <QWidget>

#include <functional>

class ColorPickButton;
class CommandButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class frmTeamInfo;
struct Program;

// Where the window goes besides itself; a missing one does nothing.
struct TeamInfoLinks {
    // Shows the opener again when the window was not opened from the main menu (the league
    // organiser, which reads its lists again first when settingsSaved()).
    std::function<void()> returnToOpener;
    // Opens the ballpark editor on program.pregame.GameParkID; the window is disabled until the
    // editor calls returnFromParkEditor. Without it the Ballpark Editor button stays disabled.
    std::function<QWidget*(Program&, frmTeamInfo&)> parkEditor;
};

// Opened modeless on program.roster.CurrentTeamIdx, from the main menu or the league organiser
// (program.flags.OpenedFromMainMenu tells which); left only through Cancel (or Esc).
class frmTeamInfo : public QWidget {
    Q_OBJECT
public:
    frmTeamInfo(Program& program, TeamInfoLinks links = {}, QWidget* parent = nullptr);

    // Enables the window again and gives it the focus.
    void returnFromParkEditor();

    bool teamDataChanged() const { return TeamDataChanged; }
    // Whether a save of this window has written a team's settings since it opened.
    bool settingsSaved() const { return settingsSaved_; }
    qint32 teamParkID() const { return TeamParkID; }

    QLabel* const Label2;
    QComboBox* const cmbParks;
    CommandButton* const chkBallparkEditor;
    QLineEdit* const txtName;
    QLineEdit* const txtShortName;
    QComboBox* const cmbAnthem;
    QCheckBox* const chkCompMgr;
    QCheckBox* const chkHumanMgr;
    QCheckBox* const chkHomeDH;
    QLabel* const lblHomeDH;
    QListWidget* const FileList;
    QLabel* const aicTeam;
    QLabel* const lblFileName;
    ColorPickButton* const chkRdForeColor;
    ColorPickButton* const chkRdBackColor;
    QLabel* const lblRoadColors;
    ColorPickButton* const chkHmForeColor;
    ColorPickButton* const chkHmBackColor;
    QLabel* const lblHomeColors;
    QComboBox* const cmbTeams;
    CommandButton* const chkSave;
    CommandButton* const chkCancel;

private:
    void layOut();
    void connectEdits();
    void LoadTeamSettingsScreen();
    void LoadTeamList();
    void LoadTeamSettings();
    void enableTeamEdits(bool enabled);
    void LoadBallparkList();
    void BuildAnthemList();
    void fillFileList();
    // Shows the logo of that bare name from the team image folder; false when it cannot be shown.
    bool showLogo(const QString& imageFile);
    void showDefaultLogo();
    void showSampleColors();
    bool SaveTeamSettings();
    // Asks the save question when the team was changed: false to stay.
    bool confirmLeaving();
    void setChanged(bool changed);
    void setCaption(const QString& prefix);
    void warn(const QString& message, const QString& title);
    void updateParkEditorButton();
    void teamChosen(int index);
    void parkChosen(int index);
    void managerClicked(QCheckBox* clicked, QCheckBox* other);
    void fileChosen();
    void parkEditorClicked();
    void cancelClicked();

    Program& program_;
    TeamInfoLinks links_;
    QString TeamFullName;
    qint32 TeamParkID = 0;
    QString ImageFileName;
    qint32 shownTeamIdx_ = 0; // the team whose settings the controls hold; 0 before one loaded
    bool TeamDataChanged = false;
    bool loading_ = false; // controls filled by code raise no edit
    bool settingsSaved_ = false;
};
