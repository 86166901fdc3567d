#pragma once
// Whether the program has a screen to open its windows on, decided before Qt is started: Qt's X
// platform aborts the process when the X server named by DISPLAY does not answer.

#include <string_view>

namespace pelunda {

// The one line printed, and the status returned, when there is no screen to open windows on.
inline constexpr std::string_view kNoDisplayMessage =
    "Пелунда: нет экрана для окон программы. Запустите её из меню рабочего стола или "
    "подключите дисплей.";
inline constexpr int kNoDisplayStatus = 2;

// Whether Qt will open its windows through X11, given the values of QT_QPA_PLATFORM and
// WAYLAND_DISPLAY (empty when unset): the platform list names xcb alone, or nothing while no
// Wayland display is announced.
bool ChoosesX11(std::string_view qpaPlatform, std::string_view waylandDisplay);

// Whether an X server answers at DISPLAY (false when DISPLAY is unset or names no live server).
bool X11ServerAnswers();

// Whether the environment of this process offers a screen: for X11, a live server; any other
// platform is left for Qt to open.
bool ScreenAvailable();

// While Qt opens its platform (the construction of the application object): a platform plugin
// that cannot be loaded (QT_QPA_PLATFORM naming one that is not installed) ends the process with
// the one line and kNoDisplayStatus instead of Qt's abort. Qt's other messages of that time are
// held back and passed on once the platform is open.
class PlatformOpening {
  public:
    PlatformOpening();
    ~PlatformOpening();
    PlatformOpening(const PlatformOpening&) = delete;
    PlatformOpening& operator=(const PlatformOpening&) = delete;
};

}  // namespace pelunda
