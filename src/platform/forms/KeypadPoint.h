// Number boxes that read a decimal point, typed on the keypad.
#pragma once

class QLineEdit;

// Makes the keypad's decimal key type a point into the box where the keyboard gives a comma for
// it (the German one does, whatever the program's language), as the box reads only a point. A
// comma typed on the main keys stays a comma.
void typeKeypadDecimalAsPoint(QLineEdit& box);
