// The add/import player window: a player made by hand from his name, type and hands, or a real
// player chosen from a Lahman database (or the season's Baseball Reference tables) and imported
// with the seasons the user selects, for the team chosen in the chart editor.
#pragma once

#include "league/addplayer/PlayerSeasons.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CommandButton;
class Database;
class GridView;
class LahmanSource;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
struct Program;

// The player list of the Baseball Reference mode, supplied by its opener: the team's players and,
// for a clicked one, his season lines and their list texts.
struct BaseballReferenceList {
    struct Player {
        QString id; // the grid's column 0
        QString bats; // "L", "R" or "B"
        QString throws;
        QString name;
        QString position; // column 4, ImportPlayerPos
    };
    std::function<std::vector<Player>(Database& season, const QString& teamID)> players;
    struct Seasons {
        PlayerSeasons seasons;
        QStringList items;
        // The name he is imported under and, for a pitcher, his throwing hand's colour.
        std::optional<QString> importName;
        std::optional<qint32> throwsColor;
    };
    std::function<Seasons(Database& season, const Player& player)> seasons;
};

// What the window adds to: the chart editor's season and chosen team.
struct AddPlayerTarget {
    Database* season = nullptr;
    QString CurrentTeamID;
    qint16 ChosenTeamLgIdx = 1;
    QString ChosenTeamName;
    bool AddPlayerFromBBRef = false;
};

// Shown modeless by the chart editor, which stays disabled until `closed`.
class frmAddPlayer : public QWidget {
    Q_OBJECT
public:
    frmAddPlayer(Program& program, AddPlayerTarget target, BaseballReferenceList bbref = {}, QWidget* parent = nullptr);
    ~frmAddPlayer() override;

    QLabel* const Label1;
    QLabel* const Label2;
    QLabel* const lblPlayerName;
    QLineEdit* const txtPlayerName;
    CommandButton* const chkAddPlayer;
    CommandButton* const cmdCancel;
    CommandButton* const chkCancel;
    QGroupBox* const framPlayerType;
    QRadioButton* const optBatter;
    QRadioButton* const optPitcher;
    QGroupBox* const framBats;
    QRadioButton* const optBatsLeft;
    QRadioButton* const optBatsRight;
    QRadioButton* const optBatsBoth;
    QGroupBox* const framThrows;
    QRadioButton* const optThrowsLeft;
    QRadioButton* const optThrowsRight;
    QGroupBox* const framPitcherType;
    QRadioButton* const optStarter;
    QRadioButton* const optReliever;
    QRadioButton* const optBoth;
    QLabel* const lblNameFilter;
    QLineEdit* const txtNameFilter;
    CommandButton* const chkDisplayList;
    QLabel* const lblChoosePlayer;
    QLabel* const lblPleaseWait;
    GridView* const grdPlayers;
    QListWidget* const lstPlayer;
    QLabel* const lblImportPlayerName;
    CommandButton* const chkImportPlayer;
    QCheckBox* const chkGenerate;
    QLabel* const lblGenerate;
    QCheckBox* const chkRandomDoNotSplit;
    QLabel* const lblRandomDoNotSplit;
    QLabel* const lblEra1;
    QComboBox* const cmbEra1;
    QLabel* const lblPAFactor;
    QLineEdit* const txtPAFactor;
    QLabel* const lblPitcherOutPercentage;
    QLineEdit* const txtPitcherOut;

signals:
    // A player was added or imported: the chart editor lists its players again.
    void playerAdded();
    // The window closes; the chart editor is enabled and focused again.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chkAddPlayer_Click();
    void chkDisplayList_Click();
    void grdPlayers_Click(int row);
    void lstPlayer_Click();
    void lstPlayer_DblClick();
    void cmbEra1_Click(int index);
    void chkImportPlayer_Click();
    void cmdCancel_Click();

    void LoadBBRefPlayerList();
    void LoadYearEffectList();
    void showPlayerList(int columns);
    void showFilledPlayerList();
    void showSeasons(const QStringList& items);
    void fitSeasonsList();
    void hideImportControls();
    void selectEra(qint32 eraId);
    void warn(const QString& message, const QString& title, QWidget* focus = nullptr);
    void inform(const QString& message);

    Program& program_;
    AddPlayerTarget target_;
    BaseballReferenceList bbref_;
    std::unique_ptr<LahmanSource> lahman_; // LahmanDbOpen while set
    std::vector<BaseballReferenceList::Player> bbrefPlayers_;
    PlayerSeasons seasons_;
    QString ImportPlayerID;
    QString ImportPlayerName;
    std::optional<qint32> ImportBatsColor;
    std::optional<qint32> ImportThrowsColor;
    std::optional<qint32> SelectedEraID;
    bool selectingEra_ = false;
};
