// What the year effect editor does: choosing a year effect and its baseline, showing, creating
// and saving year effects, the effect summaries and the chart's drops.
#include "settings/parks/windows/frmYearEffectEditor.h"

#include "charts/effects/EffectCounts.h"
#include "platform/db/DbError.h"
#include "platform/forms/CommandButton.h"
#include "program/ErrorLog.h"
#include "program/MainMenu.h"
#include "program/Program.h"
#include "settings/parks/EffectInputs.h"
#include "settings/parks/EntryNumbers.h"
#include "settings/parks/YearEffectRecords.h"
#include "settings/parks/YearEntries.h"
#include "settings/parks/windows/EffectEditorParts.h"
#include "ui/services/ShowWhole.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Runs the year effect editor around era_, the year effect shown, and baseline_, the averages it
// is measured against. Choosing or creating one fills both, and the Show methods then carry them
// to the boxes, palette, chart and summary. Refresh takes the factor boxes back into era_, and a
// save takes all the boxes and the chart before writing to the database. shownEraID_ and
// NewYearEffect together decide whether a save goes to an existing row or a new one.
const QString YearEffectsTitle = QStringLiteral("ZOLT Year Effects");

void fillList(QComboBox& list, const std::vector<ComboEntry>& entries)
{
    list.clear();
    for (const ComboEntry& entry : entries)
        list.addItem(entry.text, entry.itemData);
    // QComboBox selects the first item added to an empty box by itself; this clears that, and
    // callers select by key if they need a row.
    list.setCurrentIndex(-1);
}

} // namespace

void frmYearEffectEditor::connectControls()
{
    connect(cmbEra1, &QComboBox::activated, this, &frmYearEffectEditor::eraChosen);
    connect(cmbNormalize, &QComboBox::activated, this, &frmYearEffectEditor::normalizeChosen);
    // The lambda drops the bool that clicked sends. It is false for a plain button and would
    // otherwise arrive as checked, skipping the entry check.
    connect(cmdSave, &QPushButton::clicked, this, [this] { saveShownEra(true); });
    connect(cmdCancel, &QPushButton::clicked, this, &frmYearEffectEditor::cancelClicked);
    connect(cmdCreate, &QPushButton::clicked, this, &frmYearEffectEditor::createClicked);
    connect(cmdOriginal, &QPushButton::clicked, this, &frmYearEffectEditor::originalClicked);
    connect(cmdEffects, &QPushButton::clicked, this, &frmYearEffectEditor::effectsClicked);
    effecteditor::watchEntries(*this, textFields(), [this] { setChanged(true); });
}

bool frmYearEffectEditor::eventFilter(QObject* watched, QEvent* event)
{
    effecteditor::selectOnFocus(watched, event);
    return QWidget::eventFilter(watched, event);
}

void frmYearEffectEditor::LoadYearEffectCombo()
{
    fillList(*cmbEra1, ::LoadYearEffectCombo(*program_.CommonDb));
}

// Needs era_ loaded first, as its NormalizeEraID picks the row. If no entry has that key, the list
// stays without a choice. The flag makes normalizeChosen ignore the selection made here.
void frmYearEffectEditor::LoadNormalizationCombo()
{
    const std::vector<ComboEntry> eras = ::LoadNormalizationCombo(*program_.CommonDb);
    fillList(*cmbNormalize, eras);
    if (const auto index = findComboEntry(eras, era_.NormalizeEraID)) {
        IgnoreNormalizeClick = true;
        cmbNormalize->setCurrentIndex(*index);
        IgnoreNormalizeClick = false;
    }
}

void frmYearEffectEditor::setEntriesEnabled(bool enabled)
{
    // The strikeout box too: with nothing chosen a save could not put the focus on a refused box.
    for (QLineEdit* box : textFields())
        box->setEnabled(enabled);
    cmdEffects->setEnabled(enabled);
    cmdOriginal->setEnabled(enabled);
}

void frmYearEffectEditor::EnableYearEffectButtons()
{
    setEntriesEnabled(true);
    // Must follow setEntriesEnabled, which turns this button on regardless of whether the year
    // effect has averages to work from.
    cmdOriginal->setEnabled(hasEraAverages(era_));
}

void frmYearEffectEditor::setChanged(bool changed)
{
    YearEffectChanged = changed;
    cmdSave->setEnabled(changed);
}

bool frmYearEffectEditor::refused(const std::optional<EntryRefusal>& refusal)
{
    return effecteditor::showRefusal(program_, *this, refusal, YearEffectSettingsTitle);
}

effecteditor::SavePrompt frmYearEffectEditor::askToSave()
{
    return effecteditor::askToSave(
        program_, QStringLiteral("Year Effects"), YearEffectSettingsTitle, [this] { return saveShownEra(true); });
}

// Loads the picked year effect after settling any unsaved changes. The pick is held by key,
// because a save at the question refills the list and may move its row.
void frmYearEffectEditor::eraChosen(int index)
{
    if (NewYearEffect)
        return;
    // A save at the question fills the list again, in the order of the names as saved.
    const QVariant picked = index >= 0 ? cmbEra1->itemData(index) : QVariant();
    // Cancel keeps the year effect shown with its changes, as the question says, and so does a
    // refused save.
    if (YearEffectChanged && effecteditor::staysOnShown(askToSave())) {
        // The box already stands on the new pick, so it is set back to the year effect still
        // shown, or to no row when shownEraID_ is empty.
        const auto shown = shownEraID_ ? cmbEra1->findData(int(*shownEraID_)) : -1;
        cmbEra1->setCurrentIndex(shown);
        return;
    }
    if (!picked.isValid())
        return;
    const auto chosen = std::int16_t(picked.toInt());
    cmbEra1->setCurrentIndex(cmbEra1->findData(picked));
    // Loading goes into local copies, so a failed load leaves era_, baseline_ and shownEraID_
    // describing the year effect still on the screen.
    YearEffectData era;
    BaselineAverages baseline = baseline_;
    if (!loadYearEffectForEditor(*program_.CommonDb, chosen, era, baseline)) {
        program_.messages().setDialogColors(DialogScheme::GameWarning);
        program_.messages().msgBox(
            YearEffectNotFound.text, MsgButtons::OKOnly, MsgIcon::Exclamation, YearEffectNotFound.title);
        return;
    }
    era_ = era;
    baseline_ = baseline;
    shownEraID_ = chosen;
    // A baseline can be chosen only for a year effect with a hit average above zero; with 0 the
    // list is locked. era_ has to be set by now, since LoadNormalizationCombo reads it.
    if (era_.EraHitAvg > 0) {
        LoadNormalizationCombo();
        cmbNormalize->setEnabled(true);
    } else {
        cmbNormalize->setEnabled(false);
    }
    ShowYearEffects();
    EnableYearEffectButtons();
    NewYearEffect = false;
    setChanged(false);
    // The focus comes after EnableYearEffectButtons because Qt gives no focus to a disabled box.
    txt1BRate->setFocus();
}

void frmYearEffectEditor::normalizeChosen(int index)
{
    if (IgnoreNormalizeClick || index < 0)
        return;
    era_.NormalizeEraID = cmbNormalize->itemData(index).toInt();
    loadYearEffectForEditor(*program_.CommonDb, shownEraID_.value_or(0), era_, baseline_);
    // Works from baseline_, so it has to come after the load; showFactors then puts the new rates
    // on the screen.
    setYearFactorsFromAverages(era_, baseline_);
    showFactors();
}

void frmYearEffectEditor::ShowYearEffects()
{
    // Clears the share left by the year effect shown before; computeTargets sets the new one after
    // the targets.
    summary_.AutoOutDefShare = 0;
    showEntries(yearEntries(era_));
    computeTargets(EffectOccasion::Show);
    BuildYearAdjusters();
    drops_.showChart(era_.EraRoll, era_.EraRollColor);
    CountEffectCells();
    ShowVarianceLines();
}

// New factors from averages: the factor boxes, targets and palette follow; the other boxes and
// the chart keep their edits.
void frmYearEffectEditor::showFactors()
{
    showWhole(*txt1BRate, factorText(era_.EraSinglesRate));
    showWhole(*txt2BRate, factorText(era_.EraDoublesRate));
    showWhole(*txt3BRate, factorText(era_.EraTriplesRate));
    showWhole(*txtHRRate, factorText(era_.EraHRRate));
    showWhole(*txtHitRate, factorText(era_.EraHitRate));
    showWhole(*txtSOAdj, factorText(era_.EraSORate));
    computeTargets(EffectOccasion::Show);
    // The palette depends on the strikeout rate, which has just been replaced, so it is built
    // again along with the targets.
    BuildYearAdjusters();
    CountEffectCells();
    ShowVarianceLines();
}

// The occasion tells ComputeEffectTargets whether a year effect is being shown or its edited
// factors refreshed. The defensive share is set separately, from era_ itself.
void frmYearEffectEditor::computeTargets(EffectOccasion occasion)
{
    ComputeEffectTargets(
        summary_, EffectEditor::YearEffect, occasion, yearEffectFactors(era_), effectBaseline(baseline_));
    summary_.AutoOutDefShare = defensiveShare(era_.EraDefAdjustment);
}

void frmYearEffectEditor::BuildYearAdjusters()
{
    drops_.showPalette(effectPalette(EffectEditor::YearEffect, era_.EraSORate));
    lblAdjusters->show();
}

void frmYearEffectEditor::CountEffectCells()
{
    ::CountEffectCells(summary_, EffectEditor::YearEffect, drops_.chartCodes());
}

void frmYearEffectEditor::ShowVarianceLines()
{
    effecteditor::showVarianceLines(
        summary_, {lbl1BVar, lbl2BVar, lbl3BVar, lblHRVar, lblHitVar, lblSOVar, lblAutoOutVar});
}

// Returns true only when the year effect is stored. On a refusal, a missing row or a database
// error, YearEffectChanged and NewYearEffect stay as they were, so the save can be tried again.
bool frmYearEffectEditor::saveShownEra(bool checked)
{
    if (checked && refused(checkYearEntries(entries(), EntryCommand::Save)))
        return false;
    const auto notFound = [this] {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(YearEffectNotFound.text, MsgButtons::OKOnly, MsgIcon::Exclamation, YearEffectsTitle);
        return false;
    };
    if (!NewYearEffect && !shownEraID_)
        return notFound();
    // The boxes and the chart must both be in era_ before the write, since era_ is what
    // SaveYearEffect receives.
    takeYearEntries(entries(), era_);
    drops_.takeChart(era_.EraRoll, era_.EraRollColor);
    YearSaveResult result;
    try {
        result = SaveYearEffect(*program_.CommonDb, era_, NewYearEffect ? std::nullopt : shownEraID_);
    } catch (const DbError& error) {
        // Nothing was written: the year effect shown keeps its changes, as with a refused entry.
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("SaveYearEffect")), error);
        return false;
    }
    if (!result.saved())
        return notFound();
    // The range start in era_ is the baseline's key negated: a NormalizeEraID of 12 gives -12.
    era_.EraRangeStart = std::int16_t(-era_.NormalizeEraID);
    // The year effect saved is the one shown from now on, a new one under its own new key.
    shownEraID_ = std::int16_t(result.EraId);
    if (NewYearEffect) {
        cmbEra1->setEnabled(true);
        cmdCreate->setEnabled(true);
        cmbNormalize->setEnabled(true);
        NewYearEffect = false;
    }
    // The list names the year effect as saved, a new one or one renamed.
    LoadYearEffectCombo();
    // Refilling left no row chosen, so the saved year effect is found again by its key.
    cmbEra1->setCurrentIndex(cmbEra1->findData(result.EraId));
    setChanged(false);
    return true;
}

void frmYearEffectEditor::createClicked()
{
    // The changes of the year effect shown are asked about first, as when another is chosen.
    if (YearEffectChanged && effecteditor::staysOnShown(askToSave()))
        return;
    // Comes after the question, because a save made there must still go to the row of the year
    // effect shown.
    NewYearEffect = true;
    era_ = newYearEffectDefaults(era_);
    // Set before ShowYearEffects, which computes the targets against baseline_.
    baseline_ = builtInBaseline();
    ShowYearEffects();
    EnableYearEffectButtons();
    setChanged(false);
    txt1BRate->setFocus();
    cmbEra1->setCurrentIndex(-1);
    // Both lists and Create stay locked until saveShownEra has stored the new year effect and
    // opens them again.
    cmbEra1->setEnabled(false);
    cmbNormalize->setEnabled(false);
    cmdCreate->setEnabled(false);
}

// Replaces the factors with those worked out from the averages in era_ and baseline_. The database
// is not written.
void frmYearEffectEditor::originalClicked()
{
    if (refused(checkYearEntries(entries(), EntryCommand::OriginalFactors)))
        return;
    setYearFactorsFromAverages(era_, baseline_);
    showFactors();
}

void frmYearEffectEditor::effectsClicked()
{
    if (refused(checkYearEntries(entries(), EntryCommand::Refresh)))
        return;
    summary_.AutoOutDefShare = 0;
    takeYearFactorEntries(entries(), era_);
    computeTargets(EffectOccasion::Refresh);
    CountEffectCells();
    ShowVarianceLines();
    // The strikeout box may have been edited, and the palette is built from EraSORate, so it
    // follows the refreshed entries.
    BuildYearAdjusters();
}

// Called by drops_ after a drop. The targets depend on the factors alone, so recounting the cells
// is enough.
void frmYearEffectEditor::codeDropped()
{
    CountEffectCells();
    ShowVarianceLines();
    setChanged(true);
}

void frmYearEffectEditor::cancelClicked()
{
    if (YearEffectChanged && effecteditor::staysOnShown(askToSave()))
        return;
    // Qt defers the deletion asked for by WA_DeleteOnClose to the event loop, so program_ can
    // still be used below.
    close();
    if (program_.mainMenu)
        program_.mainMenu->returnToMainMenu();
}
