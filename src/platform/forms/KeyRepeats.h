// A key held down.
#pragma once

class QApplication;

// From now on the repeats of a held key reach only the window the key went down in. A window or
// box that opens while the key is held (the question a held Enter led to, the next window of a
// flow) hears that key only once it is let go and pressed again, so a repeat never answers what
// the person has not seen.
void keepKeyRepeatsToTheirWindow(QApplication& application);
