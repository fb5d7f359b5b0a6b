// The league rules window's handlers: the rule boxes, the rest block, Save and Cancel.
#include "settings/rules/windows/frmSettingsLeague.h"

#include "platform/db/DbError.h"
#include "platform/forms/CommandButton.h"
#include "program/ErrorLog.h"
#include "program/MainMenu.h"
#include "program/Program.h"
#include "settings/rules/LeagueRulesStore.h"
#include "ui/services/SaveChangesQuestion.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

namespace {

// Handles the clicks in the league rules window: linked boxes and lists are adjusted, and the
// rules are stored or dropped. Changes go through markChanged, which enables Save and makes Cancel
// ask first. Save and a Yes to that question both run validateAndSave and leave only when it
// returns true. SetYearFromLeagueRules is raised along the way when the era kind changes, and
// leaveAfterSave uses it to choose between the era window and the main menu.
const QString RulesTitle = QStringLiteral("League Rules/Settings");

} // namespace

void frmSettingsLeague::markChanged()
{
    RulesChanged = true;
    cmdSave->setEnabled(true);
}

void frmSettingsLeague::ruleBoxClicked(const QString& name)
{
    if (name == QLatin1String(YearEffectsBox)) {
        eraBoxClicked(QString::fromLatin1(DefensiveErasBox));
        return;
    }
    if (name == QLatin1String(DefensiveErasBox)) {
        eraBoxClicked(QString::fromLatin1(YearEffectsBox));
        return;
    }
    markChanged();
    // The moderate stamina level never stands without the stamina rule.
    QCheckBox* stamina = boxes_.at(StaminaBox);
    QCheckBox* moderate = boxes_.at(ModerateStaminaBox);
    if (name == QLatin1String(StaminaBox) && !stamina->isChecked())
        moderate->setChecked(false);
    if (name == QLatin1String(ModerateStaminaBox) && moderate->isChecked())
        stamina->setChecked(true);
}

// At most one era box is ticked. Going from one kind of era to the other sends every league to
// choose its era again once the rules are saved.
void frmSettingsLeague::eraBoxClicked(const QString& other)
{
    QCheckBox* otherBox = boxes_.at(other);
    if (otherBox->isChecked())
        program_.flags.SetYearFromLeagueRules = true;
    otherBox->setChecked(false);
    markChanged();
}

void frmSettingsLeague::relieverMaxClicked()
{
    if (ShowingRules)
        return;
    markChanged();
    FillPitcherRestLists();
}

void frmSettingsLeague::restDefaultsClicked()
{
    // setCurrentIndex does not set off relieverMaxClicked, so the rest lists are refilled here to
    // the default length before the default lines are selected in them.
    cmbRelieverMaxIP->setCurrentIndex(relieverMaxPosition(DefaultRelieverMaxIPOuts));
    FillPitcherRestLists();
    showRestLines(defaultRestLines());
    markChanged();
}

bool frmSettingsLeague::validateAndSave()
{
    if (const ActionResult checked = ValidatePitcherRest(currentRestLines()); !checked.ok()) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(checked.message, MsgButtons::OKOnly, MsgIcon::Exclamation, checked.title);
        if (auto* list = findChild<QComboBox*>(checked.focus))
            list->setFocus();
        return false;
    }
    try {
        const LeagueRules rules = rulesFromForm(currentForm(), program_.rules);
        // Has to be worked out before the save, which reloads program_.rules; afterwards the old
        // and the new kind would be equal.
        const bool eraKindSwitched = switchesEraKind(program_.rules, rules);
        const ActionResult saved = saveActiveSeasonRules(program_, rules);
        if (!saved.ok()) {
            program_.messages().setDialogColors(DialogScheme::Warning);
            program_.messages().msgBox(saved.message, MsgButtons::OKOnly, MsgIcon::Exclamation, saved.title);
            return false;
        }
        if (eraKindSwitched)
            program_.flags.SetYearFromLeagueRules = true;
    } catch (const DbError& error) {
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("SaveLeagueRules")), error);
        return false;
    }
    RulesChanged = false;
    cmdSave->setEnabled(false);
    return true;
}

void frmSettingsLeague::saveClicked()
{
    if (validateAndSave())
        leaveAfterSave();
}

void frmSettingsLeague::cancelClicked()
{
    if (!RulesChanged) {
        leaveWithoutSaving();
        return;
    }
    // An answer other than Yes or No leaves the window open with its changes, as does a Yes whose
    // save fails.
    const MsgAnswer answer
        = askToSaveChanges(program_, QStringLiteral("League Rules/Settings have changed"), RulesTitle);
    if (answer == MsgAnswer::Yes) {
        if (validateAndSave())
            leaveAfterSave();
    } else if (answer == MsgAnswer::No) {
        leaveWithoutSaving();
    }
}

void frmSettingsLeague::leaveAfterSave()
{
    // The flag stays set for the era window, which reads it on opening to clear the old eras and
    // resets it on the way back. Without an opener it is reset here and the main menu returns.
    if (program_.flags.SetYearFromLeagueRules && openSetYear_) {
        openSetYear_(program_)->show();
    } else {
        program_.flags.SetYearFromLeagueRules = false;
        if (program_.mainMenu)
            program_.mainMenu->returnToMainMenu();
    }
    close();
}

void frmSettingsLeague::leaveWithoutSaving()
{
    // Nothing was stored, so a switch of era kind clicked in this window must not outlast it.
    program_.flags.SetYearFromLeagueRules = false;
    if (program_.mainMenu)
        program_.mainMenu->returnToMainMenu();
    close();
}
