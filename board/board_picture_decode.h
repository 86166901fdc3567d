#pragma once
// The pictures of boards from disk, judged from their headers before any decoding, and decoded
// within a time budget: a picture that declares more pixels than the limits is refused unread,
// and a decode that runs past its budget (a JPEG of thousands of refinement scans) is abandoned.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <chrono>
#include <optional>

namespace pelunda {

// How long one board picture may take to decode before it is given up.
inline constexpr std::chrono::milliseconds kBoardDecodeBudget{5000};

// The size of the picture as it is shown (turned as its camera held it), from the header
// alone: PNG or JPEG, its PNG chunks within the file, at most BoardFolderLimits::kPictureSide
// each way and kDecodedBytes decoded. Nothing, with one Russian phrase in *fault, otherwise.
std::optional<QSize> BoardPictureSize(const QByteArray& bytes, QString* fault);

// Decodes a board picture as the game does: the header's checks first, then the decode, given
// up once it has taken longer than `budget`. On a fault returns nothing and puts one Russian
// phrase in *fault.
std::optional<QImage> DecodeBoardPicture(const QByteArray& bytes, QString* fault,
                                         std::chrono::milliseconds budget = kBoardDecodeBudget);

// Whether a JPEG file holds its picture whole: its markers walked from the start reach the
// end of the image before the file ends (a file cut off in copying decodes with a grey part,
// which its decoder only warns about). What follows the end of the image is not looked at.
bool JpegEndsWhole(const QByteArray& bytes);
// The quick look for the same from the file's last bytes: true when they are the end of an
// image (trailing zero or 0xFF padding passed over); false says only that the whole file must
// be walked.
bool JpegTailEndsImage(const QByteArray& tail);

// The bytes a board picture of `size` takes decoded, at four bytes a pixel.
inline qint64 DecodedBoardBytes(QSize size) {
    return qint64{size.width()} * size.height() * 4;
}

}  // namespace pelunda
