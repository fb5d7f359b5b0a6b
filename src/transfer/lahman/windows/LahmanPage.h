// What the windows of the Lahman import share: a fixed size, centred on the screen, no close
// box, the blue chart picture (or dark blue) behind white captions, and text boxes that select
// their whole text when they are entered.
#pragma once

#include "platform/ui/Palette.h"

#include <QPixmap>
#include <QWidget>

#include <cstdint>

class CommandButton;
class QCheckBox;
class QLabel;
class QLineEdit;

class LahmanPage : public QWidget {
    Q_OBJECT
public:
    // Geometry in twips.
    LahmanPage(const QString& name, const QString& caption, int widthTwips, int heightTwips);

    // Gives the focus to the control named `field` and selects its whole text (a list's first
    // 30 characters). Does nothing for a name the window does not have.
    void focusField(const QString& field);

protected:
    QLabel* label(const QString& name, const QString& text, QRect place, bool bold = false);
    // A label of many lines (the chosen clubs) that wraps its text at its width and, when the
    // text is taller than the place, scrolls it there.
    QLabel* listLabel(const QString& name, const QString& text, QRect place);
    QLineEdit* entryBox(const QString& name, const QString& text, QRect place, int maxLength = 0);
    QCheckBox* checkBox(const QString& name, const QString& caption, QRect place, bool ticked);
    CommandButton* button(const QString& name, const QString& caption, QRect place);
    // Centres the window; call once its controls are in place.
    void placeOnScreen();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap background_;
};

// Colours of the import's windows.
inline constexpr std::uint32_t LahmanPageBlue = Palette::RoyalBlue;
inline constexpr std::uint32_t LahmanPageWhite = Palette::White;
