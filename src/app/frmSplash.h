// The splash window shown for two seconds at start-up.
#pragma once

#include <QWidget>

class QLabel;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // Centred on a screen of the size given in pixels. A missing picture leaves its place in the
    // window's colour.
    frmSplash(int screenWidth, int screenHeight, QWidget* parent = nullptr);

    // A line under the version for long work at start-up; hidden until it has a text.
    void showStatus(const QString& text);

    QLabel* imgSplash;
    QLabel* lblVersion;
    QLabel* lblStatus;
};
