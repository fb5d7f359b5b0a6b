// The player settings: the name and the picture of one player of the team screen's team, and a
// list to switch to another of its players.
#pragma once

#include "league/seasons/PlayerRef.h"

#include <QWidget>

class CommandButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class frmTeam;
struct Program;

// Opened modeless by the team screen on program.roster.CurrentPlayerID, a batter when the screen
// showed a batter view; left only through Cancel (or Esc), which rebuilds the screen's view and
// returns there.
class frmPlayerInfo : public QWidget {
    Q_OBJECT
public:
    frmPlayerInfo(Program& program, frmTeam& team, QWidget* parent = nullptr);

    QLineEdit* const txtName;
    QListWidget* const FileList;
    QLabel* const aicPlayer;
    QLabel* const lblFileName;
    QCheckBox* const chkShowAllImages;
    CommandButton* const chkRefresh;
    QComboBox* const cmbPlayers;
    CommandButton* const chkSave;
    CommandButton* const chkCancel;

    const PlayerRef& shownPlayer() const { return player_; }
    bool playerDataChanged() const { return PlayerDataChanged; }

private:
    void LoadPlayerList();
    void LoadPlayerSettings();
    void SetPlayerImageFilter();
    void showPicture(const QString& path);
    bool SavePlayerSettings();
    // Asks the save question when the player was changed: false to stay.
    bool confirmLeaving();
    void setChanged(bool changed);
    void applyCaption();
    void playerChosen(int index);
    void fileChosen();
    void cancelClicked();

    Program& program_;
    frmTeam& team_;
    PlayerRef player_;
    QString ShownPlayerName;
    QString ChosenImagePath;
    QString ImageFileName;
    bool PlayerDataChanged = false;
    bool loading_ = false;
    bool pictureProblemTold_ = false;
};
