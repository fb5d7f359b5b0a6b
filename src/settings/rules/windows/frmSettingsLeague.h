// The league rules window: the active season's rules as check boxes and lists, the pitcher rest
// block, and Save and Cancel.
#pragma once

#include "settings/rules/LeagueRulesForm.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <map>

class CommandButton;
class QCheckBox;
class QComboBox;
class QLabel;
struct Program;

// Opens the era window after a save that switched between year effects and defensive eras; the
// era window returns to the main menu.
using SetYearOpener = std::function<QWidget*(Program& program)>;

// Shown modeless by the main menu, which disables itself; left only through Save or Cancel,
// which give the menu back (or, after a switch of era kind, open the era window). Shows the
// rules of program.rules; a save stores them in the active season and reloads program.rules.
class frmSettingsLeague : public QWidget {
    Q_OBJECT
public:
    frmSettingsLeague(Program& program, SetYearOpener openSetYear, QWidget* parent = nullptr);

    QCheckBox* ruleBox(const QString& name) const { return boxes_.at(name); }
    QLabel* ruleLabel(const QString& name) const { return boxLabels_.at(name); }

    QLabel* const lblInstructions;
    QLabel* const lblRelieverMaxIP;
    QComboBox* const cmbRelieverMaxIP;
    QLabel* const lblPitcherRestReilief;
    QLabel* const lblPitcherRestStarters;
    std::array<QComboBox*, RestLinesPerGroup> cmbIPFromR{}, cmbIPToR{}, cmbDaysR{};
    std::array<QComboBox*, RestLinesPerGroup> cmbIPFromS{}, cmbIPToS{}, cmbDaysS{};
    QLabel* const lblOutOfPos;
    std::array<QComboBox*, OutOfPosCount> ratingLists{}; // cmbCOutOfPos ... cmbCFOutOfPos
    std::array<QComboBox*, OutOfPosCount> letterLists{}; // cmbCOutOfPosER ... cmbCFOutOfPosER
    CommandButton* const cmdRestDefaults;
    CommandButton* const cmdSave;
    CommandButton* const cmdCancel;

    // Whether the window holds changes not saved yet.
    bool rulesChanged() const { return RulesChanged; }

private:
    void buildRuleBoxes();
    void buildRestBlock();
    void buildOutOfPosLists();
    void FillLeagueRulesLists();
    void FillRelieverMaxIPList();
    void FillPitcherRestLists();
    void ShowLeagueRules();

    LeagueRulesForm currentForm() const;
    RestLines currentRestLines() const;
    void showRestLines(const RestLines& lines);
    std::array<QComboBox*, RestLinesPerGroup>& restLists(RestList list, RestGroup group);
    // The list of a rest line, counted from 0.
    QComboBox* restList(RestList list, RestGroup group, int line) const;

    void markChanged();
    void ruleBoxClicked(const QString& name);
    void eraBoxClicked(const QString& other);
    void relieverMaxClicked();
    void restDefaultsClicked();
    void saveClicked();
    void cancelClicked();
    // Checks the rest lines, then stores the rules; false (the message shown) when either fails.
    bool validateAndSave();
    void leaveAfterSave();
    void leaveWithoutSaving();

    Program& program_;
    SetYearOpener openSetYear_;
    std::map<QString, QCheckBox*> boxes_;
    std::map<QString, QLabel*> boxLabels_;
    bool RulesChanged = false;
    bool ShowingRules = false;
};

// The league rules window of the active season, or nothing when the season's rules tables are not
// as the window needs them (one rules row, five rest rows of each kind): the data error has then
// been shown.
frmSettingsLeague* openLeagueRulesWindow(Program& program, SetYearOpener openSetYear);
