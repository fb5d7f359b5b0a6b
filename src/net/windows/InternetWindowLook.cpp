/*
 * Makes the labels, buttons and background of the internet windows, so that their fonts and
 * colours are set in one place.
 */
#include "net/windows/InternetWindowLook.h"

#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/WindowPicture.h"

#include <QLabel>

namespace {

// The colours are written blue, green, red from the high byte down: 0x0080FF is red 255, green
// 128, blue 0, and 0x800000 is blue 128 alone.
constexpr std::uint32_t Orange = 0x0080FF;
constexpr std::uint32_t DarkBlue = 0x800000;
constexpr std::uint32_t White = 0xFFFFFF;

} // namespace

QLabel* internetLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // The object name lets findChild and style sheets reach the label.
    label->setObjectName(QLatin1String(name));
    label->setFont(windowsFont(QStringLiteral("Arial"), 8.25, true));
    return label;
}

CommandButton* internetButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* button = new CommandButton(QLatin1String(name), caption, parent);
    button->setColors(DarkBlue, White);
    button->setFont(windowsFont(QStringLiteral("Calibri"), 8.25, true));
    return button;
}

void paintInternetBackground(QWidget& window)
{
    setBackColor(window, Orange);
    window.setAutoFillBackground(true);
    setWindowPicture(window, QStringLiteral("bright_orange_background.jpg"));
}
