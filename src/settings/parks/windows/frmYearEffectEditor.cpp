// The year effect editor's controls and their places.
#include "settings/parks/windows/frmYearEffectEditor.h"

#include "platform/forms/ChartPaletteView.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"
#include "settings/parks/YearEntries.h"
#include "settings/parks/windows/EffectEditorParts.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace {

constexpr std::uint32_t WindowBack = 0x008000; // green
constexpr std::uint32_t ButtonBack = 0x800000; // navy

// Narrower than the original's 16305 twips, so that the window fits a 1024 x 768 screen.
constexpr int WindowWidth = 15150;
constexpr int WindowHeight = 7500;
constexpr int PanelLeft = 120;
constexpr int PanelWidth = 2900;
constexpr int RightLeft = 3300;
constexpr int ChartCellWidth = 385;

using effecteditor::textBox;
using effecteditor::whiteLabel;

CommandButton* button(const char* name, const char* caption, QWidget* parent)
{
    return effecteditor::button(name, caption, ButtonBack, parent);
}

QComboBox* list(const char* name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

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
    , txt1BRate(textBox("txt1BRate", 6, this))
    , txt2BRate(textBox("txt2BRate", 6, this))
    , txt3BRate(textBox("txt3BRate", 6, this))
    , txtHRRate(textBox("txtHRRate", 6, this))
    , txtHitRate(textBox("txtHitRate", 6, this))
    , txtSOAdj(textBox("txtSOAdj", 6, this))
    , txtDefAdj(textBox("txtDefAdj", 3, this))
    , cmdEffects(button("cmdEffects", "Refresh ZOLT Effects", this))
    , cmdOriginal(button("cmdOriginal", "Set Original Factors", this))
    , txtName(textBox("txtName", 255, this))
    , txtYear(textBox("txtYear", 4, this))
    , cmdSave(button("cmdSave", "&Save Changes", this))
    , cmdCreate(button("cmdCreate", "&Create Year Effects", this))
    , cmdCancel(button("cmdCancel", "Cancel", this))
    , lblAdjusters(whiteLabel(
          "lblAdjusters", QStringLiteral("Drag and Drop Year Effect Adjusters to desired cell on chart"), this))
    , grdAdjusters(new ChartPaletteView(QStringLiteral("grdAdjusters"), this))
    , grdYearEffectChart(new ChartStripView(QStringLiteral("grdYearEffectChart"), 10, this))
    , program_(program)
{
    setObjectName(QStringLiteral("frmYearEffectEditor"));
    setWindowTitle(QStringLiteral("Tarquel PC Baseball - Year Effect Editor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    RemoveCloseMenu(this);
    buildLayout();
    connectControls();

    // Opening: nothing chosen, the entries locked until a year effect is chosen or created.
    IgnoreNormalizeClick = false;
    NewYearEffect = false;
    LoadYearEffectCombo();
    setChanged(false);
    setEntriesEnabled(false);
}

void frmYearEffectEditor::buildLayout()
{
    setFixedSize(twipsSize(WindowWidth, WindowHeight));
    if (!setWindowPicture(*this, QStringLiteral("chalkboard_background_full_page.jpg")))
        setBackColor(*this, WindowBack);
    setFont(windowsFont(QStringLiteral("Calibri"), 9));
    const QFont heading = windowsFont(QStringLiteral("Calibri"), 10, true);

    Label2->setGeometry(twipsRect(PanelLeft, 60, WindowWidth - 2 * PanelLeft, 300));
    Label2->setFont(windowsFont(QStringLiteral("Calibri"), 12, true));
    whiteLabel("Label1", QStringLiteral("ZOLT Year Effects"), this)
        ->setGeometry(twipsRect(PanelLeft, 420, PanelWidth, 240));
    cmbEra1->setGeometry(twipsRect(PanelLeft, 660, PanelWidth, 315));
    whiteLabel("Label3", QStringLiteral("ZOLT Normalization Factor"), this)
        ->setGeometry(twipsRect(PanelLeft, 1040, PanelWidth, 240));
    cmbNormalize->setGeometry(twipsRect(PanelLeft, 1280, PanelWidth, 315));

    lblYearEff->setGeometry(twipsRect(PanelLeft, 1700, PanelWidth + 200, 255));
    lblYearEff->setFont(heading);
    int top = 1960;
    for (QLabel* line : {lbl1BVar, lbl2BVar, lbl3BVar, lblHRVar, lblHitVar, lblSOVar, lblAutoOutVar}) {
        line->setGeometry(twipsRect(PanelLeft + 120, top, PanelWidth - 120, 240));
        top += 240;
    }

    const auto pairRow
        = [this](int y, const char* leftCaption, QLineEdit* left, const char* rightCaption, QLineEdit* right) {
              whiteLabel("", QLatin1String(leftCaption), this)->setGeometry(twipsRect(PanelLeft, y + 30, 620, 255));
              left->setGeometry(twipsRect(PanelLeft + 620, y, 780, 300));
              if (right) {
                  whiteLabel("", QLatin1String(rightCaption), this)
                      ->setGeometry(twipsRect(PanelLeft + 1480, y + 30, 640, 255));
                  right->setGeometry(twipsRect(PanelLeft + 2120, y, 780, 300));
              }
          };
    auto* factors = whiteLabel("lblFactor", QStringLiteral("Year Effect Factors"), this);
    factors->setGeometry(twipsRect(PanelLeft, 3740, PanelWidth, 255));
    factors->setFont(heading);
    pairRow(4020, "1B", txt1BRate, "2B", txt2BRate);
    pairRow(4360, "3B", txt3BRate, "HR", txtHRRate);
    pairRow(4700, "Hits", txtHitRate, "SO Adj", txtSOAdj);
    pairRow(5040, "Def Adj", txtDefAdj, nullptr, nullptr);
    cmdEffects->setGeometry(twipsRect(PanelLeft, 5420, PanelWidth, 360));
    cmdOriginal->setGeometry(twipsRect(PanelLeft, 5820, PanelWidth, 360));
    whiteLabel("lblEraName", QStringLiteral("Name"), this)->setGeometry(twipsRect(PanelLeft, 6330, 620, 255));
    txtName->setGeometry(twipsRect(PanelLeft + 620, 6300, PanelWidth - 620, 300));
    whiteLabel("lblYear", QStringLiteral("Year"), this)->setGeometry(twipsRect(PanelLeft, 6670, 620, 255));
    txtYear->setGeometry(twipsRect(PanelLeft + 620, 6640, 780, 300));

    lblAdjusters->setGeometry(twipsRect(RightLeft, 420, 6000, 255));
    grdAdjusters->setCellWidth(400);
    grdAdjusters->setGeometry(twipsRect(RightLeft, 700, 4100, 330));
    grdYearEffectChart->setCellWidth(ChartCellWidth);
    grdYearEffectChart->setGeometry(twipsRect(RightLeft, 1100, ChartCellWidth * 30 + 60, 690));
    for (QWidget* hidden : {static_cast<QWidget*>(lblAdjusters), static_cast<QWidget*>(grdAdjusters),
             static_cast<QWidget*>(grdYearEffectChart)})
        hidden->hide();
    cmdSave->setGeometry(twipsRect(RightLeft, 2100, 2400, 420));
    cmdCreate->setGeometry(twipsRect(RightLeft + 2600, 2100, 2400, 420));
    cmdCancel->setGeometry(twipsRect(RightLeft + 5200, 2100, 2400, 420));
    cmdCancel->setCancelRole();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        move(room.left() + std::max(0, (room.width() - width()) / 2),
            room.top() + std::max(0, (room.height() - height()) / 2));
    }
}

std::array<QLineEdit*, 9> frmYearEffectEditor::textFields() const
{
    return {txt1BRate, txt2BRate, txt3BRate, txtHRRate, txtHitRate, txtSOAdj, txtDefAdj, txtName, txtYear};
}

YearEntries frmYearEffectEditor::entries() const
{
    return {txtName->text(), txtYear->text(), txt1BRate->text(), txt2BRate->text(), txt3BRate->text(),
        txtHRRate->text(), txtHitRate->text(), txtSOAdj->text(), txtDefAdj->text()};
}

void frmYearEffectEditor::showEntries(const YearEntries& e)
{
    const std::pair<QLineEdit*, const QString*> boxes[] = {{txtName, &e.txtName}, {txtYear, &e.txtYear},
        {txt1BRate, &e.txt1BRate}, {txt2BRate, &e.txt2BRate}, {txt3BRate, &e.txt3BRate}, {txtHRRate, &e.txtHRRate},
        {txtHitRate, &e.txtHitRate}, {txtSOAdj, &e.txtSOAdj}, {txtDefAdj, &e.txtDefAdj}};
    for (const auto& [box, text] : boxes)
        if (box->text() != *text)
            box->setText(*text);
}
