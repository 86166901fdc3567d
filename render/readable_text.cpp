/*
 * Chooses white or near-black text for a face colour by comparing luminances; alpha is ignored.
 */
#include "render/readable_text.h"

#include <algorithm>
#include <cmath>

namespace pelunda {

namespace {

double RelativeLuminance(const QColor& color) {
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

constexpr double kReadable = 4.5;

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // Larger over smaller makes the argument order irrelevant: white and black give 1.05 / 0.05 =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableTextOn(const QColor& face) {
    // White passes up to a face luminance of about 1.05 / 4.5 - 0.05 = 0.183.
    return ContrastRatio(Qt::white, face) >= kReadable ? QColor(Qt::white) : kDarkText;
}

}  // namespace pelunda
