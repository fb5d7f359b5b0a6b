// The export games window: the season's played games not exported yet, written into a game
// archive, with the mail to the chosen recipients.
#pragma once

#include "transfer/games/EmailDirectory.h"
#include "transfer/games/ExportGameList.h"

#include <QString>
#include <QWidget>

#include <vector>

class CommandButton;
class LeagueOrganiser;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
struct Program;

// Opened by the league organiser, which stays disabled until this window closes; it closes by
// Cancel, or by itself once no game is left to export.
class frmExportGames : public QWidget {
    Q_OBJECT
public:
    frmExportGames(Program& program, LeagueOrganiser& organiser, QWidget* parent = nullptr);

    QLabel* const Label2;
    QListWidget* const lstGames; // each entry's UserRole data is its GameID
    CommandButton* const chkSelectAll;
    CommandButton* const chkUnSelectAll;
    CommandButton* const chkExportGames;
    QCheckBox* const chkSendEmail;
    QLabel* const lblSendEmail;
    QLabel* const lblChooseEmail;
    QComboBox* const cmbEmail; // each entry's UserRole data is its place in the recipients loaded
    QLabel* const lblEmailRecipeint;
    QLineEdit* const txtEmail;
    CommandButton* const chkEmailDirectory;
    CommandButton* const chkEmail; // hidden: the mail again for the last archive
    QLabel* const lblProgress;
    CommandButton* const cmdCancel;

    const QString& ExportZipPath() const { return exportZipPath_; }

private:
    void BuildExportGameList();
    void LoadExportRecipients();
    void recipientChosen(int index);
    void setAllSelected(bool selected);
    void exportClicked();
    void runExport(const std::vector<ExportGameEntry>& games, const QString& archivePath);
    void emailDirectoryClicked();
    void emailClicked();
    void leave();
    void reportError(const char* event, const std::exception& error);
    QString seasonFolder() const; // the active season's, in DATA08

    Program& program_;
    LeagueOrganiser& organiser_;
    std::vector<ExportGameEntry> games_;
    std::vector<EmailRecipientEntry> recipients_;
    QString exportZipPath_;
    QString exportZipName_;
    bool running_ = false;
};
