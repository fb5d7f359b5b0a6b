// A report window's link to another window: blue underlined text that turns dark grey under the
// mouse and stays grey until the mouse moves over another link of the window.
#pragma once

#include "platform/ui/Palette.h"

#include <QLabel>

#include <cstdint>

class ReportLinkLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr std::uint32_t Blue = Palette::Blue;
    static constexpr std::uint32_t Hovered = Palette::DarkGrey;
    static constexpr std::uint32_t Unavailable = Palette::Grey;

    // In "Arial" 9.75 bold underlined, blue, on a transparent background.
    ReportLinkLabel(const QString& name, const QString& caption, QWidget* parent);

    // A link without its window is grey and takes no clicks.
    void setAvailable(bool available);
    // Blue again, unless unavailable.
    void resetColour();
    void showHovered();

signals:
    void hovered();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
