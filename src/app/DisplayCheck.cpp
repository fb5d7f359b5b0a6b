#include "app/DisplayCheck.h"

namespace {

// Qt's own options that choose a platform or name an X display, taken with one dash or two.
bool namesPlatformOrDisplay(const QString& argument)
{
    const QStringView option = argument.startsWith(QLatin1String("--")) ? QStringView(argument).mid(1) : argument;
    return option == QLatin1String("-platform") || option == QLatin1String("-display");
}

} // namespace

QString noDisplayText(const DisplaySettings& settings)
{
    if (!settings.platform.isEmpty() || !settings.x11Display.isEmpty() || !settings.waylandDisplay.isEmpty())
        return {};
    // Qt takes either option only with a value after it.
    for (qsizetype i = 1; i + 1 < settings.arguments.size(); ++i)
        if (namesPlatformOrDisplay(settings.arguments[i]))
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
