// A window's command button: one push button that carries the command's name, its click and,
// for at most one button of a window each, the Enter (default) or Esc (cancel) role; Enter on a
// button the person tabbed to presses that button, as Space does. A caption too wide for one line
// wraps at its blanks onto the lines the button's height holds.
#pragma once

#include <QPushButton>

#include <cstdint>

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& name, const QString& caption, QWidget* parent);

    // Enter anywhere in the window presses this button.
    void setDefaultRole();
    // Esc anywhere in the window presses this button.
    void setCancelRole();
    // Back and text colours as colour numbers (0x00BBGGRR); disabled, the button draws them faded
    // towards grey.
    void setColors(std::uint32_t back, std::uint32_t fore);
    void setForeColor(std::uint32_t fore);
    // Where the caption is drawn: within the button's edge, whatever room the desktop's style
    // leaves inside its own margins.
    QRect captionRect() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void addKey(const QKeySequence& key);
    std::uint32_t back_ = 0xC0C0C0;
    bool hasBack_ = false;
};
