// Check box and radio button captions in the colour their window gives them.
#pragma once

class QStyle;

// The application's style but for a check box's or radio button's caption, which it draws in the
// box's window-text colour, the colour a window gives its texts. GNOME's style draws those captions
// in an entry field's text colour instead: dark, on the windows' dark backgrounds, where the
// windows give them a colour of their own (white on the green). Made again when the application's
// style changes; owned by the application.
QStyle* boxCaptionStyle();
// The same over `base`, which the style returned takes; owned by the caller.
QStyle* boxCaptionStyleOver(QStyle* base);
