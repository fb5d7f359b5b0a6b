// The era window: each league of the active season chooses its year effect, or its defensive era
// while the defensive-era charts are in use.
#pragma once

#include "settings/rules/LeagueEras.h"

#include <QWidget>

#include <array>
#include <functional>

class CommandButton;
class QComboBox;
class QLabel;
struct Program;

// Shown modeless; its opener stays disabled until it closes. Opened by the league rules window
// after a switch of era kind (SetYearFromLeagueRules set) it first clears every league's era and
// returns to the main menu; otherwise it returns through returnToLeagues. Left only through Save
// or Cancel (Esc).
class frmSetYear : public QWidget {
    Q_OBJECT
public:
    frmSetYear(Program& program, std::function<void()> returnToLeagues, QWidget* parent = nullptr);

    QLabel* const Label2;
    std::array<QLabel*, EraLeagueCount> lblEra{}; // lblEra1 .. lblEra3
    std::array<QComboBox*, EraLeagueCount> cmbEra{}; // cmbEra1 .. cmbEra3
    CommandButton* const cmdSave;
    CommandButton* const cmdCancel;

    // The era chosen for league n (1 to 3), 0 for none.
    qint32 chosenEra(int lgIdx) const { return ChosenEraID[size_t(lgIdx - 1)]; }

private:
    void fillLists(Database& season, Database& common, EraKind kind);
    void eraChosen(int row);
    void saveClicked();
    void returnToOpener();

    Program& program_;
    std::function<void()> returnToLeagues_;
    std::array<qint32, EraLeagueCount> ChosenEraID{};
};
