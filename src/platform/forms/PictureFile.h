// Pictures a person puts in the data folder, read for the windows that show them.
#pragma once

#include <QPixmap>

class QString;

// The picture in the file at path, or a null pixmap when there is none or it cannot be read as
// one. A picture larger than the screen in both directions is read just large enough to cover
// it, so that a photograph of many millions of pixels shows as it would and costs no more than a
// screenful; a file is read again only when it changes.
QPixmap pictureFromFile(const QString& path);
