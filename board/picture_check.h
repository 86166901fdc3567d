#pragma once
// Checks that stored picture bytes will decode, without decoding them where the format allows:
// a PNG is walked chunk by chunk (every length inside the file, every chunk's CRC right, the
// header first, image data present, the end chunk last), any other format is decoded once.

#include <QByteArray>
#include <QSize>
#include <optional>

namespace pelunda {

// The picture's size in pixels when the bytes hold a whole, undamaged picture; nothing otherwise.
std::optional<QSize> CheckPictureBytes(const QByteArray& bytes);

// The CRC-32 of PNG chunks (and of zlib, gzip): polynomial 0xEDB88320, reflected.
quint32 Crc32(const char* data, qsizetype size);

}  // namespace pelunda
