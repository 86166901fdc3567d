#include "tools/boardgen/rules_picture.h"

#include <gtest/gtest.h>

#include "tools/tests/shipped_boards.h"

namespace pelunda {
namespace {

// The rules picture is a palette picture of its size with a colour besides the greys, black
// around its edges (nothing runs into the margins) and with lettering inside.
TEST(RulesPicture, PaletteSheetWithClearMargins) {
    const QImage picture = DrawRulesPicture(TestFonts());
    ASSERT_EQ(picture.size(), kRulesPictureSize);
    ASSERT_EQ(picture.format(), QImage::Format_Indexed8);
    EXPECT_FALSE(picture.allGray());

    constexpr int kMargin = 100;
    int lit = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool inMargin = x < kMargin || y < kMargin || x >= picture.width() - kMargin ||
                                  y >= picture.height() - kMargin;
            const QRgb pixel = picture.pixel(x, y);
            if (inMargin) {
                ASSERT_EQ(pixel, qRgb(0, 0, 0)) << x << "," << y;
            } else if (qGray(pixel) > 200) {
                ++lit;
            }
        }
    }
    // White lettering covers a few percent of a full sheet of text.
    EXPECT_GT(lit, picture.width() * picture.height() / 100);
}

}  // namespace
}  // namespace pelunda
