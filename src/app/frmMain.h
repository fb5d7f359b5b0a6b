// The main window: the program's start object and its main menu.
#pragma once

#include <QWidget>

struct Program;

class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(Program& program, QWidget* parent = nullptr);

    // Runs the start-up; false when the program must end.
    bool startUp();

private:
    Program& program_;
};
