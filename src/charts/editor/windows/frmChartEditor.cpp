// The team chart designer and editor: its controls, the windows it opens and leaving it.
#include "charts/editor/windows/frmChartEditor.h"

#include "data/SeasonActivation.h"
#include "league/addplayer/windows/BaseballReferenceSource.h"
#include "league/addplayer/windows/frmAddPlayer.h"
#include "league/organiser/windows/frmAddTeam.h"
#include "league/seasons/SeasonContext.h"
#include "league/seasons/SeasonPaths.h"
#include "league/seasons/windows/frmCreateSeason.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/forms/BoxCaptionRoom.h"
#include "platform/forms/ChartPaletteView.h"
#include "platform/forms/ChartStripView.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Named.h"
#include "platform/forms/Placement.h"
#include "platform/forms/ScrollingPage.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "program/ErrorLog.h"
#include "program/MainMenu.h"
#include "program/Program.h"
#include "ui/controls/UrlLabel.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

#include <memory>

namespace {

constexpr std::uint32_t WindowBack = rgbNumber(0, 0, 192);
constexpr std::uint32_t White = rgbNumber(255, 255, 255);
// On screens narrower than this many pixels the editor is kept maximised, both at opening and
// after a resize.
constexpr int NarrowScreenWidth = 1152;
// The palette and both chart strips share this width, so a result is as wide as the cell it is
// dropped on. At 96 dots per inch it makes 26 pixels.
constexpr int ChartCellTwips = 390;

// The window's size in pixels as designed; a screen may leave it less height.
QSize designSize()
{
    // At 96 dots per inch, with 15 twips to the pixel, this is 1020 by 695 pixels.
    return twipsSize(15300, 10425);
}
const QString EditorTitle = QStringLiteral("Team Chart Designer/Editor");
const QString RetrosheetAddress = QStringLiteral("https://www.retrosheet.org/");

QLabel* label(const QString& name, const QString& text, QWidget* parent)
{
    auto* shown = named(new QLabel(text, parent), name);
    setForeColor(*shown, White);
    return shown;
}

QComboBox* combo(const QString& name, QWidget* parent)
{
    auto* box = named(new QComboBox(parent), name);
    box->setMaxVisibleItems(16);
    return box;
}

GridView* listGrid(const char* name, int columns, QWidget* parent)
{
    auto* grid = named(new GridView(parent), QLatin1String(name));
    grid->grid().setCols(columns);
    // Every column but the last is a key column one twip wide: it carries data for the row without
    // being seen, and the last column shows the text.
    for (int column = 0; column + 1 < columns; ++column) {
        grid->grid().setKeyCol(column);
        grid->grid().setColWidth(column, 1);
    }
    grid->grid().setColWidth(columns - 1, 2675);
    // A name longer than the list ("Arizona Diamondbacks (ARI)") widens its column, and the list
    // scrolls sideways to it.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid->setColumnFit(GridView::ColumnFit::AtLeastText);
    return grid;
}

// The list's one shown column takes the room beside its vertical scroll bar, not the room under it.
void fitListColumn(GridView* grid)
{
    // The scroll bar's width is taken off whether or not the bar is showing, so the column need
    // not change when the list grows long enough to scroll.
    const int bar = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    const int room = grid->width() - 2 * grid->frameWidth() - bar;
    grid->grid().setColWidth(grid->grid().cols() - 1, pixelsToTwips(room));
    grid->applySizes();
}

} // namespace

// Builds the controls, lays them out, connects them, and then fills the boxes and lists. Members
// are constructed in the order the class declares them, not in the order of this list, so the two
// group boxes must be declared before the radio buttons that take them as parents.
frmChartEditor::frmChartEditor(Program& program, ChartEditorLinks links, QWidget* parent)
    : QWidget(parent)
    , Label2(label(QStringLiteral("Label2"), QStringLiteral("Choose Season, Team, and Player for Chart Editor"), this))
    , lblChooseSeason(label(QStringLiteral("lblChooseSeason"), QStringLiteral("Choose Season"), this))
    , cmbSeason(combo(QStringLiteral("cmbSeason"), this))
    , chkCreateSeason(new CommandButton(QStringLiteral("chkCreateSeason"), QStringLiteral("Create Season"), this))
    , lblChooseTeam(label(QStringLiteral("lblChooseTeam"), QStringLiteral("Choose Team"), this))
    , grdTeams(listGrid("grdTeams", 5, this))
    , chkCreateTeam(new CommandButton(QStringLiteral("chkCreateTeam"), QStringLiteral("Create Team"), this))
    , lblChoosePlayer(label(QStringLiteral("lblChoosePlayer"), QStringLiteral("Choose Player"), this))
    , grdPlayers(listGrid("grdPlayers", 3, this))
    , chkDeletePlayer(new CommandButton(QStringLiteral("chkDeletePlayer"), QStringLiteral("Delete Player"), this))
    , chkCreatePlayer(new CommandButton(QStringLiteral("chkCreatePlayer"), QStringLiteral("Create Player"), this))
    , chkBaseballReference(new CommandButton(
          QStringLiteral("chkBaseballReference"), QStringLiteral("Create Players from Baseball Reference"), this))
    , chkImportBaseballReference(new CommandButton(
          QStringLiteral("chkImportBaseballReference"), QStringLiteral("Import Baseball Reference CSV data "), this))
    , UrlLabel1(new UrlLabel(program, QStringLiteral("UrlLabel1"), this))
    , lblChartEffects(label(QStringLiteral("lblChartEffects"), QStringLiteral("ZOLT Chart Setup: "), this))
    , lblRollChances(label(QStringLiteral("lblRollChances"), QStringLiteral("Dice Roll Chances"), this))
    , lblResults(
          label(QStringLiteral("lblResults"), QStringLiteral("Drag and Drop Resuts to desired cell on chart"), this))
    , grdResults(new ChartPaletteView(QStringLiteral("grdResults"), this))
    , chkUndo(new CommandButton(QStringLiteral("chkUndo"), QStringLiteral("&Undo Drag and Drop"), this))
    , lblChart1(label(QStringLiteral("lblChart1"), QStringLiteral("chart1"), this))
    , grdPlayerChart1(new ChartStripView(QStringLiteral("grdPlayerChart1"), 10, this))
    , lblChart2(label(QStringLiteral("lblChart2"), QStringLiteral("chart2"), this))
    , grdPlayerChart2(new ChartStripView(QStringLiteral("grdPlayerChart2"), 10, this))
    , lblRunRating(label(QStringLiteral("lblRunRating"), QStringLiteral("Run Rating"), this))
    , cmbRunRating(combo(QStringLiteral("cmbRunRating"), this))
    , lblBuntRating(label(QStringLiteral("lblBuntRating"), QStringLiteral("Bunt Rating"), this))
    , cmbBuntRating(combo(QStringLiteral("cmbBuntRating"), this))
    , lblSORating(label(QStringLiteral("lblSORating"), QStringLiteral("SO Rating"), this))
    , cmbSORating(combo(QStringLiteral("cmbSORating"), this))
    , lblBBRating(label(QStringLiteral("lblBBRating"), QStringLiteral("BB Rating"), this))
    , cmbBBRating(combo(QStringLiteral("cmbBBRating"), this))
    , lblPitcherTired(label(QStringLiteral("lblPitcherTired"), QStringLiteral("PT"), this))
    , cmbPitcherTired(combo(QStringLiteral("cmbPitcherTired"), this))
    , lblSecondWind(label(QStringLiteral("lblSecondWind"), QStringLiteral("2W"), this))
    , cmbSecondWind(combo(QStringLiteral("cmbSecondWind"), this))
    , framPitcherType(named(new QGroupBox(QStringLiteral("Pitcher Type"), this), QStringLiteral("framPitcherType")))
    , optStarter(named(new QRadioButton(QStringLiteral("Starter"), framPitcherType), QStringLiteral("optStarter")))
    , optReliever(named(new QRadioButton(QStringLiteral("Reliever"), framPitcherType), QStringLiteral("optReliever")))
    , framCatcher(named(new QGroupBox(QStringLiteral("Catcher Arm Rating"), this), QStringLiteral("framCatcher")))
    , optIRating(named(new QRadioButton(QStringLiteral("IRating"), framCatcher), QStringLiteral("optIRating")))
    , optORating(named(new QRadioButton(QStringLiteral("ORating"), framCatcher), QStringLiteral("optORating")))
    , optNone(named(new QRadioButton(QStringLiteral("None"), framCatcher), QStringLiteral("optNone")))
    , chkTeam(new CommandButton(QStringLiteral("chkTeam"), QStringLiteral("Go To &Team Management"), this))
    , chkSave(new CommandButton(QStringLiteral("chkSave"), QStringLiteral("&Save Changes"), this))
    , cmdCancel(new CommandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this))
    , program_(program)
    , links_(std::move(links))
{
    setObjectName(QStringLiteral("frmChartEditor"));
    // Qt deletes the editor once it is closed, so it has to be created with new, and a callback
    // that may outlive it needs a guard such as the QPointer in chkTeam_Click.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tarquel PC Baseball - Team Chart Designer/Editor"));
    // The flags ask for no close button. The way out is cmdCancel_Click, which first asks about an
    // unsaved chart and then lets the season go.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowMinMaxButtonsHint);
    setBackColor(*this, WindowBack);
    // These numbered controls are held in arrays and made here rather than in the list above. They
    // must exist before layOut and connectControls, which go through the arrays.
    for (int line = 0; line < 12; ++line)
        lblVar[size_t(line)] = label(QStringLiteral("lblVar%1").arg(line), QStringLiteral("%1:").arg(line + 1), this);
    for (size_t slot = 0; slot < 8; ++slot) {
        lblDRPos[slot] = label(QStringLiteral("lblDRPos%1").arg(slot), QStringLiteral("Pos %1").arg(slot + 1), this);
        cmbPosition[slot] = combo(QStringLiteral("cmbPosition%1").arg(slot), this);
        cmbDR[slot] = combo(QStringLiteral("cmbDR%1").arg(slot), this);
        cmbER[slot] = combo(QStringLiteral("cmbER%1").arg(slot), this);
    }
    for (QGroupBox* frame : {framPitcherType, framCatcher})
        setForeColor(*frame, White);
    for (QRadioButton* option : {optStarter, optReliever, optIRating, optORating, optNone})
        setForeColor(*option, White);
    grdPlayerChart1->setCellWidth(ChartCellTwips);
    grdPlayerChart2->setCellWidth(ChartCellTwips);
    grdResults->setCellWidth(ChartCellTwips);
    // This comes before layOut and connectControls, but the button's action is connected in the
    // latter like that of the others.
    cmdCancel->setCancelRole();
    layOut();
    connectControls();

    centreOnScreen(*this);
    // resizeEvent and applyWindowState act on this width when it is above 0, so it is set before
    // the window state is applied at the end.
    ScreenWidthPixels = screenArea(*this).width();
    RemoveCloseMenu(this);
    setWindowPicture(*this, QStringLiteral("Charts_Blue.jpg"));
    // A database fault is logged and the editor still opens, with the seasons that were read
    // before it.
    try {
        BuildSeasonComboBox();
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmChartEditor,Form_Load,"), error);
    }
    FillEditorCombos();
    buildStatsPanel();
    LoadYearEffectList();
    // No season or team is chosen yet, so the controls that depend on a choice start out of sight.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             chkCreateSeason, lblChooseTeam, grdTeams, chkCreateTeam, chkCreatePlayer, chkBaseballReference})
        hidden->hide();
    hidePlayerList();
    ClearPlayerPanel();
    // Nothing has been edited or dragged yet, so there is nothing to save or undo.
    chkSave->setEnabled(false);
    chkTeam->hide();
    chkUndo->setEnabled(false);
    // Maximised below a title bar and above a tall panel the window is shorter than its design:
    // its controls scroll inside it, rather than run under the panel, and across to those whose
    // right edge the scroll bar would cover.
    auto* page = new ScrollingPage(*this);
    // QRect's right() is the last pixel inside the control, so 1 is added to get the width needed
    // to show it whole.
    int reach = 0;
    // Direct children alone are measured, because the geometry of a radio button is relative to
    // its group box and would mislead here.
    for (const QWidget* control : page->page()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        reach = std::max(reach, control->geometry().right() + 1);
    // By layOut's numbers chkUndo and the last error box both end at 15180 twips, a little inside
    // the designed 15300, which leaves the difference for the scroll bar.
    page->setLeastSize(QSize(reach, designSize().height()));
    // This comes last, since it may show the window at once, and by now its controls are placed
    // and its lists filled.
    applyWindowState();
}

frmChartEditor::~frmChartEditor() = default;

void frmChartEditor::layOut()
{
    // The width is fixed as designed; the height is fitted to the work area less the window's
    // frame, so a low screen gets a shorter window whose page scrolls.
    setFixedSize(designSize().width(),
        heightWithin(designSize().height(), designSize().height() / 2, workArea(*this), frameMargins(*this)));
    Label2->setGeometry(twipsRect(3000, 60, 9000, 300));
    lblChooseSeason->setGeometry(twipsRect(120, 420, 2700, 270));
    cmbSeason->setGeometry(twipsRect(120, 690, 2700, 360));
    chkCreateSeason->setGeometry(twipsRect(120, 1140, 1800, 420));
    lblChooseTeam->setGeometry(twipsRect(120, 1680, 2700, 270));
    grdTeams->setGeometry(twipsRect(120, 1950, 2700, TeamsListHeight));
    chkCreateTeam->setGeometry(twipsRect(120, 4440, 1800, 420));
    lblChoosePlayer->setGeometry(twipsRect(120, 5000, 2700, 270));
    grdPlayers->setGeometry(twipsRect(120, 5270, 2700, PlayersListHeight));
    // fitListColumn reads the list's width, so both calls must follow the setGeometry calls above.
    fitListColumn(grdTeams);
    fitListColumn(grdPlayers);
    chkDeletePlayer->setGeometry(twipsRect(120, 7680, 1800, 420));
    chkCreatePlayer->setGeometry(twipsRect(120, 8160, 1800, 420));
    chkBaseballReference->setGeometry(twipsRect(120, 8640, 2700, 420));
    chkImportBaseballReference->setGeometry(twipsRect(120, 9120, 2700, 420));
    UrlLabel1->setGeometry(twipsRect(120, 9720, 2700, 300));
    UrlLabel1->setBackColor(WindowBack);
    UrlLabel1->setNormTextColor(White);
    UrlLabel1->setCaption(QStringLiteral("   Link to Retrosheet"));
    UrlLabel1->setUrl(RetrosheetAddress);

    constexpr int Left = 3000;
    lblChartEffects->setGeometry(twipsRect(Left, 480, 9000, 300));
    lblRollChances->setGeometry(twipsRect(Left, 840, 3000, 270));
    // Twelve labels in two rows of six: index 7 falls in column 1 of row 1, at x = 3000 + 2040 =
    // 5040 and y = 1140 + 300 = 1440.
    for (int line = 0; line < 12; ++line)
        lblVar[size_t(line)]->setGeometry(twipsRect(Left + (line % 6) * 2040, 1140 + (line / 6) * 300, 2040, 270));
    lblResults->setGeometry(twipsRect(Left, 1920, 6000, 270));
    // Room for 26 cells of 390 twips with 60 to spare, 10200 in all. The chart strips below have
    // 30 cells and take 11760.
    grdResults->setGeometry(twipsRect(Left, 2220, 26 * ChartCellTwips + 60, 345));
    chkUndo->setGeometry(twipsRect(13560, 2100, 1620, 480));
    lblChart1->setGeometry(twipsRect(Left, 2820, 6000, 270));
    grdPlayerChart1->setGeometry(twipsRect(Left, 3090, 30 * ChartCellTwips + 60, 600));
    lblChart2->setGeometry(twipsRect(Left, 3840, 6000, 270));
    grdPlayerChart2->setGeometry(twipsRect(Left, 4110, 30 * ChartCellTwips + 60, 600));

    const std::array<std::pair<QLabel*, QComboBox*>, 6> ratings{
        {{lblRunRating, cmbRunRating}, {lblBuntRating, cmbBuntRating}, {lblSORating, cmbSORating},
            {lblBBRating, cmbBBRating}, {lblPitcherTired, cmbPitcherTired}, {lblSecondWind, cmbSecondWind}}};
    // Each label stands above its box in steps of 1260 twips, so the fifth pair, for
    // cmbPitcherTired, starts at 3000 + 4 * 1260 = 8040.
    for (size_t at = 0; at < ratings.size(); ++at) {
        ratings[at].first->setGeometry(twipsRect(Left + int(at) * 1260, 4980, 1200, 270));
        ratings[at].second->setGeometry(twipsRect(Left + int(at) * 1260, 5250, 900, 360));
    }
    framPitcherType->setGeometry(twipsRect(10680, 4860, 2400, 840));
    optStarter->setGeometry(twipsRect(120, 300, 1000, 400));
    optReliever->setGeometry(twipsRect(1200, 300, 1100, 400));
    // This frame has the same corner as framPitcherType, so the two would cover each other if both
    // were shown.
    framCatcher->setGeometry(twipsRect(10680, 4860, 3600, 840));
    optIRating->setGeometry(twipsRect(120, 300, 1140, 400));
    optORating->setGeometry(twipsRect(1260, 300, 1140, 400));
    optNone->setGeometry(twipsRect(2400, 300, 1100, 400));
    widenBoxesToCaptions(*framPitcherType);
    widenBoxesToCaptions(*framCatcher);
    // Four slots to a row: slot 5 is column 1 of row 1, with its left at 3000 + 3060 = 6060 and
    // its top at 5850 + 540 = 6390.
    for (size_t slot = 0; slot < 8; ++slot) {
        const int left = Left + int(slot % 4) * 3060;
        const int top = 5850 + int(slot / 4) * 540;
        lblDRPos[slot]->setGeometry(twipsRect(left, top + 45, 600, 270));
        cmbPosition[slot]->setGeometry(twipsRect(left + 600, top, 780, 360));
        cmbDR[slot]->setGeometry(twipsRect(left + 1440, top, 780, 360));
        cmbER[slot]->setGeometry(twipsRect(left + 2280, top, 720, 360));
    }
    chkTeam->setGeometry(twipsRect(Left, 9840, 2100, 480));
    chkSave->setGeometry(twipsRect(Left + 2400, 9840, 1800, 480));
    cmdCancel->setGeometry(twipsRect(Left + 4500, 9840, 1800, 480));
}

void frmChartEditor::FillEditorCombos()
{
    // The flag is raised while the program itself changes the boxes and lowered at the end, so
    // that this can be told from a user's choice.
    FillingPanel = true;
    for (size_t slot = 0; slot < 8; ++slot) {
        cmbPosition[slot]->addItems(positionEntries());
        cmbDR[slot]->addItems(defensiveRatingEntries());
        cmbER[slot]->addItems(errorLetterEntries());
    }
    cmbBuntRating->addItems({QStringLiteral("A"), QStringLiteral("B")});
    // The ratings start at 0, so the index of an entry equals the rating it shows.
    for (int rating = 0; rating <= 5; ++rating)
        cmbRunRating->addItem(QString::number(rating));
    for (QComboBox* box : {cmbSORating, cmbBBRating, cmbSecondWind, cmbPitcherTired})
        box->addItems(ratingEntries());
    // A combo box selects its first entry as soon as it gets one, so the selection is taken back.
    // The season box is left out because BuildSeasonComboBox has done this for it.
    for (QComboBox* box : findChildren<QComboBox*>())
        if (box != cmbSeason)
            box->setCurrentIndex(-1);
    FillingPanel = false;
}

void frmChartEditor::connectControls()
{
    // The activated signal comes from a user's choice and not from setCurrentIndex, so code that
    // selects a season must call cmbSeason_Click itself, as chkCreateSeason_Click does.
    connect(cmbSeason, &QComboBox::activated, this, &frmChartEditor::cmbSeason_Click);
    connect(grdTeams, &GridView::cellClicked, this, [this](int row, int) { grdTeams_Click(row); });
    connect(grdPlayers, &GridView::cellClicked, this, [this](int row, int) { grdPlayers_Click(row); });
    connect(chkDeletePlayer, &QPushButton::clicked, this, &frmChartEditor::chkDeletePlayer_Click);
    connect(chkImportBaseballReference, &QPushButton::clicked, this, &frmChartEditor::chkImportBaseballReference_Click);
    connect(chkBaseballReference, &QPushButton::clicked, this, &frmChartEditor::chkBaseballReference_Click);
    connect(chkCreateSeason, &QPushButton::clicked, this, &frmChartEditor::chkCreateSeason_Click);
    connect(chkCreateTeam, &QPushButton::clicked, this, &frmChartEditor::chkCreateTeam_Click);
    connect(chkCreatePlayer, &QPushButton::clicked, this, &frmChartEditor::chkCreatePlayer_Click);
    connect(chkTeam, &QPushButton::clicked, this, &frmChartEditor::chkTeam_Click);
    connect(chkSave, &QPushButton::clicked, this, &frmChartEditor::chkSave_Click);
    connect(chkUndo, &QPushButton::clicked, this, &frmChartEditor::chkUndo_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmChartEditor::cmdCancel_Click);

    // A drag starts in the palette with picked and ends either with dropped on one of the strips
    // or with released from the palette. Both strips lead to dropOn, which is told the chart and
    // the column.
    connect(grdResults, &ChartPaletteView::picked, this, &frmChartEditor::pickUp);
    connect(grdResults, &ChartPaletteView::released, this, &frmChartEditor::paletteReleased);
    connect(
        grdPlayerChart1, &ChartStripView::dropped, this, [this](int column) { dropOn(EditedChart::First, column); });
    connect(
        grdPlayerChart2, &ChartStripView::dropped, this, [this](int column) { dropOn(EditedChart::Second, column); });

    // The rating boxes mark the chart changed, all but the run rating, which only offers Save.
    for (QComboBox* box : {cmbBBRating, cmbBuntRating, cmbSORating, cmbPitcherTired, cmbSecondWind})
        connect(box, &QComboBox::activated, this, [this] { panelEdited(); });
    connect(cmbRunRating, &QComboBox::activated, this, [this] { panelEdited(); });
    // The slot number is captured by value, because the loop variable is gone by the time a box
    // reports a choice.
    for (size_t slot = 0; slot < 8; ++slot) {
        connect(cmbDR[slot], &QComboBox::activated, this, [this] { panelEdited(); });
        connect(cmbER[slot], &QComboBox::activated, this, [this] { panelEdited(); });
        connect(cmbPosition[slot], &QComboBox::activated, this, [this, slot] { positionChosen(slot); });
        // The key press goes to the box that has the focus and not to this window, so a filter is
        // needed to catch Delete there.
        cmbPosition[slot]->installEventFilter(this);
    }
    // clicked is used rather than toggled, because a button set by the program emits toggled too
    // and would count as an edit.
    for (QRadioButton* option : {optStarter, optReliever, optIRating, optORating, optNone})
        connect(option, &QRadioButton::clicked, this, [this] { panelEdited(); });
}

bool frmChartEditor::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested first, since a KeyPress may be cast to QKeyEvent while other events
    // may not.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete)
        for (size_t slot = 0; slot < 8; ++slot)
            if (watched == cmbPosition[slot]) {
                // The slot is found by comparing the watched object with the eight boxes.
                // Returning true afterwards keeps the key from the box itself.
                positionDeleted(slot);
                return true;
            }
    return QWidget::eventFilter(watched, event);
}

void frmChartEditor::BuildSeasonComboBox()
{
    // A DbError from the query leaves this method with the list already emptied, so callers must
    // be ready for it.
    cmbSeason->clear();
    Recordset seasons = program_.CommonDb->openRecordset(QStringLiteral("SELECT LeagueName, LeagueID FROM SeasonsDB"));
    // The LeagueID is kept as the entry's data, which lets a newly created season be found again
    // by findData whatever its name or place in the list.
    for (; !seasons.eof(); seasons.moveNext())
        cmbSeason->addItem(seasons.field(0).toText(), qint32(seasons.field(1).toLong()));
    // The first entry added was selected by Qt, so the selection is taken back until a season is
    // chosen.
    cmbSeason->setCurrentIndex(-1);
}

// Window state

void frmChartEditor::applyWindowState()
{
    // A narrow screen outweighs the remembered state: at 1024 pixels the window opens maximised
    // even if it was last minimised. For state 0 nothing is shown here, and that is left to
    // whoever opened the editor.
    if ((ScreenWidthPixels > 0 && ScreenWidthPixels < NarrowScreenWidth) || program_.screens.ChartEditorS == 2)
        showMaximized();
    else if (program_.screens.ChartEditorS == 1)
        showMinimized();
}

void frmChartEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Maximising causes another resize, and the isMaximized test ends that round. The minimised
    // state is left alone, or the window could not be minimised on a narrow screen.
    if (!isMinimized() && !isMaximized() && ScreenWidthPixels > 0 && ScreenWidthPixels < NarrowScreenWidth)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void frmChartEditor::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The state is remembered as 0 for normal, 1 for minimised and 2 for maximised, the values
    // applyWindowState reads. A window maximised because of a narrow screen is remembered as 2 as
    // well.
    if (event->type() == QEvent::WindowStateChange)
        program_.screens.ChartEditorS = isMinimized() ? 1 : isMaximized() ? 2 : 0;
}

// Openers

void frmChartEditor::chkCreateSeason_Click()
{
    setEnabled(false);
    // The name of a season that was let go has to pass from nameChosen to notCreated. Both run
    // after this method has returned, so they share the string instead of referring to a local
    // one.
    auto letGo = std::make_shared<QString>();
    auto* window = new frmCreateSeason(program_, this,
        {.nameChosen =
                [this, letGo](const QString& name) {
                    // A season made under the name of the one shown replaces its file: let it go
                    // first. Any other keeps the editor as it is until the new one is chosen.
                    if (!season_ || !sameSeasonName(name, season_->name()))
                        return;
                    *letGo = season_->name();
                    // The name was copied just above because season_ is reset here. The panel, the
                    // list and the session are cleared before the season itself, so none of them
                    // is left pointing at a season that is gone.
                    ClearPlayerPanel();
                    hidePlayerList();
                    session_.reset();
                    shown_.reset();
                    season_.reset();
                    ChartChanged = false;
                },
            .created =
                [this](qint32 leagueId) {
                    // The list is read again to take in the new season, which also drops the old
                    // selection.
                    BuildSeasonComboBox();
                    const int at = cmbSeason->findData(leagueId);
                    // findData gives -1 if the season isn't listed; the box then shows no choice
                    // and nothing is opened.
                    cmbSeason->setCurrentIndex(at);
                    if (at >= 0)
                        cmbSeason_Click(at);
                },
            .notCreated =
                [this, letGo](const QString&) {
                    // The season let go for the replacement was put back: it is shown again.
                    if (!letGo->isEmpty() && !season_)
                        openChosenSeason(*letGo);
                    // Once emptied, the name can't bring the same season back on a later call.
                    letGo->clear();
                }});
    window->show();
}

void frmChartEditor::chkCreateTeam_Click()
{
    if (!season_)
        return;
    // The editor stays disabled while the other window is open; its closed signal leads to
    // returnFromOpened, which enables it again.
    setEnabled(false);
    program_.flags.OpenedFromLeagues = false;
    auto* window = new frmAddTeam(program_, season_->db(), season_->name());
    connect(window, &frmAddTeam::teamAdded, this, [this] {
        // The fault is caught inside the handler, because Qt doesn't support exceptions that pass
        // through a signal.
        try {
            BuildListOfTeams();
        } catch (const DbError& error) {
            WriteErrorLog(program_, QStringLiteral("frmChartEditor,BuildListOfTeams,"), error);
        }
    });
    connect(window, &frmAddTeam::closed, this, &frmChartEditor::returnFromOpened);
    window->show();
}

void frmChartEditor::chkCreatePlayer_Click()
{
    openAddPlayer(false);
}

void frmChartEditor::openAddPlayer(bool AddPlayerFromBBRef)
{
    // A new player needs a season file to be written to and a team to belong to, so without either
    // the click does nothing.
    if (!season_ || CurrentTeamID.isEmpty())
        return;
    AddPlayerTarget target{&season_->db(), CurrentTeamID, 1, ChosenTeamName, AddPlayerFromBBRef};
    // The league index comes from the listed team whose ID is equal, trailing blanks included. If
    // none is, the target keeps the value it was built with.
    for (const EditorTeamRow& team : teams_)
        if (team.teamID == CurrentTeamID)
            target.ChosenTeamLgIdx = qint16(team.lgIdx);
    setEnabled(false);
    auto* window = new frmAddPlayer(
        program_, target, AddPlayerFromBBRef ? baseballReferenceList(CurrentTeamID) : BaseballReferenceList{});
    // This runs for each player added while the other window stays open. If the list can't be
    // read, the fault is logged and the panel is still brought up to date below.
    connect(window, &frmAddPlayer::playerAdded, this, [this] {
        try {
            BuildListOfPlayers();
        } catch (const DbError& error) {
            WriteErrorLog(program_, QStringLiteral("frmChartEditor,BuildListOfPlayers,"), error);
        }
        // A player imported again has his statistics rows replaced: the panel is read again, or
        // an edit not saved yet keeps what it shows and is saved over the new rows.
        if (ChartChanged)
            takeStoredFieldingRows();
        else
            showStoredPlayerAgain();
    });
    connect(window, &frmAddPlayer::closed, this, &frmChartEditor::returnFromOpened);
    window->show();
}

void frmChartEditor::chkTeam_Click()
{
    // The link to the team screen may be unset, and then the button does nothing.
    if (!season_ || !links_.teamScreen)
        return;
    // The team screen shows the active season: another season's teams are managed once it is
    // made the active one.
    if (!season_->isActiveSeason()) {
        warn(QStringLiteral("Team Management works on the active season. To manage the teams of \"") + season_->name()
            + QStringLiteral("\", make it the active season in Work with Seasons."));
        return;
    }
    // Team management may rewrite the player's rows: an edit of his chart is saved or dropped first.
    if (!confirmLeavingChart())
        return;
    // The edit has been settled by the question above, so the mark is cleared before the stored
    // player is shown again on return.
    ChartChanged = false;
    // The team and player shown here are handed over through the shared program state, so the team
    // screen can start from them.
    program_.roster.CurrentTeamID = CurrentTeamID;
    program_.roster.CurrentTeamIdx = CurrentTeamIdx;
    program_.roster.CurrentPlayerID = current_.playerID;
    // This flag stays set after the return to the editor and is cleared in cmdCancel_Click.
    program_.flags.TeamFromChartEditor = true;
    program_.flags.OpenedFromMainMenu = false;
    setEnabled(false);
    // The callback is held by another window and may run after the editor has been deleted; the
    // QPointer is null by then and the call is skipped.
    QPointer<frmChartEditor> editor(this);
    QWidget* window = links_.teamScreen(program_, [editor] {
        if (editor)
            editor->returnFromTeamScreen();
    });
    // Without a window nothing would call back to enable the editor again, so it is done here.
    if (!window) {
        setEnabled(true);
        return;
    }
    window->show();
}

void frmChartEditor::returnFromOpened()
{
    // The window is enabled before it is raised, since a disabled one can't take the user's input.
    setEnabled(true);
    show();
    activateWindow();
}

void frmChartEditor::returnFromTeamScreen()
{
    // The editor is usable again before the database is read, so a fault there can't leave it
    // locked.
    returnFromOpened();
    // Players may have left the team, been set inactive or imported again meanwhile.
    try {
        BuildListOfPlayers();
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmChartEditor,BuildListOfPlayers,"), error);
    }
    // The panel is refreshed even if the list could not be read.
    showStoredPlayerAgain();
}

// Leaving

void frmChartEditor::cmdCancel_Click()
{
    // If the user decides to stay with his unsaved chart, nothing has been let go yet and the
    // editor goes on as before.
    if (!confirmLeavingChart())
        return;
    // The session goes before the season it works on, the same order as when a season is replaced.
    session_.reset();
    season_.reset();
    program_.flags.SinglePlayerMode = false;
    program_.flags.TeamFromChartEditor = false;
    // Deletion after a close is put off until control returns to the event loop, so program_ can
    // still be used in the lines below.
    close();
    CheckActiveSeason(program_);
    // There may be no main menu to go back to, so the pointer is tested.
    if (program_.mainMenu)
        program_.mainMenu->returnToMainMenu();
}

void frmChartEditor::warn(const QString& message, const QString& focus)
{
    // The colours are set on the shared message service just before the box is opened, so a scheme
    // left by another caller doesn't show here.
    program_.messages().setDialogColors(DialogScheme::Warning);
    program_.messages().msgBox(message, MsgButtons::OKOnly, MsgIcon::Exclamation, EditorTitle);
    // Controls are found by object name, so a name such as "cmbDR2" must match the one given when
    // the box was made. An unknown name moves no focus.
    if (!focus.isEmpty())
        if (auto* control = findChild<QWidget*>(focus))
            control->setFocus();
}

void frmChartEditor::showResult(const ActionResult& result)
{
    // Success is silent; a message appears for a refusal alone.
    if (result.ok())
        return;
    program_.messages().setDialogColors(DialogScheme::Warning);
    program_.messages().msgBox(
        result.message, MsgButtons::OKOnly, MsgIcon::Exclamation, result.title.isEmpty() ? EditorTitle : result.title);
    if (!result.focus.isEmpty())
        if (auto* control = findChild<QWidget*>(result.focus)) {
            // In a text field the content is selected as well, so that typing replaces the refused
            // entry; other controls just get the focus.
            if (auto* box = qobject_cast<QLineEdit*>(control))
                box->selectAll();
            control->setFocus();
        }
}
