// Whether the session is GNOME's, read from XDG_CURRENT_DESKTOP (a list separated by ':'): under
// GNOME with two screens the host's window belongs to no window.

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include "views/window_placement.h"

namespace pelunda::testing {
namespace {

struct DesktopCase {
    const char* desktop;
    bool gnome;
};

class GnomeSessionTest : public ::testing::TestWithParam<DesktopCase> {
  protected:
    void SetUp() override { saved_ = qgetenv("XDG_CURRENT_DESKTOP"); }
    void TearDown() override { qputenv("XDG_CURRENT_DESKTOP", saved_); }

  private:
    QByteArray saved_;
};

TEST_P(GnomeSessionTest, ReadsTheDesktopList) {
    qputenv("XDG_CURRENT_DESKTOP", GetParam().desktop);
    EXPECT_EQ(WindowPlacement::OnGnome(), GetParam().gnome) << GetParam().desktop;
}

INSTANTIATE_TEST_SUITE_P(Desktops, GnomeSessionTest,
                         ::testing::Values(DesktopCase{"GNOME", true},
                                           DesktopCase{"ubuntu:GNOME", true},
                                           DesktopCase{"GNOME-Classic:GNOME", true},
                                           DesktopCase{"KDE", false}, DesktopCase{"", false},
                                           DesktopCase{"sway", false},
                                           DesktopCase{"GNOME-Flashback", false}));

}  // namespace
}  // namespace pelunda::testing
