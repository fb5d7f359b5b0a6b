// The add-team window: a new team's full name, short name and code, checked and added to a
// season.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdint>

class CommandButton;
class Database;
class QLabel;
class QLineEdit;
struct Program;

// Shown modeless by its opener, which disables itself. Opened from the league organiser
// (OpenedFromLeagues set) it closes after the first team it adds; opened from elsewhere it stays
// open for the next team until cancelled. Both the season's database and its name are the
// opener's, so a window that works on another season than the active one can add to it.
class frmAddTeam : public QWidget {
    Q_OBJECT
public:
    frmAddTeam(Program& program, Database& season, const QString& seasonName, QWidget* parent = nullptr);

    QLabel* const Label1;
    QLabel* const lblTeamFullName;
    QLineEdit* const txtTeamFullName;
    QLabel* const lblTeamShortName;
    QLineEdit* const txtTeamShortName;
    QLabel* const lblTeamID;
    QLineEdit* const txtTeamID;
    CommandButton* const chkAddTeam;
    CommandButton* const cmdCancel;

signals:
    // A team was added: its rows, lineups and head-to-head rows are in the season.
    void teamAdded(qint32 teamIdx);
    // The window closes, by Cancel or after its team; the opener takes over again.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void addTeamClicked();
    void leave();

    Program& program_;
    Database& season_;
    QPixmap background_;
};
