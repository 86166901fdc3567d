#include "remote/qr_code.h"

#include <qrencode.h>

#include <QPainter>
#include <memory>

namespace pelunda {

namespace {
constexpr int kQuietModules = 4;
}

QImage QrCodeImage(const QString& text, int scale) {
    const QByteArray bytes = text.toUtf8();
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code || scale < 1)
        return QImage();
    const int modules = code->width;
    const int side = (modules + 2 * kQuietModules) * scale;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            // The low bit of each byte is the module's colour; the others say what it is part of.
            if (code->data[y * modules + x] & 1)
                painter.fillRect((x + kQuietModules) * scale, (y + kQuietModules) * scale, scale,
                                 scale, Qt::black);
        }
    }
    return image;
}

}  // namespace pelunda
