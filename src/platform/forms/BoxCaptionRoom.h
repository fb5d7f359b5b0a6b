// Radio buttons and check boxes wide enough for their captions beside the style's indicator.
#pragma once

class QWidget;

// Widens each radio button and check box standing on `area` whose style leaves its caption less
// room than it needs (GNOME's indicators are larger than the design's), towards its size hint and
// as far as the next control on its line or the area's edge. A box wide enough keeps its width.
void widenBoxesToCaptions(QWidget& area);
