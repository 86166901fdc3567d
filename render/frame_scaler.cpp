#include "render/frame_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pelunda {

namespace {

// a + (b - a) * weight / 256 in each of the four 8-bit channels, two channels at a time.
inline quint32 Lerp(quint32 a, quint32 b, unsigned weight) {
    const unsigned keep = 256 - weight;
    const quint32 redBlue =
        (((a & 0x00ff00ffu) * keep + (b & 0x00ff00ffu) * weight) >> 8) & 0x00ff00ffu;
    const quint32 alphaGreen =
        (((a >> 8) & 0x00ff00ffu) * keep + ((b >> 8) & 0x00ff00ffu) * weight) & 0xff00ff00u;
    return redBlue | alphaGreen;
}

}  // namespace

bool FrameScaler::Reads(QImage::Format format) {
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
}

std::vector<FrameScaler::Tap> FrameScaler::Taps(int source, int target) {
    std::vector<Tap> taps(static_cast<size_t>(std::max(target, 0)));
    // Target pixel centres mapped onto the source: u = ((2x + 1) * source - target) / (2 target),
    // in exact integers, with 8 bits of fraction.
    const std::int64_t denominator = 2 * static_cast<std::int64_t>(target);
    for (int x = 0; x < target; ++x) {
        const std::int64_t numerator =
            (2 * static_cast<std::int64_t>(x) + 1) * source - static_cast<std::int64_t>(target);
        Tap& tap = taps[static_cast<size_t>(x)];
        if (numerator <= 0)
            continue;  // left of the first centre: the first pixel alone
        const std::int64_t fixed = numerator * 256 / denominator;
        const int first = static_cast<int>(fixed >> 8);
        if (first >= source - 1) {
            tap = Tap{source - 1, source - 1, 0};
            continue;
        }
        tap = Tap{first, first + 1, static_cast<unsigned>(fixed & 255)};
    }
    return taps;
}

void FrameScaler::SetSizes(const QSize& source, const QSize& target) {
    if (source == source_ && target == target_)
        return;
    source_ = source;
    target_ = target;
    columns_ = Taps(source.width(), target.width());
    rows_ = Taps(source.height(), target.height());
}

void FrameScaler::Scale(const QImage& source, QImage& target, const QRect& area) const {
    const QRect part = area & QRect(QPoint(), target_);
    if (part.isEmpty() || target.size() != target_ ||
        target.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    Scale(source, target.scanLine(part.top()) + part.left() * 4, target.bytesPerLine(), part);
}

void FrameScaler::Scale(const QImage& source, uchar* outBits, qsizetype outLine,
                        const QRect& area) const {
    const QRect part = area & QRect(QPoint(), target_);
    if (part.isEmpty() || part != area || source.size() != source_ || source.depth() != 32)
        return;
    const qsizetype sourceLine = source.bytesPerLine();
    const uchar* sourceBits = source.constBits();
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const Tap& row = rows_[static_cast<size_t>(y)];
        const auto* upper = reinterpret_cast<const quint32*>(sourceBits + row.first * sourceLine);
        const auto* lower = reinterpret_cast<const quint32*>(sourceBits + row.second * sourceLine);
        auto* out = reinterpret_cast<quint32*>(outBits + (y - part.top()) * outLine) - part.left();
        for (int x = part.left(); x <= part.right(); ++x) {
            const Tap& column = columns_[static_cast<size_t>(x)];
            const quint32 top = Lerp(upper[column.first], upper[column.second], column.weight);
            const quint32 bottom = Lerp(lower[column.first], lower[column.second], column.weight);
            out[x] = Lerp(top, bottom, row.weight);
        }
    }
}

QRect FrameScaler::TargetOf(const QRect& area) const {
    if (area.isEmpty() || source_.isEmpty() || target_.isEmpty())
        return QRect();
    // Target pixel x reads source columns within one of its mapped centre; a pixel of margin
    // either way covers the rounding.
    const double sx = static_cast<double>(target_.width()) / source_.width();
    const double sy = static_cast<double>(target_.height()) / source_.height();
    const int left = static_cast<int>(std::floor((area.left() - 1.0) * sx)) - 1;
    const int top = static_cast<int>(std::floor((area.top() - 1.0) * sy)) - 1;
    const int right = static_cast<int>(std::ceil((area.right() + 2.0) * sx)) + 1;
    const int bottom = static_cast<int>(std::ceil((area.bottom() + 2.0) * sy)) + 1;
    return QRect(QPoint(left, top), QPoint(right, bottom)) & QRect(QPoint(), target_);
}

}  // namespace pelunda
