// The look the export, import and e-mail directory windows share: their colours and their
// labels and buttons.
#pragma once

#include "platform/ui/Palette.h"

#include <QRect>
#include <QString>

#include <cstdint>

class CommandButton;
class QLabel;
class QWidget;

namespace GameTransferLook {
inline constexpr std::uint32_t Background = Palette::DarkGreen;
inline constexpr std::uint32_t Navy = Palette::DarkBlue; // buttons and labels
inline constexpr std::uint32_t Green = Palette::MidGreen; // headings and lists
inline constexpr std::uint32_t Text = Palette::White;
// A text gives way to black when white does not read this well on its background.
inline constexpr double MinimumContrast = 4.5;
} // namespace GameTransferLook

// A bold Arial 9 label on `back`, its text white or, where white does not read, black.
QLabel* transferLabel(const QString& name, const QString& text, QRect place, std::uint32_t back, QWidget* parent);
// A bold Arial 9 command button, white on navy.
CommandButton* transferButton(const QString& name, const QString& caption, QRect place, QWidget* parent);
