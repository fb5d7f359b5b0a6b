// Controls held disabled while a piece of work runs that would not see them, each given back the
// state it had, and the focus with them, when the work ends.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

class HeldControls {
public:
    explicit HeldControls(const std::vector<QWidget*>& controls)
    {
        // Read before any is disabled: each one disabled hands the focus on to the next.
        QWidget* const focused = QApplication::focusWidget();
        for (QWidget* control : controls) {
            if (!control)
                continue;
            if (focused && (focused == control || control->isAncestorOf(focused)))
                focus_ = focused;
            held_.emplace_back(control, control->isEnabled());
            control->setEnabled(false);
        }
    }
    ~HeldControls() { release(); }
    HeldControls(const HeldControls&) = delete;
    HeldControls& operator=(const HeldControls&) = delete;

    // Gives the controls back before the holder's scope ends; later calls do nothing.
    void release()
    {
        for (const auto& [control, was] : held_)
            if (control)
                control->setEnabled(was);
        held_.clear();
        if (focus_ && focus_->isEnabled())
            focus_->setFocus();
        focus_.clear();
    }

private:
    std::vector<std::pair<QPointer<QWidget>, bool>> held_;
    QPointer<QWidget> focus_;
};
