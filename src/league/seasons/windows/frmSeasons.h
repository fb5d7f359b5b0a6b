// The seasons window: the list of seasons and the nine season actions (activate, create, copy,
// delete, back up, export, import, restore, cancel).
#pragma once

#include "league/seasons/SeasonArchiveIntake.h"

#include <QDialog>

#include <vector>

class CommandButton;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
struct Program;

// Opened modeless by the main menu, which disables itself; every way of closing the window (its
// Cancel, Esc, an activation) returns to the main menu. The window's close box does nothing.
class frmSeasons : public QDialog {
    Q_OBJECT
public:
    explicit frmSeasons(Program& program, QWidget* parent = nullptr);

    QLabel* const lblActive;
    QListWidget* const lstOrgs;
    QLabel* const lblOrgName;
    QLineEdit* const txtOrgName;
    QLabel* const lblProgress;
    CommandButton* const chkActivate;
    CommandButton* const chkImport;
    CommandButton* const chkExport;
    CommandButton* const chkCopy;
    CommandButton* const chkDelete;
    CommandButton* const chkCreate;
    CommandButton* const chkBackup;
    CommandButton* const chkRestore;
    CommandButton* const chkCancel;

    qint32 selectedLeagueId() const { return SelectedLeagueID; }
    const QString& selectedSeason() const { return SelectedSeason; }
    const IdRemaps& remaps() const { return intake_.remaps(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void layOut();
    void connectButtons();
    // Runs a button's action once per press; a database error is reported through the error log, and
    // the window is free again however the action ends.
    void runAction(const char* procedure, void (frmSeasons::*action)());

    void LoadSeasonList();
    bool CheckSeasonNameUnique();
    // The name box's checks of a new season's name, warned with the action's title.
    bool newNameAccepted(const QString& title, const QString& emptyText);
    // The text of the highlighted list entry, empty when none is highlighted.
    QString highlightedSeason() const;
    QString highlightedDbPath() const;
    void showProgress(const QString& text);
    void hideProgress();
    void showPlainTitleWithoutSeason();
    // The list, the name box and the buttons, held while an archive's work lets window events run:
    // the work goes on with the season and the name read at its start.
    std::vector<QWidget*> controls() const;

    void listClicked(QListWidgetItem* item);
    void highlightMoved();
    void selectSeason(const QListWidgetItem& item);
    void listDoubleClicked();
    void activateClicked();
    void activate();
    void createClicked();
    void copyClicked();
    void deleteClicked();
    // In frmSeasonsArchives.cpp.
    void backupClicked();
    void exportClicked();
    void importClicked();
    void restoreClicked();
    QString chooseArchive(const QString& title, const QString& filter, const QString& defaultName);
    bool reportInvalidArchive(const UnpackOutcome& outcome, const QString& kind, const QString& title);

    Program& program_;
    qint32 SelectedLeagueID = 0;
    QString SelectedSeason;
    SeasonArchiveIntake intake_;
    bool busy_ = false;
    // Set by an action that ends with the window closed, once the action is over.
    bool closeWhenFree_ = false;
};
