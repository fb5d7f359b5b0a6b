// The trade window: sends the player chosen on the team screen to another team of the season,
// after the user picks the team and confirms.
#pragma once

#include "league/seasons/PlayerRef.h"

#include <QWidget>

#include <cstdint>

class CommandButton;
class GridView;
class QLabel;
struct Program;

// The player to trade and the team he leaves (the team screen's).
struct TradeRequest {
    PlayerRef player;
    QString playerName; // as the team screen's grid shows it
    qint32 sourceTeamIdx = 0;
    QString sourceTeamID;
};

// Opened modeless while its opener waits disabled; left only through a trade or Cancel (Esc).
class frmTradePlayer : public QWidget {
    Q_OBJECT
public:
    frmTradePlayer(Program& program, TradeRequest request, QWidget* parent = nullptr);

    // The team chosen in the list: its teamID ("" for none), its league and its text.
    const QString& chosenTeamID() const { return chosenTeamID_; }
    qint16 TradeLeagueIndex = 0;
    QString TradeTeamText;
    int SelectedTeamRow = 0;

    QLabel* const Label2;
    GridView* const grdTeams;
    CommandButton* const chkTradePlayer;
    CommandButton* const cmdCancel;

signals:
    // The player has been traded; the window closes next.
    void traded();
    // The window has closed, after a trade or by Cancel.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildTradeTeamsGrid();
    void fitTeamsGrid();
    void grdTeams_Click(int row);
    void ClearTeamGridSelection();
    void cmdTradePlayer_Click();

    Program& program_;
    const TradeRequest request_;
    QString chosenTeamID_;
};
