/*
 * Decides whether stored picture bytes are whole and how large the picture is. QImageReader first
 * has to recognise the format. A PNG then has its chunks walked and each CRC compared, while other
 * formats pay for a full decode.
 */
#include "board/picture_check.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <array>

namespace pelunda {

namespace {

// Entry n is the remainder of byte n after eight one-bit steps, which lets Crc32 take a whole byte
// at a time.
constexpr std::array<quint32, 256> CrcTable() {
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<quint32, 256> kCrcTable = CrcTable();

// Reads through unsigned char, as a plain char may be signed. Bytes 00 00 00 0D give 13.
quint32 BigEndian32(const char* at) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(at);
    return (quint32{bytes[0]} << 24) | (quint32{bytes[1]} << 16) | (quint32{bytes[2]} << 8) |
           quint32{bytes[3]};
}

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// Every chunk whole and with its CRC right, IHDR first, at least one IDAT, IEND last.
bool PngChunksWhole(const QByteArray& bytes) {
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype at = 8;
    bool first = true;
    bool imageData = false;
    // A chunk takes at least 12 bytes: length, type and CRC, four each.
    while (at + 12 <= size) {
        const quint32 length = BigEndian32(data + at);
        // Comparing with what is left avoids overflow in a sum: at 8 of 33 bytes the length may be
        // at most 13.
        if (length > 0x7fffffffu || static_cast<qsizetype>(length) > size - at - 12)
            return false;
        const char* type = data + at + 4;
        const quint32 stored = BigEndian32(type + 4 + length);
        // The CRC covers the type and the data but not the length field, hence 4 + length.
        if (Crc32(type, 4 + static_cast<qsizetype>(length)) != stored)
            return false;
        const QByteArray name(type, 4);
        if (first && (name != "IHDR" || length != 13))
            return false;
        first = false;
        imageData = imageData || name == "IDAT";
        if (name == "IEND")
            return imageData;
        at += 12 + static_cast<qsizetype>(length);
    }
    return false;
}

}  // namespace

// Starts from all ones and inverts at the end, so empty input gives 0.
quint32 Crc32(const char* data, qsizetype size) {
    quint32 c = 0xffffffffu;
    for (qsizetype i = 0; i < size; ++i)
        c = kCrcTable[(c ^ static_cast<unsigned char>(data[i])) & 0xffu] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

std::optional<QSize> CheckPictureBytes(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return std::nullopt;
    const QSize size = reader.size();
    if (bytes.startsWith(QByteArray(kPngSignature, 8))) {
        if (size.isEmpty() || !PngChunksWhole(bytes))
            return std::nullopt;
        return size;
    }
    // No cheap check for other formats: decode, keep the size, let the pixels go.
    const QImage decoded = reader.read();
    if (decoded.isNull())
        return std::nullopt;
    return decoded.size();
}

}  // namespace pelunda
