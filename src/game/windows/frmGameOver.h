// The game-over window: the finished game's line score and the choice of results to keep (score
// sheet, box score, statistics, their format and look). Its Finished hands the choices to the
// GameOverRunner; a posting refused or failed keeps the window open so the game can be finished
// again, anything else closes the game and returns to the main menu.
#pragma once

#include "state/game/GameOverState.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>

class CommandButton;
class GameFiles;
class GridView;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class frmGame;
struct Program;

struct GameOverLinks {
    // The score sheet and box score window over `opener`, which the game-over window disables
    // before the call; the opened window enables it again when it closes. None: the button is
    // disabled.
    std::function<void(QWidget& opener)> viewScoreSheet;
    // Called once the game has been finished: closes the game screen and the game's windows and
    // shows the main menu.
    std::function<void()> leaveGame;
};

class frmGameOver : public QWidget {
    Q_OBJECT
public:
    // The window over the finished game in program.game, with the choices it starts with
    // (GameOverDefaults) and the line score filled. `today` dates an exhibition game's files.
    frmGameOver(Program& program, std::unique_ptr<GameFiles> files, GameOverLinks links = {},
        QDate today = QDate::currentDate(), QWidget* parent = nullptr);
    ~frmGameOver() override;

    // The choices as the controls show them; Format is empty when no format is chosen.
    GameOverOptions chosenOptions() const;

    QLabel* const lblChooseResults;
    GridView* const grdScoreBoard;
    QCheckBox* const chkScoreSheet;
    QCheckBox* const chkBoxScore;
    QCheckBox* const chkStats;
    QCheckBox* const chkCondensedBoxScore;
    QCheckBox* const chkUseGameSettingsReportColors;
    QCheckBox* const chkIncludeTeamLogo;
    QGroupBox* const fraOutput;
    QRadioButton* const optExcel;
    QRadioButton* const optHTML;
    QRadioButton* const optText;
    QLabel* const lblProgress;
    CommandButton* const chkFinished;
    CommandButton* const chkScoreSheet2;

private:
    void layOut();
    void loadChoices();
    void chkFinished_Click();
    void chkScoreSheet2_Click();
    void selectFormat(const QString& letter);

    Program& program_;
    std::unique_ptr<GameFiles> files_;
    GameOverLinks links_;
    QDate today_;
    bool finishing_ = false;
};

// Opens the game-over window for the game that ended on `screen` and hides the screen; Finished
// leaves the game through the screen, and without a link of its own "View Score Sheet/Box Score"
// opens the screen's score sheet window, whose close comes back through the screen's
// backToGameOver link. The game screen's opener plugs it in as its gameOver link.
frmGameOver* openGameOverWindow(Program& program, frmGame& screen, GameOverLinks links = {});
