// The report windows' shared look and window state.
#include "game/windows/ReportWindowLook.h"

#include "platform/forms/GridView.h"
#include "platform/forms/Placement.h"
#include "program/GameSettings.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Settles the colours and the opening state of a report window. showInSavedState chooses the
// state, with smallReportScreen able to overrule the saved number, and windowStateNumber yields
// the number a later call takes back.
constexpr int NormalScreenWidth = 1152;
constexpr int NormalScreenHeight = 800;

} // namespace

bool smallReportScreen(const QWidget& window)
{
    const QSize size = screenArea(window).size();
    // An empty area gives nothing to measure and does not count as small.
    if (size.isEmpty())
        return false;
    // The width limit is exclusive and the height limit inclusive: 1152 x 801 is normal, 1152 x
    // 800 is small.
    return size.width() < NormalScreenWidth || size.height() <= NormalScreenHeight;
}

void applyReportGridColors(GridView& grid, const GameSettings& settings)
{
    if (settings.ReportGridsBackColor == 0 && settings.ReportGridsForeColor == 0)
        return;
    const auto back = std::uint32_t(settings.ReportGridsBackColor);
    const auto fore = std::uint32_t(settings.ReportGridsForeColor);
    GridModel& model = grid.grid();
    model.setBackColor(back);
    model.setBackColorFixed(back);
    model.setForeColor(fore);
    model.setForeColorFixed(fore);
    grid.setBackColorBkg(back);
    grid.setGridColor(back);
    grid.setSelectionColors(back, fore);
}

void showInSavedState(QWidget& window, std::uint8_t savedState)
{
    // This comes before the size test, which measures the screen the window is on.
    takeOpenersScreen(window);
    if (smallReportScreen(window) || savedState == 2) {
        window.showMaximized();
        return;
    }
    if (savedState == 1) {
        window.showMinimized();
        return;
    }
    centreOnScreen(window);
    window.showNormal();
}

std::uint8_t windowStateNumber(const QWidget& window)
{
    // Qt can report a window as both minimised and maximised; it then counts as minimised.
    return window.isMinimized() ? 1 : window.isMaximized() ? 2 : 0;
}
