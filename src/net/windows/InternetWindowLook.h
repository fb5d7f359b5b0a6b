// The look the host and join windows share: an orange window with its background picture, bold
// Arial labels and dark blue buttons with white captions.
#pragma once

#include <QString>

class CommandButton;
class QLabel;
class QWidget;

QLabel* internetLabel(const char* name, const QString& text, QWidget* parent);
CommandButton* internetButton(const char* name, const QString& caption, QWidget* parent);
void paintInternetBackground(QWidget& window);
