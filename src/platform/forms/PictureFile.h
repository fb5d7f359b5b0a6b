// Pictures a person puts in the data folder, read for the windows that show them.
#pragma once

#include <QPixmap>

class QString;

// The picture in the file at path, or a null pixmap when there is none or it cannot be read as
// one, turned the way up its file says it was taken. A picture larger than the largest screen in
// both directions is read just large enough to cover it, so that a photograph of many millions of
// pixels shows as it would and costs no more than a screenful; a file is read again only when it
// changes (a few screenfuls of pictures are kept).
QPixmap pictureFromFile(const QString& path);
