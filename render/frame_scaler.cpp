#include "render/frame_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)

// The horizontal step for two target pixels at once, each channel in a 16-bit lane:
// (a * keep + b * weight) >> 8. The first pixel reads its a and b, two neighbours, from
// `first` in one 64-bit load, the second from `second`. The sums stay within 255 * 256, so
// the 16-bit arithmetic is exact.
inline __m128i LerpPairs(const quint32* first, const quint32* second, __m128i keep,
                         __m128i weight) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(first));
    const __m128i other = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(second));
    const __m128i both = _mm_unpacklo_epi32(one, other);  // a0 a1 b0 b1
    const __m128i a = _mm_unpacklo_epi8(both, zero);
    const __m128i b = _mm_unpackhi_epi8(both, zero);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, keep), _mm_mullo_epi16(b, weight)), 8);
}

// The vertical step for two pixels in 16-bit lanes.
inline __m128i LerpRows(__m128i top, __m128i bottom, __m128i keep, __m128i weight) {
    return _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(top, keep), _mm_mullo_epi16(bottom, weight)), 8);
}

// Writes target columns left.. of one row four at a time while four remain; returns the first
// column not written.
int VectorRow(const quint32* upper, const quint32* lower, unsigned rowWeight, quint32* out,
              int left, int right, const qint32* starts, const quint16* weights) {
    const __m128i full = _mm_set1_epi16(256);
    const __m128i lowerWeight = _mm_set1_epi16(static_cast<short>(rowWeight));
    const __m128i upperWeight = _mm_sub_epi16(full, lowerWeight);
    int x = left;
    for (; x + 3 <= right; x += 4) {
        // Four column weights, each spread over the four lanes of its pixel.
        const __m128i four = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(weights + x));
        const __m128i doubled = _mm_unpacklo_epi16(four, four);
        const __m128i weight01 = _mm_unpacklo_epi32(doubled, doubled);
        const __m128i weight23 = _mm_unpackhi_epi32(doubled, doubled);
        const __m128i keep01 = _mm_sub_epi16(full, weight01);
        const __m128i keep23 = _mm_sub_epi16(full, weight23);
        const qint32 s0 = starts[x], s1 = starts[x + 1], s2 = starts[x + 2], s3 = starts[x + 3];
        const __m128i top01 = LerpPairs(upper + s0, upper + s1, keep01, weight01);
        const __m128i bottom01 = LerpPairs(lower + s0, lower + s1, keep01, weight01);
        const __m128i top23 = LerpPairs(upper + s2, upper + s3, keep23, weight23);
        const __m128i bottom23 = LerpPairs(lower + s2, lower + s3, keep23, weight23);
        const __m128i pixels =
            _mm_packus_epi16(LerpRows(top01, bottom01, upperWeight, lowerWeight),
                             LerpRows(top23, bottom23, upperWeight, lowerWeight));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), pixels);
    }
    return x;
}

#endif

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
    pairStarts_.clear();
    pairWeights_.clear();
    const int width = source.width();
    if (width < 2)
        return;
    pairStarts_.reserve(columns_.size());
    pairWeights_.reserve(columns_.size());
    for (const Tap& column : columns_) {
        const bool clamped = column.first == column.second && column.first == width - 1;
        pairStarts_.push_back(clamped ? width - 2 : column.first);
        pairWeights_.push_back(static_cast<quint16>(clamped ? 256 : column.weight));
    }
}

void FrameScaler::Scale(const QImage& source, QImage& target, const QRect& area) const {
    const QRect part = area & QRect(QPoint(), target_);
    if (part.isEmpty() || target.size() != target_ ||
        target.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    Scale(source, target.scanLine(part.top()) + part.left() * 4, target.bytesPerLine(), part);
}

bool FrameScaler::Fits(const QImage& source, const QRect& area) const {
    const QRect part = area & QRect(QPoint(), target_);
    return !part.isEmpty() && part == area && source.size() == source_ && source.depth() == 32;
}

void FrameScaler::ReferenceRow(const quint32* upper, const quint32* lower, unsigned weight,
                               quint32* out, int left, int right) const {
    for (int x = left; x <= right; ++x) {
        const Tap& column = columns_[static_cast<size_t>(x)];
        const quint32 top = Lerp(upper[column.first], upper[column.second], column.weight);
        const quint32 bottom = Lerp(lower[column.first], lower[column.second], column.weight);
        out[x] = Lerp(top, bottom, weight);
    }
}

void FrameScaler::ScaleRows(const QImage& source, uchar* outBits, qsizetype outLine,
                            const QRect& area, bool vector) const {
    const qsizetype sourceLine = source.bytesPerLine();
    const uchar* sourceBits = source.constBits();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const Tap& row = rows_[static_cast<size_t>(y)];
        const auto* upper = reinterpret_cast<const quint32*>(sourceBits + row.first * sourceLine);
        const auto* lower = reinterpret_cast<const quint32*>(sourceBits + row.second * sourceLine);
        auto* out = reinterpret_cast<quint32*>(outBits + (y - area.top()) * outLine) - area.left();
        int left = area.left();
#if defined(__SSE2__)
        if (vector) {
            left = VectorRow(upper, lower, row.weight, out, left, area.right(), pairStarts_.data(),
                             pairWeights_.data());
        }
#else
        (void)vector;
#endif
        ReferenceRow(upper, lower, row.weight, out, left, area.right());
    }
}

void FrameScaler::ScaleReference(const QImage& source, uchar* outBits, qsizetype outLine,
                                 const QRect& area) const {
    if (Fits(source, area))
        ScaleRows(source, outBits, outLine, area, /*vector=*/false);
}

void FrameScaler::Scale(const QImage& source, uchar* outBits, qsizetype outLine,
                        const QRect& area) const {
    // The vector loop needs two source columns (its pair tables are empty otherwise).
    if (Fits(source, area))
        ScaleRows(source, outBits, outLine, area, /*vector=*/!pairStarts_.empty());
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
