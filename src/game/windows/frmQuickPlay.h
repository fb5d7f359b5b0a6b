// The quick play window: the innings still ahead to quick play through, or the rest of the game,
// with or without the game screen in view (spectator mode).
#pragma once

#include <QWidget>

class CommandButton;
class QCheckBox;
class QComboBox;
class QLabel;
class frmGame;
struct Program;

class frmQuickPlay : public QWidget {
    Q_OBJECT
public:
    // Over the game screen, which stays disabled until Play or Cancel. Deletes itself when closed.
    frmQuickPlay(Program& program, frmGame& screen);

    QLabel* const lblBanner;
    QComboBox* const cmbGamePlayOptions;
    QCheckBox* const chkSpectatorMode;
    QLabel* const lblSpectatorMode;
    CommandButton* const cmdPlay;
    CommandButton* const cmdCancel;

private:
    void FillQuickPlayOptions();
    void cmdPlay_Click();
    void cmdCancel_Click();

    Program& program_;
    frmGame& screen_;
};
