// Printing a window's image.
#include "platform/forms/PrintWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>

#include <utility>

namespace {

// Puts the window, its controls and the printer back as they were when it goes out of scope.
class PrintState {
public:
    PrintState(QWidget& window, const std::vector<QWidget*>& hidden, Printing& printing)
        : window_(window)
        , printing_(printing)
        , windowState_(window.windowState())
        , orientation_(printing.orientation())
    {
        for (QWidget* control : hidden)
            if (control)
                controls_.emplace_back(control, control->isHidden());
    }
    ~PrintState()
    {
        printing_.setOrientation(orientation_);
        window_.setWindowState(windowState_);
        for (const auto& [control, wasHidden] : controls_)
            control->setHidden(wasHidden);
    }
    PrintState(const PrintState&) = delete;
    PrintState& operator=(const PrintState&) = delete;

    void hideControls()
    {
        for (const auto& [control, wasHidden] : controls_)
            control->hide();
    }

private:
    QWidget& window_;
    Printing& printing_;
    Qt::WindowStates windowState_;
    PageOrientation orientation_;
    std::vector<std::pair<QWidget*, bool>> controls_;
};

// The window system applies a change of state later, and the page must show the window at its
// normal size: wait for that size, a moment at most, letting no input through meanwhile.
void awaitNormalSize(QWidget& window, QSize normal)
{
    constexpr int longestWaitMs = 1000;
    if (!normal.isValid())
        return;
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (window.size() != normal && waited.elapsed() < longestWaitMs) {
        QThread::msleep(5);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

} // namespace

PrintResult printWindowImage(QWidget& window, const PrintSpec& spec, Printing& printing)
{
    if (!printing.choosePrinter(&window))
        return {PrintOutcome::Cancelled, {}};
    PrintState state(window, spec.hidden, printing);
    state.hideControls();
    const Qt::WindowStates notNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    if (window.windowState() & notNormal) {
        // Asked once the state is normal, Qt answers with the window's present, maximised size.
        const QSize normal = window.normalGeometry().size();
        window.setWindowState(window.windowState() & ~notNormal);
        awaitNormalSize(window, normal);
    }
    printing.setOrientation(spec.orientation);
    const QString error = printing.printWidget(window, spec.scale);
    if (!error.isEmpty())
        return {PrintOutcome::Failed, error};
    return {PrintOutcome::Printed, {}};
}
