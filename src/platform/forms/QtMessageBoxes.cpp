// Message boxes on QMessageBox, coloured through a style sheet.
#include "platform/forms/QtMessageBoxes.h"

#include "platform/forms/Colors.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>

namespace {

struct ButtonAnswer {
    QMessageBox::StandardButton button;
    MsgAnswer answer;
};

// Lists a request's buttons in the order that its defaultButton counts them. buildMessageBox adds
// the buttons from this list and present translates the click back through it, so a new set needs
// its case only here. The list must not be empty: the clamp of the default button and the last
// line of present rely on a first entry.
std::vector<ButtonAnswer> buttonsOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OKOnly:
        return {{QMessageBox::Ok, MsgAnswer::OK}};
    case MsgButtons::OKCancel:
        return {{QMessageBox::Ok, MsgAnswer::OK}, {QMessageBox::Cancel, MsgAnswer::Cancel}};
    case MsgButtons::AbortRetryIgnore:
        return {{QMessageBox::Abort, MsgAnswer::Abort}, {QMessageBox::Retry, MsgAnswer::Retry},
            {QMessageBox::Ignore, MsgAnswer::Ignore}};
    case MsgButtons::YesNoCancel:
        return {{QMessageBox::Yes, MsgAnswer::Yes}, {QMessageBox::No, MsgAnswer::No},
            {QMessageBox::Cancel, MsgAnswer::Cancel}};
    case MsgButtons::YesNo:
        return {{QMessageBox::Yes, MsgAnswer::Yes}, {QMessageBox::No, MsgAnswer::No}};
    case MsgButtons::RetryCancel:
        return {{QMessageBox::Retry, MsgAnswer::Retry}, {QMessageBox::Cancel, MsgAnswer::Cancel}};
    }
    // Reached only by a value that no case names; a lone OK keeps the list from being empty.
    return {{QMessageBox::Ok, MsgAnswer::OK}};
}

// Keeps Esc and the window's close box from answering a question that has no Cancel: Qt takes
// them for No, and a No may end an internet game or decline the guest. Yes or No must be chosen.
class NoEscapeAnswer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning true ends the event here, so the box never sees the key.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
            return true;
        // Spontaneous events come from the window system, so the user's close box is refused while
        // a close() made by the program still goes through.
        if (event->type() == QEvent::Close && event->spontaneous()) {
            event->ignore();
            return true;
        }
        return false;
    }
};

QMessageBox::Icon iconOf(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QString dialogStyleSheet(const DialogColors& colors)
{
    QString sheet;
    const auto name = [](std::uint32_t number) { return winColor(number).name(); };
    // What counts is whether a colour is set, not its number, so black (0) still gets its rule.
    if (colors.background || colors.text) {
        sheet += QStringLiteral("QMessageBox, QMessageBox QLabel {");
        if (colors.background)
            sheet += QStringLiteral(" background-color: %1;").arg(name(*colors.background));
        if (colors.text)
            sheet += QStringLiteral(" color: %1;").arg(name(*colors.text));
        sheet += QStringLiteral(" }");
    }
    if (colors.editBackground || colors.editText) {
        sheet += QStringLiteral(" QMessageBox QLineEdit, QMessageBox QTextEdit {");
        if (colors.editBackground)
            sheet += QStringLiteral(" background-color: %1;").arg(name(*colors.editBackground));
        if (colors.editText)
            sheet += QStringLiteral(" color: %1;").arg(name(*colors.editText));
        sheet += QStringLiteral(" }");
    }
    return sheet;
}

std::unique_ptr<QMessageBox> buildMessageBox(const MessageBoxRequest& request, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(
        iconOf(request.icon), request.title, request.text, QMessageBox::NoButton, parent);
    const auto buttons = buttonsOf(request.buttons);
    for (const auto& entry : buttons)
        box->addButton(entry.button);
    // defaultButton counts from 1 and is held to the buttons there are: with Yes and No, 0 gives
    // index 0 and 3 gives index 1.
    const size_t defaultIndex = size_t(std::clamp(request.defaultButton, 1, int(buttons.size())) - 1);
    box->setDefaultButton(buttons[defaultIndex].button);
    // Neither of these sets has a Cancel button. The filter is a child of the box and is deleted
    // with it.
    if (request.buttons == MsgButtons::YesNo || request.buttons == MsgButtons::AbortRetryIgnore)
        box->installEventFilter(new NoEscapeAnswer(box.get()));
    box->setStyleSheet(dialogStyleSheet(request.colors));
    return box;
}

// exec() blocks in its own event loop until the box closes; then the clicked button is looked up
// in the same list the box was built from.
MsgAnswer QtMessageBoxes::present(const MessageBoxRequest& request)
{
    const auto box = buildMessageBox(request, parent_);
    box->exec();
    const auto buttons = buttonsOf(request.buttons);
    // Without a clicked button this is NoButton, which matches no entry, so the code after the
    // first loop decides.
    const auto clicked = box->standardButton(box->clickedButton());
    for (const auto& entry : buttons)
        if (entry.button == clicked)
            return entry.answer;
    // Closed without a button: the answer Esc gives.
    for (const auto& entry : buttons)
        if (entry.answer == MsgAnswer::Cancel || entry.answer == MsgAnswer::No)
            return entry.answer;
    // Sets with neither Cancel nor No end here: OK for OKOnly, Abort for AbortRetryIgnore.
    return buttons.front().answer;
}
