// What a person who works the keyboard needs of a window: each Alt+letter reaching one control.
#pragma once

#include <QStringList>

class QWidget;

// The letters that more than one visible control of the window answers to (buttons, labels with a
// buddy, group boxes, tabs and menu-bar titles), each as "Alt+K: name \"text\", name \"text\"".
// Alt+K then only moves the focus between them instead of pressing one.
QStringList duplicateMnemonics(const QWidget& window);
