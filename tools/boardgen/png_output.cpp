/*
 * Both public functions check or convert the picture first and then hand it to Save, which does
 * the writing and turns a failure into a message.
 */
#include "tools/boardgen/png_output.h"

#include <QImageWriter>

namespace pelunda {

namespace {

// The error pointer must be valid, as it is written through on failure; on success the text is
// left as it was.
bool Save(const QImage& picture, const QString& path, QString* error) {
    QImageWriter writer(path, "png");
    // Qt turns the quality into the zlib level: 0 is the strongest compression.
    writer.setQuality(0);
    if (!writer.write(picture)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
        return false;
    }
    return true;
}

}  // namespace

bool SaveRgbaPng(const QImage& picture, const QString& path, QString* error) {
    // The conversion gives the file an alpha channel even when the picture came without one.
    return Save(picture.convertToFormat(QImage::Format_ARGB32), path, error);
}

bool SavePalettePng(const QImage& picture, const QString& path, QString* error) {
    if (picture.format() != QImage::Format_Indexed8 || picture.allGray()) {
        *error =
            QStringLiteral("%1: a palette picture needs a colour table with a colour").arg(path);
        return false;
    }
    return Save(picture, path, error);
}

}  // namespace pelunda
