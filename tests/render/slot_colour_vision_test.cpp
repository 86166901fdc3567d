// The ten slot colours as pupils with red-green colour blindness see them (Machado, Oliveira and
// Fernandes 2009, full severity, in linear sRGB): told apart by colour alone, some pairs are only
// a few CIEDE2000 units apart; told apart by the numbers of the back row's view, every digit
// keeps its contrast on its own colour in every vision, so no pair rests on colour.

#include <QColor>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "engine/slot_colours.h"
#include "render/readable_text.h"

namespace pelunda {
namespace {

using Rgb = std::array<double, 3>;  // linear sRGB, 0 to 1
using Matrix = std::array<Rgb, 3>;

struct Lab {
    double L, a, b;
};

struct Vision {
    const char* name;
    Matrix simulation;
};

const Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
};

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

Rgb Seen(const QColor& colour, const Vision& vision) {
    const Rgb linear{Linear(colour.redF()), Linear(colour.greenF()), Linear(colour.blueF())};
    Rgb seen{};
    for (size_t i = 0; i < 3; ++i) {
        double sum = 0;
        for (size_t j = 0; j < 3; ++j)
            sum += vision.simulation[i][j] * linear[j];
        seen[i] = std::clamp(sum, 0.0, 1.0);
    }
    return seen;
}

Lab LabOf(const Rgb& rgb) {
    // sRGB's primaries to XYZ, then CIELAB under D65.
    const double x = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
    auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
    return Lab{116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double Degrees(double radians) {
    const double d = radians * 180.0 / std::numbers::pi;
    return d < 0 ? d + 360.0 : d;
}
double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

double Ciede2000(const Lab& one, const Lab& two) {
    const double c7 = std::pow((std::hypot(one.a, one.b) + std::hypot(two.a, two.b)) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * one.a, a2 = (1 + g) * two.a;
    const double c1 = std::hypot(a1, one.b), c2 = std::hypot(a2, two.b);
    const double h1 = c1 == 0 ? 0 : Degrees(std::atan2(one.b, a1));
    const double h2 = c2 == 0 ? 0 : Degrees(std::atan2(two.b, a2));
    double dh = 0;
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        dh += dh > 180 ? -360 : (dh < -180 ? 360 : 0);
    }
    const double dL = two.L - one.L, dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2));
    const double meanL = (one.L + two.L) / 2, meanC = (c1 + c2) / 2;
    double meanH = h1 + h2;
    if (c1 * c2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            meanH = (h1 + h2) / 2;
        else
            meanH = (h1 + h2 + (h1 + h2 < 360 ? 360 : -360)) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(meanH - 30)) +
                     0.24 * std::cos(Radians(2 * meanH)) + 0.32 * std::cos(Radians(3 * meanH + 6)) -
                     0.20 * std::cos(Radians(4 * meanH - 63));
    const double theta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double meanC7 = std::pow(meanC, 7);
    const double rc = 2 * std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
    const double sc = 1 + 0.045 * meanC, sh = 1 + 0.015 * meanC * t;
    const double rt = -std::sin(Radians(2 * theta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

// Relative luminance of linear sRGB, and the contrast of two such colours (WCAG).
double Contrast(const Rgb& one, const Rgb& two) {
    auto luminance = [](const Rgb& c) { return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]; };
    const double l1 = luminance(one), l2 = luminance(two);
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

TEST(SlotColourVision, TheColourDifferenceIsCiede2000) {
    // Sharma, Wu and Dalal's test pairs.
    struct Case {
        Lab one, two;
        double difference;
    };
    const Case cases[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Ciede2000(c.one, c.two), c.difference, 1e-4);
}

TEST(SlotColourVision, ByColourAloneSomePairsAreCloseByTheirNumbersNoneIs) {
    // The closest pairs of slot colours to a red-green colour-blind eye are a few units apart,
    // where a normal eye sees more than ten; the digit of the back row's view reads on its own
    // colour in every vision at 3:1 or more (large text), so each pair differs in its numbers.
    struct Pair {
        int one, two;
        const char* vision;
        double difference;
    };
    // Коричневый/Темно-зеленый, Синий/Фиолетовый, Оранжевый/Зеленый.
    const Pair closePairs[] = {
        {1, 5, "deuteranopia", 4.45},
        {1, 5, "protanopia", 4.58},
        {6, 8, "protanopia", 5.24},
        {3, 4, "deuteranopia", 5.37},
    };
    for (const Pair& p : closePairs) {
        for (const Vision& vision : kVisions) {
            const double difference = Ciede2000(LabOf(Seen(SlotColour(p.one), vision)),
                                                LabOf(Seen(SlotColour(p.two), vision)));
            SCOPED_TRACE(std::string(vision.name) + " slots " + std::to_string(p.one) + "/" +
                         std::to_string(p.two) + ": " + std::to_string(difference));
            if (std::string(vision.name) == p.vision) {
                EXPECT_NEAR(difference, p.difference, 0.01);
            }
            if (std::string(vision.name) == "normal") {
                EXPECT_GT(difference, 10.0);
            }
        }
    }
    for (const Vision& vision : kVisions) {
        for (int t = 0; t < kTeamSlots; ++t) {
            const QColor face = SlotColour(t);
            const double contrast =
                Contrast(Seen(ReadableTextOn(face), vision), Seen(face, vision));
            EXPECT_GE(contrast, 3.0) << vision.name << " slot " << t;
        }
    }
}

}  // namespace
}  // namespace pelunda
