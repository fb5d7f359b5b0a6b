// Command buttons with window-wide Enter and Esc keys.
#include "platform/forms/CommandButton.h"

#include "platform/forms/Colors.h"

#include <QShortcut>
#include <QStyleOptionButton>
#include <QStylePainter>

CommandButton::CommandButton(const QString& name, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setAutoDefault(false);
}

void CommandButton::addKey(const QKeySequence& key)
{
    auto* shortcut = new QShortcut(key, window());
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] {
        if (isEnabled() && isVisible())
            click();
    });
}

void CommandButton::setDefaultRole()
{
    setDefault(true);
    addKey(QKeySequence(Qt::Key_Return));
    addKey(QKeySequence(Qt::Key_Enter));
}

void CommandButton::setCancelRole()
{
    addKey(QKeySequence(Qt::Key_Escape));
}

void CommandButton::setColors(std::uint32_t back, std::uint32_t fore)
{
    back_ = back;
    hasBack_ = true;
    setForeColor(fore);
}

void CommandButton::setForeColor(std::uint32_t fore)
{
    QString sheet = QStringLiteral("QPushButton { color: %1;").arg(winColor(fore).name());
    if (hasBack_)
        sheet += QStringLiteral(" background-color: %1;").arg(winColor(back_).name());
    sheet += QStringLiteral(" }");
    setStyleSheet(sheet);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, option.palette, isEnabled(),
        caption, QPalette::ButtonText);
}
