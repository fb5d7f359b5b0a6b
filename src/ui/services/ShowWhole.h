// A stored value shown whole in a text box that takes fewer characters by typing.
#pragma once

class QLineEdit;
class QString;

// Shows `text` in `box` whole, also when it is longer than the box takes by typing (its
// maxLength), so that a save of other changes writes back what is stored. Such a box takes typing
// up to the value's length until what is in it fits the box's own length again; a value that fits
// leaves the box as it was.
void showWhole(QLineEdit& box, const QString& text);
