#pragma once
// Which of Qt's platforms the program takes on a Wayland session. Qt takes Wayland's own
// whenever a Wayland display is announced; where that places the windows worse than X11 through
// XWayland does, and XWayland is there, the program asks for X11 instead. Measured with two
// screens: under KDE's compositor a new window opens on the screen the pointer is on, so the
// host's window could open on the projector, while through XWayland both windows go where the
// program puts them; GNOME's compositor and sway place them well on Wayland's own (and sway
// does not through XWayland). A platform the user names (QT_QPA_PLATFORM) is left as it is.

#include <string_view>

namespace pelunda {

// Whether to ask for X11, given QT_QPA_PLATFORM, WAYLAND_DISPLAY, DISPLAY and
// XDG_CURRENT_DESKTOP (each empty when unset).
bool PrefersX11(std::string_view qpaPlatform, std::string_view waylandDisplay,
                std::string_view x11Display, std::string_view currentDesktop);

// Sets QT_QPA_PLATFORM to xcb when PrefersX11 says so for this process's environment. Call
// before the application object exists.
void ChoosePlatform();

}  // namespace pelunda
