// Pictures behind a window's controls.
#pragma once

class QString;
class QWidget;

// Shows the picture of that name from the program's folder behind the window's controls when the
// file is there and loads. False when it is not: the window keeps its colour.
bool setWindowPicture(QWidget& window, const QString& fileName);
