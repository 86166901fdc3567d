// The font resolution: fixed at 96 dpi unless the desktop names its own, through the X resource
// Xft.dpi or Qt's scale variables.

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "widgets/font_resolution.h"

namespace pelunda::testing {
namespace {

TEST(XftDpi, IsReadFromItsOwnLineOnly) {
    // Xft.dpi is found among other resources, with any spacing; other names and bad values are
    // not taken for it.
    struct Case {
        const char* resources;
        std::optional<double> dpi;
    };
    const Case cases[] = {
        {"Xft.dpi:\t192\n", 192.0},
        {"Xft.antialias:\t1\nXft.dpi: 144\nXft.hinting:\t1\n", 144.0},
        {"  Xft.dpi :  120.5", 120.5},
        {"Xft.antialias:\t1\n", std::nullopt},
        {"Xft.dpi:\tlarge\n", std::nullopt},
        {"Xft.dpi:\t0\n", std::nullopt},
        {"MyXft.dpi:\t192\n", std::nullopt},
        {"*dpi:\t192\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resources);
        EXPECT_EQ(XftDpiIn(QByteArray(c.resources)), c.dpi);
    }
}

TEST(DesktopScale, IsNamedByXftDpiOrQtsScaleVariables) {
    // Any one of them is the desktop's own choice; with none, the program may fix 96 dpi.
    using Environment = std::map<std::string, QByteArray>;
    struct Case {
        Environment environment;
        const char* resources;
        bool named;
    };
    const Case cases[] = {
        {{}, "", false},
        {{}, "Xft.antialias:\t1\n", false},
        {{}, "Xft.dpi:\t192\n", true},
        {{{"QT_FONT_DPI", "120"}}, "", true},
        {{{"QT_SCALE_FACTOR", "2"}}, "", true},
        {{{"QT_SCREEN_SCALE_FACTORS", "1.5;1"}}, "", true},
        {{{"QT_USE_PHYSICAL_DPI", "1"}}, "", true},
        {{{"QT_SCALE_FACTOR", ""}}, "", false},
        {{{"LANG", "ru_RU.UTF-8"}}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.resources) + " with " + std::to_string(c.environment.size()) +
                     " variables");
        auto variable = [&](const char* name) {
            auto found = c.environment.find(name);
            return found == c.environment.end() ? QByteArray() : found->second;
        };
        EXPECT_EQ(DesktopNamesScale(variable, QByteArray(c.resources)), c.named);
    }
}

}  // namespace
}  // namespace pelunda::testing
