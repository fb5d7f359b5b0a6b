// Texts of a window in the background in the colours of the active one.
#pragma once

#include <QObject>

class QApplication;

// While it lives, the application's palette gives a window in the background the active window's
// text colours (window text, text and button text), also after the desktop's colours change. GNOME's
// style gives such a window its disabled grey, in which the labels of a window behind a box or
// another program looked disabled and read faintly on the windows' own backgrounds. A style whose
// background colours are the active ones (Fusion's) sees no change.
class BackgroundWindowTexts : public QObject {
public:
    explicit BackgroundWindowTexts(QApplication& application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
};
