// The look the game screen's small windows share: their orange face, the picture behind it, the
// navy push buttons and the dark blue captions.
#pragma once

#include "platform/forms/WindowPicture.h"
#include "platform/ui/Palette.h"

#include <QString>

#include <cstdint>

class CommandButton;
class QLabel;
class QRect;
class QWidget;

inline constexpr std::uint32_t PopupOrange = 0x000080FF; // RGB(255, 128, 0)
inline constexpr std::uint32_t PopupText = 0x007F0000; // RGB(0, 0, 127)
inline constexpr std::uint32_t FaceButtonNavy = 0x00800000; // RGB(0, 0, 128)
inline constexpr std::uint32_t ReportWhite = Palette::White;

// A navy push button with white bold Calibri 8.25 text at the place given in twips.
CommandButton* faceButton(const char* name, const QString& caption, const QRect& twips, QWidget* parent);

// A transparent caption at the place given in twips.
QLabel* popupLabel(const char* name, const QString& text, const QRect& twips, QWidget* parent);
