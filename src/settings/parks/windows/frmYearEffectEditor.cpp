// The year effect editor's controls and their places.
#include "settings/parks/windows/frmYearEffectEditor.h"

#include "platform/forms/ChartPaletteView.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Twips.h"
#include "program/Program.h"
#include "settings/parks/YearEntries.h"
#include "settings/parks/windows/EffectEditorParts.h"
#include "ui/services/RemoveCloseMenu.h"
#include "ui/services/ShowWhole.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>

namespace {

// Creates the year effect editor's controls, places them and puts the window in its opening state.
// The constructor makes the controls in its initializer list, then buildLayout sets their places
// in twips: choices, factors and names in the left panel, buttons, palette and chart to the right.
// The remaining methods move text between the boxes and a YearEntries value, which the editor's
// actions use to check, save and show a year effect.
constexpr int WindowHeight = 7500;

using namespace effecteditor;

// The object name given here repeats the member's name; the parent owns the box and deletes it.
QComboBox* list(const char* name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

// Members are initialized in the order the header declares them, whatever the order of this list.
// drops_ is handed both grids by reference, so it must stay declared after them, or it would be
// built from pointers not yet set. Its callback runs codeDropped on this window.
frmYearEffectEditor::frmYearEffectEditor(Program& program, QWidget* parent)
    : QWidget(parent)
    , Label2(whiteLabel("Label2", QStringLiteral("Select a Year to apply settings."), this))
    , cmbEra1(list("cmbEra1", this))
    , cmbNormalize(list("cmbNormalize", this))
    , lblYearEff(whiteLabel("lblYearEff", QStringLiteral("ZOLT Year Effects (Dice Roll Chances)"), this))
    , lbl1BVar(whiteLabel("lbl1BVar", QStringLiteral("1B:"), this))
    , lbl2BVar(whiteLabel("lbl2BVar", QStringLiteral("2B:"), this))
    , lbl3BVar(whiteLabel("lbl3BVar", QStringLiteral("3B:"), this))
    , lblHRVar(whiteLabel("lblHRVar", QStringLiteral("HR:"), this))
    , lblHitVar(whiteLabel("lblHitVar", QStringLiteral("Hit Var:"), this))
    , lblSOVar(whiteLabel("lblSOVar", QStringLiteral("SO Var:"), this))
    , lblAutoOutVar(whiteLabel("lblAutoOutVar", QStringLiteral("Auto Out Var:"), this))
    , txt1BRate(factorBox("txt1BRate", 6, this))
    , txt2BRate(factorBox("txt2BRate", 6, this))
    , txt3BRate(factorBox("txt3BRate", 6, this))
    , txtHRRate(factorBox("txtHRRate", 6, this))
    , txtHitRate(factorBox("txtHitRate", 6, this))
    , txtSOAdj(factorBox("txtSOAdj", 6, this))
    , txtDefAdj(textBox("txtDefAdj", 3, this))
    , cmdEffects(button("cmdEffects", "Refresh ZOLT Effects", this))
    , cmdOriginal(button("cmdOriginal", "Set Original Factors", this))
    , txtName(nameBox("txtName", 255, this))
    , txtYear(textBox("txtYear", 4, this))
    , cmdSave(button("cmdSave", "&Save Changes", this))
    , cmdCreate(button("cmdCreate", "&Create Year Effects", this))
    , cmdCancel(button("cmdCancel", "Cancel", this))
    , lblAdjusters(whiteLabel(
          "lblAdjusters", QStringLiteral("Drag and Drop Year Effect Adjusters to desired cell on chart"), this))
    , grdAdjusters(new ChartPaletteView(QStringLiteral("grdAdjusters"), this))
    , grdYearEffectChart(new ChartStripView(QStringLiteral("grdYearEffectChart"), 10, this))
    , program_(program)
    , drops_(program, *grdAdjusters, *grdYearEffectChart, [this] { codeDropped(); })
{
    setObjectName(QStringLiteral("frmYearEffectEditor"));
    setWindowTitle(QStringLiteral("Tarquel PC Baseball - Year Effect Editor"));
    // close() also disposes of the editor, so whoever opened it must not keep a plain pointer to
    // it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls sit at fixed coordinates with no layout to stretch them, so the frame is one
    // that cannot be resized.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    RemoveCloseMenu(this);
    buildLayout();
    connectControls();

    // Opening: nothing chosen, the entries locked until a year effect is chosen or created.
    IgnoreNormalizeClick = false;
    NewYearEffect = false;
    // Fills the list with no row chosen. cmbNormalize stays empty until eraChosen fills it, so a
    // baseline cannot be picked before a year effect.
    LoadYearEffectCombo();
    setChanged(false);
    setEntriesEnabled(false);
}

void frmYearEffectEditor::buildLayout()
{
    // Places are in twips, 1440 to the inch, so a height of 240 is 16 pixels at 96 dots per inch.
    // Rows are stacked by hand: Label1 ends at 420 + 240 = 660, where cmbEra1 begins. Moving one
    // row means checking those below it.
    layOutWindow(*this, WindowHeight, *Label2);
    const QFont heading = headingFont();
    whiteLabel("Label1", QStringLiteral("ZOLT Year Effects"), this)
        ->setGeometry(twipsRect(PanelLeft, 420, PanelWidth, 240));
    cmbEra1->setGeometry(twipsRect(PanelLeft, 660, PanelWidth, 315));
    whiteLabel("Label3", QStringLiteral("ZOLT Normalization Factor"), this)
        ->setGeometry(twipsRect(PanelLeft, 1040, PanelWidth, 240));
    cmbNormalize->setGeometry(twipsRect(PanelLeft, 1280, PanelWidth, 315));

    lblYearEff->setGeometry(twipsRect(PanelLeft, 1700, PanelWidth + 200, 255));
    lblYearEff->setFont(heading);
    placeVarianceLines({lbl1BVar, lbl2BVar, lbl3BVar, lblHRVar, lblHitVar, lblSOVar, lblAutoOutVar}, 1960);

    auto* factors = whiteLabel("lblFactor", QStringLiteral("Year Effect Factors"), this);
    factors->setGeometry(twipsRect(PanelLeft, 3740, PanelWidth, 255));
    factors->setFont(heading);
    // The entry rows are 340 twips apart; a fifth would start at 5380 and run into cmdEffects at
    // 5420.
    placeEntryPair(*this, 4020, "1B", txt1BRate, "2B", txt2BRate);
    placeEntryPair(*this, 4360, "3B", txt3BRate, "HR", txtHRRate);
    placeEntryPair(*this, 4700, "Hits", txtHitRate, "SO Adj", txtSOAdj);
    placeEntryPair(*this, 5040, "Def Adj", txtDefAdj);
    cmdEffects->setGeometry(twipsRect(PanelLeft, 5420, PanelWidth, 360));
    cmdOriginal->setGeometry(twipsRect(PanelLeft, 5820, PanelWidth, 360));
    whiteLabel("lblEraName", QStringLiteral("Name"), this)->setGeometry(twipsRect(PanelLeft, 6330, 620, 255));
    // The label takes 620 twips and the box the rest, so the box ends at the panel's right edge.
    txtName->setGeometry(twipsRect(PanelLeft + 620, 6300, PanelWidth - 620, 300));
    whiteLabel("lblYear", QStringLiteral("Year"), this)->setGeometry(twipsRect(PanelLeft, 6670, 620, 255));
    txtYear->setGeometry(twipsRect(PanelLeft + 620, 6640, 780, 300));

    placePaletteAndChart(*lblAdjusters, *grdAdjusters, 4100, *grdYearEffectChart);
    cmdSave->setGeometry(twipsRect(RightLeft, 2100, 2400, 420));
    // Buttons 2400 wide with a step of 2600 leave gaps of 200 twips.
    cmdCreate->setGeometry(twipsRect(RightLeft + 2600, 2100, 2400, 420));
    cmdCancel->setGeometry(twipsRect(RightLeft + 5200, 2100, 2400, 420));
    cmdCancel->setCancelRole();
    centreOnScreen(*this);
}

// The boxes that are locked, unlocked and watched for changes together; a new entry box must be
// added here and the array size raised.
std::array<QLineEdit*, 9> frmYearEffectEditor::textFields() const
{
    return {txt1BRate, txt2BRate, txt3BRate, txtHRRate, txtHitRate, txtSOAdj, txtDefAdj, txtName, txtYear};
}

// The values are matched to the fields of YearEntries by position, name and year first, unlike in
// textFields. All are strings, so two swapped ones would still compile and end up in the wrong
// fields.
YearEntries frmYearEffectEditor::entries() const
{
    return {txtName->text(), txtYear->text(), txt1BRate->text(), txt2BRate->text(), txt3BRate->text(),
        txtHRRate->text(), txtHitRate->text(), txtSOAdj->text(), txtDefAdj->text()};
}

void frmYearEffectEditor::showEntries(const YearEntries& e)
{
    // Pairs each box with its field by name, so this does not depend on the field order. The
    // pointers refer into e and are used only during this call.
    const std::pair<QLineEdit*, const QString*> boxes[] = {{txtName, &e.txtName}, {txtYear, &e.txtYear},
        {txt1BRate, &e.txt1BRate}, {txt2BRate, &e.txt2BRate}, {txt3BRate, &e.txt3BRate}, {txtHRRate, &e.txtHRRate},
        {txtHitRate, &e.txtHitRate}, {txtSOAdj, &e.txtSOAdj}, {txtDefAdj, &e.txtDefAdj}};
    for (const auto& [box, text] : boxes)
        showWhole(*box, *text);
}
