/*
 * Finds the Alt keys that more than one control of a window claims. The controls are walked once,
 * each visible text with a mnemonic is filed under its key, and the keys with several holders are
 * returned as readable lines, or an empty list when there are none. Disabled controls count too.
 */
#include "support/MnemonicChecks.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QWidget>

namespace {

QString nameOf(const QWidget& widget)
{
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className()) : widget.objectName();
}

bool shownIn(const QWidget& control, const QWidget& window)
{
    // The search for children also reaches dialogs parented to the window; comparing window()
    // leaves their controls out, as their keys work in their own window.
    return control.window() == &window && control.isVisibleTo(&window);
}

void add(QMap<QString, QStringList>& holders, const QString& text, const QString& holder)
{
    // "&Save" gives Alt+S. A text without a mnemonic, or with only a doubled ampersand, gives an
    // empty sequence and is not filed.
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty())
        holders[key.toString()] << QStringLiteral("%1 \"%2\"").arg(holder, text);
}

} // namespace

QStringList duplicateMnemonics(const QWidget& window)
{
    QMap<QString, QStringList> holders;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!shownIn(*control, window))
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            add(holders, button->text(), nameOf(*button));
        } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
            // A label's mnemonic acts only through its buddy; without one it claims no key.
            if (label->buddy())
                add(holders, label->text(), nameOf(*label));
        } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
            add(holders, group->title(), nameOf(*group));
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(control)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                if (tabs->isTabVisible(tab))
                    add(holders, tabs->tabText(tab), QStringLiteral("%1 tab %2").arg(nameOf(*tabs)).arg(tab));
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(control)) {
            // Takes the titles on the bar only, not the entries inside the menus.
            for (const QAction* action : bar->actions())
                if (action->isVisible())
                    add(holders, action->text(), nameOf(*bar));
        }
    }
    QStringList duplicates;
    // QMap runs in key order, so the result does not depend on the order of the controls.
    for (auto held = holders.cbegin(); held != holders.cend(); ++held)
        if (held.value().size() > 1)
            duplicates << QStringLiteral("%1: %2").arg(held.key(), held.value().join(QStringLiteral(", ")));
    return duplicates;
}
