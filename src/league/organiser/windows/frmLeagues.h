// The league organiser: the season's leagues and divisions by name, the teams of each division
// in twelve lists that take teams by drag and drop, the save of both, and the league-wide
// actions and windows of its sixteen buttons.
#pragma once

#include "league/organiser/Alignment.h"
#include "league/organiser/LeagueOrganiser.h"
#include "league/organiser/OrganiserButtons.h"
#include "league/organiser/windows/OrganiserLinks.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class CommandButton;
class DivisionList;
class QLabel;
class QLineEdit;
struct Program;

// Opened modeless by the main menu, which disables itself; left only through Cancel, which
// returns to the main menu. A button whose window or routine the links lack stays disabled.
class frmLeagues : public QWidget, public LeagueOrganiser {
    Q_OBJECT
public:
    explicit frmLeagues(Program& program, OrganiserLinks links = {}, QWidget* parent = nullptr);
    ~frmLeagues() override;

    // LeagueOrganiser
    void BuildTeamAlignments() override;
    void CheckForPlayedSchedGames() override;
    void returnToOrganiser() override;

    bool alignmentChanged() const { return AlignmentChanged; }
    int playedGameCount() const { return PlayedGameCount; }

    QLabel* const Label2;
    std::array<QLineEdit*, MaxLeagues> txtLeagueName{};
    std::array<QLineEdit*, MaxLeagues> txtLeagueID{};
    std::array<QLineEdit*, MaxDivisions> txtDivName{};
    std::array<DivisionList*, MaxDivisions> lstDiv{};
    QLineEdit* const txtItem;
    QLabel* const lblProgress;
    CommandButton* const chkTeam;
    CommandButton* const chkEra;
    CommandButton* const chkRestart;
    CommandButton* const chkReduce;
    CommandButton* const chkImport;
    CommandButton* const chkImportTeam;
    CommandButton* const chkDeleteTeam;
    CommandButton* const chkSave;
    CommandButton* const chkTeamInfo;
    CommandButton* const chkSched;
    CommandButton* const chkFreeAgents;
    CommandButton* const chkPlayerImages;
    CommandButton* const chkExport;
    CommandButton* const chkCreateTeam;
    CommandButton* const chkDupePlayer;
    CommandButton* const cmdCancel;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void buildLeagueBlock(int league);
    CommandButton* placeButton(CommandButton* button, int column, int row);
    void connectControls();
    void load();
    void RefreshLeagueWindow();
    void LoadLeagueNames();
    void LoadDivisionNames();
    // The buttons' enabled states from the season's rules and the links the window has.
    void applyModeCaptions();
    void applyButtonStates();
    bool hasWindow(const QString& name) const;
    bool restartAvailable() const;
    QString scheduleWindow() const;
    void markChanged();

    // Names and alignment: the save and Cancel. False when nothing was saved.
    bool SaveLeagueChanges();
    void saveClicked();
    void cancelClicked();
    LeagueNames shownNames() const;
    DivisionLists shownLists() const;

    // The division lists (frmLeaguesLists.cpp).
    void listClicked(int divIdx);
    void listPressed(int divIdx);
    void listReleased(QPoint globalPos);
    void listDoubleClicked(int divIdx);
    void dropOn(int divIdx);
    void endCarry();

    // The buttons (frmLeaguesActions.cpp).
    void teamClicked();
    void teamInfoClicked();
    void eraClicked();
    void schedClicked();
    void restartClicked();
    void restartSeason();
    bool refusedForSavedGame(const QString& title);
    void freeAgentsClicked();
    void reduceClicked();
    void playerImagesClicked();
    void importClicked();
    void exportClicked();
    void importTeamClicked();
    void createTeamClicked();
    void deleteTeamClicked();
    void dupePlayerClicked();
    void openTeamManagement();
    // Opens a window of the links: this window disabled, and hidden, or the main menu hidden.
    enum class WhileOpen { Disabled, Hidden, MenuHidden };
    void openWindow(const QString& name, WhileOpen whileOpen);
    void hideMainMenu();
    void showProgress(const QString& text);
    void hideProgress();
    // Runs a handler; a database error ends it with the error report.
    void guarded(const char* procedure, const std::function<void()>& handler);

    Program& program_;
    OrganiserLinks links_;
    OrganiserButtonStates states_;
    QPixmap background_;
    std::vector<std::pair<QWidget*, QRect>> designGeometry_;
    int screenWidth_ = 0;
    bool carrying_ = false;

    // The window's own state.
    bool AlignmentChanged = false;
    int LeagueRowCount = 0;
    int TeamRowCount = 0;
    int PlayedGameCount = 0;
    qint32 SelectedTeamIdx = 0;
    // The team last picked in the division lists, which the team buttons act on.
    qint32 pickedTeamIdx_ = 0;
    int SelectedListIndex = 0;
    std::array<qint16, MaxDivisions> DragFromDiv{};
};
