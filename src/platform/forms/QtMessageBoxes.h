// Real message boxes on QMessageBox, in the colours the caller set.
#pragma once

#include "platform/ui/MessageBoxes.h"

#include <memory>

class QMessageBox;
class QWidget;

// The style sheet that gives a message box the colours; a colour left out gets no rule.
QString dialogStyleSheet(const DialogColors& colors);

// The message box of a request, not yet shown.
std::unique_ptr<QMessageBox> buildMessageBox(const MessageBoxRequest& request, QWidget* parent);

class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent = nullptr)
        : parent_(parent)
    {
    }
    void setParent(QWidget* parent) { parent_ = parent; }

protected:
    MsgAnswer present(const MessageBoxRequest& request) override;

private:
    QWidget* parent_;
};
