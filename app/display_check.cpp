#include "app/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace pelunda {

bool ChoosesX11(std::string_view qpaPlatform, std::string_view waylandDisplay) {
    if (qpaPlatform.empty())
        return waylandDisplay.empty();
    // A list of "name" or "name:options" entries separated by ';', tried in order; only a list
    // of xcb entries leaves Qt no other way out.
    bool named = false;
    while (!qpaPlatform.empty()) {
        const std::size_t end = qpaPlatform.find(';');
        std::string_view entry = qpaPlatform.substr(0, end);
        qpaPlatform =
            end == std::string_view::npos ? std::string_view() : qpaPlatform.substr(end + 1);
        entry = entry.substr(0, entry.find(':'));
        if (entry.empty())
            continue;
        if (entry != "xcb")
            return false;
        named = true;
    }
    return named || waylandDisplay.empty();
}

bool X11ServerAnswers() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        return false;
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool ScreenAvailable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!ChoosesX11(platform != nullptr ? platform : "", wayland != nullptr ? wayland : ""))
        return true;
    return X11ServerAnswers();
}

}  // namespace pelunda
