// The grids' frame: one pixel wide under every desktop style.
#pragma once

class QStyle;

// The application's style but for a grid's frame, which it makes one pixel wide. The windows size
// their grids to hold whole rows and columns within a one-pixel frame; a style with a wider one
// (the Windows style's, KDE's and GNOME's are two pixels) would take those pixels from the last row
// and column and bring up scroll bars for them. Made again when the application's style changes;
// owned by the application.
QStyle* gridFrameStyle();
