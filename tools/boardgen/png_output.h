#pragma once
// Writes pictures as PNG with fixed settings, so the same picture always gives the same bytes.

#include <QImage>
#include <QString>

namespace pelunda {

// Saves a board picture as an 8-bit RGBA PNG.
bool SaveRgbaPng(const QImage& picture, const QString& path, QString* error);

// Saves a picture as a PNG with a colour palette; the picture must be QImage::Format_Indexed8
// with at least one colour in its table that is not a grey (a table of greys alone is written
// as a greyscale PNG).
bool SavePalettePng(const QImage& picture, const QString& path, QString* error);

}  // namespace pelunda
