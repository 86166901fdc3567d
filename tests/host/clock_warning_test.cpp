// The last minute's colour: the contrast arithmetic against known pairs, and the warning
// colour readable on the windows' background.

#include <gtest/gtest.h>

#include "engine/clock_warning.h"
#include "widgets/looks.h"

namespace pelunda {
namespace {

TEST(ClockWarningTest, ContrastRatioMatchesKnownPairs) {
    const struct {
        QColor a;
        QColor b;
        double ratio;
    } cases[] = {
        {Qt::white, Qt::black, 21.0},
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(118, 118, 118), Qt::white, 4.54},  // the lightest grey that passes on white
        {kDesktopColor, Qt::white, 5.31},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << c.a.name().toStdString();
}

TEST(ClockWarningTest, WarningColourReadsOnTheBackgroundAndDiffersFromWhite) {
    EXPECT_GE(ContrastRatio(kClockWarningColor, kDesktopColor), 4.5);
    EXPECT_NE(kClockWarningColor, QColor(Qt::white));
    // Its blue channel is what tells it from white; a yellow, not a tint.
    EXPECT_LT(kClockWarningColor.blue(), 128);
}

TEST(ClockWarningTest, TheLastMinuteStartsAtOneMinute) {
    const struct {
        int64_t time;
        bool last;
    } cases[] = {{3600, false}, {61, false}, {60, true}, {59, true},
                 {1, true},     {0, true},   {-3, true}};
    for (const auto& c : cases)
        EXPECT_EQ(InLastMinute(c.time), c.last) << c.time;
}

}  // namespace
}  // namespace pelunda
