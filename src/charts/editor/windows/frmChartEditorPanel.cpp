// The chart editor's player panel: the shown player's charts, ratings and positions, the
// palette's drops with their undo and recount, and the save.
#include "charts/editor/windows/frmChartEditor.h"

#include "charts/editor/ChartSaves.h"
#include "charts/fromstats/ChartInputChecks.h"
#include "charts/fromstats/StatsStores.h"
#include "league/seasons/SeasonContext.h"
#include "platform/db/DbError.h"
#include "platform/forms/ChartPaletteView.h"
#include "platform/forms/ChartStripView.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Twips.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "ui/services/SoundPlayback.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// The position controls come in eight sets shared by both kinds of player; a pitcher uses the
// first four and showPanel hides the rest.
constexpr size_t BatterSlots = 8;
constexpr size_t PitcherSlots = 4;
// Entry 0 of a defensive rating list is the blank, so entry 1 stands for -12 and entry 13 for 0;
// shownSlots turns an entry back into a rating by this rule.
constexpr int LowestDefensiveRating = -12;
constexpr int RatingsFloor = 10;
constexpr int UnratedTired = 22; // the tired rating of a pitcher stored without one
// The trailing blank belongs to the value: DisplayBatterChart compares whole strings, so "C" alone
// would not be found.
const QString CatcherPosition = QStringLiteral("C ");

std::vector<StripCell> stripCells(std::span<const ChartCell> cells)
{
    std::vector<StripCell> shown;
    for (const ChartCell& cell : cells)
        shown.push_back({cell.code, std::uint32_t(cell.colour)});
    return shown;
}

// Turns a rating list's entry into the rating: entry 0 is 10, entry 12 is 22. A list with nothing
// chosen gives 40, so a save has a number even where the panel shows none.
int ratingOf(const QComboBox* box)
{
    return box->currentIndex() < 0 ? 40 : box->currentIndex() + RatingsFloor;
}

// The run rating is the entry number itself, from 0. Nothing chosen stays "no value" here, unlike
// ratingOf, which puts a number in its place.
std::optional<int> runRatingOf(const QComboBox* box)
{
    return box->currentIndex() < 0 ? std::nullopt : std::optional<int>(box->currentIndex());
}

// Where a code let go over the player list lands on the second chart: bands 400 twips wide from
// 150 twips in, the first from 150 to 550; left of them the last cell.
int playerListColumn(int xPixels)
{
    // Worked in twips: 551 gives (551 - 151) / 400 = 1, 950 still gives 1 and 951 gives 2. The min
    // keeps a point far to the right on the last cell.
    const int x = pixelsToTwips(xPixels);
    if (x < 150)
        return ChartStripView::Cells - 1;
    if (x <= 550)
        return 0;
    return std::min((x - 151) / 400, ChartStripView::Cells - 1);
}

} // namespace

// Showing a player

void frmChartEditor::DisplayBatterChart(const BatterRecord& batter)
{
    // While this is set, panelEdited, positionChosen and statsEdited return at once, so filling
    // the boxes does not count as the user's edit. It is cleared only after the last box is
    // written.
    FillingPanel = true;
    shown_ = PlayerRef{PlayerKind::Batter, batter.playerID};
    CurrentPlayerName = batter.playerName;
    // A new session replaces the earlier player's, so charts, undo and saved state start afresh.
    // It must exist before showPanel, which draws and counts from it.
    session_.emplace(
        PlayerKind::Batter, chartRowOf(batter.vsLCell, batter.vsLColor), chartRowOf(batter.vsRCell, batter.vsRColor));
    framPitcherType->hide();
    framCatcher->hide();
    showPositions(PlayerKind::Batter, batter.Position, batter.PositionRating, batter.ErrorRating);
    if (std::find(batter.Position.begin(), batter.Position.end(), CatcherPosition) != batter.Position.end()) {
        framCatcher->show();
        (batter.CatcherIRating != 0 ? optIRating : batter.CatcherORating != 0 ? optORating : optNone)->setChecked(true);
    }
    // A run rating above 5 has no entry in the list and leaves it unchosen, which a later save
    // passes on as no value.
    cmbRunRating->setCurrentIndex(batter.runRating <= 5 ? batter.runRating : -1);
    cmbBuntRating->setCurrentIndex(batter.BuntRating == u"A" ? 0 : batter.BuntRating == u"B" ? 1 : -1);
    cmbBBRating->setCurrentIndex(ratingIndex(batter.BBRating));
    cmbSORating->setCurrentIndex(ratingIndex(batter.SORating));
    lblChart1->setText(QStringLiteral("Batting vs Left"));
    lblChart2->setText(QStringLiteral("Batting vs Right: "));
    ChosenBatterHand = batter.bats;
    // Must come before showPanel: the count lines drawn there read StatsFound and the targets set
    // here, and would otherwise show the previous player's. It also needs shown_, set above, to
    // pick the generation controls.
    loadPanelStatistics(PlayerKind::Batter, batter.LahmanPlayerID, batter.teamID, batter.lgIdx);
    showPanel(PlayerKind::Batter);
    FillingPanel = false;
    ChartChanged = false;
}

// Follows the same order as DisplayBatterChart, with the pitching chart first and the pitcher's
// batting chart second. The record is taken by reference because a missing tired rating is filled
// in on it.
void frmChartEditor::DisplayPitcherChart(PitcherRecord& pitcher)
{
    FillingPanel = true;
    shown_ = PlayerRef{PlayerKind::Pitcher, pitcher.playerID};
    CurrentPlayerName = pitcher.playerName;
    session_.emplace(PlayerKind::Pitcher, chartRowOf(pitcher.PitchCell, pitcher.PitchColor),
        chartRowOf(pitcher.BatCell, pitcher.BatColor));
    framCatcher->hide();
    showPositions(PlayerKind::Pitcher, pitcher.Position, pitcher.PositionRating, pitcher.ErrorRating);
    if (pitcher.pitcherType == u"S")
        optStarter->setChecked(true);
    else if (pitcher.pitcherType == u"R")
        optReliever->setChecked(true);
    cmbRunRating->setCurrentIndex(pitcher.runRating <= 5 ? pitcher.runRating : -1);
    cmbBuntRating->setCurrentIndex(pitcher.BuntRating == u"A" ? 0 : pitcher.BuntRating == u"B" ? 1 : -1);
    cmbBBRating->setCurrentIndex(ratingIndex(pitcher.BBRating));
    cmbSORating->setCurrentIndex(ratingIndex(pitcher.SORating));
    // Zero means no tired rating was stored. The default goes into the caller's record, not just
    // the list, so the record and the panel agree.
    if (pitcher.tiredRating == 0)
        pitcher.tiredRating = UnratedTired;
    cmbPitcherTired->setCurrentIndex(ratingIndex(pitcher.tiredRating));
    cmbSecondWind->setCurrentIndex(ratingIndex(pitcher.secondWindRating));
    lblChart1->setText(QStringLiteral("Pitcher Result Cells: "));
    lblChart2->setText(QStringLiteral("Pitcher Batting: "));
    loadPanelStatistics(PlayerKind::Pitcher, pitcher.LahmanPlayerID, pitcher.teamID, pitcher.lgIdx);
    showPanel(PlayerKind::Pitcher);
    framPitcherType->show();
    FillingPanel = false;
    ChartChanged = false;
}

void frmChartEditor::showPositions(PlayerKind kind, std::span<const QString> positions, std::span<const qint16> ratings,
    std::span<const QString> letters)
{
    for (size_t slot = 0; slot < positions.size(); ++slot) {
        // Entry 0 is the blank position. Its rating and error letter are blanked too, whatever the
        // record holds for that slot, so no rating shows without a position.
        const int position = positionIndex(kind, positions[slot]);
        cmbPosition[slot]->setCurrentIndex(position);
        cmbDR[slot]->setCurrentIndex(position == 0 ? 0 : defensiveRatingIndex(ratings[slot]));
        cmbER[slot]->setCurrentIndex(position == 0 ? 0 : errorLetterIndex(letters[slot]));
    }
}

// Expects the session, name and statistics of the player to be in place already: it draws the
// palette and both charts, runs both counts, and then decides which controls this kind of player
// has.
void frmChartEditor::showPanel(PlayerKind kind)
{
    std::vector<StripCell> palette;
    for (const ChartCell& cell : resultsPalette(kind))
        palette.push_back({cell.code, std::uint32_t(cell.colour)});
    grdResults->showCells(palette);
    showCharts();
    CountChart1Results();
    CountChart2Results();
    const QString tail = teamTextTail(ChosenTeamName);
    lblChartEffects->setText(QStringLiteral("ZOLT Chart Setup: ") + CurrentPlayerName + u' ' + tail);
    lblPlayerStats->setText(QStringLiteral("Actual Player Stats: ") + CurrentPlayerName + u' ' + tail);
    // A batter shows slots 0 to 7 and a pitcher 0 to 3. Visibility is set for all eight each time,
    // because the player shown before may have been of the other kind.
    const size_t shownEntries = kind == PlayerKind::Batter ? BatterSlots : PitcherSlots;
    for (size_t slot = 0; slot < 8; ++slot)
        for (QWidget* control :
            std::initializer_list<QWidget*>{lblDRPos[slot], cmbPosition[slot], cmbDR[slot], cmbER[slot]})
            control->setVisible(slot < shownEntries);
    const bool pitcher = kind == PlayerKind::Pitcher;
    for (QWidget* control : {static_cast<QWidget*>(lblPitcherTired), static_cast<QWidget*>(cmbPitcherTired),
             static_cast<QWidget*>(lblSecondWind), static_cast<QWidget*>(cmbSecondWind)})
        control->setVisible(pitcher);
    for (QWidget* shown : std::initializer_list<QWidget*>{lblResults, grdResults, lblRollChances, lblRunRating,
             cmbRunRating, lblBuntRating, cmbBuntRating, lblSORating, cmbSORating, lblBBRating, cmbBBRating,
             lblChartEffects, lblChart1, lblChart2, grdPlayerChart1, grdPlayerChart2})
        shown->show();
    for (QLabel* line : lblVar)
        line->show();
}

void frmChartEditor::showCharts()
{
    grdPlayerChart1->showCells(stripCells(session_->chart(EditedChart::First)));
    grdPlayerChart2->showCells(stripCells(session_->chart(EditedChart::Second)));
}

// Each line shows the statistics panel's target, "NA" when the player has no statistics.
void frmChartEditor::CountChart1Results()
{
    // The first chart is a batter's results against left-handers or a pitcher's own results, so
    // the session's kind picks the counter. Its six lines fill lblVar 0 to 5.
    const ChartRow& chart = session_->chart(EditedChart::First);
    const QStringList lines = session_->kind() == PlayerKind::Batter
        ? batterChartLines(BatterSide::VsLeft, countBatterChart(chart), StatsFound ? targets1_ : std::nullopt)
        : pitchingChartLines(countPitchingChart(chart), StatsFound ? targets1_ : std::nullopt);
    for (int line = 0; line < 6; ++line)
        lblVar[size_t(line)]->setText(lines[line]);
}

void frmChartEditor::CountChart2Results()
{
    // The second chart is a batter's results against right-handers or a pitcher's batting. Its
    // lines go to lblVar 6 to 11, after the first chart's six.
    const ChartRow& chart = session_->chart(EditedChart::Second);
    const QStringList lines = session_->kind() == PlayerKind::Batter
        ? batterChartLines(BatterSide::VsRight, countBatterChart(chart), StatsFound ? targets2_ : std::nullopt)
        : pitcherBattingChartLines(countPitcherBattingChart(chart), StatsFound ? targets2_ : std::nullopt);
    for (int line = 0; line < 6; ++line)
        lblVar[size_t(line) + 6]->setText(lines[line]);
}

// Drops

void frmChartEditor::pickUp(int column)
{
    // Cleared first, so that a press with no player shown, or on a column that yields no drag,
    // cannot leave an earlier cell to be dropped.
    carried_.reset();
    if (session_)
        carried_ = paletteDrag(session_->kind(), column);
}

void frmChartEditor::paletteReleased(QPoint globalPos)
{
    if (!carried_)
        return;
    // The targets are tried in order, first chart, second chart, player list, and only one takes
    // the drop. A negative column means the point is not over that strip.
    if (const int column = grdPlayerChart1->columnUnder(globalPos); column >= 0)
        grdPlayerChart1->dropAt(column);
    else if (const int second = grdPlayerChart2->columnUnder(globalPos); second >= 0)
        grdPlayerChart2->dropAt(second);
    else if (grdPlayers->isVisible() && grdPlayers->rect().contains(grdPlayers->mapFromGlobal(globalPos)))
        dropOnPlayerList(playerListColumn(grdPlayers->mapFromGlobal(globalPos).x()));
    // Cleared only after the drop, since dropOn reads the carried cell; a release over no target
    // discards it.
    carried_.reset();
}

// Both charts and the player list end here. Sound, redraw, recount and the unsaved mark follow
// only if the session accepts the drop, so a refused one changes nothing on screen.
void frmChartEditor::dropOn(EditedChart chart, int column)
{
    if (!session_ || !carried_ || !session_->drop(chart, column, *carried_))
        return;
    if (!program_.settings.LeagueOrgDropSound.isEmpty() && program_.settings.MiscSounds != 0)
        PlaySoundFile(program_, program_.settings.LeagueOrgDropSound, 0);
    showCharts();
    if (chart == EditedChart::First)
        CountChart1Results();
    else
        CountChart2Results();
    setWindowTitle(QStringLiteral("Tarquel Baseball - Team Chart Designer/Editor"));
    ChartChanged = true;
    chkSave->setEnabled(true);
    chkUndo->setEnabled(true);
}

void frmChartEditor::dropOnPlayerList(int column)
{
    dropOn(EditedChart::Second, column);
}

void frmChartEditor::chkUndo_Click()
{
    if (!session_)
        return;
    // The session says which chart it restored, so only that one is recounted. The button goes off
    // whatever the answer and comes back with the next accepted drop. ChartChanged is left alone,
    // as other boxes may hold unsaved edits.
    const std::optional<EditedChart> undone = session_->undo();
    chkUndo->setEnabled(false);
    if (!undone)
        return;
    showCharts();
    if (*undone == EditedChart::First)
        CountChart1Results();
    else
        CountChart2Results();
    setWindowTitle(QStringLiteral("Tarquel Baseball - Team Chart Designer/Editor"));
}

// The panel's boxes

void frmChartEditor::panelEdited()
{
    if (FillingPanel || !shown_)
        return;
    // Every edit of the panel is asked about before it is left, so that none is lost unsaved.
    ChartChanged = true;
    chkSave->setEnabled(true);
}

void frmChartEditor::positionChosen(size_t slot)
{
    if (FillingPanel || !shown_)
        return;
    // Choosing the blank position removes the slot, and the slots are moved up as if it had been
    // deleted.
    if (cmbPosition[slot]->currentIndex() <= 0)
        moveSlotsUp(slot);
    panelEdited();
}

void frmChartEditor::positionDeleted(size_t slot)
{
    if (!shown_)
        return;
    moveSlotsUp(slot);
    panelEdited();
}

void frmChartEditor::moveSlotsUp(size_t slot)
{
    // A pitcher's shift stops at the fourth slot, so nothing left in the four hidden ones can move
    // into view.
    const size_t count = shown_ && shown_->kind == PlayerKind::Pitcher ? PitcherSlots : BatterSlots;
    // The slots are read into a copy, shifted there and written back, so no list is overwritten
    // before its value has been read.
    std::vector<PositionSlot> shownEntries = shownSlots(count);
    shiftSlotsUp(shownEntries, slot);
    for (size_t at = 0; at < count; ++at)
        showSlot(at, shownEntries[at]);
}

// Reads the first count slots from the lists. A blank entry leaves its field unset, so a slot may
// come back wholly or partly empty, and the result has exactly count entries.
std::vector<PositionSlot> frmChartEditor::shownSlots(size_t count) const
{
    std::vector<PositionSlot> shownEntries;
    for (size_t slot = 0; slot < count; ++slot) {
        PositionSlot entry;
        if (cmbPosition[slot]->currentIndex() > 0)
            entry.position = cmbPosition[slot]->currentText();
        if (cmbDR[slot]->currentIndex() > 0)
            entry.rating = cmbDR[slot]->currentIndex() - 1 + LowestDefensiveRating;
        if (cmbER[slot]->currentIndex() > 0)
            entry.errorLetter = cmbER[slot]->currentText();
        shownEntries.push_back(entry);
    }
    return shownEntries;
}

void frmChartEditor::showSlot(size_t slot, const PositionSlot& entry)
{
    // The earlier value is put back at the end, not simply cleared, so a call made while the whole
    // panel is filling does not end that filling early.
    const bool filling = FillingPanel;
    FillingPanel = true;
    // A position missing from the list gives -1 from indexOf; the max turns that into entry 0, the
    // blank.
    cmbPosition[slot]->setCurrentIndex(entry.empty() ? 0 : std::max(0, int(positionEntries().indexOf(entry.position))));
    cmbDR[slot]->setCurrentIndex(entry.rating ? defensiveRatingIndex(*entry.rating) : 0);
    cmbER[slot]->setCurrentIndex(entry.errorLetter.isEmpty() ? 0 : errorLetterIndex(entry.errorLetter));
    FillingPanel = filling;
}

// Saving

// Save: the panel's checks, then its statistics and the chart stored together.
ActionResult frmChartEditor::saveShownChart()
{
    // With no player, session or season there is nothing to store, and that counts as success.
    if (!shown_ || !session_ || !season_)
        return ActionResult::success();
    // The checks may write zeros into empty boxes. They run before storeRequest reads the boxes,
    // so what is stored is what the panel then shows.
    if (ActionResult checked = checkedInputs(false); !checked.ok())
        return checked;
    const StatsStoreResult stored
        = saveStatsAndChart(season_->db(), storeRequest(), [this] { return saveChartCells(); });
    // The player's link and fielding rows are taken over only from a store that succeeded; the
    // next save starts from them.
    if (stored.result.ok()) {
        linkShownPlayer(stored.LahmanPlayerID);
        shownFieldingRows_ = stored.fieldingRows;
    }
    return stored.result;
}

// Builds the edit from the panel and the session, not from the roster's record. The caller must
// have checked that a player, a session and a season are there.
ActionResult frmChartEditor::saveChartCells()
{
    if (shown_->kind == PlayerKind::Batter) {
        BatterChartEdit edit;
        edit.playerID = shown_->playerID;
        edit.teamID = CurrentTeamID;
        edit.playerName = CurrentPlayerName;
        edit.vsLeft = session_->chart(EditedChart::First);
        edit.vsRight = session_->chart(EditedChart::Second);
        edit.runRating = runRatingOf(cmbRunRating);
        if (cmbBuntRating->currentIndex() >= 0)
            edit.buntRating = cmbBuntRating->currentText();
        edit.catcherIRating = optIRating->isChecked();
        edit.catcherORating = optORating->isChecked();
        edit.BBRating = ratingOf(cmbBBRating);
        edit.SORating = ratingOf(cmbSORating);
        const std::vector<PositionSlot> shownEntries = shownSlots(BatterSlots);
        // The copy does no bounds check: edit.positions must have room for every slot asked for,
        // eight here and four for a pitcher.
        std::copy(shownEntries.begin(), shownEntries.end(), edit.positions.begin());
        return SaveBatterChart(season_->db(), edit);
    }
    PitcherChartEdit edit;
    edit.playerID = shown_->playerID;
    edit.teamID = CurrentTeamID;
    edit.playerName = CurrentPlayerName;
    edit.pitching = session_->chart(EditedChart::First);
    edit.batting = session_->chart(EditedChart::Second);
    edit.runRating = runRatingOf(cmbRunRating);
    // Only entry 0, the A, sets this; B and nothing chosen both send false.
    edit.buntRatingA = cmbBuntRating->currentIndex() == 0;
    edit.BBRating = ratingOf(cmbBBRating);
    edit.SORating = ratingOf(cmbSORating);
    edit.tiredRating = ratingOf(cmbPitcherTired);
    edit.secondWindRating = ratingOf(cmbSecondWind);
    const std::vector<PositionSlot> shownEntries = shownSlots(PitcherSlots);
    std::copy(shownEntries.begin(), shownEntries.end(), edit.positions.begin());
    // With neither button chosen the pitcher is not saved as a reliever.
    edit.reliever = optReliever->isChecked() && !optStarter->isChecked();
    return SavePitcherChart(season_->db(), edit);
}

void frmChartEditor::chkSave_Click()
{
    ActionResult saved;
    try {
        saved = saveShownChart();
    } catch (const DbError& error) {
        // ChartChanged and the buttons stay as they were, so the edit is still there to be saved
        // again.
        WriteErrorLog(program_, QStringLiteral("frmChartEditor,chkSave_Click,"), error);
        return;
    }
    // A refused save keeps the edit unsaved and Save offered.
    if (!saved.ok()) {
        showResult(saved);
        return;
    }
    ChartChanged = false;
    chkSave->setEnabled(false);
    chkUndo->setEnabled(false);
    if (session_)
        session_->markSaved();
    // The roster's records still hold the player as last read, and showing a player fills the
    // panel from them. This has its own try because the save is already done: a failed read is
    // logged and the old roster stays.
    try {
        roster_
            = loadEditorRoster(season_->db(), CurrentTeamID, editorLoadRules(season_->rules(), program_.app.DataPath));
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmChartEditor,chkSave_Click,"), error);
    }
}
