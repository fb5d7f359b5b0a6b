// The ballpark editor's controls and their places.
#include "settings/parks/windows/frmSettingsPark.h"

#include "platform/forms/ChartPaletteView.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Twips.h"
#include "platform/sys/FolderListing.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"
#include "settings/parks/FieldMarkers.h"
#include "settings/parks/ParkEntries.h"
#include "settings/parks/windows/EffectEditorParts.h"
#include "ui/services/FolderProblemWarning.h"
#include "ui/services/RemoveCloseMenu.h"
#include "ui/services/ShowWhole.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace {

// Builds the ballpark editor's window and moves text in and out of its boxes. The constructor
// makes the controls, lays them out, connects them, and only then fills the picture list and the
// park list, because loading a park needs all the boxes in place. The layout puts choices and
// entries in the left panel, and the palette, chart and picture with its markers on the right.
// entries() and showEntries() carry the seventeen boxes as one ParkEntries, so they must cover the
// same fields.
constexpr std::uint32_t RunnerBack = 0x404080;
constexpr std::uint32_t BatterBack = 0x808080;

// Leaves room for the lowest control: the park's caption starts at 1900 + 7500 + 20 = 9420 twips
// and ends at 9675.
constexpr int WindowHeight = 9780;
constexpr int PictureTop = 1900;
// With RightLeft at 3300 the picture ends at 14355 twips, inside the window's 15150.
constexpr int PictureWidth = 11055;
constexpr int PictureHeight = 7500;
// The shipped parks place their markers for labels 24 pixels wide: the rules' 1395 twips laid SS
// over 2B, and the batters and runners over each other.
constexpr int MarkerLeastWidth = 360;
constexpr int MarkerHeight = 255;

using namespace effecteditor;

} // namespace

// Members are initialised in the order the header declares them, whatever the order here. That
// order is also the order in which the boxes are created, which Qt takes as the default tab order.
// drops_ is declared after the two grids because it is given references to them.
frmSettingsPark::frmSettingsPark(Program& program, ParkEditorLinks links, QWidget* parent)
    : QWidget(parent)
    , Label2(whiteLabel("Label2", QStringLiteral("Select a ballpark to apply settings."), this))
    , cmbParks(new QComboBox(this))
    , cmdImage(button("cmdImage", "Set Park Image", this))
    , FileList(new QListWidget(this))
    , lblParkEff(whiteLabel("lblParkEff", QStringLiteral("ZOLT Ballpark Effects"), this))
    , lbl1BVar(whiteLabel("lbl1BVar", QStringLiteral("1B:"), this))
    , lbl2BVar(whiteLabel("lbl2BVar", QStringLiteral("2B:"), this))
    , lbl3BVar(whiteLabel("lbl3BVar", QStringLiteral("3B:"), this))
    , lblHRVar(whiteLabel("lblHRVar", QStringLiteral("HR:"), this))
    , lblHitVar(whiteLabel("lblHitVar", QStringLiteral("Hit Var:"), this))
    , lblAutoOutVar(whiteLabel("lblAutoOutVar", QStringLiteral("Auto Out Var:"), this))
    , txt1BRate(factorBox("txt1BRate", 6, this))
    , txt2BRate(factorBox("txt2BRate", 6, this))
    , txt3BRate(factorBox("txt3BRate", 6, this))
    , txtHRRate(factorBox("txtHRRate", 6, this))
    , txtHitRate(factorBox("txtHitRate", 6, this))
    , txtDefAdj(textBox("txtDefAdj", 3, this))
    , txtPitcherTiredAdj(textBox("txtPitcherTiredAdj", 3, this))
    , txt2ndWindAdj(textBox("txt2ndWindAdj", 3, this))
    , cmdEffects(button("cmdEffects", "Refresh ZOLT Effects", this))
    , cmdOriginal(button("cmdOriginal", "Set Original Factors", this))
    , txtName(nameBox("txtName", 255, this))
    , txtLoc(nameBox("txtLoc", 255, this))
    , txtYear(textBox("txtYear", 4, this))
    , txtCap(textBox("txtCap", 5, this))
    , txtLFFence(textBox("txtLFFence", 3, this))
    , txtCFFence(textBox("txtCFFence", 3, this))
    , txtRFFence(textBox("txtRFFence", 3, this))
    , txtLFGap(textBox("txtLFGap", 3, this))
    , txtRFGap(textBox("txtRFGap", 3, this))
    , cmdSave(button("cmdSave", "&Save Changes", this))
    , cmdCancel(button("cmdCancel", "Cancel", this))
    , cmdCreate(button("cmdCreate", "&Create Ballpark", this))
    , lblAdjusters(
          whiteLabel("lblAdjusters", QStringLiteral("Drag and Drop Ballpark Adjusters to desired cell on chart"), this))
    , grdAdjusters(new ChartPaletteView(QStringLiteral("grdAdjusters"), this))
    , grdParkChart(new ChartStripView(QStringLiteral("grdParkChart"), 10, this))
    , aicPark(new QLabel(this))
    , lblDragLabels(
          whiteLabel("lblDragLabels", QStringLiteral("Drag labels on ballpark image to desired  position."), this))
    , lblNoImage(new QLabel(QStringLiteral("No Image Saved for this Ballpark "), this))
    , lblBallPark(whiteLabel("lblBallPark", QString(), this))
    , program_(program)
    , links_(std::move(links))
    , drops_(program, *grdAdjusters, *grdParkChart, [this] { codeDropped(); })
{
    setObjectName(QStringLiteral("frmSettingsPark"));
    setWindowTitle(QStringLiteral("Tarquel PC Baseball - Ballpark Setup"));
    // Closing destroys the window, so it must be made with new, and a pointer to it is dead once
    // it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt::Window gives the editor a frame of its own even when it has a parent.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    cmbParks->setObjectName(QStringLiteral("cmbParks"));
    FileList->setObjectName(QStringLiteral("FileList"));
    aicPark->setObjectName(QStringLiteral("aicPark"));
    lblNoImage->setObjectName(QStringLiteral("lblNoImage"));
    // Marker k takes its caption and object name from row k of fieldMarkers(), so one index serves
    // both. The markers are made after aicPark and therefore lie above the picture.
    for (std::size_t k = 0; k < markers.size(); ++k) {
        const FieldMarker& marker = fieldMarkers()[k];
        markers[k] = new QLabel(QLatin1String(marker.caption), this);
        markers[k]->setObjectName(QLatin1String(marker.label));
    }
    RemoveCloseMenu(this);
    // Needs the markers made above, since it measures and places them.
    buildLayout();
    connectControls();

    // Opening.
    const FilesToChoose pictures
        = listFilesToChoose(joinPath(program_.app.DataPath, QStringLiteral("\\Ballpark Images")),
            {QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.gif"),
                QStringLiteral("*.pdf"), QStringLiteral("*.tif")},
            QStringLiteral("picture"));
    FileList->addItems(pictures.names);
    NewParkMode = false;
    fromTeamInfo_ = program_.flags.ParkEditorFromTeamInfo;
    // GameParkID names the park to open only when the team settings window asked for one;
    // otherwise an earlier value is cleared before the list is loaded.
    if (!fromTeamInfo_)
        program_.pregame.GameParkID = 0;
    LoadBallparkList();
    // The list must be loaded first, as its current row is the park to show; -1 means that no row
    // is current.
    if (fromTeamInfo_ && cmbParks->currentIndex() >= 0)
        parkChosen(cmbParks->currentIndex());
    // Setting text from code raises textChanged just as typing does, so the mark is cleared after
    // the last filling of the boxes.
    setChanged(false);
    // Without a row to save into, the entries start disabled.
    if (!shownParkID_)
        DisableParkFields();
    warnOfFolderProblem(program_, pictures, BallparkSettingsTitle);
}

void frmSettingsPark::buildLayout()
{
    layOutWindow(*this, WindowHeight, *Label2);
    const QFont heading = headingFont();
    whiteLabel("lblPark", QStringLiteral("Ballpark"), this)->setGeometry(twipsRect(PanelLeft, 420, PanelWidth, 240));
    cmbParks->setGeometry(twipsRect(PanelLeft, 660, PanelWidth, 315));
    cmdImage->setGeometry(twipsRect(PanelLeft, 1040, PanelWidth, 360));

    lblParkEff->setGeometry(twipsRect(PanelLeft, 1480, PanelWidth, 255));
    lblParkEff->setFont(heading);
    // Six lines of 240 twips from 1740 end at 3180, which is 60 above the next heading.
    placeVarianceLines({lbl1BVar, lbl2BVar, lbl3BVar, lblHRVar, lblHitVar, lblAutoOutVar}, 1740);

    auto* factors = whiteLabel("lblFactor", QStringLiteral("Ballpark Factors"), this);
    factors->setGeometry(twipsRect(PanelLeft, 3240, PanelWidth, 255));
    factors->setFont(heading);
    // The rows step by 340 twips, a box of 300 and a gap of 40, so the fourth row ends at 4840,
    // above the button at 4920.
    placeEntryPair(*this, 3520, "1B", txt1BRate, "2B", txt2BRate);
    placeEntryPair(*this, 3860, "3B", txt3BRate, "HR", txtHRRate);
    placeEntryPair(*this, 4200, "Hits", txtHitRate, "Def Adj", txtDefAdj);
    placeEntryPair(*this, 4540, "PT Adj", txtPitcherTiredAdj, "2W Adj", txt2ndWindAdj);
    cmdEffects->setGeometry(twipsRect(PanelLeft, 4920, PanelWidth, 360));
    cmdOriginal->setGeometry(twipsRect(PanelLeft, 5320, PanelWidth, 360));

    auto* general = whiteLabel("Label4", QStringLiteral("General Information"), this);
    general->setGeometry(twipsRect(PanelLeft, 5780, PanelWidth, 255));
    general->setFont(heading);
    whiteLabel("", QStringLiteral("Name"), this)->setGeometry(twipsRect(PanelLeft, 6070, 620, 255));
    txtName->setGeometry(twipsRect(PanelLeft + 620, 6040, PanelWidth - 620, 300));
    // A little wider than the rules' 620 twips, which cut the last pixel of "Location".
    whiteLabel("", QStringLiteral("Location"), this)->setGeometry(twipsRect(PanelLeft, 6410, 680, 255));
    // What the wider caption takes comes off the box: 680 + 2220 = 2900, so its right edge still
    // lines up with the name box.
    txtLoc->setGeometry(twipsRect(PanelLeft + 680, 6380, PanelWidth - 680, 300));
    placeEntryPair(*this, 6720, "Year", txtYear, "Capacity", txtCap);

    auto* dimensions = whiteLabel("Label3", QStringLiteral("Ballpark Dimensions"), this);
    dimensions->setGeometry(twipsRect(PanelLeft, 7100, PanelWidth, 255));
    dimensions->setFont(heading);
    placeEntryPair(*this, 7380, "LF", txtLFFence, "CF", txtCFFence);
    placeEntryPair(*this, 7720, "RF", txtRFFence, "LF Gap", txtLFGap);
    placeEntryPair(*this, 8060, "RF Gap", txtRFGap);

    // Two buttons of 1400 twips with 100 between them make up the panel's 2900.
    cmdSave->setGeometry(twipsRect(PanelLeft, 8520, 1400, 400));
    cmdCancel->setGeometry(twipsRect(PanelLeft + 1500, 8520, 1400, 400));
    cmdCancel->setCancelRole();
    cmdCreate->setGeometry(twipsRect(PanelLeft, 9000, PanelWidth, 400));

    placePaletteAndChart(*lblAdjusters, *grdAdjusters, 3700, *grdParkChart);

    aicPark->setGeometry(twipsRect(RightLeft, PictureTop, PictureWidth, PictureHeight));
    // The picture is stretched to the label whatever its own size or proportions, so a marker's
    // place in the label does not depend on the image file's size.
    aicPark->setScaledContents(true);
    lblDragLabels->setGeometry(twipsRect(RightLeft + 6200, 420, 5500, 255));
    lblDragLabels->hide();
    lblNoImage->setGeometry(twipsRect(RightLeft + 3500, PictureTop + 3400, 4000, 300));
    lblNoImage->setAlignment(Qt::AlignCenter);
    setBackColor(*lblNoImage, Palette::Black);
    setForeColor(*lblNoImage, Palette::White);
    // A label paints no background of its own unless this is set, and the white text would then
    // stand on whatever lies behind it.
    lblNoImage->setAutoFillBackground(true);
    lblNoImage->hide();
    lblBallPark->setGeometry(twipsRect(RightLeft, PictureTop + PictureHeight + 20, 6000, 255));
    lblBallPark->hide();
    // The picture list takes the top left corner of the picture's own place.
    FileList->setGeometry(twipsRect(RightLeft, PictureTop, 4000, 4000));
    FileList->hide();

    // All markers get one width: that of the widest caption, but at least 360 twips, which is 24
    // pixels at 15 twips each.
    int markerWidth = twipsToPixels(MarkerLeastWidth);
    for (QLabel* marker : markers) {
        // The frame is set before measuring because it adds to the size hint.
        marker->setFrameShape(QFrame::Box);
        markerWidth = std::max(markerWidth, marker->sizeHint().width());
    }
    // A second pass, because the common width is known only after all the captions have been
    // measured.
    for (std::size_t k = 0; k < markers.size(); ++k) {
        QLabel* marker = markers[k];
        marker->setAlignment(Qt::AlignCenter);
        marker->setAutoFillBackground(true);
        // Unplaced markers wait down the picture's right edge.
        const QRect waiting = twipsRect(RightLeft + PictureWidth, PictureTop + 60 + int(k) * 300, 0, MarkerHeight);
        // The waiting rectangle has no width and stands at the picture's right edge, 14355 twips,
        // so taking the marker's width off its left sets every marker flush with that edge. The
        // tops run from 1960 twips in steps of 300, which puts the last marker, k = 13, at 5860.
        marker->setGeometry(waiting.left() - markerWidth, waiting.top(), markerWidth, waiting.height());
        // Rows 11 to 13 get the runners' colours, 9 and 10 the batters' background, and the first
        // nine keep the default. The higher bound is tested first because k >= 9 holds for the
        // runners too.
        if (k >= 11) {
            setBackColor(*marker, RunnerBack);
            setForeColor(*marker, Palette::White);
        } else if (k >= 9) {
            setBackColor(*marker, BatterBack);
        }
        // A plain label has no signals for mouse presses or moves, so the window watches its
        // events through eventFilter.
        marker->installEventFilter(this);
        marker->hide();
    }
    // Comes after layOutWindow has fixed the size, on which the centred position depends.
    centreOnScreen(*this);
}

std::array<QLineEdit*, 17> frmSettingsPark::textFields() const
{
    // The count of 17 is part of the return type: a box left out here would leave a null pointer
    // at the end of the array, and one more would not compile.
    return {txt1BRate, txt2BRate, txt3BRate, txtHRRate, txtHitRate, txtDefAdj, txtPitcherTiredAdj, txt2ndWindAdj,
        txtName, txtLoc, txtYear, txtCap, txtLFFence, txtCFFence, txtRFFence, txtLFGap, txtRFGap};
}

ParkEntries frmSettingsPark::entries() const
{
    // The values are matched to the fields of ParkEntries by position, and all are strings, so two
    // of them swapped would still compile and land in the wrong fields. This order differs from
    // that of textFields().
    return {txtName->text(), txtLoc->text(), txtCap->text(), txtYear->text(), txtLFFence->text(), txtCFFence->text(),
        txtRFFence->text(), txtLFGap->text(), txtRFGap->text(), txt1BRate->text(), txt2BRate->text(), txt3BRate->text(),
        txtHRRate->text(), txtHitRate->text(), txtDefAdj->text(), txtPitcherTiredAdj->text(), txt2ndWindAdj->text()};
}

void frmSettingsPark::showEntries(const ParkEntries& e)
{
    // Each box is paired with its field by name, so the order is free here, unlike in entries().
    // The pointers lead into `e` and are used only during this call.
    const std::pair<QLineEdit*, const QString*> boxes[] = {{txtName, &e.txtName}, {txtLoc, &e.txtLoc},
        {txtCap, &e.txtCap}, {txtYear, &e.txtYear}, {txtLFFence, &e.txtLFFence}, {txtCFFence, &e.txtCFFence},
        {txtRFFence, &e.txtRFFence}, {txtLFGap, &e.txtLFGap}, {txtRFGap, &e.txtRFGap}, {txt1BRate, &e.txt1BRate},
        {txt2BRate, &e.txt2BRate}, {txt3BRate, &e.txt3BRate}, {txtHRRate, &e.txtHRRate}, {txtHitRate, &e.txtHitRate},
        {txtDefAdj, &e.txtDefAdj}, {txtPitcherTiredAdj, &e.txtPitcherTiredAdj}, {txt2ndWindAdj, &e.txt2ndWindAdj}};
    for (const auto& [box, text] : boxes)
        showWhole(*box, *text);
}
