#pragma once
// A QR code of a short text (the remote's address), as a picture a phone's camera reads from a
// projector or a laptop screen: black modules on white, with the quiet border the standard asks.

#include <QImage>
#include <QString>

namespace pelunda {

// `scale` pixels a module; a null image when the text does not encode.
QImage QrCodeImage(const QString& text, int scale);

}  // namespace pelunda
