// A text box that keeps what it holds on one line.
#pragma once

#include <QString>

class QLineEdit;

// The text with every control character (a line break, a tab, ...) turned into a blank.
QString oneLineText(const QString& text);

// Makes the box turn each control character that is pasted, typed or set into it into a blank, so
// a name taken from it never breaks a line of the files and pages it is written to.
void keepOneLine(QLineEdit& box);
