// The schedule report window.
#include "settings/schedule/windows/frmSchedReport.h"

#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"

#include <QCloseEvent>

namespace {

} // namespace

// Prepares the window and an empty grid in the report colours; the opener fills the grid
// afterwards.
frmSchedReport::frmSchedReport(Program& program, QWidget* parent)
    : QDialog(parent)
    , grdReport(new GridView(this))
    , cmdOkay(new CommandButton(QStringLiteral("cmdOkay"), QStringLiteral("Close Window"), this))
{
    setObjectName(QStringLiteral("frmSchedReport"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Tarquel PC Baseball - Schedule Report"));
    setFixedSize(twipsSize(4920, 6600));
    setBackColor(*this, Palette::White);
    setWindowPicture(*this, QStringLiteral("reports-background1.jpg"));

    grdReport->setObjectName(QStringLiteral("grdReport"));
    grdReport->setFont(windowsFont(QStringLiteral("Arial"), 8.25));
    grdReport->setGeometry(twipsRect(240, 240, 4440, 5400));
    grdReport->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grdReport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    applyReportColors(program);

    cmdOkay->setGeometry(twipsRect(1620, 5880, 1680, 450));
    cmdOkay->setCancelRole();
    connect(cmdOkay, &QPushButton::clicked, this, &QDialog::close);
    centreOnScreen(*this);
}

void frmSchedReport::applyReportColors(const Program& program)
{
    const auto back = std::uint32_t(program.settings.ReportGridsBackColor);
    const auto fore = std::uint32_t(program.settings.ReportGridsForeColor);
    // Two zeros count as no colours chosen, since black on black could not be read, and the grid
    // keeps its own. A single zero is used: a white background with a text colour of 0 gives black
    // on white.
    if (back == 0 && fore == 0)
        return;
    GridModel& grid = grdReport->grid();
    grid.setBackColor(back);
    grid.setBackColorFixed(back);
    grid.setForeColor(fore);
    grid.setForeColorFixed(fore);
    // Selected cells and grid lines take the same colours as the rest, so neither stands out in
    // the report.
    grdReport->setSelectionColors(back, fore);
    grdReport->setBackColorBkg(back);
    grdReport->setGridColor(back);
}

// Does not call QDialog::closeEvent, which calls reject(), here close() once more.
void frmSchedReport::closeEvent(QCloseEvent* event)
{
    emit closed();
    event->accept();
}

// QDialog::reject would hide the window without a closeEvent, and closed() would never be sent.
// Going through close() makes Esc end like the button.
void frmSchedReport::reject()
{
    close();
}
