// The chart editor's statistics panel: the shown player's real statistics with their targets,
// the checks and stores of Save, Generate Player Chart, Generate Splits, the season's
// regenerations and rating adjustments.
#include "charts/editor/windows/frmChartEditor.h"

#include "charts/fromstats/ChartInputChecks.h"
#include "charts/fromstats/GenerateFromPanel.h"
#include "charts/fromstats/PanelCaptions.h"
#include "charts/fromstats/PanelNumbers.h"
#include "charts/fromstats/PanelSplits.h"
#include "charts/fromstats/SeasonAdjustments.h"
#include "charts/fromstats/StatsStores.h"
#include "charts/generation/EraRates.h"
#include "data/actual/ActualStats.h"
#include "league/seasons/SeasonContext.h"
#include "platform/db/DbError.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/KeypadPoint.h"
#include "platform/forms/Named.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WaitCursor.h"
#include "platform/forms/WrappingCheckBox.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "ui/controls/frmProgress2.h"
#include "vocabulary/DiceThrows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr std::uint32_t White = 0xFFFFFF;
// The factors the season's regenerations start from, before any player's era sets them.
const QString SeasonPAFactorText = QStringLiteral("0.915");
const QString PitcherOutText = QStringLiteral("1");
constexpr int Left = 3000;
// A row is a caption 225 high with a 300 high box under it, 525 in all, so the row step of 540
// leaves 15 twips between rows. All these measures are in twips.
constexpr int RowCaption = 225;
constexpr int BoxHeight = 300;
constexpr int RowStep = 540;
constexpr int FirstRowTop = 7110;
constexpr int RowLabelWidth = 1140;
constexpr int BoxStep = 580;
constexpr int BoxWidth = 560;
// Four fielding slots stand side by side. A slot takes 700 for its position list, 40 of gap and
// 460 for each box, so 3060 has room for five boxes: 740 + 5 * 460 = 3040.
constexpr int SlotStep = 3060;
constexpr int SlotBoxStep = 460;
constexpr int SlotBoxWidth = 440;
constexpr int PositionWidth = 700;
// Both totals must be exceeded, not just reached: a season with exactly 5000 at-bats is not
// offered its regenerations.
constexpr int ActualAtBatsNeeded = 5000;
constexpr int ActualOutsNeeded = 3000;
const QString EditorTitle = QStringLiteral("Team Chart Designer/Editor");

QLabel* caption(const QString& name, const QString& text, QWidget* parent)
{
    auto* shown = named(new QLabel(text, parent), name);
    setForeColor(*shown, White);
    return shown;
}

// Row 0 is at 7110, row 2 at 8190 and row 4 at 9270.
int rowTop(int row)
{
    return FirstRowTop + row * RowStep;
}

// Text that gives no number counts as not positive, the same as zero or a negative one.
bool positiveNumber(const QString& text)
{
    const std::optional<double> value = panelNumber(text);
    return value && *value > 0;
}

} // namespace

// Building

void frmChartEditor::buildStatsPanel()
{
    // Every control is made with the window as its Qt parent, which deletes it. Layout and
    // connections come last because they use all of them, and because texts set here then raise no
    // edit.
    lblPlayerStats = caption(QStringLiteral("lblPlayerStats"), QStringLiteral("Actual Player Stats:"), this);
    lblStatsRow1 = caption(QStringLiteral("lblStatsRow1"), statRowCaption(PlayerKind::Batter, 0), this);
    lblStatsRow2 = caption(QStringLiteral("lblStatsRow2"), statRowCaption(PlayerKind::Batter, 1), this);
    lblStatsRow3 = caption(QStringLiteral("lblStatsRow3"), statRowCaption(PlayerKind::Batter, 2), this);
    // The captions start as a batter's. showStatsCaptions changes those of the first twenty boxes
    // and the first two rows with the kind of player; the rest keep what they get here.
    for (int box = 0; box < StatBoxCount; ++box) {
        lblStat[size_t(box)]
            = caption(QStringLiteral("lblStat%1").arg(box), statBoxCaption(PlayerKind::Batter, box), this);
        txtStat[size_t(box)] = named(new QLineEdit(this), statBoxName(box));
    }
    for (int slot = 0; slot < FieldingSlotCount; ++slot) {
        cmbPos[size_t(slot)] = named(new QComboBox(this), QStringLiteral("cmbPos%1").arg(slot));
        cmbPos[size_t(slot)]->addItems(fieldingPositionEntries());
    }
    lblER = caption(QStringLiteral("lblER"), QStringLiteral("ER"), this);
    txtER = named(new QLineEdit(this), QStringLiteral("txtER"));
    lblNbrSeasons = caption(QStringLiteral("lblNbrSeasons"), QStringLiteral("Stats from Number of Seasons"), this);
    txtNbrSeasons = named(new QLineEdit(this), QStringLiteral("txtNbrSeasons"));
    lblPAFactor = caption(QStringLiteral("lblPAFactor"), QStringLiteral("Percent of PA to use as AB"), this);
    txtPAFactor = named(new QLineEdit(SeasonPAFactorText, this), QStringLiteral("txtPAFactor"));
    lblPitcherOutPercentage
        = caption(QStringLiteral("lblPitcherOutPercentage"), QStringLiteral("Pitcher Out Normalization"), this);
    txtPitcherOut = named(new QLineEdit(PitcherOutText, this), QStringLiteral("txtPitcherOut"));
    for (QLineEdit* box : txtStat)
        typeKeypadDecimalAsPoint(*box);
    for (QLineEdit* box : {txtER, txtNbrSeasons, txtPAFactor, txtPitcherOut})
        typeKeypadDecimalAsPoint(*box);
    lblEra1 = caption(QStringLiteral("lblEra1"), QStringLiteral("ZOLT Year Effects"), this);
    cmbEra1 = named(new QComboBox(this), QStringLiteral("cmbEra1"));
    cmbEra1->setMaxVisibleItems(16);
    chkGenerate = new CommandButton(QStringLiteral("chkGenerate"), QStringLiteral("&Generate Player Chart"), this);
    chkGenSplits = new CommandButton(QStringLiteral("chkGenSplits"), QStringLiteral("Generate Splits"), this);
    chkRandomDoNotSplit = named(new QCheckBox(QStringLiteral("Randomly Don't Use Converntional Splits"), this),
        QStringLiteral("chkRandomDoNotSplit"));
    chkGenBatters = new CommandButton(QStringLiteral("chkGenBatters"), QStringLiteral("Regenerate Batters"), this);
    chkGenPitchers = new CommandButton(QStringLiteral("chkGenPitchers"), QStringLiteral("Regenerate Pitchers"), this);
    chkRatingsOnly
        = named(new WrappingCheckBox(QStringLiteral("Generate Ratings Only"), this), QStringLiteral("chkRatingsOnly"));
    cmdAdjustPitcherTired
        = new CommandButton(QStringLiteral("cmdAdjustPitcherTired"), QStringLiteral("Adjust Pitcher Tired"), this);
    cmdAdjustSOBBRatings
        = new CommandButton(QStringLiteral("cmdAdjustSOBBRatings"), QStringLiteral("Adjust SO Ratings"), this);
    for (QCheckBox* option : {chkRandomDoNotSplit, chkRatingsOnly})
        setForeColor(*option, White);
    layOutStatsPanel();
    connectStatsPanel();
}

void frmChartEditor::layOutStatsPanel()
{
    lblPlayerStats->setGeometry(twipsRect(Left, rowTop(0) - 300, 9000, 270));
    const std::array<QLabel*, 3> rowLabels{lblStatsRow1, lblStatsRow2, lblStatsRow3};
    for (int row = 0; row < 3; ++row)
        rowLabels[size_t(row)]->setGeometry(twipsRect(Left, rowTop(row) + RowCaption, RowLabelWidth, BoxHeight));
    // Boxes 0 to 19 fill two rows of ten and the others before the fielding boxes go on the third
    // row. Box 13 is row 1, column 3, at 3000 + 1140 + 60 + 3 * 580 = 5940; box 20 starts the
    // third row at 4200.
    for (int box = 0; box < FirstFieldingBox; ++box) {
        const int row = box < 20 ? box / 10 : 2;
        const int column = box < 20 ? box % 10 : box - 20;
        const int left = Left + RowLabelWidth + 60 + column * BoxStep;
        lblStat[size_t(box)]->setGeometry(twipsRect(left, rowTop(row), BoxWidth, RowCaption));
        txtStat[size_t(box)]->setGeometry(twipsRect(left, rowTop(row) + RowCaption, BoxWidth, BoxHeight));
    }
    for (int slot = 0; slot < FieldingSlotCount; ++slot) {
        // Slot 5 is the second in the second fielding row: left 3000 + 3060 = 6060, top rowTop(4)
        // = 9270.
        const int left = Left + (slot % 4) * SlotStep;
        const int top = rowTop(3 + slot / 4);
        // The list is 30 twips taller than a text box and starts 15 higher, so the two are centred
        // on each other.
        cmbPos[size_t(slot)]->setGeometry(twipsRect(left, top + RowCaption - 15, PositionWidth, BoxHeight + 30));
        for (int value = 0; value < FieldingSlotBoxes; ++value) {
            const int box = fieldingBox(slot, value);
            const int boxLeft = left + PositionWidth + 40 + value * SlotBoxStep;
            lblStat[size_t(box)]->setGeometry(twipsRect(boxLeft, top, SlotBoxWidth, RowCaption));
            txtStat[size_t(box)]->setGeometry(twipsRect(boxLeft, top + RowCaption, SlotBoxWidth, BoxHeight));
        }
    }
    // The third row is shared. Three statistic boxes end at 4200 + 2 * 580 + 560 = 5920, just
    // short of the ER box at 6060; a fourth would run into it.
    const int other = rowTop(2);
    lblER->setGeometry(twipsRect(6060, other, BoxWidth, RowCaption));
    txtER->setGeometry(twipsRect(6060, other + RowCaption, BoxWidth, BoxHeight));
    lblNbrSeasons->setGeometry(twipsRect(6760, other, 2780, RowCaption));
    txtNbrSeasons->setGeometry(twipsRect(6760, other + RowCaption, BoxWidth, BoxHeight));
    chkGenSplits->setGeometry(twipsRect(9560, other + 60, 1200, 420));
    chkRandomDoNotSplit->setGeometry(twipsRect(10800, other + 105, 4300, 330));
    lblEra1->setGeometry(twipsRect(10200, rowTop(0), 2400, RowCaption));
    cmbEra1->setGeometry(twipsRect(10200, rowTop(0) + RowCaption - 15, 2400, BoxHeight + 30));
    chkGenerate->setGeometry(twipsRect(10200, rowTop(1) + 45, 2400, 450));
    lblPAFactor->setGeometry(twipsRect(12700, rowTop(0), 2450, RowCaption));
    txtPAFactor->setGeometry(twipsRect(12700, rowTop(0) + RowCaption, 1500, BoxHeight));
    lblPitcherOutPercentage->setGeometry(twipsRect(12700, rowTop(1), 2450, RowCaption));
    txtPitcherOut->setGeometry(twipsRect(12700, rowTop(1) + RowCaption, 1500, BoxHeight));
    // The two adjustment buttons lie over the first statistics row. That works because the
    // player's and the season's controls are never shown together: each of the two show functions
    // hides the other's set.
    cmdAdjustPitcherTired->setGeometry(twipsRect(Left, rowTop(0), 2000, 450));
    cmdAdjustSOBBRatings->setGeometry(twipsRect(Left + 2100, rowTop(0), 2000, 450));
    chkGenBatters->setGeometry(twipsRect(9600, 9840, 1700, 480));
    chkGenPitchers->setGeometry(twipsRect(11400, 9840, 1700, 480));
    // Two lines beside the regenerations it serves: on one the caption runs past the window's edge.
    chkRatingsOnly->setGeometry(twipsRect(13200, 9840, 1950, 480));
}

void frmChartEditor::connectStatsPanel()
{
    // textChanged also fires when code sets the text, so statsEdited has to test FillingPanel to
    // tell a fill from typing. The two factor boxes are not connected: changing a factor does not
    // mark the chart as edited.
    for (QLineEdit* box : txtStat)
        connect(box, &QLineEdit::textChanged, this, &frmChartEditor::statsEdited);
    for (QLineEdit* box : {txtER, txtNbrSeasons})
        connect(box, &QLineEdit::textChanged, this, &frmChartEditor::statsEdited);
    // activated comes only from the user's own choice, so setting a list's entry from code does
    // not reach statsEdited.
    for (QComboBox* position : cmbPos)
        connect(position, &QComboBox::activated, this, &frmChartEditor::statsEdited);
    // For the same reason LoadYearEffectAverages can select the era in this list without calling
    // cmbEra1_Click again.
    connect(cmbEra1, &QComboBox::activated, this, &frmChartEditor::cmbEra1_Click);
    connect(chkGenerate, &QPushButton::clicked, this, &frmChartEditor::chkGenerate_Click);
    connect(chkGenSplits, &QPushButton::clicked, this, &frmChartEditor::chkGenSplits_Click);
    connect(chkGenBatters, &QPushButton::clicked, this, [this] { regenerate(PlayerKind::Batter); });
    connect(chkGenPitchers, &QPushButton::clicked, this, [this] { regenerate(PlayerKind::Pitcher); });
    connect(cmdAdjustPitcherTired, &QPushButton::clicked, this, &frmChartEditor::cmdAdjustPitcherTired_Click);
    connect(cmdAdjustSOBBRatings, &QPushButton::clicked, this, &frmChartEditor::cmdAdjustSOBBRatings_Click);
}

void frmChartEditor::LoadYearEffectList()
{
    cmbEra1->clear();
    try {
        // The era's ID travels as the entry's data; cmbEra1_Click reads it back and
        // LoadYearEffectAverages searches by it.
        for (const YearEffectEntry& entry : yearEffectEntries(*program_.CommonDb))
            cmbEra1->addItem(entry.name, entry.EraID);
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmChartEditor,LoadYearEffectList,"), error);
    }
    // A combo box selects its first entry when filled from empty. The selection is taken away
    // because shownInputs reads any entry but -1 as a chosen year effect.
    cmbEra1->setCurrentIndex(-1);
}

// Showing

void frmChartEditor::showStatsPanel(bool shown)
{
    for (QWidget* control : std::initializer_list<QWidget*>{lblPlayerStats, lblStatsRow1, lblStatsRow2, lblStatsRow3,
             lblNbrSeasons, txtNbrSeasons, lblEra1, cmbEra1, chkGenerate})
        control->setVisible(shown);
    for (int box = 0; box < StatBoxCount; ++box) {
        lblStat[size_t(box)]->setVisible(shown);
        txtStat[size_t(box)]->setVisible(shown);
    }
    for (QComboBox* position : cmbPos)
        position->setVisible(shown);
    if (!shown)
        for (QWidget* control : std::initializer_list<QWidget*>{lblER, txtER, chkGenSplits, chkRandomDoNotSplit})
            control->hide();
}

void frmChartEditor::showStatsCaptions(PlayerKind kind)
{
    const bool batter = kind == PlayerKind::Batter;
    lblStatsRow1->setText(statRowCaption(kind, 0));
    lblStatsRow2->setText(statRowCaption(kind, 1));
    for (int box = 0; box < 20; ++box)
        lblStat[size_t(box)]->setText(statBoxCaption(kind, box));
    // Earned runs belong to a pitcher, so a batter's panel has no ER box.
    lblER->setVisible(!batter);
    txtER->setVisible(!batter);
}

StatsPanelBoxes frmChartEditor::shownBoxes() const
{
    StatsPanelBoxes boxes;
    for (int box = 0; box < StatBoxCount; ++box)
        boxes.stat[size_t(box)] = txtStat[size_t(box)]->text();
    // A list with nothing chosen reports -1 and is read as entry 0.
    for (int slot = 0; slot < FieldingSlotCount; ++slot)
        boxes.position[size_t(slot)] = std::max(0, cmbPos[size_t(slot)]->currentIndex());
    boxes.ER = txtER->text();
    boxes.NbrSeasons = txtNbrSeasons->text();
    return boxes;
}

// Writes the boxes that differ; a box written here counts as an edit unless the panel is filling.
void frmChartEditor::showBoxes(const StatsPanelBoxes& boxes)
{
    // A number longer than its small box (an outfield line shared out in fractions) shows from
    // its start, not as its last digits.
    const auto show = [](QLineEdit& box, const QString& text) {
        // A box that already has the text is left alone, so the cursor does not jump while the
        // user works in it.
        if (box.text() != text) {
            box.setText(text);
            box.setCursorPosition(0);
        }
    };
    for (int box = 0; box < StatBoxCount; ++box)
        show(*txtStat[size_t(box)], boxes.stat[size_t(box)]);
    for (int slot = 0; slot < FieldingSlotCount; ++slot)
        cmbPos[size_t(slot)]->setCurrentIndex(boxes.position[size_t(slot)]);
    show(*txtER, boxes.ER);
    show(*txtNbrSeasons, boxes.NbrSeasons);
}

// Finds the era in force, loads its averages into year_ and shows them. The user's chosen era goes
// before the league's own; any failure on the way leaves year_ as it was.
void frmChartEditor::LoadYearEffectAverages(PlayerKind kind, int lgIdx)
{
    if (!season_)
        return;
    try {
        qint32 eraID = SelectedEraID;
        // SelectedEraID counts only while EraChosen is set. Otherwise it may be left from another
        // player, and the league's era is looked up.
        if (!EraChosen) {
            const std::optional<qint32> era = leagueEraID(season_->db(), lgIdx);
            if (!era)
                return;
            eraID = *era;
        }
        // A league given no year effect (a season built by hand) keeps the one in force, which
        // the list still shows and Generate uses.
        const std::optional<YearAverages> averages = loadYearAverages(*program_.CommonDb, eraID);
        if (!averages)
            return;
        // Written only after the averages were found, so a league without an era cannot blank the
        // one that year_ still describes.
        SelectedEraID = eraID;
        year_ = *averages;
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmChartEditor,LoadYearEffectAverages,"), error);
        return;
    }
    // An era missing from the list gives -1 and leaves the list's entry as it is.
    if (const int entry = cmbEra1->findData(year_.EraID); entry >= 0)
        cmbEra1->setCurrentIndex(entry);
    if (kind == PlayerKind::Batter) {
        // The era's factor replaces whatever stood in the box, including a typed one. A pitcher's
        // panel does not show this box, so it is left alone there.
        txtPAFactor->setText(paFactorText(year_.PAFactor));
    }
}

// Fills the statistics panel for a player who is already in shown_. Era first, then statistics,
// then boxes and controls, as each step reads what the one before has set.
void frmChartEditor::loadPanelStatistics(
    PlayerKind kind, const QString& lahmanPlayerID, const QString& statsTeamID, int lgIdx)
{
    // The display functions call this while they are filling the panel themselves; putting the
    // earlier value back keeps their guard up after it returns.
    const bool filling = FillingPanel;
    FillingPanel = true;
    shownLahmanID_ = lahmanPlayerID;
    shownLgIdx_ = lgIdx;
    // An era picked for the last player does not carry over: each newly loaded player starts from
    // the league's own.
    EraChosen = false;
    // Has to run before the load, which is given year_.
    LoadYearEffectAverages(kind, lgIdx);
    StatsPanelLoad load;
    try {
        load = loadStatsPanel(season_->db(), {kind, lahmanPlayerID, statsTeamID}, year_);
    } catch (const DbError& error) {
        // After a failure the load stays as constructed, and the steps below still run with it, so
        // the panel does not go on showing the previous player's numbers.
        WriteErrorLog(program_, QStringLiteral("frmChartEditor,LoadStats,"), error);
    }
    StatsFound = load.StatsFound;
    // Without a year and stint the earlier two values stay in place; storeRequest passes them on
    // as they stand.
    if (load.yearAndStint) {
        StatsYearID = load.yearAndStint->first;
        StatsStint = load.yearAndStint->second;
    }
    targets1_ = load.chart1;
    targets2_ = load.chart2;
    shownFieldingRows_ = load.shownFieldingRows;
    showBoxes(load.boxes);
    showStatsCaptions(kind);
    showStatsPanel(true);
    // Comes after showBoxes because it decides from the texts in the boxes which factor and split
    // controls to offer.
    showPlayerGenerationControls();
    FillingPanel = filling;
}

// Hides every factor and season control first, then brings back those that suit the shown player,
// so nothing remains from the season's view or from a player of the other kind.
void frmChartEditor::showPlayerGenerationControls()
{
    for (QWidget* hidden : std::initializer_list<QWidget*>{lblPAFactor, txtPAFactor, lblPitcherOutPercentage,
             txtPitcherOut, chkGenBatters, chkGenPitchers, chkRatingsOnly, cmdAdjustPitcherTired, cmdAdjustSOBBRatings})
        hidden->hide();
    if (!shown_)
        return;
    if (shown_->kind == PlayerKind::Pitcher) {
        // The out factor is offered only when both of the first two boxes hold positive numbers,
        // and starts at 1 each time. Whether it is visible matters later: shownInputs passes that
        // on to the checks.
        if (positiveNumber(txtStat[0]->text()) && positiveNumber(txtStat[1]->text())) {
            txtPitcherOut->setText(PitcherOutText);
            lblPitcherOutPercentage->show();
            txtPitcherOut->show();
        }
        chkGenSplits->hide();
        chkRandomDoNotSplit->hide();
        return;
    }
    if (positiveNumber(txtStat[0]->text())) {
        lblPAFactor->show();
        txtPAFactor->show();
    }
    chkGenSplits->show();
    chkRandomDoNotSplit->show();
    // Splits can be generated while at least one of boxes 10 and 11 is empty; once both are filled
    // the controls stay visible but disabled.
    const bool splittable = txtStat[10]->text().isEmpty() || txtStat[11]->text().isEmpty();
    chkGenSplits->setEnabled(splittable);
    chkRandomDoNotSplit->setEnabled(splittable);
}

void frmChartEditor::showSeasonGenerationControls()
{
    // The player's statistics go first, since the adjustment buttons take their place on the
    // window.
    showStatsPanel(false);
    // The regenerations need a season with enough actual statistics. The two adjustments below
    // need only the season and VQMFunctionsMode, and the ratings-only box needs all three.
    const bool regenerations = season_ && seasonHasActualTotals_;
    const bool maker = program_.app.VQMFunctionsMode;
    for (QWidget* control : std::initializer_list<QWidget*>{
             lblPAFactor, txtPAFactor, lblPitcherOutPercentage, txtPitcherOut, chkGenBatters, chkGenPitchers})
        control->setVisible(regenerations);
    // The boxes are the season's now, not the last player's.
    txtPAFactor->setText(SeasonPAFactorText);
    txtPitcherOut->setText(PitcherOutText);
    chkRatingsOnly->setVisible(regenerations && maker);
    cmdAdjustPitcherTired->setVisible(season_ && maker);
    cmdAdjustSOBBRatings->setVisible(season_ && maker);
}

void frmChartEditor::statsEdited()
{
    if (FillingPanel || !shown_)
        return;
    // A change in the statistics offers Generate as well as Save, where panelEdited offers only
    // Save.
    ChartChanged = true;
    chkGenerate->setEnabled(true);
    chkSave->setEnabled(true);
}

void frmChartEditor::cmbEra1_Click(int index)
{
    if (index < 0 || !shown_)
        return;
    // Both fields must be set before the call: LoadYearEffectAverages uses SelectedEraID only if
    // EraChosen says the user picked it, and would look up the league's era otherwise.
    SelectedEraID = cmbEra1->itemData(index).toInt();
    EraChosen = true;
    LoadYearEffectAverages(shown_->kind, shownLgIdx_);
}

// Checks and stores

ChartInputs frmChartEditor::shownInputs() const
{
    ChartInputs inputs;
    inputs.kind = shown_ ? shown_->kind : PlayerKind::Batter;
    // isVisibleTo asks whether the box is hidden within this window, so the answer does not depend
    // on the window itself being on screen.
    inputs.paFactorShown = txtPAFactor->isVisibleTo(this);
    inputs.paFactor = txtPAFactor->text();
    inputs.pitcherOutShown = txtPitcherOut->isVisibleTo(this);
    inputs.pitcherOut = txtPitcherOut->text();
    inputs.boxes = shownBoxes();
    // Only the slots of this kind of player are read, eight or four, because the hidden ones may
    // still hold another player's entries. Entry 0 is the blank in both lists.
    const size_t slotCount = inputs.kind == PlayerKind::Batter ? 8 : 4;
    for (size_t slot = 0; slot < slotCount; ++slot) {
        inputs.chartPosition[slot] = cmbPosition[slot]->currentIndex() > 0;
        inputs.defensiveRating[slot] = cmbDR[slot]->currentIndex() >= 1;
    }
    inputs.yearEffectChosen = cmbEra1->currentIndex() != -1;
    return inputs;
}

// Shared by Save and Generate: both need the chart checks, and only Generate goes on to
// ValidatePlayerStats, and only if the first checks passed.
ActionResult frmChartEditor::checkedInputs(bool forGeneration)
{
    ChartInputs inputs = shownInputs();
    ActionResult checked = ValidateChartInputs(inputs);
    // The "0" written into empty boxes stays, as if typed.
    showBoxes(inputs.boxes);
    if (checked.ok() && forGeneration)
        checked = ValidatePlayerStats(inputs);
    return checked;
}

// Gathers what identifies the player and the statistics, with the boxes as they read now, typed
// but unsaved values included. A player must be shown, as shown_ is read without a test.
StatsStoreRequest frmChartEditor::storeRequest() const
{
    StatsStoreRequest request;
    request.kind = shown_->kind;
    request.playerID = shown_->playerID;
    request.teamID = CurrentTeamID;
    request.LahmanPlayerID = shownLahmanID_;
    request.yearID = StatsYearID;
    request.stint = StatsStint;
    request.boxes = shownBoxes();
    request.shownFieldingRows = shownFieldingRows_;
    return request;
}

// Sets the ID in two places: the field the next store uses, and the roster's record, from which
// the panel is filled when the player is shown again. With the field alone, the link would be gone
// after a visit to another player.
void frmChartEditor::linkShownPlayer(const QString& lahmanPlayerID)
{
    shownLahmanID_ = lahmanPlayerID;
    if (!shown_)
        return;
    if (shown_->kind == PlayerKind::Batter) {
        for (BatterRecord& batter : roster_.batters)
            if (batter.playerID == shown_->playerID)
                batter.LahmanPlayerID = lahmanPlayerID;
    } else {
        for (PitcherRecord& pitcher : roster_.pitchers)
            if (pitcher.playerID == shown_->playerID)
                pitcher.LahmanPlayerID = lahmanPlayerID;
    }
}

// Commands

void frmChartEditor::chkGenerate_Click()
{
    if (!shown_ || !season_)
        return;
    QApplication::beep();
    program_.messages().setDialogColors(DialogScheme::ChartQuestion);
    if (program_.messages().msgBox(
            generateQuestion(CurrentPlayerName), MsgButtons::YesNo, MsgIcon::Question, EditorTitle)
        != MsgAnswer::Yes)
        return;
    if (ActionResult checked = checkedInputs(true); !checked.ok()) {
        showResult(checked);
        return;
    }
    // Built only after the checks, so the zeros they put into empty boxes are part of it.
    const PanelGeneration generation{storeRequest(), qint16(SelectedEraID), txtPAFactor->text(), txtPitcherOut->text()};
    GenerationOutcome outcome;
    try {
        // The wait cursor lasts until the end of this try block and is gone before a message comes
        // up.
        const WaitCursor hourglass;
        outcome = generatePlayerChart(season_->db(), *program_.CommonDb, program_.dice(), generation);
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmChartEditor,chkGenerate_Click,"), error);
        return;
    }
    if (!outcome.result.ok()) {
        showResult(outcome.result);
        return;
    }
    // Copied before the player is read and shown again, so the message names the player the chart
    // was generated for.
    const QString name = CurrentPlayerName;
    // The order matters: the chart was written to the database, and the roster must be read again
    // before the player is shown from it.
    readTeamPlayersAgain(QStringLiteral("frmChartEditor,chkGenerate_Click,"));
    showStoredPlayerAgain();
    QString message = generatedMessage(name);
    if (!outcome.notes.isEmpty())
        message += QStringLiteral("\n\n") + outcome.notes.join(u'\n');
    program_.messages().setDialogColors(DialogScheme::Success);
    program_.messages().msgBox(message, MsgButtons::OKOnly, MsgIcon::None, EditorTitle);
}

void frmChartEditor::chkGenSplits_Click()
{
    if (!shown_)
        return;
    QApplication::beep();
    program_.messages().setDialogColors(DialogScheme::ChartQuestion);
    if (program_.messages().msgBox(splitQuestion(), MsgButtons::YesNo, MsgIcon::Question, EditorTitle)
        != MsgAnswer::Yes)
        return;
    // The split works on a copy of the boxes, and only the ones that changed are written back.
    // FillingPanel is not set here, so those count as edits and Save is offered; nothing is stored
    // yet.
    StatsPanelBoxes boxes = shownBoxes();
    // Stays an empty function unless the box is ticked, so splitPanelTotals must test it before
    // calling.
    std::function<int()> roll;
    if (chkRandomDoNotSplit->isChecked())
        roll = [this] { return int(RandomRoll216(program_.dice())); };
    const ActionResult split = splitPanelTotals(boxes, shown_->kind, ChosenBatterHand, roll);
    showBoxes(boxes);
    showResult(split);
}

// Regenerates one kind of player for the whole season. The choices are gathered into run before
// the question is asked, so the run uses exactly what was checked and confirmed.
void frmChartEditor::regenerate(PlayerKind kind)
{
    if (!season_)
        return;
    Regeneration run;
    run.kind = kind;
    // The same function serves both buttons: batters take the at-bat factor and pitchers the out
    // factor.
    run.factor = (kind == PlayerKind::Batter ? txtPAFactor : txtPitcherOut)->text();
    run.ratingsOnly = chkRatingsOnly->isChecked();
    run.seasonName = season_->name();
    run.dataPath = program_.app.DataPath;
    run.today = QDate::currentDate();
    if (ActionResult checked = checkRegenerationFactor(kind, run.factor); !checked.ok()) {
        showResult(checked);
        return;
    }
    QApplication::beep();
    program_.messages().setDialogColors(DialogScheme::ChartQuestion);
    if (program_.messages().msgBox(
            regenerateQuestion(kind, run.seasonName), MsgButtons::YesNo, MsgIcon::Question, regenerateTitle(kind))
        != MsgAnswer::Yes)
        return;
    auto* progress = new frmProgress2({}, nullptr);
    // Closing the progress window also deletes it, so the pointer must not be used after close()
    // below.
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->show();
    progress->showProgressText(regenerateProgressText(kind));
    // The regeneration runs on the window's own thread. The editor is disabled for its length so
    // that no second command can start from it.
    setEnabled(false);
    GenerationOutcome outcome;
    try {
        outcome = regenerateSeason(season_->db(), *program_.CommonDb, program_.dice(), run,
            [](int, int) { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    } catch (const DbError& error) {
        // No return here, unlike the other commands: the window must be enabled again, the
        // progress window closed and the roster read afresh after a failure too.
        WriteErrorLog(program_, QStringLiteral("frmChartEditor,Regenerate,"), error);
    }
    setEnabled(true);
    progress->close();
    readTeamPlayersAgain(QStringLiteral("frmChartEditor,Regenerate,"));
    showResult(outcome.result);
    // A run can succeed and still have something to report: players left without a chart, and a
    // log that could not be written. Each gets its own warning after the result.
    if (outcome.result.ok() && !outcome.withoutChart.isEmpty()) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(withoutChartMessage(kind, outcome.withoutChart), MsgButtons::OKOnly,
            MsgIcon::Exclamation, regenerateTitle(kind));
    }
    if (outcome.result.ok() && !outcome.unwrittenLog.isEmpty()) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(unwrittenLogMessage(outcome.unwrittenLog, outcome.unwrittenLogWhy),
            MsgButtons::OKOnly, MsgIcon::Exclamation, regenerateTitle(kind));
    }
}

void frmChartEditor::cmdAdjustPitcherTired_Click()
{
    if (!season_)
        return;
    const QString title = QStringLiteral("Adjust Pitcher Tired Ratings");
    QApplication::beep();
    program_.messages().setDialogColors(DialogScheme::ChartQuestion);
    if (program_.messages().msgBox(adjustTiredQuestion(season_->name()), MsgButtons::YesNo, MsgIcon::Question, title)
        != MsgAnswer::Yes)
        return;
    try {
        // Works straight on the season's database, for the whole season and not just the team in
        // the window; hence the new read of the roster below.
        AdjustPitcherTired(season_->db());
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmChartEditor,cmdAdjustPitcherTired_Click,"), error);
        // A failed adjustment is logged and ends here, without the message that it is done.
        return;
    }
    readTeamPlayersAgain(QStringLiteral("frmChartEditor,cmdAdjustPitcherTired_Click,"));
    QApplication::beep();
    program_.messages().setDialogColors(DialogScheme::Success);
    program_.messages().msgBox(adjustTiredDone(season_->name()), MsgButtons::OKOnly, MsgIcon::None, title);
}

void frmChartEditor::cmdAdjustSOBBRatings_Click()
{
    if (!season_)
        return;
    const QString title = QStringLiteral("Adjust Batter SO Ratings");
    QApplication::beep();
    program_.messages().setDialogColors(DialogScheme::ChartQuestion);
    if (program_.messages().msgBox(adjustSOQuestion(season_->name()), MsgButtons::YesNo, MsgIcon::Question, title)
        != MsgAnswer::Yes)
        return;
    try {
        // Takes the same path as the tired adjustment: ask, change the season's rows, read the
        // roster again, report.
        AdjustSORatings(season_->db());
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmChartEditor,cmdAdjustSOBBRatings_Click,"), error);
        return;
    }
    readTeamPlayersAgain(QStringLiteral("frmChartEditor,cmdAdjustSOBBRatings_Click,"));
    QApplication::beep();
    program_.messages().setDialogColors(DialogScheme::Success);
    program_.messages().msgBox(adjustSODone(season_->name()), MsgButtons::OKOnly, MsgIcon::None, title);
}

// The season's commands rewrite the rows of the team's players that the window holds, and a
// player is shown, and saved, from what it holds.
void frmChartEditor::readTeamPlayersAgain(const QString& where)
{
    // Without a team there is no roster to refresh, and that is no error: the season's commands
    // can be used with no team chosen.
    if (!season_ || CurrentTeamID.isEmpty())
        return;
    try {
        // The roster is replaced only once the load has returned; if it fails, the old one stays
        // and the error is logged under the calling command's name.
        roster_
            = loadEditorRoster(season_->db(), CurrentTeamID, editorLoadRules(season_->rules(), program_.app.DataPath));
    } catch (const DbError& error) {
        WriteErrorLog(program_, where, error);
    }
}

// A Save replaces the fielding rows the panel was filled from: after another window rewrote them
// it replaces the rows now stored, not add to them.
void frmChartEditor::takeStoredFieldingRows()
{
    if (!shown_ || !season_)
        return;
    try {
        // Loads the panel's statistics again but takes only the fielding rows from them; the
        // boxes, and any edit in them, are left as they are.
        shownFieldingRows_
            = loadStatsPanel(season_->db(), {shown_->kind, shownLahmanID_, CurrentTeamID}, year_).shownFieldingRows;
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmChartEditor,LoadStats,"), error);
    }
}

// The season's regenerations are offered when it holds a season's worth of actual statistics.
void frmChartEditor::loadSeasonActualTotals()
{
    // Cleared before the load, so a season that cannot be read does not keep the answer of the one
    // before.
    seasonHasActualTotals_ = false;
    if (!season_)
        return;
    try {
        const ActualStatsSet actual = LoadActualStats(season_->db(), QStringLiteral("999"), true);
        seasonHasActualTotals_ = actual.ActualTeamAB > ActualAtBatsNeeded && actual.ActualTeamIPOuts > ActualOutsNeeded;
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmChartEditor,LoadActualStats,"), error);
    }
    // Runs after a failed load as well; the flag is then false and the regenerations are hidden.
    showSeasonGenerationControls();
}
