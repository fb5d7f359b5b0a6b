// The grids' style: a frame one pixel wide and cells measured by the room their texts are drawn in,
// under every desktop style.
#pragma once

class QStyle;

// The application's style but for a grid's frame, which it makes one pixel wide, and a cell's size,
// which it measures by the margins the style draws the cell's text within. The windows size their
// grids to hold whole rows and columns within a one-pixel frame; a style with a wider one (the
// Windows style's, KDE's and GNOME's are two pixels) would take those pixels from the last row and
// column and bring up scroll bars for them. GNOME's style asks six pixels more for a cell than it
// draws the cell's text in, which widened every grid fitted to its texts past its room. Made again
// when the application's style changes; owned by the application.
QStyle* gridFrameStyle();
// The same over `base`, which the style returned takes; owned by the caller.
QStyle* gridStyleOver(QStyle* base);
