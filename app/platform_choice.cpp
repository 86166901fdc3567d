/*
 * Tests four environment variables and, when they call for X11, sets Qt's platform variable for
 * this process.
 */
#include "app/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdlib>

namespace pelunda {

namespace {

// Unset and empty variables both come back empty. The view points into the environment, so use it
// before changing the variable.
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// XDG_CURRENT_DESKTOP is a list separated by ':' ("KDE", "ubuntu:GNOME").
bool DesktopNamed(std::string_view desktops, std::string_view name) {
    while (!desktops.empty()) {
        // Only whole entries match: "ubuntu:GNOME" is compared as "ubuntu", then "GNOME". Without
        // a colon, end is npos and substr takes all that remains.
        const std::size_t end = desktops.find(':');
        if (desktops.substr(0, end) == name)
            return true;
        desktops = end == std::string_view::npos ? std::string_view() : desktops.substr(end + 1);
    }
    return false;
}

}  // namespace

bool PrefersX11(std::string_view qpaPlatform, std::string_view waylandDisplay,
                std::string_view x11Display, std::string_view currentDesktop) {
    return qpaPlatform.empty() && !waylandDisplay.empty() && !x11Display.empty() &&
           DesktopNamed(currentDesktop, "KDE");
}

void ChoosePlatform() {
    if (PrefersX11(Variable("QT_QPA_PLATFORM"), Variable("WAYLAND_DISPLAY"), Variable("DISPLAY"),
                   Variable("XDG_CURRENT_DESKTOP")))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}

}  // namespace pelunda
