#include "app/DisplayCheck.h"

QString noDisplayText(const DisplaySettings& settings)
{
    if (!settings.platform.isEmpty() || !settings.x11Display.isEmpty() || !settings.waylandDisplay.isEmpty())
        return {};
    for (const QString& argument : settings.arguments.mid(1))
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform"))
            return {};
    return QStringLiteral("tarquel-baseball: there is no display to show the game on (neither DISPLAY nor "
                          "WAYLAND_DISPLAY is set): start it from the desktop, or in a terminal of the desktop");
}

DisplaySettings processDisplaySettings(int argc, char** argv)
{
    DisplaySettings settings;
    for (int i = 0; i < argc; ++i)
        settings.arguments << QString::fromLocal8Bit(argv[i]);
    settings.platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    settings.x11Display = qEnvironmentVariable("DISPLAY");
    settings.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    return settings;
}
