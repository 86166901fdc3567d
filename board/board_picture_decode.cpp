#include "board/board_picture_decode.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImageIOHandler>
#include <QImageReader>
#include <cstring>

#include "board/board_folder.h"

namespace pelunda {
namespace {

void Report(QString* fault, QString text) {
    if (fault != nullptr)
        *fault = std::move(text);
}

// libpng allocates a chunk's declared length before it reads the chunk; a PNG whose chunks
// claim more bytes than the file holds is refused before it reaches the decoder.
bool PngChunksWithinFile(const QByteArray& bytes) {
    constexpr qsizetype kSignature = 8;
    constexpr qsizetype kFraming = 12;  // length, type and CRC around a chunk's data
    qsizetype at = kSignature;
    while (at + kFraming <= bytes.size()) {
        const auto byte = [&](qsizetype i) { return static_cast<quint32>(uchar(bytes[at + i])); };
        const quint32 length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        if (length > static_cast<quint64>(bytes.size() - at - kFraming))
            return false;
        if (bytes.mid(at + 4, 4) == "IEND")
            return true;
        at += kFraming + static_cast<qsizetype>(length);
    }
    return false;
}

// The picture's bytes as a device that stops giving them once the budget is spent: the
// decoders read as they go, so a decode that takes too long runs dry and ends.
class BudgetedBuffer : public QBuffer {
  public:
    BudgetedBuffer(const QByteArray& bytes, std::chrono::milliseconds budget) : budget_(budget) {
        setData(bytes);
        // Unbuffered: every read the decoder makes comes here to be judged.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // The decode begins: the budget counts from now.
    void StartClock() { clock_.start(); }
    bool Spent() const { return spent_; }

  protected:
    qint64 readData(char* data, qint64 size) override {
        if (clock_.isValid() && clock_.elapsed() >= budget_.count())
            spent_ = true;
        return spent_ ? -1 : QBuffer::readData(data, size);
    }

  private:
    std::chrono::milliseconds budget_;
    QElapsedTimer clock_;
    bool spent_ = false;
};

QString SizeText(qint64 bytes) {
    constexpr qint64 kMegabyte = 1024 * 1024;
    return bytes >= kMegabyte
               ? QCoreApplication::translate("BoardFolder", "%1 МБ").arg(bytes / kMegabyte)
               : QCoreApplication::translate("BoardFolder", "%1 КБ").arg(bytes / 1024);
}

// The header's checks on a reader of the picture; the size as the header gives it.
std::optional<QSize> CheckHeader(QImageReader& reader, const QByteArray& bytes, QString* fault) {
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg") {
        Report(fault,
               QCoreApplication::translate("BoardFolder", "картинка не в формате PNG или JPEG"));
        return std::nullopt;
    }
    const QSize size = reader.size();
    if ((format == "png" && !PngChunksWithinFile(bytes)) || !size.isValid() || size.isEmpty()) {
        Report(fault, QCoreApplication::translate("BoardFolder", "картинка не читается"));
        return std::nullopt;
    }
    const QString sizeText = QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
    if (size.width() > BoardFolderLimits::kPictureSide ||
        size.height() > BoardFolderLimits::kPictureSide) {
        Report(fault, QCoreApplication::translate("BoardFolder",
                                                  "картинка %1 пикселей больше предела %2 × %2")
                          .arg(sizeText)
                          .arg(BoardFolderLimits::kPictureSide));
        return std::nullopt;
    }
    if (DecodedBoardBytes(size) > BoardFolderLimits::kDecodedBytes) {
        Report(fault, QCoreApplication::translate(
                          "BoardFolder", "картинка %1 пикселей заняла бы в памяти больше %2")
                          .arg(sizeText, SizeText(BoardFolderLimits::kDecodedBytes)));
        return std::nullopt;
    }
    return size;
}

}  // namespace

bool JpegEndsWhole(const QByteArray& bytes) {
    const auto at = [&bytes](qsizetype i) { return static_cast<uchar>(bytes[i]); };
    const qsizetype size = bytes.size();
    if (size < 4 || at(0) != 0xFF || at(1) != 0xD8)
        return false;
    qsizetype i = 2;
    while (i + 1 < size) {
        if (at(i) != 0xFF)
            return false;
        const uchar marker = at(i + 1);
        if (marker == 0xFF) {  // fill before a marker
            ++i;
            continue;
        }
        if (marker == 0xD9)
            return true;
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            i += 2;
            continue;
        }
        if (i + 3 >= size)
            return false;
        const qsizetype length = qsizetype(at(i + 2)) << 8 | at(i + 3);
        if (length < 2)
            return false;
        i += 2 + length;
        if (marker != 0xDA)
            continue;
        // The scan's coded data runs to the next marker: 0xFF with neither a stuffed zero nor
        // a restart after it.
        while (i + 1 < size) {
            const char* next = static_cast<const char*>(
                std::memchr(bytes.constData() + i, 0xFF, size_t(size - i)));
            if (next == nullptr)
                return false;
            i = next - bytes.constData();
            if (i + 1 >= size)
                return false;
            const uchar after = at(i + 1);
            if (after == 0x00 || (after >= 0xD0 && after <= 0xD7)) {
                i += 2;
                continue;
            }
            if (after == 0xFF) {
                ++i;
                continue;
            }
            break;
        }
    }
    return false;
}

bool JpegTailEndsImage(const QByteArray& tail) {
    qsizetype end = tail.size();
    while (end > 0 && (tail[end - 1] == '\0' || static_cast<uchar>(tail[end - 1]) == 0xFF))
        --end;
    // The end marker's 0xFF may have been taken for padding: FF D9 then FF FF ... ends in D9.
    return end >= 1 && static_cast<uchar>(tail[end - 1]) == 0xD9 &&
           (end >= 2 && static_cast<uchar>(tail[end - 2]) == 0xFF);
}

std::optional<QSize> BoardPictureSize(const QByteArray& bytes, QString* fault) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    std::optional<QSize> size = CheckHeader(reader, bytes, fault);
    if (size && (reader.transformation() & QImageIOHandler::TransformationRotate90))
        size = size->transposed();
    return size;
}

std::optional<QImage> DecodeBoardPicture(const QByteArray& bytes, QString* fault,
                                         std::chrono::milliseconds budget) {
    BudgetedBuffer buffer(bytes, budget);
    QImageReader reader(&buffer);
    // A photo is shown the way its camera held it; the header's size is then turned with it.
    reader.setAutoTransform(true);
    const std::optional<QSize> size = CheckHeader(reader, bytes, fault);
    if (!size)
        return std::nullopt;
    if (reader.format() == "jpeg" && !JpegEndsWhole(bytes)) {
        Report(fault, QCoreApplication::translate("BoardFolder",
                                                  "картинка обрезана: файл JPEG кончается раньше "
                                                  "самой картинки (его недокопировали?)"));
        return std::nullopt;
    }
    buffer.StartClock();
    QImage image = reader.read();
    if (buffer.Spent()) {
        Report(fault, QCoreApplication::translate(
                          "BoardFolder", "картинка не прочитана за %1 с, её чтение оставлено")
                          .arg(budget.count() / 1000.0));
        return std::nullopt;
    }
    // The size checked is the one decoded: a header that lies is a broken picture.
    if (image.isNull() || (image.size() != *size && image.size() != size->transposed())) {
        Report(fault, QCoreApplication::translate("BoardFolder", "картинка не читается"));
        return std::nullopt;
    }
    return image;
}

}  // namespace pelunda
