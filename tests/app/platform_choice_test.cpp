// The platform on a Wayland session: X11 through XWayland under KDE, where it is there and the
// user named no platform; Qt's own choice everywhere else.

#include <ostream>

#include <gtest/gtest.h>

#include "app/platform_choice.h"

namespace pelunda::testing {
namespace {

struct SessionCase {
    const char* qpaPlatform;
    const char* waylandDisplay;
    const char* x11Display;
    const char* desktop;
    bool x11;
};

void PrintTo(const SessionCase& c, std::ostream* os) {
    *os << "QT_QPA_PLATFORM='" << c.qpaPlatform << "' WAYLAND_DISPLAY='" << c.waylandDisplay
        << "' DISPLAY='" << c.x11Display << "' XDG_CURRENT_DESKTOP='" << c.desktop << "'";
}

class PrefersX11Test : public ::testing::TestWithParam<SessionCase> {};

TEST_P(PrefersX11Test, FollowsTheMeasuredDesktops) {
    const SessionCase& c = GetParam();
    EXPECT_EQ(PrefersX11(c.qpaPlatform, c.waylandDisplay, c.x11Display, c.desktop), c.x11);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, PrefersX11Test,
    ::testing::Values(
        // Plasma on Wayland with XWayland: X11.
        SessionCase{"", "wayland-0", ":1", "KDE", true},
        // Among other names, as some distributions list it.
        SessionCase{"", "wayland-0", ":0", "foo:KDE", true},
        // No XWayland, or an X11 session: nothing to change.
        SessionCase{"", "wayland-0", "", "KDE", false}, SessionCase{"", "", ":0", "KDE", false},
        // The user's own platform stays, whichever it is.
        SessionCase{"wayland", "wayland-0", ":1", "KDE", false},
        SessionCase{"xcb", "wayland-0", ":1", "KDE", false},
        // GNOME and sway: Wayland's own; a name that only contains KDE is another desktop.
        SessionCase{"", "wayland-0", ":0", "ubuntu:GNOME", false},
        SessionCase{"", "wayland-1", ":0", "sway", false},
        SessionCase{"", "wayland-0", ":0", "KDEX", false},
        SessionCase{"", "wayland-0", ":0", "", false}));

}  // namespace
}  // namespace pelunda::testing
