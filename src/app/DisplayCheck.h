// Whether the program has a display to show its windows on, asked before Qt is.
#pragma once

#include <QString>
#include <QStringList>

struct DisplaySettings {
    QStringList arguments; // the program's, its own name first
    QString platform; // QT_QPA_PLATFORM
    QString x11Display; // DISPLAY
    QString waylandDisplay; // WAYLAND_DISPLAY
};

// What the person is told in the terminal when no display is named (DISPLAY, WAYLAND_DISPLAY,
// -display) and no other platform chosen (QT_QPA_PLATFORM, -platform); empty when there may be one.
// Qt itself would end the program with an abort and the advice to reinstall it.
QString noDisplayText(const DisplaySettings& settings);

// The settings of this process, read from its arguments and environment.
DisplaySettings processDisplaySettings(int argc, char** argv);
